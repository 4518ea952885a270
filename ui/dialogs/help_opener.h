// Opening the help page of a dialog: the help file of the current language (or the Russian or
// the English one), at the dialog's anchor, in the configured browser or the system's.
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
struct TProgram;

class THelpOpener {
 public:
  THelpOpener(kit::Toolkit& toolkit, const TSettings& settings, const TLanguage& language,
              TfmMessage& message_box);

  // Opens the help file at `anchor`; a missing help file is reported over `owner` instead.
  void OpenHelp(kit::WindowHandle owner, std::string_view anchor);

  // The help file to open: the language's own (HelpFolder + LangNameEng + ".html") when it
  // exists, else Russian.html for the languages of that group, else English.html.
  std::string HelpFile() const;

 private:
  kit::Toolkit& toolkit_;
  const TSettings& settings_;
  const TLanguage& language_;
  TfmMessage& message_box_;
};

// The command line that shows `file` at `anchor`: with a configured browser, the browser's path
// (quoted) and its parameters with %0 = the quoted file address and %1 = the quoted address with
// the anchor; else the system's command for web addresses (or "iexplore.exe") with the address.
std::string HelpCommandLine(kit::Shell& shell, const TProgram& program, const std::string& file,
                            std::string_view anchor);

// A program named in the settings as a path to an existing file: the value itself, the value with
// environment variables expanded, the file name found along the search path (".exe" added when
// it has no extension), or the path registered under "App Paths"; empty when none exists.
std::string ResolveExecutablePath(kit::Shell& shell, const std::string& value);

// Whether help in Russian suits a Windows language identifier.
bool UsesRussianHelp(int lang_id);

}  // namespace linnet
