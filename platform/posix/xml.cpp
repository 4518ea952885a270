#include <expat.h>

#include <algorithm>
#include <memory>

#include "platform/xml.h"

namespace linnet::platform {
namespace {

// Expat joins a name's namespace URI and local name with this character; no URI of a WebDAV
// answer holds it.
constexpr char kSeparator = '\x01';

struct TBuilder {
  XML_Parser parser = nullptr;
  std::optional<TXmlElement> root;
  // The path from the root to the element being read. Children are added only to the innermost
  // open element, so the vectors that hold the open ones never move while they are open.
  std::vector<TXmlElement*> open;
  std::string refused;
};

void SplitName(const char* full, std::string& ns, std::string& name) {
  const std::string_view text(full);
  const size_t at = text.find(kSeparator);
  if (at == std::string_view::npos) {
    ns.clear();
    name = text;
  } else {
    ns = text.substr(0, at);
    name = text.substr(at + 1);
  }
}

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& builder = *static_cast<TBuilder*>(data);
  TXmlElement element;
  SplitName(name, element.ns, element.name);
  for (int i = 0; attributes[i]; i += 2) {
    std::string ns, local;
    SplitName(attributes[i], ns, local);
    element.attributes.emplace_back(local, attributes[i + 1]);
  }
  if (builder.open.empty()) {
    builder.root = std::move(element);
    builder.open.push_back(&*builder.root);
  } else {
    auto& children = builder.open.back()->children;
    children.push_back(std::move(element));
    builder.open.push_back(&children.back());
  }
}

void XMLCALL OnEnd(void* data, const XML_Char*) {
  auto& builder = *static_cast<TBuilder*>(data);
  if (!builder.open.empty()) builder.open.pop_back();
}

void XMLCALL OnText(void* data, const XML_Char* text, int length) {
  auto& builder = *static_cast<TBuilder*>(data);
  if (!builder.open.empty()) builder.open.back()->text.append(text, static_cast<size_t>(length));
}

void XMLCALL OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  auto& builder = *static_cast<TBuilder*>(data);
  builder.refused = "the document declares a document type, which is not read";
  XML_StopParser(builder.parser, XML_FALSE);
}

}  // namespace

TXmlResult ParseXml(std::string_view text) {
  TXmlResult result;
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreateNS(nullptr, kSeparator), &XML_ParserFree);
  if (!parser) {
    result.error = "the XML parser could not be started";
    return result;
  }
  TBuilder builder;
  builder.parser = parser.get();
  XML_SetUserData(parser.get(), &builder);
  XML_SetElementHandler(parser.get(), &OnStart, &OnEnd);
  XML_SetCharacterDataHandler(parser.get(), &OnText);
  XML_SetStartDoctypeDeclHandler(parser.get(), &OnDoctype);
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
  constexpr size_t kPiece = 1 << 24;  // expat takes an int length
  bool parsed = true;
  for (size_t at = 0; parsed && builder.refused.empty();) {
    const size_t n = std::min(kPiece, text.size() - at);
    const bool last = at + n == text.size();
    parsed = XML_Parse(parser.get(), text.data() + at, static_cast<int>(n), last) == XML_STATUS_OK;
    at += n;
    if (last) break;
  }
  if (!builder.refused.empty()) {
    result.error = builder.refused;
  } else if (!parsed) {
    result.error = std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " at line " +
                   std::to_string(XML_GetCurrentLineNumber(parser.get()));
  } else if (builder.root) {
    result.root = std::move(builder.root);
  } else {
    result.error = "the document holds no element";
  }
  return result;
}

}  // namespace linnet::platform
