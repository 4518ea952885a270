/*
 * Turns the result of a discovery into one message for the user. The failure code picks the
 * message, and the server's host, the typed address, the HTTP status or the transport's error text
 * fill it in. No request is made here, so the discovery must have finished first.
 */
#include "sync/connection_check.h"

#include "base/text.h"
#include "platform/url.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/messages.h"

namespace linnet::sync {

std::string ConnectionCheckText(const TLanguage& language, const TDiscovery& discovery,
                                const std::string& server_url) {
  // The values may view temporaries such as the result of std::to_string: these live until the
  // whole call expression ends, so the views hold while the text is put together.
  const auto text = [&](TMessage message, std::initializer_list<std::string_view> values) {
    return FormatText(language.Message(message), values);
  };
  const auto url = platform::ParseUrl(server_url);
  // An address that does not parse has no host to show, so the message gets it whole, as typed.
  const std::string host = url ? url->host : server_url;
  switch (discovery.failure) {
    case TDiscoveryFailure::kNone: {
      // Two books named Friends and Work give the values "2" and "Friends, Work".
      std::vector<std::string> names;
      for (const auto& book : discovery.books) names.push_back(book.display_name);
      return text(TMessage::kSyncFoundBooks, {std::to_string(names.size()), Join(names, ", ")});
    }
    case TDiscoveryFailure::kBadAddress:
      return text(TMessage::kSyncBadAddress, {server_url});
    case TDiscoveryFailure::kPlainHttp:
      return text(TMessage::kSyncPlainHttp, {server_url});
    case TDiscoveryFailure::kNoSuchHost:
      return text(TMessage::kSyncNoSuchHost, {host});
    case TDiscoveryFailure::kCannotConnect:
      return text(TMessage::kSyncCannotConnect, {host, discovery.error});
    case TDiscoveryFailure::kCertificate:
      return text(TMessage::kSyncCertificateRefused, {host, discovery.error});
    case TDiscoveryFailure::kWrongPassword:
      return text(TMessage::kSyncWrongPassword, {});
    case TDiscoveryFailure::kNotCardDav:
      return text(TMessage::kSyncNotCardDav, {server_url, std::to_string(discovery.status)});
    case TDiscoveryFailure::kNoAddressBook:
      return text(TMessage::kSyncNoAddressBook, {});
    case TDiscoveryFailure::kOther:
      break;
  }
  return text(TMessage::kSyncConnectionFailed, {host, discovery.error});
}

}  // namespace linnet::sync
