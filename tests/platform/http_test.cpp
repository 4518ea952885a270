#include "platform/http.h"

#include <gtest/gtest.h>

#include "tests/support/loopback_server.h"

namespace linnet::platform {
namespace {

class Http : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new test::TLoopbackServer(
        {"python3", std::string(LINNET_TEST_SOURCE_DIR) + "/http_test_server.py"});
  }
  void SetUp() override { ASSERT_TRUE(server_->Running()) << server_->Error(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  static std::string Url(const std::string& path) { return server_->Url(path); }
  static test::TLoopbackServer* server_;
};

test::TLoopbackServer* Http::server_ = nullptr;

THttpOptions Account(const std::string& user, const std::string& password) {
  THttpOptions options;
  options.user = user;
  options.password = password;
  return options;
}

THttpResponse Get(THttpSession& session, const std::string& url) {
  THttpRequest request;
  request.url = url;
  return session.Send(request);
}

TEST_F(Http, SendsMethodHeadersAndBody) {
  THttpSession session({});
  THttpRequest request;
  request.method = "PROPFIND";
  request.url = Url("/echo");
  request.headers = {{"Depth", "1"}, {"Content-Type", "application/xml; charset=utf-8"}};
  request.body = "<propfind xmlns=\"DAV:\"><prop><getetag/></prop></propfind>";
  const auto response = session.Send(request);
  ASSERT_TRUE(response.Answered()) << response.error_text;
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.Header("content-type"), "text/plain");
  EXPECT_EQ(response.body.substr(0, response.body.find('\n')), "PROPFIND /echo");
  EXPECT_NE(response.body.find("\ndepth: 1\n"), std::string::npos) << response.body;
  EXPECT_NE(response.body.find("\ncontent-type: application/xml; charset=utf-8\n"),
            std::string::npos);
  EXPECT_EQ(response.body.find("authorization"), std::string::npos);  // no account, no header
  EXPECT_TRUE(response.body.ends_with("\n\n" + request.body)) << response.body;
  EXPECT_EQ(response.exchanges, 1);
}

TEST_F(Http, AnswersOfEveryStatusAreAnswers) {
  THttpSession session({});
  for (int status : {201, 204, 207, 400, 403, 404, 409, 412, 415, 500, 507}) {
    const auto response = Get(session, Url("/status/" + std::to_string(status)));
    ASSERT_TRUE(response.Answered()) << status << response.error_text;
    EXPECT_EQ(response.status, status);
  }
}

TEST_F(Http, FollowsRedirectsKeepingOrChangingTheMethodAsEachStatusSays) {
  THttpSession session({});
  struct Case {
    int status;
    const char* method_after;
  } cases[] = {
      {301, "PROPFIND"}, {302, "PROPFIND"}, {303, "GET"}, {307, "PROPFIND"}, {308, "PROPFIND"}};
  for (const auto& c : cases) {
    THttpRequest request;
    request.method = "PROPFIND";
    request.url = Url("/redirect/" + std::to_string(c.status) + "?to=/echo");
    request.body = "<x/>";
    const auto response = session.Send(request);
    ASSERT_TRUE(response.Answered()) << response.error_text;
    EXPECT_EQ(response.status, 200) << c.status;
    EXPECT_EQ(response.redirects, 1);
    EXPECT_EQ(response.url, Url("/echo"));
    EXPECT_EQ(response.body.substr(0, response.body.find(' ')), c.method_after) << c.status;
  }
  const auto loop = Get(session, Url("/loop"));
  EXPECT_EQ(loop.error, THttpError::kTooManyRedirects);
  EXPECT_EQ(loop.status, 0);
}

TEST_F(Http, RefusesPlainHttpBeyondLoopbackBeforeSendingAnything) {
  THttpSession session(Account("anna", "s3cret"));
  const auto direct = Get(session, "http://dav.example.com/addressbooks/");
  EXPECT_EQ(direct.error, THttpError::kPlainHttpRefused);
  EXPECT_EQ(direct.exchanges, 0);
  EXPECT_NE(direct.error_text.find("https"), std::string::npos);
  EXPECT_EQ(direct.error_text.find("s3cret"), std::string::npos);
  // A loopback server that sends the request on to another host over plain http.
  const auto redirected =
      Get(session, Url("/redirect/301?to=http://dav.example.com/.well-known/carddav"));
  EXPECT_EQ(redirected.error, THttpError::kPlainHttpRefused);
  EXPECT_EQ(Get(session, "ftp://example.com/").error, THttpError::kBadUrl);
  EXPECT_EQ(THttpSession::RefusalOf("https://dav.example.com/"), std::nullopt);
  EXPECT_EQ(THttpSession::RefusalOf("http://localhost:5232/"), std::nullopt);
  EXPECT_NE(THttpSession::RefusalOf("http://192.168.1.2/"), std::nullopt);
}

TEST_F(Http, SendsBasicWithTheFirstRequestAndOnlyToItsOrigin) {
  THttpSession right(Account("anna", "s3cret"));
  const auto ok = Get(right, Url("/basic"));
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, "hello anna");
  EXPECT_EQ(ok.exchanges, 1);
  THttpSession wrong(Account("anna", "wrong"));
  EXPECT_EQ(Get(wrong, Url("/basic")).status, 401);
  THttpSession none({});
  EXPECT_EQ(Get(none, Url("/basic")).status, 401);
  // "localhost" is another origin than "127.0.0.1": the password does not follow the redirect.
  const std::string elsewhere = "http://localhost:" + std::to_string(server_->Port()) + "/echo";
  const auto moved = Get(right, Url("/redirect/307?to=" + elsewhere));
  EXPECT_EQ(moved.status, 200);
  EXPECT_EQ(moved.body.find("authorization"), std::string::npos) << moved.body;
  const auto same = Get(right, Url("/redirect/307?to=/echo"));
  EXPECT_NE(same.body.find("authorization: Basic"), std::string::npos) << same.body;
}

