// Settings (and the language texts) of a plugin in a temporary folder, for the tests of the
// writer and of the mapping.
#pragma once

#include <memory>

#include "settings/language.h"
#include "settings/settings.h"
#include "test_support.h"

namespace linnet::testing {

class SettingsFixture {
 public:
  SettingsFixture()
      : settings_(std::make_unique<TSettings>(folder_.Path("Linnet.wfx"), TFontDescription{})),
        language_(std::make_unique<TLanguage>(*settings_)) {}

  TSettings& settings() { return *settings_; }
  TLanguage& language() { return *language_; }
  const TempFolder& folder() const { return folder_; }

 private:
  TempFolder folder_;
  std::unique_ptr<TSettings> settings_;
  std::unique_ptr<TLanguage> language_;
};

}  // namespace linnet::testing
