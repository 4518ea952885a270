// The commands that show a contact as a whole in the edit-contact dialog: editing an existing
// one (the host's "properties", the view window's edit button) and creating a new one (the
// "Create contact" service item, "quote create").
#pragma once

#include <string>

namespace linnet {

class TContactEditor;
class TFileSystem;
class THostLink;
class TSettings;
class TfmEditItem;

// Edits the contact at `remote` and stores it through `editor`, renamed (or moved) when its file
// name changed; `page` (0 or more) is the page the dialog opens on (kept in `settings`), -1 the
// one it showed last. Refusals are told through `host`, which is asked to reread its panel after
// a change.
void EditContact(const TFileSystem& fs, TSettings& settings, TContactEditor& editor,
                 THostLink& host, TfmEditItem& dialog, const std::string& remote, int page);

// Creates a contact in the folder of `remote` from what the user fills in.
void CreateContactCommand(TFileSystem& fs, THostLink& host, TfmEditItem& dialog,
                          const std::string& remote);

}  // namespace linnet
