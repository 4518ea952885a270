// The appearance editor: the fonts and colours of the four elements of the view-contact
// window's scheme (field names, field values, group headers, the grid itself). The dialog edits
// a working copy; OK replaces the settings' scheme (saved with the settings), Cancel drops it.
// An element's format can be copied to the clipboard and pasted onto another element (see
// ui/edit_font_format.h for the text).
//
// One instance (fmEditFont) is created at start-up and reused; the view-contact window and the
// configuration dialog open it.
#pragma once

#include <array>

#include "settings/font.h"
#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;
class TSettings;
class THelpOpener;

class TfmEditFont : public kit::Form {
 public:
  // Positions of cbSchemeElement: group headers, field names, field values, the grid.
  static constexpr std::array<int, kFaceElementCount> kElementByItem = {
      kFaceGroupName, kFaceFieldName, kFaceFieldValue, kFaceFieldList};
  static constexpr int kGridItem = 3;

  TfmEditFont(kit::Toolkit& toolkit, TSettings& settings, THelpOpener& help);

  // Gives the controls their texts now and whenever the language changes.
  void RegisterTexts(TLanguage& language);

  // Shows the dialog centred over `owner`; true when the user confirmed (the settings' scheme
  // then holds the edited elements and the caller repaints what uses them).
  bool Execute(kit::WindowHandle owner);

  // The working copy while the dialog shows.
  const std::array<TZenkFont, kFaceElementCount>& Elements() const { return elements_; }

  kit::Label* lbSchemeElement;
  kit::ComboBox* cbSchemeElement;
  kit::Panel* pnFormat;  // holds both format groups; its context menu is pmFont
  kit::GroupBox* gbFormat;
  kit::Label* lbName;
  kit::ComboBox* cbName;
  kit::Label* lbSize;
  kit::Edit* edSize;
  kit::UpDown* udSize;
  kit::GroupBox* gbStyles;
  kit::CheckBox* chbBold;
  kit::CheckBox* chbItalic;
  kit::CheckBox* chbUnderline;
  kit::CheckBox* chbStrikeOut;
  kit::BitButton* bbtFontColor;
  kit::BitButton* bbtBackColor;
  kit::Label* lbHAlign;
  kit::ComboBox* cbHAlign;
  kit::Label* lbHIndent;
  kit::Edit* edHIndent;
  kit::UpDown* udHIndent;
  kit::GroupBox* gbGridFormat;
  kit::BitButton* bbtGridColor;
  kit::BitButton* bbtGridBackColor;
  kit::Button* btOK;
  kit::Button* btCancel;
  kit::Button* btHelp;
  kit::PopupMenu* pmFont;
  kit::MenuItem* miCopyFont;
  kit::MenuItem* miPasteFont;
  kit::ColorDialog* cdColor;

 protected:
  // The style boxes show their styles in the form's font, whatever its size.
  void LayOutForFont() override;

 private:
  void BuildFormatGroup();
  void BuildGridGroup();
  kit::BitButton* AddColorButton(kit::Container& parent, const char* name, int left, int top);
  // Gives a colour button its colour (kept in its tag) and the glyph that shows it.
  void SetButtonColor(kit::BitButton& button, int color);
  void ChooseColor(kit::BitButton& button);
  void ElementChanged();
  void AlignmentChanged();
  void LoadControls(int item);
  void StoreControls(int item);
  void CopyFormat();
  void PasteFormat();
  void UpdatePasteItem();

  TSettings& settings_;
  THelpOpener& help_;
  std::array<TZenkFont, kFaceElementCount> elements_{};
  int shown_item_ = -1;
};

}  // namespace linnet
