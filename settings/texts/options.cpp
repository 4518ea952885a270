// Section "Options": The configuration dialog; keys 1 to 6 name its pages.
#include <array>

#include "settings/texts/options.h"

namespace linnet::texts {

// Supplies the built-in English wording of the configuration dialog as one constant table. Each
// row takes its key from a constant of options.h, so the table and the code that uses those
// constants share one spelling of the key, and pairs it with a text in which %0 and %1 mark the
// places to be filled in. A row holds the key alone; the section name is not part of it.
std::span<const TTextEntry> Options() {
  // The count is kept in step with the rows by hand. A 43rd row under a count of 42 does not
  // compile, but a count of 43 over 42 rows can leave a last entry built from an empty
  // initializer, with no key or text from here.
  static constexpr std::array<TTextEntry, 42> kEntries{{
      {kOptionsCaption.Key, "%0 - Configuration"},
      {kOptionsPageDisplay.Key, "Display"},
      {kOptionsPageExport.Key, "Export"},
      {kOptionsPageImport.Key, "Import"},
      {kOptionsPageCustomFields.Key, "Custom fields"},
      {kOptionsPageLanguage.Key, "Language"},
      {kOptionsPageAbout.Key, "About program"},
      {kOptionsChangeFont.Key, "Change font"},
      {kOptionsFullNameFormat.Key, "Full name format"},
      {kOptionsAppearance.Key, "Appearance"},
      {kOptionsShowExtension.Key, "Show %0 extension with contacts"},
      {kOptionsShowServiceItems.Key, "Show service elements"},
      {kOptionsServiceItemInRoot.Key, "“%0” in root directory"},
      {kOptionsServiceItemInFolders.Key, "“%0” in directories"},
      {kOptionsExportGroup.Key, "%0 Export"},
      {kOptionsExportInUtf8.Key, "Export vCard in UTF-8 encoding"},
      {kOptionsExportN.Key, "Export “N” property"},
      {kOptionsExportNMergeNames.Key, "Combine “%0” and “%1” into one field"},
      {kOptionsExportLabel.Key, "Export “LABEL” property"},
      {kOptionsDateFormat.Key, "Date export format"},
      {kOptionsDateFormatBasic.Key, "Basic (%0)"},
      {kOptionsDateFormatExtended.Key, "Extended (%0)"},
      {kOptionsVCardVersion.Key, "vCard version"},
      {kOptionsImportGroup.Key, "%0 Import"},
      {kOptionsUtf8WithoutCharset.Key,
       "Assume property text to be UTF-8 if encoding is not specified"},
      {kOptionsUtf8Never.Key, "Never"},
      {kOptionsUtf8IfAnyProperty.Key, "If at least one property in UTF-8 is present"},
      {kOptionsUtf8Always.Key, "Always"},
      {kOptionsNameSource.Key, "Contact name source"},
      {kOptionsNameSourceFileName.Key, "Name of the source file"},
      {kOptionsNameSourceProperties.Key, "vCard properties of the source file"},
      {kOptionsImportUnused.Key, "Save unused properties in the plugin database"},
      {kOptionsEditLanguageFile.Key, "Edit"},
      {kOptionsLanguageAuthor.Key, "Author"},
      {kOptionsLanguageVersion.Key, "Version"},
      {kOptionsLanguageEmail.Key, "E-mail"},
      {kOptionsLanguageInfo.Key, "Info"},
      {kOptionsProgramDescription.Key, "Simple phone book"},
      {kOptionsPluginFor.Key, "Plugin for Total Commander"},
      {kOptionsFiles.Key, "Files"},
      {kOptionsPhoneBookFile.Key, "Phone book: %0"},
      {kOptionsBackupFiles.Key, "Backups made before an upgrade of an older phone book: %0 in %1"},
  }};
  // The span only points at the rows, so the table has to be static: a plain local array would be
  // gone once the function returned.
  return kEntries;
}

}  // namespace linnet::texts
