// The choices among several ways of the import and export settings (TExport, settings/settings.h).
// Each is stored in the settings file as the integer of its enumerator, so the values never
// change; a value the file holds outside them is kept as it is.
#pragma once

namespace linnet {

// ExportDateFormat: how 2.1 and 3.0 cards write a date.
enum class TExportDateFormat : int {
  kBasic = 0,     // "19800517"
  kExtended = 1,  // "1980-05-17"
};

// ImportNameSource: what names an imported contact.
enum class TImportNameSource : int {
  kFileName = 0,         // the source file's name (its full name for a file of many cards)
  kVCardProperties = 1,  // the full name built from the card's name properties
};

// ImportWithoutEncodingAsUTF8: when a value without CHARSET is read as UTF-8 (4.0 cards always
// are, and 3.0 cards unless kNever).
enum class TUtf8WithoutCharset : int {
  kNever = 0,
  kWhenCardDeclaresUtf8 = 1,  // a property of the card has CHARSET=UTF-8
  kAlways = 2,
};

}  // namespace linnet
