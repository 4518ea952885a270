// The e-mail command: a new e-mail to the addresses of the contacts selected in the host's file
// list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linnet {

class TFileSystem;
class THostLink;
class TLanguage;
class TPhoneBook;
namespace kit {
class Toolkit;
}  // namespace kit

// How the host lays out the texts of its file list: the "GetTextMode" of its INI file.
enum class THostTextMode : int {
  kUpToBlank = 0,         // the name is the text up to the first blank
  kUpToTab = 1,           // up to the first tab
  kUpToCr = 2,            // up to the first CR
  kUpToCrLf = 3,          // up to the first CR LF
  kAfterTabUpToCr = 4,    // the piece after the first tab, in the text up to the first CR
  kAfterTabUpToCrLf = 5,  // the same in the text up to the first CR LF
};

// The item name in a text of the host's file list, read by the host's text mode `mode` (a
// THostTextMode as the host's INI file gives it). Nothing for other modes.
std::optional<std::string> SelectedName(std::string_view text, int mode);

// The addresses of the contact at `path`: those of its work, home and other e-mail pieces (a
// piece may hold several, separated by commas), each trimmed, in that order.
std::vector<std::string> ContactAddresses(TPhoneBook& book, const std::string& path);

// Reads the host's file list (its texts laid out as `get_text_mode` says) and opens a new e-mail
// through the toolkit's shell (the link: MailtoLink, base/links.h) (remote: the e-mail service
// item's path); tells the user through `host`, in `language`, when there is nothing to send to.
void MailCommand(const TFileSystem& fs, TPhoneBook& book, const TLanguage& language,
                 THostLink& host, kit::Toolkit& toolkit, int get_text_mode,
                 const std::string& remote);

}  // namespace linnet
