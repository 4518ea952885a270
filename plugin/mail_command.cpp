#include "plugin/mail_command.h"

#include "base/links.h"
#include "base/text.h"
#include "platform/host_list.h"
#include "plugin/file_system.h"
#include "plugin/host_api.h"
#include "plugin/host_link.h"
#include "settings/language.h"
#include "settings/texts/messages.h"
#include "store/packed_fields.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "store/virtual_path.h"
#include "ui/kit/toolkit.h"

namespace linnet {
namespace {

std::string_view UpTo(std::string_view text, std::string_view separator) {
  const size_t at = text.find(separator);
  return at == std::string_view::npos ? text : text.substr(0, at);
}

}  // namespace

std::optional<std::string> SelectedName(std::string_view text, int mode) {
  const auto layout = static_cast<THostTextMode>(mode);
  switch (layout) {
    case THostTextMode::kUpToBlank:
      return std::string(UpTo(text, " "));
    case THostTextMode::kUpToTab:
      return std::string(UpTo(text, "\t"));
    case THostTextMode::kUpToCr:
      return std::string(UpTo(text, "\r"));
    case THostTextMode::kUpToCrLf:
      return std::string(UpTo(text, "\r\n"));
    case THostTextMode::kAfterTabUpToCr:
    case THostTextMode::kAfterTabUpToCrLf: {
      const std::string_view line =
          UpTo(text, layout == THostTextMode::kAfterTabUpToCr ? "\r" : "\r\n");
      const size_t tab = line.find('\t');
      if (tab == std::string_view::npos) return std::string();
      return std::string(UpTo(line.substr(tab + 1), "\t"));
    }
    default:
      return std::nullopt;
  }
}

std::vector<std::string> ContactAddresses(TPhoneBook& book, const std::string& path) {
  const int id = book.ResolvePath(path);
  if (id < 0) return {};
  const std::optional<TStoredValue> email = book.GetContactColumn(id, kColEmail);
  if (!email || email->IsNull) return {};
  std::vector<std::string> addresses;
  // A piece may hold several addresses; each becomes one address of the link.
  for (int piece : {kPieceWork, kPieceHome, kPieceOther}) {
    for (std::string& value : SplitValues(PackedPiece(email->Text, piece)))
      addresses.push_back(std::move(value));
  }
  return addresses;
}

void MailCommand(const TFileSystem& fs, TPhoneBook& book, const TLanguage& language,
                 THostLink& host, kit::Toolkit& toolkit, int get_text_mode,
                 const std::string& remote) {
  const std::optional<platform::FocusedListItems> list =
      platform::ReadFocusedList(host::kHostFileListClass);
  if (!list) return;
  std::vector<std::string> names;
  for (const std::string& text : list->texts) {
    if (std::optional<std::string> name = SelectedName(text, get_text_mode)) names.push_back(*name);
  }
  if (!list->selection && !names.empty() && names.front().starts_with(fs.ServicePrefix())) {
    host.ShowError(language.Message(TMessage::kMailNoContactSelected));
    return;
  }
  std::vector<std::string> addresses;
  for (const std::string& name : names) {
    for (std::string& address : ContactAddresses(book, fs.StorageName(SiblingPath(remote, name))))
      addresses.push_back(std::move(address));
  }
  if (addresses.empty()) {
    host.ShowError(language.Message(TMessage::kMailNoAddress));
    return;
  }
  toolkit.shell().OpenDocument(MailtoLink(addresses), "");
}

}  // namespace linnet
