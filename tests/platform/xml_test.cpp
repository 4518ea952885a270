/*
 * Feeds text to ParseXml and checks the tree it returns: elements are found by namespace and local
 * name, and attributes and text are compared as decoded strings. A result carries either a root or
 * an error text, so the tests assert the root before they follow it, and print the error when it
 * is absent. Broken input and document types must end in an error instead of a tree.
 */
#include "platform/xml.h"

#include <gtest/gtest.h>

namespace linnet::platform {
namespace {

TEST(Xml, ResolvesNamespacesWhateverTheirPrefixes) {
  const auto result = ParseXml(R"(<?xml version="1.0" encoding="utf-8"?>
<d:multistatus xmlns:d="DAV:" xmlns:card="urn:ietf:params:xml:ns:carddav">
  <d:response><d:href>/a/1.vcf</d:href>
    <d:propstat><d:prop><d:getetag>"e1"</d:getetag>
      <card:address-data>BEGIN:VCARD&#13;
FN:Anna &amp; Bob
END:VCARD</card:address-data></d:prop></d:propstat></d:response>
  <response xmlns="DAV:"><href>/a/2.vcf</href><status>HTTP/1.1 404 Not Found</status></response>
</d:multistatus>)");
  ASSERT_TRUE(result.root) << result.error;
  const TXmlElement& root = *result.root;
  EXPECT_EQ(root.ns, "DAV:");
  EXPECT_EQ(root.name, "multistatus");
  const auto responses = root.Children("DAV:", "response");
  // One response uses the prefix d and the other a default namespace declared on itself; both
  // resolve to DAV: and so count as the same kind of child.
  ASSERT_EQ(responses.size(), 2u);
  EXPECT_EQ(responses[0]->Child("DAV:", "href")->text, "/a/1.vcf");
  const auto* prop = responses[0]->Child("DAV:", "propstat")->Child("DAV:", "prop");
  EXPECT_EQ(prop->Child("DAV:", "getetag")->text, "\"e1\"");
  // An XML parser turns literal line ends into a plain \n, so only the \r written as a character
  // reference survives: the first line ends in \r\n, the second in \n alone.
  EXPECT_EQ(prop->Child("urn:ietf:params:xml:ns:carddav", "address-data")->text,
            "BEGIN:VCARD\r\nFN:Anna & Bob\nEND:VCARD");
  EXPECT_EQ(prop->Child("DAV:", "address-data"), nullptr);  // namespace matters
  EXPECT_EQ(responses[1]->Child("DAV:", "status")->text, "HTTP/1.1 404 Not Found");
}

TEST(Xml, KeepsAttributesAndEmptyElements) {
  const auto result = ParseXml(
      "<c:supported-address-data xmlns:c='urn:ietf:params:xml:ns:carddav'>"
      "<c:address-data-type content-type='text/vcard' version='3.0'/>"
      "<c:address-data-type content-type='text/vcard' version='4.0'></c:address-data-type>"
      "</c:supported-address-data>");
  ASSERT_TRUE(result.root) << result.error;
  const auto types = result.root->Children("urn:ietf:params:xml:ns:carddav", "address-data-type");
  ASSERT_EQ(types.size(), 2u);
  using Attributes = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(types[0]->attributes, (Attributes{{"content-type", "text/vcard"}, {"version", "3.0"}}));
  EXPECT_EQ(types[1]->attributes, (Attributes{{"content-type", "text/vcard"}, {"version", "4.0"}}));
  EXPECT_TRUE(types[0]->children.empty());
}

TEST(Xml, RefusesBrokenDocumentsAndDocumentTypes) {
  const char* cases[] = {
      "",
      "<a><b></a>",
      "not xml",
      "<a>&undefined;</a>",
      // an entity that would grow a thousandfold, and one that would read a local file
      "<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxx\"><!ENTITY y \"&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;\">]>"
      "<a>&y;&y;&y;</a>",
      "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
  };
  // Both halves of the result are checked, because a caller that finds no root relies on the error
  // text to report why.
  for (const char* text : cases) {
    const auto result = ParseXml(text);
    EXPECT_FALSE(result.root) << text;
    EXPECT_FALSE(result.error.empty()) << text;
  }
}

TEST(Xml, ReadsALargeDocument) {
  std::string text = "<d:multistatus xmlns:d='DAV:'>";
  for (int i = 0; i < 20000; ++i)
    text += "<d:response><d:href>/c/" + std::to_string(i) + ".vcf</d:href></d:response>";
  text += "</d:multistatus>";
  const auto result = ParseXml(text);
  ASSERT_TRUE(result.root) << result.error;
  const auto responses = result.root->Children("DAV:", "response");
  // The count is asserted before the last index is read; entry 19999 having its own address shows
  // that order and content hold to the end.
  ASSERT_EQ(responses.size(), 20000u);
  EXPECT_EQ(responses[19999]->Child("DAV:", "href")->text, "/c/19999.vcf");
}

}  // namespace
}  // namespace linnet::platform
