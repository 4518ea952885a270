#include <string>

#include "platform/environment.h"

namespace linnet::platform {

std::string ExpandEnvironment(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('%', i);
    if (open == std::string::npos) break;
    const size_t close = text.find('%', open + 1);
    if (close == std::string::npos) break;
    out.append(text, i, open - i);
    const std::string name = text.substr(open + 1, close - open - 1);
    if (auto value = name.empty() ? std::nullopt : GetEnvironment(name)) {
      out += *value;
      i = close + 1;
    } else {
      // Keep the unknown name's opening sign and look again from its closing one.
      out += text.substr(open, close - open);
      i = close;
    }
  }
  out.append(text, i);
  return out;
}

}  // namespace linnet::platform
