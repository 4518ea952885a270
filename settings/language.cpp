#include "settings/language.h"

#include <algorithm>
#include <span>

#include "base/text.h"
#include "settings/format_text.h"
#include "settings/host_field_names.h"
#include "settings/ini_file.h"
#include "settings/language_choice.h"
#include "settings/settings.h"
#include "settings/text_table.h"
#include "settings/texts/edit_contact.h"
#include "settings/texts/messages.h"
#include "settings/texts/options.h"
#include "settings/texts/service_items.h"

namespace linnet {
namespace {

// The contact field names that have their own text, by field index.
struct FieldKey {
  int index;
  TTextKey key;
};
constexpr FieldKey kFieldKeys[] = {
    {0, kEditContactFullName},   {1, kEditContactAllPhones},     {2, kEditContactFirstName},
    {3, kEditContactMiddleName}, {4, kEditContactLastName},      {5, kEditContactPrefix},
    {6, kEditContactSuffix},     {7, kEditContactNickname},      {8, kEditContactBirthday},
    {9, kEditContactJobTitle},   {10, kEditContactOrganization}, {11, kEditContactDepartment},
    {12, kEditContactOffice},    {13, kEditContactPhone},        {14, kEditContactMobilePhone},
    {15, kEditContactFax},       {16, kEditContactEmail},        {17, kEditContactWebPage},
    {34, kEditContactCountry},   {35, kEditContactRegion},       {36, kEditContactLocality},
    {37, kEditContactAddress},   {38, kEditContactPostalCode},   {49, kEditContactNote},
};
// The folders' columns after them.
constexpr FieldKey kFolderFieldKeys[] = {
    {50, kEditContactBoundAddressBook},
    {51, kEditContactLastSynchronized},
};
// By kTypeWork ... kTypePreferred.
constexpr TTextKey kTypeKeys[] = {kEditContactTypeWork, kEditContactTypeHome, kEditContactTypeOther,
                                  kEditContactTypeAll, kEditContactTypePreferred};
// The pages before the note, which is named by its field.
constexpr TTextKey kPageKeys[] = {kEditContactPageSummary, kEditContactPageContactPerson,
                                  kEditContactPageWork, kEditContactPagePersonal,
                                  kEditContactPageOther};
constexpr int kNoteField = 49;

std::string CacheKey(std::string_view section, std::string_view key) {
  // The line feed keeps pairs such as "ab" with "c" and "a" with "bc" from sharing a key. Lower
  // case makes the lookup ignore ASCII case, as the INI file does.
  return AsciiLower(section) + '\n' + AsciiLower(key);
}

std::string English(const TTextKey& key) {
  const TTextEntry* entry = FindTextEntry(key.Section, key.Key);
  return entry ? std::string(entry->English) : std::string();
}

// The content column names from the texts of the fields that have their own key, the phone and
// address groups repeated for home and other, and the combined fields named with type words.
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
    service_items_.push_back(settings_.Display.ServicePrefix + Text(kServiceItemsSection, e.Key));

  type_words_.clear();
  for (const TTextKey& key : kTypeKeys) type_words_.push_back(Text(key));

  std::vector<std::string> own(kContentFieldCount);
  std::vector<std::string> english_own(kContentFieldCount);
  const auto take = [&](std::span<const FieldKey> keys) {
    for (const FieldKey& f : keys) {
      own[f.index] = Text(f.key);
      english_own[f.index] = English(f.key);
    }
  };
  take(kFieldKeys);
  take(kFolderFieldKeys);
  field_names_ = FieldNameList(own, type_words_[kTypePreferred], type_words_[kTypeAll],
                               {own[13], own[14], own[15], own[16], own[17]});
  const std::vector<std::string>& et = EnglishTypeWords();
  // The English list names the combined mobile phones "Mobile (all)".
  english_field_names_ =
      FieldNameList(english_own, et[kTypePreferred], et[kTypeAll],
                    {english_own[13], "Mobile", english_own[15], english_own[16], english_own[17]});

  page_names_.clear();
  for (const TTextKey& key : kPageKeys) page_names_.push_back(Text(key));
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

std::string TLanguage::Text(const TTextKey& key) const { return Text(key.Section, key.Key); }

std::string TLanguage::Message(TMessage message) const {
  return Text(kMessagesSection, MessageKey(message));
}

std::string TLanguage::ServiceItemName(ServiceItem item) const {
  const auto index = static_cast<size_t>(item);
  return index < service_items_.size() ? service_items_[index] : std::string();
}

const std::vector<std::string>& TLanguage::EnglishTypeWords() const {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> w;
    for (const TTextKey& key : kTypeKeys) w.push_back(English(key));
    return w;
  }();
  return words;
}

const std::vector<std::string>& TLanguage::EnglishEditPageNames() const {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const TTextKey& key : kPageKeys) n.push_back(English(key));
    n.push_back(English(kEditContactNote));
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
  const std::string name = Text(kOptionsPageLanguage);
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
