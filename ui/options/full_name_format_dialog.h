// The full-name format dialog: edits the format with a live sample name, buttons that insert
// the placeholders or enclose the selection in square brackets, and a button for the default
// format. OK checks the format: one without placeholders is refused, one without a first or
// last name needs the user's confirmation.
//
// One instance (fmFormat) is created at start-up and reused; the configuration dialog opens it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;
class TSettings;
class TfmMessage;
class THelpOpener;

class TfmFormat : public kit::Form {
 public:
  TfmFormat(kit::Toolkit& toolkit, const TLanguage& language, const TSettings& settings,
            TfmMessage& message_box, THelpOpener& help);

  // Gives the controls their captions and hints now and whenever the language changes.
  void RegisterTexts(TLanguage& language);

  // Edits `format`, centred over `owner`; returns the edit's text on OK (untrimmed), nullopt on
  // Cancel.
  std::optional<std::string> Execute(kit::WindowHandle owner, const std::string& format);

  // The sample name for a format (the settings' format when it is empty).
  std::string SampleName(const std::string& format) const;

  kit::LabeledEdit* ledFullNameFormat;
  kit::BitButton* bbtFullNameFormatDefault;
  kit::Label* lbFullNameSample;
  kit::Panel* pnFullNameSample;
  // "%P", "%F", "%M", "%L", "%S", "%N", named btFormatP ... btFormatN.
  std::array<kit::Button*, 6> btPlaceholders;
  kit::Button* btSquare;
  kit::Button* btOk;
  kit::Button* btCancel;
  kit::Button* btHelp;

 protected:
  // The placeholder buttons keep their face at the form's size.
  void LayOutForFont() override;

 private:
  void UpdateSample();
  void Insert(const std::string& text);
  void OkClick();

  const TLanguage& language_;
  const TSettings& settings_;
  TfmMessage& message_box_;
  THelpOpener& help_;
};

}  // namespace linnet
