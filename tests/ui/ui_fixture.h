// What the tests of the plugin's windows share: the settings and language objects of a plugin
// in a temporary folder (built-in English unless a language file is given), a headless toolkit,
// and the host's window as a known rectangle.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "settings/language.h"
#include "settings/settings.h"
#include "tests/settings/test_files.h"
#include "ui/kit/headless/headless_toolkit.h"

namespace linnet::testing {

class UiFixture {
 public:
  static constexpr kit::WindowHandle kHostWindow = 0x500;

  // Language files (name, contents) are written before the settings are made, so they are listed.
  explicit UiFixture(std::initializer_list<std::pair<std::string_view, std::string>> files = {}) {
    for (const auto& [name, bytes] : files) dir.Write("Language/" + std::string(name), bytes);
    settings = std::make_unique<TSettings>(dir.Path("Linnet.wfx"), TFontDescription{});
    language = std::make_unique<TLanguage>(*settings);
    tk.SetWindowRect(kHostWindow, kit::Rect{100, 100, 900, 700});
  }

  PlainEnvironment env;
  TempFolder dir;
  std::unique_ptr<TSettings> settings;
  std::unique_ptr<TLanguage> language;
  kit::HeadlessToolkit tk;
};

}  // namespace linnet::testing
