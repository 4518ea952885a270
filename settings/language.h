// Every user-visible text: the built-in English texts (settings/text_table.h), or those of the
// applied language file where it has them.
//
// TLanguage is made at module attach right after TSettings, from it, and lives until detach; it
// starts in built-in English. Apply() switches the language: it reads the texts of the new file,
// builds the name lists, lets every registered control take its new caption, and writes the
// host's field-name file (settings/host_field_names.h).
//
// Controls of the windows register here once at start-up (RegisterControl): each gives a setter
// that reads its texts from the language and sets its caption, hints, entries or column titles.
// Setters run in registration order at every Apply(), and once when they register.
//
// Not thread-safe: used on the host's user-interface thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/language_list.h"

namespace linnet {

class TIniFile;
class TSettings;
struct TTextKey;
enum class TMessage : int;
enum class ServiceItem;

// Indexes of the type words.
inline constexpr int kTypeWork = 0;
inline constexpr int kTypeHome = 1;
inline constexpr int kTypeOther = 2;
inline constexpr int kTypeAll = 3;
inline constexpr int kTypePreferred = 4;

inline constexpr int kContactFieldCount = 50;
// The content columns: the contact fields, then the columns of bound folders.
inline constexpr int kFolderFieldCount = 2;
inline constexpr int kContentFieldCount = kContactFieldCount + kFolderFieldCount;

class TLanguage {
 public:
  // Sets a control's texts from the language.
  using ControlTextSetter = std::function<void(const TLanguage&)>;

  explicit TLanguage(TSettings& settings);
  ~TLanguage();
  TLanguage(const TLanguage&) = delete;
  TLanguage& operator=(const TLanguage&) = delete;

  // Applies a language file, or built-in English for null.
  void Apply(const TLanguageInfo* info);
  // Applies the language listed under `display_name` in the settings' language list; built-in
  // English for kDefaultEnglishName or a name that is not listed.
  void ApplyDisplayName(std::string_view display_name);
  // Chooses the start-up language (settings/language_choice.h), applies it and returns the
  // display name the configuration dialog selects.
  std::string ApplyStartupLanguage();

  // 0 for built-in English.
  int LangID() const { return lang_id_; }
  // The applied language file, or nullopt for built-in English.
  const std::optional<TLanguageInfo>& Current() const { return current_; }

  // The current text of a key of the text table: the language file's value, or the built-in
  // English default where the file lacks it. Messages 30, 37, 38 and 39 have their escapes
  // resolved. A key outside the table gives the file's value, or "".
  std::string Text(std::string_view section, std::string_view key) const;
  // The same by a text's name (settings/texts/<section>.h).
  std::string Text(const TTextKey& key) const;
  // The language file's value with a given default (returned unchanged in built-in English), with
  // escapes resolved when asked.
  std::string Text(std::string_view section, std::string_view key, std::string_view default_text,
                   bool escapes) const;
  // The current text of a message (settings/texts/messages.h).
  std::string Message(TMessage message) const;

  // The service item names with the settings' ServicePrefix in front ("# Create contact"), by key.
  const std::vector<std::string>& ServiceItemNames() const { return service_items_; }
  std::string ServiceItemName(ServiceItem item) const;
  // The names of the content columns, translated and in English: the 50 contact fields, then
  // the two of bound folders ("Address book", "Last synchronized").
  const std::vector<std::string>& FieldNames() const { return field_names_; }
  const std::vector<std::string>& EnglishFieldNames() const { return english_field_names_; }
  // work, home, other, all, preferred (kTypeWork ...).
  const std::vector<std::string>& TypeWords() const { return type_words_; }
  const std::vector<std::string>& EnglishTypeWords() const;
  // The six pages of the edit-contact dialog.
  const std::vector<std::string>& EditPageNames() const { return page_names_; }
  const std::vector<std::string>& EnglishEditPageNames() const;
  // The 15 custom fields created at the first run.
  const std::vector<std::string>& DefaultCustomFieldNames() const { return custom_field_names_; }
  const std::vector<std::string>& EnglishDefaultCustomFieldNames() const;
  // The configuration dialog's "Language" page: " (Language)" is appended to a translation, so
  // that the page can be found whatever the language.
  std::string LanguagePageName() const;

  // Registers a control of a window by its form's and its own name; the setter runs at once and
  // at every Apply(). Registering the same form and control again replaces the setter.
  void RegisterControl(std::string_view form_name, std::string_view control_name,
                       ControlTextSetter setter);
  // Forgets every control of a form (call it before the form goes away).
  void UnregisterForm(std::string_view form_name);
  size_t RegisteredControlCount() const { return controls_.size(); }

 private:
  struct Control {
    std::string form;
    std::string control;
    ControlTextSetter setter;
  };

  void LoadTexts();
  void BuildLists();

  TSettings& settings_;
  std::unique_ptr<TIniFile> file_;
  std::optional<TLanguageInfo> current_;
  int lang_id_ = 0;
  std::map<std::string, std::string> texts_;  // "section\nkey" (lower case) to current text
  std::vector<std::string> service_items_;
  std::vector<std::string> field_names_;
  std::vector<std::string> english_field_names_;
  std::vector<std::string> type_words_;
  std::vector<std::string> page_names_;
  std::vector<std::string> custom_field_names_;
  std::vector<Control> controls_;
};

}  // namespace linnet
