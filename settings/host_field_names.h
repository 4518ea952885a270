// The field-name translation file the host reads next to the module (`<module name>.lng`): one
// section named after the host's language, and one line "English name=translated name" for each
// content column (the contact fields and the columns of bound folders), written in the code page
// of the host's language file, so that the host shows the plugin's content columns with
// translated names.
#pragma once

#include <string>
#include <vector>

namespace linnet {

// The section name: the host language file's name without folder and extension, from after its
// last "_" (wcmd_deu.lng gives "deu"); "ENG" without a host language file.
std::string HostFieldNamesSection(const std::string& host_language_file);

// The code page of the host language file: its first "codepage=" line among the first 50 (the
// search stops at the first line holding `0="`); 1252 without a host language file; the ANSI code
// page when the file gives none.
unsigned HostFieldNamesCodePage(const std::string& host_language_file);

// The file's text (UTF-8, CR LF line ends). The names are the content column names; the type
// words are work, home and other (indexes 0 to 2), English and translated.
std::string HostFieldNamesText(const std::string& section,
                               const std::vector<std::string>& english_names,
                               const std::vector<std::string>& names,
                               const std::vector<std::string>& english_types,
                               const std::vector<std::string>& types);

// Writes the text to `path` in the code page of the host language file, replacing the file
// unless it already holds exactly these bytes. A file that cannot be written is left alone:
// false, and nothing is reported.
bool WriteHostFieldNamesFile(const std::string& path, const std::string& host_language_file,
                             const std::vector<std::string>& english_names,
                             const std::vector<std::string>& names,
                             const std::vector<std::string>& english_types,
                             const std::vector<std::string>& types);

}  // namespace linnet
