// A stand-in for the path model above the contact editor in the editor's and the windows'
// tests: a new name is taken when an item of that path exists, and refused when it holds a
// character a name may not hold. It records what the editor asks and every message it shows.
// (The plugin's tests run the editor with the real path model.)
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editing/contact_editor.h"
#include "store/phone_book.h"
#include "store/virtual_path.h"

namespace linnet::testing {

class RecordingHost : public TEditorHost {
 public:
  explicit RecordingHost(TPhoneBook& book) : book_(book) {}

  Verdict CheckRename(std::string_view old_path, std::string_view new_path, bool tell) override {
    asked.push_back(std::string(old_path) + " -> " + std::string(new_path) +
                    (tell ? "" : " quiet"));
    const std::string_view name = FileNamePart(new_path);
    if (name.find_first_of(kUnallowedSymbols) != std::string_view::npos) {
      if (tell) messages.push_back("refused " + std::string(name));
      return Verdict::kRefused;
    }
    return book_.ResolvePath(new_path) == kNoItem ? Verdict::kFree : Verdict::kTaken;
  }
  void ShowError(const std::string& text) override { messages.push_back(text); }

  std::vector<std::string> Take() { return std::exchange(messages, {}); }

  std::vector<std::string> asked;
  std::vector<std::string> messages;

 private:
  TPhoneBook& book_;
};

}  // namespace linnet::testing
