// A phone book on a fresh file next to fresh settings, with its 15 default custom fields, and
// a script that answers the questions of the import.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings_fixture.h"
#include "store/phone_book.h"
#include "vcard/import_questions.h"

namespace linnet::testing {

class BookFixture : public SettingsFixture {
 public:
  BookFixture()
      : book_(std::make_unique<TPhoneBook>(folder().Path("Linnet.db"), &settings(), &language())) {}

  TPhoneBook& book() { return *book_; }
  int FieldId(std::string_view vcard_attr) const {
    const TUserFieldProperty* field =
        book_->FindUserField(&TUserFieldProperty::vCardAttr, vcard_attr);
    return field ? field->ID : -1;
  }

  // Adds a contact item at `path` (from the root, e.g. "\\Anna"); its new Structure id.
  int AddContact(const std::string& path, const TPhoneRec& contact);

  // Adds a definition and stores it; its id.
  int AddField(const std::string& name, const std::string& vcard_attr, int group, int type);

 private:
  std::unique_ptr<TPhoneBook> book_;
};

// Answers from a script and remembers what was asked.
class ScriptedQuestions : public TImportQuestions {
 public:
  struct Definition {
    TUserFieldProperty proposal;
    std::vector<int> groups;
    std::string message;
  };
  struct Question {
    TMessage key;
    std::string text;
  };

  // The dialog's answer to a proposal; by default the user cancels.
  std::function<std::optional<TUserFieldProperty>(const TUserFieldProperty&)> define =
      [](const TUserFieldProperty&) { return std::nullopt; };
  // Whether that answer holds for all later unknown properties ("Define all", "Skip all").
  TFieldScope define_scope = TFieldScope::kThis;
  // Answers to the group questions, in order; kClosed when the script runs out.
  std::vector<TAnswer> answers;

  // The answer to the question before many contacts, and to the questions about a card that
  // meets a stored contact in order (Cancel when the script runs out).
  bool import_many = true;
  std::vector<TExistingChoice> existing_answers;

  std::vector<Definition> definitions_asked;
  std::vector<Question> questions_asked;
  std::vector<size_t> many_asked;  // the counts of the question before many contacts
  std::vector<TUndeclaredCodePage> code_pages_told;  // ... and the code pages it named
  // The questions about a card that meets a stored contact: the contact, the card, whether it
  // is the same person.
  struct Existing {
    std::string stored, card;
    bool same_person;
  };
  std::vector<Existing> existing_asked;

  bool ConfirmImportMany(size_t count, const std::string&,
                         const TUndeclaredCodePage& code_page) override {
    many_asked.push_back(count);
    code_pages_told.push_back(code_page);
    return import_many;
  }
  TExistingChoice AskExistingContact(const std::string& stored, const std::string& card,
                                     bool same_person) override {
    existing_asked.push_back({stored, card, same_person});
    if (existing_asked.size() > existing_answers.size()) return {TExistingAnswer::kCancel};
    return existing_answers[existing_asked.size() - 1];
  }

  std::optional<TUserFieldProperty> DefineField(const TUserFieldProperty& proposal,
                                                const std::vector<int>& groups,
                                                const std::string& message) override {
    definitions_asked.push_back({proposal, groups, message});
    return define(proposal);
  }
  std::optional<TUserFieldProperty> DefineFieldForAll(const TUserFieldProperty& proposal,
                                                      const std::vector<int>& groups,
                                                      const std::string& message,
                                                      TFieldScope& scope) override {
    scope = define_scope;
    return DefineField(proposal, groups, message);
  }
  TAnswer AskGroupConflict(TMessage key, const std::string& text) override {
    questions_asked.push_back({key, text});
    if (questions_asked.size() > answers.size()) return TAnswer::kClosed;
    return answers[questions_asked.size() - 1];
  }
};

}  // namespace linnet::testing
