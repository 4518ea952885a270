/*
 * Runs a CardDAV server through server.sh over a throwaway folder and makes address books on it by
 * HTTP. The process lives in server_, and dropping that stops it; dir_ and port_ stay, so Stop()
 * followed by Start() brings the same storage back at the same address. The server kind decides
 * the account and the path under which address books lie.
 */
#include "tests/sync/carddav_server.h"

#include <unistd.h>

#include <filesystem>

#include "sync/multistatus.h"

namespace linnet::test {

std::string NameOf(TServerKind kind) {
  return kind == TServerKind::kRadicale ? "radicale" : "xandikos";
}

TCardDavServer::TCardDavServer(TServerKind kind) : kind_(kind) {
  // The process ID in the name also keeps test programs running side by side apart, and remove_all
  // clears what an earlier process with the same ID may have left.
  static int count = 0;  // several servers of one test get folders of their own
  dir_ =
      (std::filesystem::temp_directory_path() /
       ("linnet-" + NameOf(kind) + "-" + std::to_string(getpid()) + "-" + std::to_string(++count)))
          .string();
  std::filesystem::remove_all(dir_);
  Start();
}

TCardDavServer::~TCardDavServer() {
  // The server has to be gone before its folder is, or it could still write there. The error_code
  // form keeps a failed removal from throwing in a destructor.
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void TCardDavServer::Start() {
  std::vector<std::string> command = {"bash", std::string(LINNET_SYNC_TEST_DIR) + "/server.sh",
                                      "run", NameOf(kind_), dir_};
  // The first start leaves the port open. A restart passes the known one, so addresses already
  // handed out stay valid.
  if (port_) command.push_back(std::to_string(port_));
  server_ = std::make_unique<TLoopbackServer>(command);
  if (server_->Running()) port_ = server_->Port();
}

void TCardDavServer::Stop() { server_.reset(); }

std::string TCardDavServer::Root() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

platform::THttpOptions TCardDavServer::Account() const {
  platform::THttpOptions options;
  if (kind_ == TServerKind::kRadicale) {
    options.user = "anna";
    options.password = "anna-pw";
  }
  return options;
}

std::string TCardDavServer::MakeAddressBook(const std::string& name,
                                            const std::string& display_name) {
  const std::string url =
      Root() + (kind_ == TServerKind::kRadicale ? "anna/" : "user/contacts/") + name + "/";
  platform::THttpSession session(Account());
  if (kind_ == TServerKind::kRadicale) {
    // Radicale makes a user's principal collection at the first request of that user.
    platform::THttpRequest hello;
    hello.method = "PROPFIND";
    hello.url = Root() + "anna/";
    hello.headers = {{"Depth", "0"}};
    // The answer is not looked at, as only the request itself matters.
    session.Send(hello);
  }
  platform::THttpRequest request;
  request.method = "MKCOL";
  request.url = url;
  request.headers = {{"Content-Type", "application/xml; charset=utf-8"}};
  // Type and name are set in the one request that makes the collection. The name is escaped so
  // that a character such as "&" keeps the XML well-formed.
  request.body =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><D:mkcol xmlns:D=\"DAV:\" "
      "xmlns:C=\"urn:ietf:params:xml:ns:carddav\"><D:set><D:prop><D:resourcetype><D:collection/>"
      "<C:addressbook/></D:resourcetype><D:displayname>" +
      sync::XmlEscape(display_name) + "</D:displayname></D:prop></D:set></D:mkcol>";
  const auto response = session.Send(request);
  // Only 201, created, counts; otherwise the caller gets an empty string to test for.
  return response.Answered() && response.status == 201 ? url : std::string();
}

}  // namespace linnet::test
