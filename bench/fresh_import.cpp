#include "fresh_import.h"

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "bench_table.h"

extern char** environ;

namespace linnet::bench {
namespace {

namespace fs = std::filesystem;

// The number of contacts (PhoneBook rows) in the phone book the run left; -1 without one.
int ContactsIn(const fs::path& database) {
  sqlite3* db = nullptr;
  int count = -1;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM PhoneBook;", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
      count = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return count;
}

// Starts `argv` with its output in `output`; the exit code, or -1 when it could not start.
int RunProcess(char* const argv[], const fs::path& output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TFreshImport FreshImport(const fs::path& host, const fs::path& module, const fs::path& cards,
                         const fs::path& work) {
  const fs::path folder = work / "fresh";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path copy = folder / ("Linnet" + module.extension().string());
  fs::copy_file(module, copy);
  const fs::path script = folder / "import.cmds";
  std::ofstream(script) << "answer Yes\nput \"" << cards.string()
                        << "\" \\Import\\cards.vcf\npeak\nunload\n";
  const fs::path output = folder / "output.txt";

  std::string words[] = {host.string(), copy.string(), script.string()};
  char* argv[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
  TFreshImport run;
  int code = 0;
  run.seconds = Seconds([&] { code = RunProcess(argv, output); });
  std::stringstream printed;
  printed << std::ifstream(output).rdbuf();
  run.answered = code == 0 && printed.str().find("\n0 \\Import\\cards.vcf\n") != std::string::npos;
  run.contacts = ContactsIn(folder / "Linnet.db");
  // The process's own peak (its rusage would count the spawning process's memory, which a
  // child started with vfork carries until it runs wfxhost).
  const std::string text = printed.str();
  if (const size_t at = text.find("\npeak "); at != std::string::npos)
    run.peak_mb = std::stod(text.substr(at + 6));
  fs::remove_all(folder);
  return run;
}

}  // namespace linnet::bench
