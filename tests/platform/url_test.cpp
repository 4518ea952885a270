#include "platform/url.h"

#include <gtest/gtest.h>

namespace linnet::platform {
namespace {

TEST(Url, TakesApartHttpAddressesAndRefusesOthers) {
  struct Case {
    const char* in;
    bool ok;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
  } cases[] = {
      {"https://dav.example.com/addressbooks/anna/", true, "https", "dav.example.com", 443,
       "/addressbooks/anna/"},
      {"HTTP://LocalHost:5232", true, "http", "localhost", 5232, "/"},
      {"http://[::1]:8080/a?b=c#frag", true, "http", "::1", 8080, "/a?b=c"},
      {"https://example.com?x", true, "https", "example.com", 443, "/?x"},
      {"ftp://example.com/", false, "", "", 0, ""},
      {"https://anna:secret@example.com/", false, "", "", 0, ""},
      {"https://example.com:99999/", false, "", "", 0, ""},
      {"https://example.com:x/", false, "", "", 0, ""},
      {"https:///path", false, "", "", 0, ""},
      {"example.com/path", false, "", "", 0, ""},
  };
  for (const auto& c : cases) {
    const auto url = ParseUrl(c.in);
    ASSERT_EQ(url.has_value(), c.ok) << c.in;
    if (!url) continue;
    EXPECT_EQ(url->scheme, c.scheme) << c.in;
    EXPECT_EQ(url->host, c.host) << c.in;
    EXPECT_EQ(url->port, c.port) << c.in;
    EXPECT_EQ(url->path, c.path) << c.in;
  }
}

TEST(Url, FormatsWithThePortOnlyWhenNotTheDefault) {
  EXPECT_EQ(FormatUrl(*ParseUrl("https://example.com:443/a")), "https://example.com/a");
  EXPECT_EQ(FormatUrl(*ParseUrl("http://127.0.0.1:5232/a/")), "http://127.0.0.1:5232/a/");
  EXPECT_EQ(FormatUrl(*ParseUrl("http://[::1]:81")), "http://[::1]:81/");
}

TEST(Url, ResolvesReferencesAsBrowsersDo) {
  const char* base = "https://dav.example.com/remote.php/dav/addressbooks/anna/contacts/";
  struct Case {
    const char* reference;
    const char* want;
  } cases[] = {
      {"a.vcf", "https://dav.example.com/remote.php/dav/addressbooks/anna/contacts/a.vcf"},
      {"/principals/anna/", "https://dav.example.com/principals/anna/"},
      {"../other/", "https://dav.example.com/remote.php/dav/addressbooks/anna/other/"},
      {"../../../../../../x", "https://dav.example.com/x"},
      {"./b/./c/../d", "https://dav.example.com/remote.php/dav/addressbooks/anna/contacts/b/d"},
      {"//other.example.com/y", "https://other.example.com/y"},
      {"http://127.0.0.1:5232/z/", "http://127.0.0.1:5232/z/"},
      {"?page=2", "https://dav.example.com/remote.php/dav/addressbooks/anna/contacts/?page=2"},
      {"", base},
      {"#top", base},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveUrl(base, c.reference), c.want) << c.reference;
  EXPECT_EQ(ResolveUrl("https://example.com/a/b", "c"), "https://example.com/a/c");
  EXPECT_EQ(ResolveUrl("not an address", "c"), std::nullopt);
}

TEST(Url, TellsLoopbackHosts) {
  for (const char* host : {"localhost", "LOCALHOST", "127.0.0.1", "127.1.2.3", "::1"})
    EXPECT_TRUE(IsLoopbackHost(host)) << host;
  for (const char* host : {"127.0.0.1.example.com", "128.0.0.1", "127.0.0", "localhost.example",
                           "10.0.0.1", "::2", "127.0.0.256", ""})
    EXPECT_FALSE(IsLoopbackHost(host)) << host;
}

TEST(Url, DecodesPercentEscapes) {
  EXPECT_EQ(DecodePercent("/a%20b/%C3%A4.vcf"), "/a b/\xC3\xA4.vcf");
  EXPECT_EQ(DecodePercent("/100%"), "/100%");
  EXPECT_EQ(DecodePercent("/%zz%4"), "/%zz%4");
}

}  // namespace
}  // namespace linnet::platform
