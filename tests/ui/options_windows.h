// What the tests of the configuration dialog share: a phone book in the fixture's folder, the
// contact editor, and the windows the dialog opens (message box, help, full-name format,
// appearance editor, custom-field definition, sync account). A test fixture derives from it after
// UiFixture.
#pragma once

#include "editing/contact_editor.h"
#include "store/phone_book.h"
#include "tests/editing/recording_host.h"
#include "ui/appearance/appearance_editor.h"
#include "ui/custom_fields/field_definition_dialog.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/message_box.h"
#include "ui/options/full_name_format_dialog.h"
#include "ui/options/options_dialog.h"
#include "ui/options/sync_account_dialog.h"
#include "ui_fixture.h"

namespace linnet::testing {

class OptionsWindows {
 public:
  explicit OptionsWindows(UiFixture& ui)
      : book{ui.dir.Path("Linnet.db"), ui.settings.get(), ui.language.get()},
        host{book},
        editor{book, *ui.settings, *ui.language, host},
        box{ui.tk, *ui.language},
        help{ui.tk, *ui.settings, *ui.language, box},
        format{ui.tk, *ui.language, *ui.settings, box, help},
        edit_font{ui.tk, *ui.settings, help},
        edit_user_field{ui.tk, *ui.language, editor, box, help},
        sync_account{ui.tk} {}

  // The windows as the configuration dialog takes them.
  TMainOptionsWindows Windows() {
    return {box, help, format, edit_font, edit_user_field, sync_account};
  }

  TPhoneBook book;
  RecordingHost host;
  TContactEditor editor;
  TfmMessage box;
  THelpOpener help;
  TfmFormat format;
  TfmEditFont edit_font;
  TfmEditUserField edit_user_field;
  TfmSyncAccount sync_account;
};

}  // namespace linnet::testing
