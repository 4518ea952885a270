// The plugin's options, held for as long as the module is loaded.
//
// One TSettings is made at module attach from the module's file name and the default display
// font: it derives the folders and file names from the module's place, reads the settings file
// (the module's name with ".ini", next to it; see settings/ini_file.h for its encoding), finds the
// host's language file and fills the list of installed language files. Other parts of the plugin
// read and assign the public fields directly; nothing is written until the object is destroyed,
// which saves every option once (never when the plugin runs from a CD-ROM drive). Saving writes
// this object's keys into the file as it is then, so sections others wrote meanwhile (the sync's
// accounts and bindings, sync/sync_config.h) stay as they were written.
//
// Not thread-safe: used on the host's user-interface thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settings/font.h"
#include "settings/import_export_modes.h"
#include "settings/language_list.h"
#include "settings/value_encoding.h"

namespace linnet {

class TIniFile;

// Paths derived from the module's place; folders end with a path separator.
struct TContextFiles {
  std::string PluginFolder;
  std::string LanguageFolder;  // PluginFolder + "Language"
  std::string HelpFolder;      // PluginFolder + "Help"
  // Where the phone book and the settings live (settings/data_folder.h): PluginFolder when it is
  // writable, else a folder the user may write.
  std::string DataFolder;
  std::string DatabaseFileName;    // DataFolder + the module's name with ".db"
  std::string IniFileName;         // DataFolder + the module's name with ".ini"
  std::string LanguageFileName;    // LanguageFolder + Program.Language
  std::string HostFieldNamesFile;  // the module's name with ".lng"
  std::string HostIniFileName;     // the host's own INI file (COMMANDER_INI), or empty
  bool OnCdRom = false;            // the settings are never written
  // Settings and language files larger than kMaxIniFileBytes, left unread (settings/ini_file.h);
  // the user is told once the module has its language.
  std::vector<std::string> RefusedFiles;
};

// Help pages open in the system's browser for web addresses. The keys Browser and BrowserParams
// of earlier settings files are not read: a settings file someone sends must not start a program
// of its choice with arguments of its choice.
struct TProgram {
  std::string Language;  // language file name without folder; empty: built-in English
};

struct TDisplay {
  TFontDescription Font;
  bool ShowExt = true;
  bool ShowServiceItemConfig = true;
  bool ShowServiceItemCreate = true;
  bool ShowServiceItemSendMail = true;
  bool ShowServiceItemExportAllInOne = true;
  bool ShowPostalCodeBeforeRegion = false;
  std::string ContactExtension = ".vcf";  // ".vcf" when ShowExt, else empty
  std::string ServicePrefix = "# ";       // begins every service item's name
};

// The vCard version that copy out and the export of all contacts write.
enum class TVCardVersion { k21, k30, k40 };

// "2.1", "3.0", "4.0": the form of the settings file and of the VERSION property.
std::string_view VCardVersionText(TVCardVersion version);

// The first of the candidate colours (0x00BBGGRR) that shows as a line on the window colour,
// else the window colour inverted.
int GridLineColor(int window, const std::vector<int>& candidates);
// The version a text names; 2.1 for any text that names none.
TVCardVersion VCardVersionOf(std::string_view text);

struct TExport {
  TVCardVersion ExportVCardVersion = TVCardVersion::k21;
  bool ExportInUTF8 = false;
  bool ExportLabelProperty = false;
  bool ExportNProperty = true;
  bool ExportNMergeNames = false;
  TExportDateFormat ExportDateFormat = TExportDateFormat::kBasic;
  std::string ExportFileName = "contacts.vcf";
  TImportNameSource ImportNameSource = TImportNameSource::kFileName;
  TUtf8WithoutCharset ImportWithoutEncodingAsUTF8 = TUtf8WithoutCharset::kWhenCardDeclaresUtf8;
  bool ImportUnusedFields = true;
};

// A window's normal (not maximized) rectangle and whether it was maximized.
struct TWindowState {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool Maximized = false;
};

struct TState {
  bool FirstRun = true;              // no settings were saved yet
  bool FirstRunCustomFields = true;  // the default custom fields were not created yet
  int ConfigPage = 0;
  int EditPage = 0;
  TWindowState ViewContactWindow{0, 0, 425, 524, false};
  TWindowState EditContactWindow{0, 0, 440, 465, false};
  std::vector<int> UserFieldsColWidths{90, 90, 80, 80};
  std::vector<int> UserFieldsValuesColWidths{200, 200};
};

// Positions of the six name parts of the full-name format.
inline constexpr int kNameFirst = 0;
inline constexpr int kNameMiddle = 1;
inline constexpr int kNameLast = 2;
inline constexpr int kNamePrefix = 3;
inline constexpr int kNameSuffix = 4;
inline constexpr int kNameNickname = 5;
inline constexpr int kNamePartCount = 6;

struct TFormats {
  static constexpr std::string_view DefaultFullName = "%P[ %F][ %M][ %L][, %S]";
  // Placeholder letters of the name parts, by position.
  static constexpr std::array<char, kNamePartCount> Letters{'F', 'M', 'L', 'P', 'S', 'N'};
  std::string FullName{DefaultFullName};
};

class TSettings {
 public:
  // `module_file_name`: the plugin module's full path (UTF-8). `default_font`: the configuration
  // form's font, the display font when the settings file names none. Makes the plugin folder the
  // process's current directory.
  TSettings(const std::string& module_file_name, const TFontDescription& default_font);
  // Saves the settings (unless Files.OnCdRom); write errors are not reported.
  ~TSettings();
  TSettings(const TSettings&) = delete;
  TSettings& operator=(const TSettings&) = delete;

  TLanguageList Languages;
  TContextFiles Files;
  TProgram Program;
  TDisplay Display;
  TExport Export;
  TState State;
  TFormats Formats;
  TCollapsedGroups ViewCollapsedGroups;  // contact grid of the view-contact window
  TCollapsedGroups EditCollapsedGroups;  // custom-field lists of the edit-contact dialog
  std::array<TZenkFont, kFaceElementCount> Face;
  std::string HostLanguageFile;  // the host's current language file, or empty

  // The Face elements as a fresh installation has them.
  static std::array<TZenkFont, kFaceElementCount> DefaultFace();

 private:
  void Load();
  void LoadDisplay();
  void LoadFace();
  void LoadExport();
  void LoadFormats();
  void Save();

  std::unique_ptr<TIniFile> ini_;  // the file while it is read or saved
};

}  // namespace linnet