TEST_F(Http, AnswersADigestChallenge) {
  ASSERT_TRUE(THttpSession::OffersDigest());
  THttpSession session(Account("anna", "s3cret"));
  const auto first = Get(session, Url("/digest"));
  EXPECT_EQ(first.status, 200);
  EXPECT_EQ(first.body, "hello digest anna");
  // Once asked, the session answers with Digest from the start.
  const auto second = Get(session, Url("/digest"));
  EXPECT_EQ(second.status, 200);
  EXPECT_EQ(second.exchanges, 1);
  THttpSession wrong(Account("anna", "wrong"));
  EXPECT_EQ(Get(wrong, Url("/digest")).status, 401);
}

TEST_F(Http, DecodesGzip) {
  THttpSession session({});
  const auto response = Get(session, Url("/gzip"));
  ASSERT_EQ(response.status, 200);
  EXPECT_EQ(response.Header("Content-Encoding"), "gzip");
  std::string want;
  for (int i = 0; i < 2000; ++i) want += "line of text that compresses well\n";
  EXPECT_EQ(response.body, want);
}

TEST_F(Http, GivesUpWhenNoDataComesInTime) {
  THttpOptions options;
  options.idle_timeout_seconds = 1;
  THttpSession session(options);
  const auto response = Get(session, Url("/slow"));
  EXPECT_EQ(response.error, THttpError::kTimeout) << response.error_text;
}

TEST(HttpTls, RefusesACertificateSignedByNobody) {
  test::TLoopbackServer server(
      {"python3", std::string(LINNET_TEST_SOURCE_DIR) + "/http_test_server.py", "--tls"});
  ASSERT_TRUE(server.Running()) << server.Error();
  THttpOptions options;
  options.user = "anna";
  options.password = "s3cret";
  THttpSession session(options);
  const auto response =
      Get(session, "https://127.0.0.1:" + std::to_string(server.Port()) + "/echo");
  EXPECT_EQ(response.error, THttpError::kTls) << response.error_text;
  EXPECT_EQ(response.status, 0);
  EXPECT_EQ(response.error_text.find("s3cret"), std::string::npos);
}

TEST_F(Http, TellsAServerThatIsNotThere) {
  THttpOptions options;
  options.connect_timeout_seconds = 2;
  THttpSession session(options);
  // Port 1 of loopback: nobody listens there.
  EXPECT_EQ(Get(session, "http://127.0.0.1:1/").error, THttpError::kCannotConnect);
  EXPECT_EQ(Get(session, "https://no-such-host.invalid/").error, THttpError::kCannotResolve);
}

}  // namespace
}  // namespace linnet::platform
