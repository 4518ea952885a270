/*
 * Fills the plugin's options from defaults and the settings file at construction, and writes them
 * back at destruction. The constructor works out the paths, sets the defaults, lets Load read the
 * file over them and then looks up the language files. Load and its helpers share ini_, which must
 * be set before they run; Save opens a copy of its own. Keys under older names are converted while
 * loading and removed from the file when saving.
 */
#include "settings/settings.h"

#include <cstdlib>

#include "base/text.h"
#include "platform/drive.h"
#include "platform/environment.h"
#include "platform/module.h"
#include "platform/system_colors.h"
#include "settings/data_folder.h"
#include "settings/ini_file.h"
#include "settings/language_choice.h"
#include "settings/path_names.h"

namespace linnet {
namespace {

// These section names are part of the file format: a changed name would leave the values users
// have saved unread.
constexpr std::string_view kState = "State";
constexpr std::string_view kProgram = "Program";
constexpr std::string_view kDisplay = "Display";
constexpr std::string_view kFace = "Face";
constexpr std::string_view kImportExport = "ImportExport";
constexpr std::string_view kFormats = "Formats";
constexpr std::string_view kCollapsedGroups = "CollapsedGroups";

// The element's index is part of the key ("Font0.Name", "Font1.Size"), so renumbering the kFace
// constants would give saved fonts to other elements.
std::string FaceKey(int element, std::string_view field) {
  return "Font" + std::to_string(element) + "." + std::string(field);
}

// Each field is its own fallback, so a missing key keeps the size that TState sets. The keys must
// match those of SaveWindow.
void LoadWindow(const TIniFile& ini, std::string_view name, TWindowState& w) {
  const std::string prefix = std::string(name) + ".";
  w.Left = ini.ReadInteger(kState, prefix + "Left", w.Left);
  w.Top = ini.ReadInteger(kState, prefix + "Top", w.Top);
  w.Right = ini.ReadInteger(kState, prefix + "Right", w.Right);
  w.Bottom = ini.ReadInteger(kState, prefix + "Bottom", w.Bottom);
  w.Maximized = ini.ReadBool(kState, prefix + "Maximized", w.Maximized);
}

void SaveWindow(TIniFile& ini, std::string_view name, const TWindowState& w) {
  const std::string prefix = std::string(name) + ".";
  ini.WriteInteger(kState, prefix + "Left", w.Left);
  ini.WriteInteger(kState, prefix + "Top", w.Top);
  ini.WriteInteger(kState, prefix + "Right", w.Right);
  ini.WriteInteger(kState, prefix + "Bottom", w.Bottom);
  ini.WriteBool(kState, prefix + "Maximized", w.Maximized);
}

// The current list is turned into text as the fallback, so a missing key and a stored one take the
// same way through ParseIntList.
std::vector<int> ReadIntList(const TIniFile& ini, std::string_view key,
                             const std::vector<int>& current) {
  return ParseIntList(ini.ReadString(kState, key, IntListText(current)));
}

}  // namespace

// The order of the candidates is the order of preference. On a white window 0xF0F0F0 differs by 3
// * 15 = 45 and is passed over, while 0xA0A0A0 differs by 3 * 95 = 285 and is taken.
int GridLineColor(int window, const std::vector<int>& candidates) {
  // Lines that differ from the background by less than this, over the three channels, cannot be
  // seen (some colour sets give the active border the window's own white).
  constexpr int kVisibleDifference = 48;
  // Adds up the absolute differences of the three colour bytes, so a lighter and a darker line
  // count alike.
  const auto difference = [window](int color) {
    int sum = 0;
    for (int shift : {0, 8, 16})
      sum += std::abs(((color >> shift) & 0xFF) - ((window >> shift) & 0xFF));
    return sum;
  };
  for (int color : candidates)
    if (difference(color) >= kVisibleDifference) return color;
  // Reached also with an empty list. The exclusive-or flips all 24 colour bits: white, 0xFFFFFF,
  // gives black, 0.
  return window ^ 0xFFFFFF;
}

// The system colours are read at the time of the call. They serve until the first save: Save
// writes the colours of every element, and from then on LoadFace takes them from the file.
std::array<TZenkFont, kFaceElementCount> TSettings::DefaultFace() {
  using platform::SystemColor;
  using platform::SystemColorRgb;
  const int window_text = SystemColorRgb(SystemColor::kWindowText);
  const int window = SystemColorRgb(SystemColor::kWindow);
  std::array<TZenkFont, kFaceElementCount> face{};
  face[kFaceFieldName] = {"Tahoma", 8, 0, window_text, window, kAlignRight, kAlignCentre, 6, 0};
  face[kFaceFieldValue] = {"Tahoma",     8, kFontBold, window_text, window, kAlignLeft,
                           kAlignCentre, 2, 0};
  // Colours are 0x00BBGGRR, so 0xFF0000 is blue, not red.
  face[kFaceGroupName] = {"Tahoma", 8, kFontBold, 0xFF0000, window, kAlignLeft, kAlignCentre, 0, 0};
  // The grid lines take the active border's colour, or the buttons' shadow where the colour set
  // makes the border as light as the window.
  const int lines =
      GridLineColor(window, {SystemColorRgb(SystemColor::kActiveBorder),
                             SystemColorRgb(SystemColor::kButtonShadow), window_text});
  // The colour of the grid lines is kept as this element's text colour; the empty name and the
  // size 0 stand for a font that is not used.
  face[kFaceFieldList] = {"", 0, 0, lines, window, kAlignLeft, kAlignLeft, 0, 0};
  return face;
}

// The order of the steps matters: the paths give the settings file, the defaults must stand before
// Load, and the language file's path needs the language that Load reads.
TSettings::TSettings(const std::string& module_file_name, const TFontDescription& default_font) {
  Files.PluginFolder = FileFolder(module_file_name);
  platform::ChangeCurrentDirectory(Files.PluginFolder);
  Files.LanguageFolder = Files.PluginFolder + "Language" + platform::kPathSeparator;
  Files.HelpFolder = Files.PluginFolder + "Help" + platform::kPathSeparator;
  // An unset variable leaves no file name rather than the unexpanded "%COMMANDER_INI%".
  Files.HostIniFileName = platform::GetEnvironment("COMMANDER_INI").value_or("");
  // Needs the host's INI file name, so the environment is read first. The folder chosen here may
  // differ from the plugin folder.
  const TDataPlace place = ChooseDataPlace(module_file_name, Files.HostIniFileName);
  Files.DataFolder = place.Folder;
  Files.DatabaseFileName = place.DatabaseFileName;
  Files.IniFileName = place.IniFileName;
  // The data folder is tested, not the plugin folder, because that is where Save would write.
  Files.OnCdRom = platform::IsOnCdRomDrive(Files.DataFolder);

  // Load uses the values already in Face and Display.Font as its fallbacks, so setting them after
  // it would overwrite what the file says.
  Face = DefaultFace();
  Display.Font = default_font;

  ini_ = std::make_unique<TIniFile>(Files.IniFileName);
  // A refused file does not stop the start; its path is only noted, and LoadLanguageList below
  // adds to the same list.
  if (ini_->Refused()) Files.RefusedFiles.push_back(Files.IniFileName);

  Load();
  // Saving reads the file anew (Save), so the copy read here is not kept.
  ini_.reset();

  HostLanguageFile = FindHostLanguageFile(Files.HostIniFileName);
  // This file lies beside the module, not in the language folder: "C:\Plugins\Linnet.wfx" gives
  // "C:\Plugins\Linnet.lng".
  Files.HostFieldNamesFile = ChangeFileExtension(module_file_name, ".lng");
  // With no language chosen this is just the folder's path, so test Program.Language, not this
  // name, for being empty.
  Files.LanguageFileName = Files.LanguageFolder + Program.Language;
  Languages = LoadLanguageList(Files.LanguageFolder, &Files.RefusedFiles);
}

// The one place that saves: changes to the fields are lost if the object is not destroyed.
TSettings::~TSettings() {
  if (!Files.OnCdRom) Save();
}

// Runs once, from the constructor, while ini_ is set; ini_ is used without a check here and in the
// helpers.
void TSettings::Load() {
  const TIniFile& ini = *ini_;
  LoadWindow(ini, "ViewContactWindow", State.ViewContactWindow);
  LoadWindow(ini, "EditContactWindow", State.EditContactWindow);
  State.ConfigPage = ini.ReadInteger(kState, "ConfigPage", State.ConfigPage);
  State.EditPage = ini.ReadInteger(kState, "EditPage", State.EditPage);
  State.UserFieldsColWidths = ReadIntList(ini, "UserFieldsColWidths", State.UserFieldsColWidths);
  State.UserFieldsValuesColWidths =
      ReadIntList(ini, "UserFieldsValuesColWidths", State.UserFieldsValuesColWidths);
  // A missing key means that nothing has been saved yet, hence the fallback true; Save stores
  // false.
  State.FirstRun = ini.ReadBool(kState, "FirstRun", true);
  State.FirstRunCustomFields = ini.ReadBool(kState, "FirstRunCustomFields", true);

  Program.Language = ini.ReadString(kProgram, "Language", "");

  LoadDisplay();
  LoadFace();
  LoadExport();
  LoadFormats();

  // One section holds the groups of both windows, and this call divides them between the two sets.
  // CollapsedGroupEntries joins them again in Save.
  ParseCollapsedGroups(ini.ReadSectionValues(kCollapsedGroups), ViewCollapsedGroups,
                       EditCollapsedGroups);
}

// The font's fallbacks are those of the default_font given to the constructor, the others are
// fixed here.
void TSettings::LoadDisplay() {
  const TIniFile& ini = *ini_;
  TFontDescription& font = Display.Font;
  font.Name = ini.ReadString(kDisplay, "Font.Name", font.Name);
  font.Size = ini.ReadInteger(kDisplay, "Font.Size", font.Size);
  font.Styles = ParseStyleText(ini.ReadString(kDisplay, "Font.Style", StyleText(font.Styles)));
  // The cast keeps the low eight bits: 204 stays 204, while 260 would become 4.
  font.Charset = static_cast<std::uint8_t>(ini.ReadInteger(kDisplay, "Font.Charset", font.Charset));
  font.Color = ini.ReadInteger(kDisplay, "Font.Color", font.Color);

  Display.ShowServiceItemConfig = ini.ReadBool(kDisplay, "ShowServiceItemConfig", true);
  Display.ShowServiceItemCreate = ini.ReadBool(kDisplay, "ShowServiceItemCreate", true);
  Display.ShowServiceItemSendMail = ini.ReadBool(kDisplay, "ShowServiceItemSendMail", true);
  Display.ShowServiceItemExportAllInOne =
      ini.ReadBool(kDisplay, "ShowServiceItemExportAllInOne", true);
  // A space is added to the sign and each "_" becomes "#", so "__" gives "## ". Save does not
  // write this key, so a value put in by hand stays in the file.
  Display.ServicePrefix =
      ReplaceAll(ini.ReadString(kDisplay, "ServiceItemSign", "#") + " ", "_", "#");
  Display.ShowExt = ini.ReadBool(kDisplay, "ShowExt", true);
  // Derived here once and not saved. Code that changes ShowExt later must set ContactExtension as
  // well.
  Display.ContactExtension = Display.ShowExt ? ".vcf" : "";
  Display.ShowPostalCodeBeforeRegion = ini.ReadBool(kDisplay, "ShowPostalCodeBeforeRegion", false);
}

// Face already holds DefaultFace, so every missing key keeps its default. For the list element
// that is the usual case for all but the colours, as Save leaves its other keys out.
void TSettings::LoadFace() {
  const TIniFile& ini = *ini_;
  for (int i = 0; i < kFaceElementCount; ++i) {
    TZenkFont& f = Face[i];
    f.Name = ini.ReadString(kFace, FaceKey(i, "Name"), f.Name);
    f.Size = ini.ReadInteger(kFace, FaceKey(i, "Size"), f.Size);
    f.Styles = ParseStyleText(ini.ReadString(kFace, FaceKey(i, "Styles"), StyleText(f.Styles)));
    f.TextColor = ini.ReadInteger(kFace, FaceKey(i, "TextColor"), f.TextColor);
    f.BackColor = ini.ReadInteger(kFace, FaceKey(i, "BackColor"), f.BackColor);
    f.HAlign = ini.ReadInteger(kFace, FaceKey(i, "HAlign"), f.HAlign);
    f.HIndent = ini.ReadInteger(kFace, FaceKey(i, "HIndent"), f.HIndent);
  }
}

// There is no default label, so a compiler can warn when a new version is not handled. k21 leaves
// the switch for the common return.
std::string_view VCardVersionText(TVCardVersion version) {
  switch (version) {
    case TVCardVersion::k30:
      return "3.0";
    case TVCardVersion::k40:
      return "4.0";
    case TVCardVersion::k21:
      break;
  }
  return "2.1";
}

// Compares with the texts of VCardVersionText, so reading and writing cannot drift apart: " 4.0 "
// gives k40, "3" gives k21. A new version must be added to this loop, or it would be saved but
// read back as 2.1.
TVCardVersion VCardVersionOf(std::string_view text) {
  text = Trim(text);
  for (TVCardVersion v : {TVCardVersion::k30, TVCardVersion::k40})
    if (text == VCardVersionText(v)) return v;
  return TVCardVersion::k21;
}

void TSettings::LoadExport() {
  TIniFile& ini = *ini_;
  Export.ExportVCardVersion =
      VCardVersionOf(ini.ReadString(kImportExport, "ExportVCardVersion", "2.1"));
  Export.ExportInUTF8 = ini.ReadBool(kImportExport, "ExportInUTF8", false);
  Export.ExportLabelProperty = ini.ReadBool(kImportExport, "ExportLabelProperty", false);
  Export.ExportNProperty = ini.ReadBool(kImportExport, "ExportNProperty", true);
  Export.ExportNMergeNames = ini.ReadBool(kImportExport, "ExportNMergeNames", false);
  // The modes are stored as the numbers of their enumerators; renumbering an enumeration would
  // change the meaning of existing files.
  Export.ExportDateFormat =
      static_cast<TExportDateFormat>(ini.ReadInteger(kImportExport, "ExportDateFormat", 0));
  Export.ExportFileName = ini.ReadString(kImportExport, "ExportFileName", "contacts.vcf");
  Export.ImportWithoutEncodingAsUTF8 = static_cast<TUtf8WithoutCharset>(
      ini.ReadInteger(kImportExport, "ImportWithoutEncodingAsUTF8", 1));
  // Any number but 0 switches this on; Save writes it back as 1 or 0.
  Export.ImportUnusedFields = ini.ReadInteger(kImportExport, "ImportUnusedFields", 1) != 0;
  // ImportUseFields is the older name of ImportNameSource; it is carried over once.
  if (ini.ValueExists(kImportExport, "ImportUseFields")) {
    // The number is taken over unchanged. When both keys are present the older one wins and
    // ImportNameSource is not read.
    Export.ImportNameSource =
        static_cast<TImportNameSource>(ini.ReadInteger(kImportExport, "ImportUseFields", 0));
    // Changes only the copy in memory, which the constructor drops; Save repeats the deletion on
    // the copy it writes.
    ini.DeleteKey(kImportExport, "ImportUseFields");
  } else {
    Export.ImportNameSource =
        static_cast<TImportNameSource>(ini.ReadInteger(kImportExport, "ImportNameSource", 0));
  }
}

void TSettings::LoadFormats() {
  TIniFile& ini = *ini_;
  // FullNameSeq is the older digit form of the full-name format; it replaces FullName once.
  if (ini.ValueExists(kFormats, "FullNameSeq")) {
    // The converted text is saved under FullName. Where nothing is saved, as on a CD-ROM, the
    // conversion simply runs again at each start.
    Formats.FullName = FullNameFromSequence(ini.ReadString(kFormats, "FullNameSeq", "0123"));
    ini.DeleteKey(kFormats, "FullNameSeq");
  } else {
    Formats.FullName = ini.ReadString(kFormats, "FullName", TFormats::DefaultFullName);
  }
}

// Every option below is written, changed or not, so of two host windows the one that closes last
// leaves its values. Keys that LoadDisplay reads but that are not written here, such as
// ShowPostalCodeBeforeRegion, stay as the file has them.
void TSettings::Save() {
  // The file as it is now, not as it was at the start: other parts of the plugin (the sync's
  // accounts and bindings) and other host windows write sections of their own while the module
  // is loaded, and only this object's keys are written over them.
  ini_ = std::make_unique<TIniFile>(Files.IniFileName);
  TIniFile& ini = *ini_;
  // The older keys carried over by Load are gone from the new file too.
  ini.DeleteKey(kImportExport, "ImportUseFields");
  // If it stayed, LoadFormats would prefer it at the next start and undo the FullName saved below.
  ini.DeleteKey(kFormats, "FullNameSeq");
  SaveWindow(ini, "ViewContactWindow", State.ViewContactWindow);
  SaveWindow(ini, "EditContactWindow", State.EditContactWindow);
  ini.WriteInteger(kState, "ConfigPage", State.ConfigPage);
  ini.WriteInteger(kState, "EditPage", State.EditPage);
  ini.WriteString(kState, "UserFieldsColWidths", IntListText(State.UserFieldsColWidths));
  ini.WriteString(kState, "UserFieldsValuesColWidths",
                  IntListText(State.UserFieldsValuesColWidths));
  // Once saved, the next start is no longer the first one. The default custom fields are due
  // until the phone book has created them: a first start whose phone book could not be opened
  // leaves them to the next.
  ini.WriteBool(kState, "FirstRun", false);
  ini.WriteBool(kState, "FirstRunCustomFields", State.FirstRunCustomFields);

  ini.WriteString(kProgram, "Language", Program.Language);

  const TFontDescription& font = Display.Font;
  ini.WriteString(kDisplay, "Font.Name", font.Name);
  ini.WriteInteger(kDisplay, "Font.Size", font.Size);
  ini.WriteString(kDisplay, "Font.Style", StyleText(font.Styles));
  ini.WriteInteger(kDisplay, "Font.Charset", font.Charset);
  ini.WriteInteger(kDisplay, "Font.Color", font.Color);
  ini.WriteBool(kDisplay, "ShowServiceItemConfig", Display.ShowServiceItemConfig);
  ini.WriteBool(kDisplay, "ShowServiceItemCreate", Display.ShowServiceItemCreate);
  ini.WriteBool(kDisplay, "ShowServiceItemSendMail", Display.ShowServiceItemSendMail);
  ini.WriteBool(kDisplay, "ShowServiceItemExportAllInOne", Display.ShowServiceItemExportAllInOne);
  ini.WriteBool(kDisplay, "ShowExt", Display.ShowExt);

  for (int i = 0; i < kFaceElementCount; ++i) {
    const TZenkFont& f = Face[i];
    // Both colours are written before the list element is skipped, since its text colour is the
    // one of the grid lines.
    ini.WriteInteger(kFace, FaceKey(i, "TextColor"), f.TextColor);
    ini.WriteInteger(kFace, FaceKey(i, "BackColor"), f.BackColor);
    // The list-of-fields element is only drawn with its two colours.
    if (i == kFaceFieldList) continue;
    ini.WriteString(kFace, FaceKey(i, "Name"), f.Name);
    ini.WriteInteger(kFace, FaceKey(i, "Size"), f.Size);
    ini.WriteString(kFace, FaceKey(i, "Styles"), StyleText(f.Styles));
    ini.WriteInteger(kFace, FaceKey(i, "HAlign"), f.HAlign);
    ini.WriteInteger(kFace, FaceKey(i, "HIndent"), f.HIndent);
  }

  ini.WriteString(kImportExport, "ExportVCardVersion", VCardVersionText(Export.ExportVCardVersion));
  ini.WriteBool(kImportExport, "ExportInUTF8", Export.ExportInUTF8);
  ini.WriteBool(kImportExport, "ExportLabelProperty", Export.ExportLabelProperty);
  ini.WriteBool(kImportExport, "ExportNProperty", Export.ExportNProperty);
  ini.WriteBool(kImportExport, "ExportNMergeNames", Export.ExportNMergeNames);
  ini.WriteInteger(kImportExport, "ExportDateFormat", static_cast<int>(Export.ExportDateFormat));
  ini.WriteString(kImportExport, "ExportFileName", Export.ExportFileName);
  ini.WriteInteger(kImportExport, "ImportNameSource", static_cast<int>(Export.ImportNameSource));
  ini.WriteInteger(kImportExport, "ImportWithoutEncodingAsUTF8",
                   static_cast<int>(Export.ImportWithoutEncodingAsUTF8));
  // Written as a number because LoadExport reads it with ReadInteger.
  ini.WriteInteger(kImportExport, "ImportUnusedFields", Export.ImportUnusedFields ? 1 : 0);

  ini.WriteString(kFormats, "FullName", Formats.FullName);

  for (const auto& [name, value] : CollapsedGroupEntries(ViewCollapsedGroups, EditCollapsedGroups))
    ini.WriteString(kCollapsedGroups, name, value);

  // Must stay the last step: it puts the changes collected above into the file, so new keys belong
  // before it.
  ini.UpdateFile();
}

}  // namespace linnet
