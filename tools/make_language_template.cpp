// Writes the English template language file from the plugin's text table, and checks translated
// language files against the same table.
//
//   make_language_template                 the template on standard output
//   make_language_template -o FILE         the template into FILE
//   make_language_template --check FILE... one line per problem of each file; exit status 1 when
//                                          any file has a problem
//
// The template is refused (exit status 1) when a text of the table could not be read back from a
// language file unchanged.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "dist/language_file_check.h"
#include "dist/language_template.h"

namespace {

int Usage() {
  std::cerr << "usage: make_language_template [-o FILE]\n"
               "       make_language_template --check FILE...\n";
  return 2;
}

int WriteTemplate(const char* out_path) {
  const std::vector<std::string> problems = linnet::UnrepresentableTexts(linnet::TextTable());
  for (const std::string& p : problems) std::cerr << "make_language_template: " << p << "\n";
  if (!problems.empty()) return 1;
  const std::string text = linnet::LanguageTemplate();
  if (!out_path) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) {
    std::cerr << "make_language_template: cannot write " << out_path << "\n";
    return 1;
  }
  return 0;
}

int CheckFiles(const std::vector<std::string>& paths) {
  int status = 0;
  for (const std::string& path : paths) {
    const linnet::TLanguageFileReport report = linnet::CheckLanguageFile(path);
    for (const std::string& p : report.Problems) std::cout << path << ": " << p << "\n";
    if (report.Problems.empty())
      std::cout << path << ": ok, " << report.TextsChecked << " texts\n";
    else
      status = 1;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return WriteTemplate(nullptr);
  if (args.size() == 2 && args[0] == "-o") return WriteTemplate(argv[2]);
  if (args.size() >= 2 && args[0] == "--check")
    return CheckFiles(std::vector<std::string>(argv + 2, argv + argc));
  return Usage();
}
