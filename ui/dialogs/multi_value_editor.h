// The multi-value editor: a field that holds several values in one text, separated by ", "
// (phones, e-mails, web pages, custom text values), edited as a list: add, edit, delete and
// reorder the values.
//
// One instance (fmEditMultiField) is created at start-up and reused. The list is filled from the
// value once per showing, so what the user changed survives the input boxes the editor opens.
#pragma once

#include <optional>
#include <string>

#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;
class TfmInputBox;
class THelpOpener;

class TfmEditMultiField : public kit::Form {
 public:
  TfmEditMultiField(kit::Toolkit& toolkit, const TLanguage& language, TfmInputBox& input_box,
                    THelpOpener& help);

  // Gives the buttons their captions and hints now and whenever the language changes.
  void RegisterTexts(TLanguage& language);

  // Shows the values of `value` (split at ",", blank pieces dropped, each trimmed) under
  // `caption`, centred over `owner`. On OK returns the entries in list order joined with ", "
  // (the empty text for an empty list), which also becomes `Value`; nullopt on Cancel.
  std::optional<std::string> Execute(kit::WindowHandle owner, const std::string& caption,
                                     const std::string& value);

  // The text of the last use: set by Execute, replaced on OK.
  std::string Value;

  kit::BitButton* bbtItemAdd;
  kit::BitButton* bbtItemEdit;
  kit::BitButton* bbtItemDelete;
  kit::BitButton* bbtItemUp;
  kit::BitButton* bbtItemDown;
  kit::ListBox* lbxMultiField;
  kit::Button* btOk;
  kit::Button* btCancel;
  kit::Button* btHelp;

 private:
  void Fill();
  void AddItem();
  void EditItem();
  void DeleteItem();
  void MoveItem(int step);
  bool AskText(std::string& text);

  const TLanguage& language_;
  TfmInputBox& input_box_;
  THelpOpener& help_;
};

}  // namespace linnet
