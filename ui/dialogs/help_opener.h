// Opening the help page of a dialog: the help file of the current language (or the Russian or
// the English one), at the dialog's anchor, in the system's browser for web addresses.
//
// The browser is started directly as a new process, never through a command interpreter; the
// file's address is always one quoted argument, also where the browser's registered command
// leaves its "%1" unquoted. Nothing waits for the browser, and a browser that cannot be started
// is not reported.
#pragma once

#include <string>
#include <string_view>

#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;
class TSettings;
class TfmMessage;

class THelpOpener {
 public:
  THelpOpener(kit::Toolkit& toolkit, const TSettings& settings, const TLanguage& language,
              TfmMessage& message_box);

  // Opens the help file at `anchor`; a missing help file is reported over `owner` instead.
  void OpenHelp(kit::WindowHandle owner, std::string_view anchor);

  // The help file to open: the language's own (HelpFolder + LangNameEng + ".html") when its
  // English name is a bare file name (IsBareFileName) and the file exists, else Russian.html for
  // the languages of that group, else English.html.
  std::string HelpFile() const;

 private:
  kit::Toolkit& toolkit_;
  const TSettings& settings_;
  const TLanguage& language_;
  TfmMessage& message_box_;
};

// The command line that shows `file` at `anchor`: the system's registered command for web
// addresses (or "iexplore.exe") with the quoted address.
std::string HelpCommandLine(const std::string& file, std::string_view anchor);

// A name that stays inside its folder: not empty, not "." or "..", no separator, drive colon,
// wildcard, quote or control character, no blank at either end.
bool IsBareFileName(std::string_view name);

// Whether help in Russian suits a Windows language identifier.
bool UsesRussianHelp(int lang_id);

}  // namespace linnet
