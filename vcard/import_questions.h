// Every question an import asks the user: whether to import the many contacts of a file,
// what becomes of a card that meets a stored contact, and, for "X-" properties, the custom-field
// dialog and the group questions. The plugin answers them with its dialogs (the message box, the
// custom-field dialog); tests answer them from a script, and a check of duplicates may answer
// some itself.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "settings/texts/messages.h"
#include "store/user_field.h"
#include "vcard/vcard_document.h"

namespace linnet {

// The code page in which the reader took a file's 8-bit text that names none, and how it chose
// it (vcard/undeclared_text.h); the import tells the user where the reader had to choose.
struct TUndeclaredCodePage {
  unsigned CodePage = 0;
  TCodePageChoice Choice = TCodePageChoice::kNone;
};

class TImportQuestions {
 public:
  // Buttons of the group questions; kClosed when the box was closed without one.
  enum class TAnswer { kYes, kIgnore, kAbort, kClosed };
  // What becomes of a card that meets a stored contact; a box closed without a button answers
  // kSkip, Cancel stops the import.
  enum class TExistingAnswer { kUpdate, kReplace, kKeepBoth, kSkip, kCancel };
  struct TExistingChoice {
    TExistingAnswer Answer = TExistingAnswer::kSkip;
    bool ForAll = false;  // the same for the other cards of the file that meet a contact so
  };

  virtual ~TImportQuestions() = default;

  // kImportManyContacts, before anything of a file with more than one card is imported: whether to
  // import its `count` contacts (`file_name`: the local file). Where the reader guessed the code
  // page of text without a character set, or took it from another card, the question says which it
  // took (`code_page`). False stops the import.
  virtual bool ConfirmImportMany(size_t count, const std::string& file_name,
                                 const TUndeclaredCodePage& code_page) = 0;

  // kSamePersonStored (`same_person`) or kNamesakeStored: what becomes of the card named
  // `card_name` that is the same person as the stored contact `stored` (its path), or bears its
  // name without being the same person. Update merges the card into the contact, Replace puts
  // it in the contact's place, Keep both makes it a contact of its own with a name of its own.
  // The default answer is Update for the same person, Keep both for another.
  virtual TExistingChoice AskExistingContact(const std::string& stored,
                                             const std::string& card_name, bool same_person) = 0;

  // The custom-field dialog in its add mode, for an "X-" property that no custom field has.
  // `proposal` holds Name and vCardAttr (the property name), FieldGroup 14 and Type (a date
  // when the value reads as one); `groups` are the group choices to offer; `message` is shown
  // above the fields. Returns the definition as the user confirmed it (name, vCard property,
  // group, type), or nullopt when the user cancelled.
  virtual std::optional<TUserFieldProperty> DefineField(const TUserFieldProperty& proposal,
                                                        const std::vector<int>& groups,
                                                        const std::string& message) = 0;

  // Whether an answer of the custom-field dialog holds for this property only or for every
  // unknown property of the import after it too.
  enum class TFieldScope { kThis, kAll };
  // DefineField with the dialog's answers for all: "Define all" (the definition, kAll) defines
  // every later unknown property as proposed, "Skip all" (nullopt, kAll) none of them. By
  // default DefineField, whose answers hold for this property only.
  virtual std::optional<TUserFieldProperty> DefineFieldForAll(const TUserFieldProperty& proposal,
                                                              const std::vector<int>& groups,
                                                              const std::string& message,
                                                              TFieldScope& scope) {
    scope = TFieldScope::kThis;
    return DefineField(proposal, groups, message);
  }

  // A question with the buttons Yes, Ignore and Abort: kImportedGroupChange (`message`), which
  // offers to widen the field's groups, or kImportedGroupPerson, which offers the contact-person
  // group.
  virtual TAnswer AskGroupConflict(TMessage message, const std::string& text) = 0;
};

}  // namespace linnet
