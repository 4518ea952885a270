// The addresses handed to the shell: what of a hostile value reaches it.
#include "base/links.h"

#include <gtest/gtest.h>

namespace linnet {
namespace {

TEST(Links, EncodeEveryByteOutsideTheTwoSetsOfRfc3986) {
  // Unreserved and reserved characters pass; everything else is escaped.
  EXPECT_EQ(PercentEncode("aZ09-._~", ""), "aZ09-._~");
  EXPECT_EQ(PercentEncode(":/?#", ":/?#"), ":/?#");
  EXPECT_EQ(PercentEncode("\" <>\\^`{|}", ""), "%22%20%3C%3E%5C%5E%60%7B%7C%7D");
  EXPECT_EQ(PercentEncode("\x01\x7F", ""), "%01%7F");
  EXPECT_EQ(PercentEncode("é", "é"), "%C3%A9");  // a byte of UTF-8 is never kept
  EXPECT_EQ(PercentEncode(std::string_view("a\0b", 3), ""), "a%00b");
}

TEST(Links, MailtoJoinsTrimmedAddressesByComma) {
  const struct {
    std::vector<std::string> addresses;
    const char* want;
  } cases[] = {
      {{"anna@example.org", "ben@example.org"}, "mailto:anna@example.org,ben@example.org"},
      {{" a@x.org ", "", "  "}, "mailto:a@x.org"},
      {{"a@x.org?bcc=spy@evil.org&body=hi", "c d@x.org#1", "100%@x.org"},
       "mailto:a@x.org%3Fbcc=spy@evil.org%26body=hi,c%20d@x.org%231,100%25@x.org"},
      {{"a@x.org\r\nBcc: spy@evil.org"}, "mailto:a@x.org%0D%0ABcc:%20spy@evil.org"},
      // A quote would end the handler's quoted "%1" and start an argument of its own.
      {{"a\" /c calc@x.org"}, "mailto:a%22%20/c%20calc@x.org"},
      {{"jörg@bü.de"}, "mailto:j%C3%B6rg@b%C3%BC.de"},
      {{"<a@x.org>", "{a|b}@x.org"}, "mailto:%3Ca@x.org%3E,%7Ba%7Cb%7D@x.org"},
  };
  for (const auto& c : cases) EXPECT_EQ(MailtoLink(c.addresses), c.want) << c.want;
  // A text of addresses is split at its commas: the view window's all-addresses row.
  EXPECT_EQ(MailtoLink(" a@x.org,  b@y.org "), "mailto:a@x.org,b@y.org");
  EXPECT_EQ(MailtoLink("a@x.org?bcc=c@z.org&body=hi#1"),
            "mailto:a@x.org%3Fbcc=c@z.org%26body=hi%231");
  EXPECT_EQ(MailtoLink("a b@x%y\r\n"), "mailto:a%20b@x%25y");
  EXPECT_EQ(MailtoLink(std::string_view("a@x.org, b@y.org")),
            MailtoLink(std::vector<std::string>{"a@x.org", "b@y.org"}));
}

TEST(Links, CalltoTakesTheNumberUpToItsFirstBar) {
  EXPECT_EQ(CalltoLink("+1 555|ignored"), "callto:+1%20555");
  EXPECT_EQ(CalltoLink("123?x"), "callto:123%3Fx");
  EXPECT_EQ(CalltoLink("555\" -x"), "callto:555%22%20-x");
}

TEST(Links, WebPagesKeepAnAllowedSchemeAndGetTheirCharactersEncoded) {
  const struct {
    const char* page;
    const char* want;
  } cases[] = {
      {" example.org ", "http://example.org"},
      {"FTP://files.example.org", "FTP://files.example.org"},
      {"Https://example.org", "Https://example.org"},
      {"https://example.org/a?b=c&d=e#f", "https://example.org/a?b=c&d=e#f"},
      {"http://example.org/a b", "http://example.org/a%20b"},
      {"http://example.org/a%20b", "http://example.org/a%20b"},
      {"http://example.org/100%", "http://example.org/100%25"},
      {"http://example.org/%zz", "http://example.org/%25zz"},
      {"http://example.org/\"onclick", "http://example.org/%22onclick"},
      {"http://example.org/<script>{x}|^`\\", "http://example.org/%3Cscript%3E%7Bx%7D%7C%5E%60%5C"},
      {"http://bücher.de/straße", "http://b%C3%BCcher.de/stra%C3%9Fe"},
      // Anything else becomes a host name of an http address, never a program or a file.
      {"file:///c:/windows/calc.exe", "http://file:///c:/windows/calc.exe"},
      {"calc.exe -x", "http://calc.exe%20-x"},
      {"javascript:alert(1)", "http://javascript:alert(1)"},
      {"\" & calc", "http://%22%20&%20calc"},
  };
  for (const auto& c : cases) EXPECT_EQ(WebPageUrl(c.page), c.want) << c.page;
}

}  // namespace
}  // namespace linnet
