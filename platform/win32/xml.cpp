/*
 * Builds an element tree from XML text in one forward pass of XmlLite's reader. ParseXml gets the
 * factory function from CreateReaderFunction, wraps the bytes in a memory stream and then takes
 * node after node: a start tag hangs a new element under the innermost open one, an end tag closes
 * that one, and character data is added to it. The root reaches the result only after the reader
 * has come to the end, so a failure part way returns a message and no partial tree.
 */
#include "platform/xml.h"

#include <windows.h>

#include <objidl.h>
#include <shlwapi.h>
#include <xmllite.h>

#include "platform/win32/wide.h"

namespace linnet::platform {
namespace {

// The cross toolchain has XmlLite's header but no import library, and the module imports only
// what every Windows has at load time: the DLL is loaded at the first document and kept.
using TCreateXmlReader = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

// A failed load is remembered too: later calls get null again without another try.
TCreateXmlReader CreateReaderFunction() {
  static const TCreateXmlReader function = [] {  // looked up once per process, never changed
    HMODULE module = LoadLibraryW(L"xmllite.dll");
    return module ? reinterpret_cast<TCreateXmlReader>(
                        reinterpret_cast<void*>(GetProcAddress(module, "CreateXmlReader")))
                  : nullptr;
  }();
  return function;
}

// Owns one COM reference and gives it back on every return path. A copy would release the same
// reference twice, so keep these as locals.
template <typename T>
struct TComPtr {
  T* p = nullptr;
  ~TComPtr() {
    if (p) p->Release();
  }
};

std::string Text(const WCHAR* text, UINT length) { return Narrow(text, length); }

std::string HresultText(HRESULT hr) {
  // Ten characters and the zero fit: E_FAIL gives "0x80004005".
  char buffer[16];
  wsprintfA(buffer, "0x%08lX", static_cast<unsigned long>(hr));
  return buffer;
}

}  // namespace

TXmlResult ParseXml(std::string_view text) {
  TXmlResult result;
  const TCreateXmlReader create = CreateReaderFunction();
  if (!create) {
    result.error = "XmlLite (xmllite.dll) could not be loaded";
    return result;
  }
  TComPtr<IXmlReader> reader;
  if (FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(&reader.p), nullptr))) {
    result.error = "the XML reader could not be made";
    return result;
  }
  TComPtr<IStream> stream;
  stream.p =
      SHCreateMemStream(reinterpret_cast<const BYTE*>(text.data()), static_cast<UINT>(text.size()));
  if (!stream.p) {
    result.error = "out of memory for the XML document";
    return result;
  }
  // With this set, Read fails at a document type declaration, and the document ends in the error
  // branch after the loop.
  reader.p->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
  if (FAILED(reader.p->SetInput(stream.p))) {
    result.error = "the XML reader refused its input";
    return result;
  }
  std::optional<TXmlElement> root;
  // For <a><b/><c>, adding c may move b in memory, but no pointer to b is left here by then.
  std::vector<TXmlElement*> open;  // as in the Linux reader: only the innermost one grows
  XmlNodeType type;
  HRESULT hr;
  // The end of the input is S_FALSE, which leaves the loop without counting as a failure.
  while ((hr = reader.p->Read(&type)) == S_OK) {
    const WCHAR* value = nullptr;
    UINT length = 0;
    switch (type) {
      case XmlNodeType_Element: {
        TXmlElement element;
        reader.p->GetLocalName(&value, &length);
        element.name = Text(value, length);
        reader.p->GetNamespaceUri(&value, &length);
        element.ns = Text(value, length);
        // Asked while the reader still stands on the element, before the loop below moves it to
        // the attributes.
        const bool empty = reader.p->IsEmptyElement() != FALSE;
        for (HRESULT at = reader.p->MoveToFirstAttribute(); at == S_OK;
             at = reader.p->MoveToNextAttribute()) {
          if (reader.p->IsDefault()) continue;
          reader.p->GetNamespaceUri(&value, &length);
          // Namespace declarations are listed among the attributes; their effect is already in the
          // resolved URIs.
          if (Text(value, length) == "http://www.w3.org/2000/xmlns/") continue;
          reader.p->GetLocalName(&value, &length);
          std::string name = Text(value, length);
          if (name == "xmlns") continue;
          reader.p->GetValue(&value, &length);
          element.attributes.emplace_back(std::move(name), Text(value, length));
        }
        TXmlElement* added;
        if (open.empty()) {
          root = std::move(element);
          added = &*root;
        } else {
          open.back()->children.push_back(std::move(element));
          added = &open.back()->children.back();
        }
        // <a/> gets no end tag node, so if it were pushed, its following siblings would become its
        // children.
        if (!empty) open.push_back(added);
        break;
      }
      case XmlNodeType_EndElement:
        if (!open.empty()) open.pop_back();
        break;
      case XmlNodeType_Text:
      case XmlNodeType_CDATA:
      case XmlNodeType_Whitespace:
        // Text is appended because child elements split it: <a>x<b/>y</a> gives a the text "xy".
        // Whitespace outside the root has no open element and is dropped.
        if (!open.empty() && SUCCEEDED(reader.p->GetValue(&value, &length)))
          open.back()->text += Text(value, length);
        break;
      case XmlNodeType_None:
      case XmlNodeType_Attribute:
      case XmlNodeType_ProcessingInstruction:
      case XmlNodeType_Comment:
      case XmlNodeType_DocumentType:
      case XmlNodeType_XmlDeclaration:
        break;  // nothing of the tree (a document type is refused before it comes here)
    }
  }
  if (FAILED(hr)) {
    UINT line = 0;
    reader.p->GetLineNumber(&line);
    result.error =
        "the XML reader stopped (" + HresultText(hr) + ") at line " + std::to_string(line);
    return result;
  }
  if (!root) {
    result.error = "the document holds no element";
    return result;
  }
  result.root = std::move(root);
  return result;
}

}  // namespace linnet::platform
