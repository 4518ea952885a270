#include "ui/dialogs/help_opener.h"

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/path_names.h"
#include "settings/settings.h"
#include "settings/texts/messages.h"
#include "ui/dialogs/message_box.h"

namespace linnet {
namespace {

constexpr int kRussianHelpLanguages[] = {0x419, 0x422, 0x423, 0x43F, 0x818, 0x819, 0x82C, 0x42C,
                                         0x42B, 0x425, 0x437, 0x440, 0x426, 0x427, 0x843, 0x443};
constexpr std::string_view kWebCommandKey = "http\\shell\\open\\command";

// A quotation mark cannot be part of a Windows path or of a file address; one inside a value
// would end its argument early and start another, so it is dropped.
std::string WithoutQuotes(std::string_view value) {
  std::string out;
  for (char c : value) {
    if (c != '"') out += c;
  }
  return out;
}

std::string Quoted(std::string_view value) { return "\"" + WithoutQuotes(value) + "\""; }

// The classes root is the user's "Software\Classes" over the machine's.
std::optional<std::string> ClassesRootDefault(std::string_view key) {
  const std::string path = "Software\\Classes\\" + std::string(key);
  for (auto root : {platform::RegistryRoot::kCurrentUser, platform::RegistryRoot::kLocalMachine}) {
    if (auto value = platform::ReadRegistryString(root, path, "")) return value;
  }
  return std::nullopt;
}

// Puts quotation marks around every "%1" that has none, so that the address filled in stays one
// argument even when it holds blanks.
std::string QuoteAddressPlaceholder(std::string_view command) {
  std::string out;
  for (size_t i = 0; i < command.size(); ++i) {
    if (command[i] == '%' && i + 1 < command.size() && command[i + 1] == '%') {
      out += "%%";
      ++i;
    } else if (command.compare(i, 2, "%1") == 0) {
      const bool quoted =
          i > 0 && command[i - 1] == '"' && i + 2 < command.size() && command[i + 2] == '"';
      out += quoted ? "%1" : "\"%1\"";
      ++i;
    } else {
      out += command[i];
    }
  }
  return out;
}

}  // namespace

bool UsesRussianHelp(int lang_id) {
  return std::find(std::begin(kRussianHelpLanguages), std::end(kRussianHelpLanguages), lang_id) !=
         std::end(kRussianHelpLanguages);
}

std::string HelpCommandLine(const std::string& file, std::string_view anchor) {
  const std::string address = "file://" + WithoutQuotes(file) + "#" + WithoutQuotes(anchor);
  const std::string command = ClassesRootDefault(kWebCommandKey).value_or("iexplore.exe");
  if (command.find("%1") != std::string::npos) {
    return FormatText(QuoteAddressPlaceholder(command), {"", address});
  }
  return command + " " + Quoted(address);
}

bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || Trim(name) != name) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
  });
}

THelpOpener::THelpOpener(kit::Toolkit& toolkit, const TSettings& settings,
                         const TLanguage& language, TfmMessage& message_box)
    : toolkit_(toolkit), settings_(settings), language_(language), message_box_(message_box) {}

std::string THelpOpener::HelpFile() const {
  const std::string& folder = settings_.Files.HelpFolder;
  // The applied language is the one chosen in the configuration dialog; built-in English has
  // no file of its own.
  // A language file names its help page by its English name, which it may spell as it likes:
  // only a bare file name is taken, never a path out of the help folder.
  if (const auto& current = language_.Current(); current && IsBareFileName(current->LangNameEng)) {
    const std::string own = folder + current->LangNameEng + ".html";
    if (platform::FileExists(own)) return own;
  }
  return folder + (UsesRussianHelp(language_.LangID()) ? "Russian.html" : "English.html");
}

void THelpOpener::OpenHelp(kit::WindowHandle owner, std::string_view anchor) {
  const std::string file = HelpFile();
  if (!platform::FileExists(file)) {
    message_box_.ShowMessageBox(owner,
                                FormatText(language_.Message(TMessage::kHelpFileMissing), {file}),
                                TMessageKind::Error, kMbOK, kMbOK);
    return;
  }
  toolkit_.shell().StartProcess(HelpCommandLine(file, anchor));
}

}  // namespace linnet
