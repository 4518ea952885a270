/*
 * Serves the texts of the applied language and the name lists derived from them. Apply opens the
 * language file, LoadTexts merges it with the built-in table into texts_, and BuildLists derives
 * the lists from that cache. Only then do the registered setters run and the host's field-name
 * file get written, so both see the new language. Without a language file the same path yields the
 * built-in English texts.
 */
#include "settings/language.h"

#include <algorithm>

#include "base/text.h"
#include "settings/format_text.h"
#include "settings/host_field_names.h"
#include "settings/ini_file.h"
#include "settings/language_choice.h"
#include "settings/settings.h"
#include "settings/text_table.h"

namespace linnet {
namespace {

constexpr std::string_view kEditContact = "EditContact";

// Keys of the contact field names that have their own text, by field index.
struct FieldKey {
  int index;
  std::string_view key;
};
// The gaps, 18 to 33 and 39 to 48, have no text of their own and are filled by FieldNameList.
constexpr FieldKey kFieldKeys[] = {
    {0, "2_0"},   {1, "1_1"},   {2, "2_0_0"}, {3, "2_0_1"}, {4, "2_0_2"}, {5, "2_0_3"},
    {6, "2_0_5"}, {7, "2_0_4"}, {8, "2_4"},   {9, "2_1"},   {10, "2_3"},  {11, "2_2"},
    {12, "2_5"},  {13, "3_6"},  {14, "3_2"},  {15, "3_3"},  {16, "3_4"},  {17, "3_5"},
    {34, "4_0"},  {35, "4_1"},  {36, "4_2"},  {37, "4_3"},  {38, "4_4"},  {49, "1_0"},
};
// The order must match kTypeWork to kTypePreferred, because these constants index the lists built
// from it.
constexpr std::string_view kTypeKeys[] = {"4_5", "4_6", "4_7", "4_8", "4_9"};
constexpr std::string_view kPageKeys[] = {"1", "2", "5", "6", "7"};
constexpr int kNoteField = 49;

std::string CacheKey(std::string_view section, std::string_view key) {
  // The line feed keeps pairs such as "ab" with "c" and "a" with "bc" from sharing a key. Lower
  // case makes the lookup ignore ASCII case, as the INI file does.
  return AsciiLower(section) + '\n' + AsciiLower(key);
}

std::string English(std::string_view section, std::string_view key) {
  const TTextEntry* entry = FindTextEntry(section, key);
  return entry ? std::string(entry->English) : std::string();
}

// The 50 names from the texts of the fields that have their own key, the phone and address groups
// repeated for home and other, and the combined fields named with type words.
std::vector<std::string> FieldNameList(const std::vector<std::string>& own,
                                       std::string_view preferred, std::string_view all,
                                       const std::vector<std::string>& all_names) {
  // The list must already hold 50 entries, with 13 to 17 and 34 to 38 filled, because the loops
  // below copy from them. Field 24, for example, takes 13 + (24 - 18) % 5 = 14, and field 45 takes
  // 34 + (45 - 39) % 5 = 35.
  std::vector<std::string> names = own;
  for (int i = 18; i <= 27; ++i) names[i] = names[13 + (i - 18) % 5];
  names[28] = names[16] + " (" + std::string(preferred) + ")";
  for (int i = 29; i <= 33; ++i) names[i] = all_names[i - 29] + " (" + std::string(all) + ")";
  for (int i = 39; i <= 48; ++i) names[i] = names[34 + (i - 39) % 5];
  return names;
}

}  // namespace

TLanguage::TLanguage(TSettings& settings) : settings_(settings) {
  LoadTexts();
  BuildLists();
}

// Defined here because the header only declares TIniFile, and unique_ptr needs the complete type
// to delete it.
TLanguage::~TLanguage() = default;

void TLanguage::Apply(const TLanguageInfo* info) {
  file_.reset();
  current_.reset();
  lang_id_ = info ? info->LangID : 0;
  if (info) {
    current_ = *info;
    file_ = std::make_unique<TIniFile>(
        info->FileName, info->IsUTF8 ? TIniFile::Encoding::kUtf8 : TIniFile::Encoding::kAnsi);
  }
  // The order matters: the lists are built from the cached texts, and setters may read both. A
  // setter must not register or unregister controls, since the loop walks controls_ itself.
  LoadTexts();
  BuildLists();
  for (const Control& c : controls_) c.setter(*this);
  // The result is ignored, so a failed write leaves the language applied. The writer uses only the
  // first three type words: work, home and other.
  WriteHostFieldNamesFile(settings_.Files.HostFieldNamesFile, settings_.HostLanguageFile,
                          english_field_names_, field_names_, EnglishTypeWords(), type_words_);
}

void TLanguage::ApplyDisplayName(std::string_view display_name) {
  const auto it = settings_.Languages.find(std::string(display_name));
  Apply(it == settings_.Languages.end() ? nullptr : &it->second);
}

std::string TLanguage::ApplyStartupLanguage() {
  const std::string chosen = ChooseStartupLanguage(settings_);
  ApplyDisplayName(chosen);
  // The chosen name is returned even when the language list lacks it and built-in English was
  // applied.
  return chosen;
}

void TLanguage::LoadTexts() {
  texts_.clear();
  for (const TTextSection& section : TextTable())
    for (const TTextEntry& entry : section.Entries)
      texts_[CacheKey(section.Name, entry.Key)] =
          Text(section.Name, entry.Key, entry.English, entry.Escapes);
}

void TLanguage::BuildLists() {
  service_items_.clear();
  for (const TTextEntry& e : texts::ServiceItems())
    service_items_.push_back(settings_.Display.ServicePrefix + Text("ServiceItems", e.Key));

  // The type words come before the field names, which contain two of them, and the field names
  // before the pages, the last of which is named after the note field.
  type_words_.clear();
  for (std::string_view key : kTypeKeys) type_words_.push_back(Text(kEditContact, key));

  std::vector<std::string> own(kContactFieldCount);
  std::vector<std::string> english_own(kContactFieldCount);
  for (const FieldKey& f : kFieldKeys) {
    own[f.index] = Text(kEditContact, f.key);
    english_own[f.index] = English(kEditContact, f.key);
  }
  field_names_ = FieldNameList(own, type_words_[kTypePreferred], type_words_[kTypeAll],
                               {own[13], own[14], own[15], own[16], own[17]});
  const std::vector<std::string>& et = EnglishTypeWords();
  // The English list names the combined mobile phones "Mobile (all)".
  english_field_names_ =
      FieldNameList(english_own, et[kTypePreferred], et[kTypeAll],
                    {english_own[13], "Mobile", english_own[15], english_own[16], english_own[17]});

  page_names_.clear();
  for (std::string_view key : kPageKeys) page_names_.push_back(Text(kEditContact, key));
  page_names_.push_back(field_names_[kNoteField]);

  custom_field_names_.clear();
  for (const TTextEntry& e : texts::DefaultCustomFields())
    custom_field_names_.push_back(Text("DefaultCustomFields", e.Key));
}

std::string TLanguage::Text(std::string_view section, std::string_view key) const {
  if (const auto it = texts_.find(CacheKey(section, key)); it != texts_.end()) return it->second;
  // Keys outside the table are not cached, so the file is asked each time and escapes stay
  // unresolved.
  return Text(section, key, "", false);
}

std::string TLanguage::Text(std::string_view section, std::string_view key,
                            std::string_view default_text, bool escapes) const {
  if (!file_) return std::string(default_text);
  const auto value = file_->Read(section, key);
  // Only a missing key gives the default; a key with an empty value in the language file gives an
  // empty text.
  if (!value) return std::string(default_text);
  return escapes ? ResolveEscapes(*value) : *value;
}

std::string TLanguage::Message(int key) const { return Text("Messages", std::to_string(key)); }

const std::vector<std::string>& TLanguage::EnglishTypeWords() const {
  // Built once at the first call and then shared, because the built-in texts do not depend on the
  // applied language.
  static const std::vector<std::string> words = [] {
    std::vector<std::string> w;
    for (std::string_view key : kTypeKeys) w.push_back(English(kEditContact, key));
    return w;
  }();
  return words;
}

const std::vector<std::string>& TLanguage::EnglishEditPageNames() const {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (std::string_view key : kPageKeys) n.push_back(English(kEditContact, key));
    // This is the key of field 49 in kFieldKeys, so the last page matches the one BuildLists takes
    // from the note field.
    n.push_back(English(kEditContact, "1_0"));
    return n;
  }();
  return names;
}

