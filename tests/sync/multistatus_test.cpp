/*
 * Feeds ParseMultistatus() literal WebDAV answers and checks what it keeps, drops and refuses,
 * without a server. The helpers for status lines and for escaping text in requests are tested
 * beside it.
 */
#include "sync/multistatus.h"

#include <gtest/gtest.h>

namespace linnet::sync {
namespace {

TEST(Multistatus, TakesFoundPropertiesRemovedMembersAndTheToken) {
  // Four responses: a collection with one found and one missing property, a member with blanks
  // round its href, a removed member with a status of its own, and one without href. The last is
  // dropped, which leaves three.
  const auto status = ParseMultistatus(R"(<?xml version="1.0"?>
<multistatus xmlns="DAV:" xmlns:CR="urn:ietf:params:xml:ns:carddav">
 <response><href>/anna/book/</href>
  <propstat><prop><resourcetype><collection/><CR:addressbook/></resourcetype>
   <displayname>Book</displayname></prop><status>HTTP/1.1 200 OK</status></propstat>
  <propstat><prop><getctag/></prop><status>HTTP/1.1 404 Not Found</status></propstat>
 </response>
 <response><href> /anna/book/a.vcf </href>
  <propstat><prop><getetag>"1"</getetag></prop><status>HTTP/1.1 200 OK</status></propstat>
 </response>
 <response><href>/anna/book/gone.vcf</href><status>HTTP/1.1 404 Not Found</status></response>
 <response><status>HTTP/1.1 200 OK</status></response>
 <sync-token>http://radicale.org/ns/sync/abc</sync-token>
</multistatus>)");
  ASSERT_TRUE(status.Read()) << status.error;
  EXPECT_EQ(status.sync_token, "http://radicale.org/ns/sync/abc");
  ASSERT_EQ(status.responses.size(), 3u);  // one without href is no resource
  const auto& book = status.responses[0];
  EXPECT_TRUE(book.IsA(kCardDav, "addressbook"));
  EXPECT_TRUE(book.IsA(kDav, "collection"));
  EXPECT_FALSE(book.IsA(kDav, "principal"));
  EXPECT_EQ(book.Text(kDav, "displayname"), "Book");
  EXPECT_EQ(book.Prop(kDav, "getctag"), nullptr);  // reported missing: not found
  EXPECT_EQ(status.responses[1].href, "/anna/book/a.vcf");
  // The quotes belong to the ETag and have to be kept, since it is compared and sent back as a
  // whole.
  EXPECT_EQ(status.responses[1].Text(kDav, "getetag"), "\"1\"");
  // 0 means that the response had no status of its own; the 200 of its propstat is not carried up.
  EXPECT_EQ(status.responses[1].status, 0);
  EXPECT_EQ(status.responses[2].status, 404);
  EXPECT_TRUE(status.responses[2].found.empty());
}

TEST(Multistatus, RefusesWhatIsNoMultistatus) {
  // In turn: no text at all, a login page in place of the answer, the right element name outside
  // the DAV: namespace, and a root element that is never closed.
  for (const char* body : {"", "<html><body>Login</body></html>", "<multistatus/>",
                           "<D:multistatus xmlns:D=\"DAV:\">"}) {
    const auto status = ParseMultistatus(body);
    EXPECT_FALSE(status.Read()) << body;
  }
}

// Blanks around the line are ignored and the reason phrase may be missing. A line without a
// numeric code gives 0.
TEST(Multistatus, ReadsStatusLines) {
  struct Case {
    const char* line;
    int code;
  } cases[] = {{"HTTP/1.1 200 OK", 200}, {" HTTP/1.1 404 Not Found ", 404},
               {"HTTP/1.1 507", 507},    {"HTTP/1.1", 0},
               {"garbage", 0},           {"HTTP/1.1 abc", 0}};
  for (const auto& c : cases) EXPECT_EQ(StatusCodeOf(c.line), c.code) << c.line;
}

TEST(Multistatus, EscapesTextForRequests) {
  // The ampersand of each entity must not be escaped a second time: "<" becomes "&lt;", not
  // "&amp;lt;".
  EXPECT_EQ(XmlEscape("/a&b/<c>\"d\"'.vcf"), "/a&amp;b/&lt;c&gt;&quot;d&quot;&apos;.vcf");
}

}  // namespace
}  // namespace linnet::sync
