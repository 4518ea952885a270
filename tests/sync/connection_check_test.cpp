/*
 * Checks how a failed connection to a server is sorted into a kind of failure and then put into
 * words for the user. FailureOf sorts a single HTTP response, Discover meets real failures on
 * servers started here, and ConnectionCheckText turns a TDiscovery into a sentence. The three are
 * tested in that order, the last without a network, from results made by hand in English and
 * German.
 */
#include "sync/connection_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/language.h"
#include "settings/settings.h"
#include "tests/settings/test_files.h"
#include "tests/support/loopback_server.h"
#include "tests/sync/carddav_server.h"

namespace linnet::sync {
namespace {

using platform::THttpError;
using test::TServerKind;

TEST(ConnectionCheck, EveryFailureOfTheTransportHasItsPlainWord) {
  // The transport error decides first, and the status counts only where there is none. Of the
  // answers, 401 alone points to the password; 404, 500 and even 200 mean that something other
  // than CardDAV replied. A timeout is reported like a refused connection, and too many redirects
  // fall under kOther.
  const struct {
    THttpError error;
    int status;
    TDiscoveryFailure failure;
  } cases[] = {
      {THttpError::kNone, 401, TDiscoveryFailure::kWrongPassword},
      {THttpError::kNone, 404, TDiscoveryFailure::kNotCardDav},
      {THttpError::kNone, 200, TDiscoveryFailure::kNotCardDav},
      {THttpError::kNone, 500, TDiscoveryFailure::kNotCardDav},
      {THttpError::kBadUrl, 0, TDiscoveryFailure::kBadAddress},
      {THttpError::kPlainHttpRefused, 0, TDiscoveryFailure::kPlainHttp},
      {THttpError::kCannotResolve, 0, TDiscoveryFailure::kNoSuchHost},
      {THttpError::kCannotConnect, 0, TDiscoveryFailure::kCannotConnect},
      {THttpError::kTimeout, 0, TDiscoveryFailure::kCannotConnect},
      {THttpError::kTls, 0, TDiscoveryFailure::kCertificate},
      {THttpError::kTooManyRedirects, 0, TDiscoveryFailure::kOther},
      {THttpError::kOther, 0, TDiscoveryFailure::kOther},
  };
  for (const auto& c : cases) {
    platform::THttpResponse response;
    response.error = c.error;
    response.status = c.status;
    // The enum is cast because a scoped enum has no stream output of its own.
    EXPECT_EQ(FailureOf(response), c.failure) << static_cast<int>(c.error) << " " << c.status;
  }
}

// Discovery against servers of this test on loopback, each failing in its own way.
TEST(ConnectionCheck, DiscoveryTellsEachKindOfFailure) {
  // No address book is made on it yet. The first row below depends on that, so MakeAddressBook
  // must not move ahead of the loop.
  test::TCardDavServer radicale(TServerKind::kRadicale);
  ASSERT_TRUE(radicale.Running()) << radicale.Error();
  test::TLoopbackServer plain(
      {"python3", std::string(LINNET_TEST_SOURCE_DIR) + "/../platform/http_test_server.py"});
  ASSERT_TRUE(plain.Running()) << plain.Error();
  // The same script with TLS; its certificate is expected to be refused.
  test::TLoopbackServer tls(
      {"python3", std::string(LINNET_TEST_SOURCE_DIR) + "/../platform/http_test_server.py",
       "--tls"});
  ASSERT_TRUE(tls.Running()) << tls.Error();
  // Also used in rows that fail before a login, where the password plays no part. The short
  // timeout keeps an address that does not answer from holding up the test.
  platform::THttpOptions wrong = radicale.Account();
  wrong.password = "not-her-password";
  wrong.connect_timeout_seconds = 2;
  const struct {
    platform::THttpOptions account;
    std::string url;
    TDiscoveryFailure failure;
  } cases[] = {
      {radicale.Account(), radicale.Root(), TDiscoveryFailure::kNoAddressBook},
      {wrong, radicale.Root(), TDiscoveryFailure::kWrongPassword},
      {{}, plain.Url("/"), TDiscoveryFailure::kNotCardDav},
      {wrong, "https://127.0.0.1:" + std::to_string(tls.Port()) + "/",
       TDiscoveryFailure::kCertificate},
      {wrong, "http://127.0.0.1:1/", TDiscoveryFailure::kCannotConnect},
      {wrong, "https://no-such-host.invalid/", TDiscoveryFailure::kNoSuchHost},
      {wrong, "http://dav.example.com/", TDiscoveryFailure::kPlainHttp},
      {wrong, "dav.example.com", TDiscoveryFailure::kBadAddress},
  };
  for (const auto& c : cases) {
    // A session of its own for each row, since the account belongs to the session.
    platform::THttpSession session(c.account);
    const TDiscovery found = Discover(session, c.url);
    EXPECT_FALSE(found.ok()) << c.url;
    EXPECT_EQ(found.failure, c.failure) << c.url << ": " << found.error;
  }
  // The same server and account that gave kNoAddressBook now succeed, so the address book alone
  // made the difference.
  radicale.MakeAddressBook("family", "Family");
  platform::THttpSession session(radicale.Account());
  EXPECT_EQ(Discover(session, radicale.Root()).failure, TDiscoveryFailure::kNone);
}

class ConnectionCheckText_ : public ::testing::Test {
 protected:
  void SetUp() override {
    // The language file has to be in place before the test switches to German. It goes into a
    // "Language" folder beside the settings file.
    dir_.Write("Language/Deutsch.lng",
               *ReadFile(std::string(LINNET_TEST_SOURCE_DIR) + "/../../lang/Deutsch.lng"));
    settings_ = std::make_unique<TSettings>(dir_.Path("Linnet.wfx"), TFontDescription{});
    language_ = std::make_unique<TLanguage>(*settings_);
  }
  static std::optional<std::string> ReadFile(const std::string& path) {
    // Binary mode passes the bytes on unchanged, line ends included.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Gives a result without address books, as a failed discovery has. The error text and the status
  // are set only where the sentence needs them.
  static TDiscovery Failed(TDiscoveryFailure failure, std::string error = "", int status = 0) {
    TDiscovery d;
    d.failure = failure;
    d.error = std::move(error);
    d.status = status;
    return d;
  }

  testing::PlainEnvironment env_;
  testing::TempFolder dir_;
  std::unique_ptr<TSettings> settings_;
  std::unique_ptr<TLanguage> language_;
};

TEST_F(ConnectionCheckText_, SaysWhatWasFoundOrWhyNothingInEnglishAndGerman) {
  TDiscovery found;
  found.books = {{"https://dav.example.com/anna/family/", "Family"},
                 {"https://dav.example.com/anna/work/", "Work"}};
  // Passed separately to each call. Most sentences name just its host, "dav.example.com", while
  // kNotCardDav quotes the whole address.
  const std::string server = "https://dav.example.com/";
  // The technical detail from error is inserted as it stands, so "connection refused" stays
  // English within the German sentence. For kNotCardDav the HTTP status takes its place, and for
  // kNoSuchHost the detail is left out. The names of the address books are listed in the order
  // found, after their number.
  const struct {
    TDiscovery discovery;
    const char* english;
    const char* german;
  } cases[] = {
      {found, "The connection works. Address books of the account (2): Family, Work.",
       "Die Verbindung funktioniert. Adressbücher des Kontos (2): Family, Work."},
      {Failed(TDiscoveryFailure::kNoSuchHost, "no such host"),
       "There is no server named \"dav.example.com\". Check the server address.",
       "Es gibt keinen Server namens „dav.example.com“. Bitte die Serveradresse prüfen."},
      {Failed(TDiscoveryFailure::kCertificate, "certificate verify failed"),
       "The certificate of the server \"dav.example.com\" was refused, so the connection would "
       "not be safe (certificate verify failed).",
       "Das Zertifikat des Servers „dav.example.com“ wurde abgelehnt, die Verbindung wäre also "
       "nicht sicher (certificate verify failed)."},
      {Failed(TDiscoveryFailure::kWrongPassword, "", 401),
       "The server refused the user name or the password.",
       "Der Server hat den Benutzernamen oder das Passwort abgelehnt."},
      {Failed(TDiscoveryFailure::kNotCardDav, "", 404),
       "\"https://dav.example.com/\" is not a CardDAV server (it answered HTTP 404). Check the "
       "server address.",
       "„https://dav.example.com/“ ist kein CardDAV-Server (er antwortete HTTP 404). Bitte die "
       "Serveradresse prüfen."},
      {Failed(TDiscoveryFailure::kNoAddressBook), "The account has no address book on the server.",
       "Das Konto hat kein Adressbuch auf dem Server."},
      {Failed(TDiscoveryFailure::kCannotConnect, "connection refused"),
       "The server \"dav.example.com\" does not answer (connection refused). Check the address "
       "and the network.",
       "Der Server „dav.example.com“ antwortet nicht (connection refused). Bitte Adresse und "
       "Netzwerk prüfen."},
      {Failed(TDiscoveryFailure::kOther, "too many redirects"),
       "The connection to \"dav.example.com\" failed: too many redirects.",
       "Die Verbindung zu „dav.example.com“ ist fehlgeschlagen: too many redirects."},
  };
  // The English round has to come first, because the switch below changes the same language_
  // object.
  for (const auto& c : cases)
    EXPECT_EQ(ConnectionCheckText(*language_, c.discovery, server), c.english);
  language_->ApplyDisplayName("German (Deutsch)");
  // 0x407 is the Windows language ID of German (Germany). Stopping here if the switch failed
  // avoids a mismatch for each German sentence.
  ASSERT_EQ(language_->LangID(), 0x407);
  for (const auto& c : cases)
    EXPECT_EQ(ConnectionCheckText(*language_, c.discovery, server), c.german);
}

}  // namespace
}  // namespace linnet::sync