const std::vector<std::string>& TLanguage::EnglishDefaultCustomFieldNames() const {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const TTextEntry& e : texts::DefaultCustomFields()) n.emplace_back(e.English);
    return n;
  }();
  return names;
}

std::string TLanguage::LanguagePageName() const {
  const std::string name = Text("Options", "4");
  // A translation "Sprache" gives "Sprache (Language)"; the plain English name is left as it is.
  return name == "Language" ? name : name + " (Language)";
}

void TLanguage::RegisterControl(std::string_view form_name, std::string_view control_name,
                                ControlTextSetter setter) {
  // The setter must not be empty, because calling an empty std::function throws. It runs before it
  // is stored, so a setter that throws is not registered.
  setter(*this);
  for (Control& c : controls_) {
    if (c.form == form_name && c.control == control_name) {
      // Replacing in place keeps the control's position in the order in which Apply runs the
      // setters.
      c.setter = std::move(setter);
      return;
    }
  }
  controls_.push_back(
      Control{std::string(form_name), std::string(control_name), std::move(setter)});
}

void TLanguage::UnregisterForm(std::string_view form_name) {
  // Form names are compared exactly, so upper and lower case must match those given to
  // RegisterControl.
  std::erase_if(controls_, [&](const Control& c) { return c.form == form_name; });
}

}  // namespace linnet
