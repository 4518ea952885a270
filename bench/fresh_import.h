// The import as the host sees it the first time: a fresh host process loads the module, copies
// one vCard file in and unloads the module again. The figure includes starting the process,
// attaching the module (a new phone book) and detaching it, besides reading and storing the
// cards; nothing of an earlier run is warm in the process.
#pragma once

#include <filesystem>

namespace linnet::bench {

struct TFreshImport {
  double seconds = 0;    // from starting wfxhost until it has exited
  int contacts = 0;      // contacts in the phone book afterwards
  bool answered = true;  // wfxhost ran the script and FsPutFileW returned 0
  double peak_mb = -1;   // the peak resident memory of the wfxhost process (its peak command)
};

// Runs `host` (wfxhost) on a script of "answer Yes", "put CARDS \Import\cards.vcf", "peak" and
// "unload" with a copy of `module` in a fresh folder below `work`, which is removed afterwards.
TFreshImport FreshImport(const std::filesystem::path& host, const std::filesystem::path& module,
                         const std::filesystem::path& cards, const std::filesystem::path& work);

}  // namespace linnet::bench
