// Content columns as the host reads them: every field of every contact of 100 folders of 100
// contacts, folder by folder in listing order, through FsContentGetValueW of a module attached
// in a folder of its own. The first folder is bound to an address book, so the folders' columns
// (empty for every contact) have bindings to look at.
//
// The floor is the least any implementation does for the same values: one store read per
// contact (resolving its path and reading its row) and the values computed from that record
// and copied into a host buffer, without the entry point. The module should read each contact
// once (the bindings once in all) and stay close to the floor.
// Usage: content_bench [work folder]
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "base/ole_date.h"
#include "base/utf.h"
#include "bench_table.h"
#include "platform/clock.h"
#include "plugin/content_cache.h"
#include "plugin/content_columns.h"
#include "plugin/entry_points.h"
#include "plugin/file_system.h"
#include "plugin/module_state.h"
#include "store/phone_book.h"
#include "store/transaction.h"
#include "sync/bound_folders.h"
#include "sync/sync_setup.h"

namespace linnet::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 100;
constexpr int kContactsPerFolder = 100;
constexpr int kContacts = kFolders * kContactsPerFolder;
constexpr int kRuns = 3;
// Compared with field reads, not contacts; each contact accounts for kContentFields of them.
constexpr double kGoalReadsPerSecond = 100000;

// Builds a contact from n alone, so every run stores the same data. The number in the first and
// last name keeps the 10,000 item names distinct.
TPhoneRec SampleContact(int n) {
  TPhoneRec c;
  TPhoneBook::ClearContact(c);
  c.FirstName = "First" + std::to_string(n);
  c.LastName = "Last" + std::to_string(n);
  c.Prefix = n % 7 == 0 ? "Dr." : "";
  c.Post = "Engineer";
  c.Company = "Company " + std::to_string(n % 50);
  c.Department = "Department " + std::to_string(n % 9);
  c.Office = "Room " + std::to_string(n % 300);
  c.Phone = "+49 30 " + std::to_string(1000000 + n) + "||+49 40 " + std::to_string(2000000 + n);
  c.PhoneMobile = "|+49 171 " + std::to_string(3000000 + n);
  c.Email = "first" + std::to_string(n) + "@example.org|home" + std::to_string(n) +
            "@example.net||first" + std::to_string(n) + "@example.org";
  c.WebPage = "https://example.org/" + std::to_string(n);
  c.Country = "Germany|Germany|";
  c.City = "Berlin|Potsdam|";
  c.Address = "Street " + std::to_string(n % 200) + "|Lane " + std::to_string(n % 70) + "|";
  c.PostalCode = "10115|14467|";
  c.Note = "A note of contact " + std::to_string(n) + ".";
  c.HasBirthDay = n % 2 == 0;
  // Days stop at 28, so the date is valid in every month, February included.
  c.BirthDay = EncodeOleDate({1950 + n % 50, 1 + n % 12, 1 + n % 28});
  return c;
}

// Stores all contacts inside one transaction, so the set-up does not commit them one at a time. It
// runs before any clock starts.
void Fill(TPhoneBook& book) {
  Transaction transaction(book.Database());
  const double now = platform::NowUtc();
  for (int n = 0; n < kContacts; ++n) {
    const TPhoneRec contact = SampleContact(n);
    TItemProperties item;
    // Integer division groups the contacts: 0 to 99 go to Folder 0 and 9900 to 9999 to Folder 99.
    // ListContacts builds the same folder names, so the two must agree.
    item.Name = "\\Folder " + std::to_string(n / kContactsPerFolder) + "\\" + contact.FirstName +
                " " + contact.LastName;
    item.Type = kAttrNormal;
    item.DateTime = item.DateTimeMod = now;
    book.AddItem(item, &contact);
  }
  transaction.Commit();
}

// The contacts' paths as the host names them, folder by folder in listing order.
std::vector<std::u16string> ListContacts() {
  std::vector<std::u16string> paths;
  for (int folder = 0; folder < kFolders; ++folder) {
    const std::u16string prefix = u"\\Folder " + Utf8ToUtf16(std::to_string(folder));
    // The call gets a copy, so prefix stays intact for the paths built below.
    std::u16string path = prefix;
    host::FindDataW record{};
    const intptr_t handle = FsFindFirstW(path.data(), &record);
    // Throws at once, because a skipped folder would leave fewer contacts to measure.
    if (handle == -1) throw std::runtime_error("cannot list a folder");
    do {
      // Keeps only entries with the attribute Fill gave its contacts; anything else in the listing
      // would spoil the count checked in Run.
      if (record.dwFileAttributes == kAttrNormal)
        paths.push_back(prefix + u"\\" + std::u16string(Utf16View(record.cFileName)));
    } while (FsFindNextW(handle, &record));
    FsFindClose(handle);
  }
  return paths;
}

// `body()` kRuns times; the shortest time.
template <typename Body>
double BestSeconds(Body&& body) {
  // Larger than any real run, so the first measurement replaces it.
  double best = 1e30;
  // The body runs kRuns times in full, so counters it changes, such as filled and the cache's
  // reads, add up over all runs while the returned time covers one.
  for (int run = 0; run < kRuns; ++run) best = std::min(best, Seconds(body));
  return best;
}

int Run(const std::string& work_folder) {
  const fs::path folder =
      work_folder.empty()
          ? fs::temp_directory_path() / ("linnet-content-bench-" + std::to_string(::getpid()))
          : fs::path(work_folder);
  fs::remove_all(folder);
  fs::create_directories(folder);
  AttachModule((folder / "Linnet.wfx").string());
  TModuleState& state = *Module();
  if (!state.FileSystem) throw std::runtime_error(state.StartupError.value_or("no phone book"));
  TFileSystem& file_system = *state.FileSystem;
  Fill(*state.PhoneBook);
  sync::TSyncConfig config;
  if (!sync::BindFolder(*state.PhoneBook, config, "\\Folder 0", "Home",
                        "https://dav.example.com/addressbooks/bench/", "Bench") ||
      !sync::StoreSyncConfig(*state.Settings, config))
    throw std::runtime_error("cannot bind a folder");
  const std::vector<std::u16string> paths = ListContacts();
  if (paths.size() != kContacts) throw std::runtime_error("the listing misses contacts");

  std::vector<char16_t> buffer(1024);
  const int buffer_bytes = static_cast<int>(buffer.size() * 2);
  size_t filled = 0;  // keeps the work from being optimised away

  const uint64_t reads_before = state.ContentCache.reads();
  const uint64_t binding_reads_before = state.BoundFolderColumns.reads();
  const double module_seconds = BestSeconds([&] {
    for (std::u16string path : paths) {
      for (int index = 0; index < kContentFields; ++index) {
        if (FsContentGetValueW(path.data(), index, 0, buffer.data(), buffer_bytes, 0) > 0) ++filled;
      }
    }
  });
  const double reads_per_contact =
      double(state.ContentCache.reads() - reads_before) / (double(kRuns) * kContacts);
  // The first folder column asked reads the bindings; nothing changes after it.
  const uint64_t binding_reads = state.BoundFolderColumns.reads() - binding_reads_before;

  TPhoneBook& book = *state.PhoneBook;
  const double floor_seconds = BestSeconds([&] {
    TPhoneRec contact;
    for (const std::u16string& path : paths) {
      const std::string storage = file_system.StorageName(Utf16ToUtf8(path));
      book.ReadContact(book.ResolvePath(storage), contact, false);
      for (int index = 0; index < kContentFields; ++index) {
        const TContentValue value = ContentFieldValue(*state.Settings, contact, index);
        if (const auto* text = std::get_if<std::string>(&value)) {
          CopyToUtf16Buffer(Utf8ToUtf16(*text), buffer.data(), buffer.size());
          ++filled;
        }
      }
    }
  });

  Row row;
  row.operation = "field reads, " + std::to_string(kContentFields) + " per contact, listing order";
  row.count = kContacts * kContentFields;
  row.store_seconds = module_seconds;
  row.floor_seconds = floor_seconds;
  const double rate = row.count / module_seconds;
  row.goal = "> " + std::to_string(int(kGoalReadsPerSecond)) + " reads/s";
  row.goal_met = rate > kGoalReadsPerSecond;
  PrintHeader("Content columns (floor: one store read per contact, values computed directly)");
  PrintRow(row);
  const bool one_read = reads_per_contact <= 1.0;
  std::printf("%-44s %14.2f %14.2f %29s  %s\n", "store reads per contact", reads_per_contact, 1.0,
              "", one_read ? "1: met" : "1: MISSED");
  const bool bindings_once = binding_reads <= 1;
  std::printf("%-44s %14llu %14d %29s  %s\n", "reads of the bindings, all runs",
              static_cast<unsigned long long>(binding_reads), 1, "",
              bindings_once ? "1: met" : "1: MISSED");
  std::printf("(%zu values filled)\n", filled);

  DetachModule();
  if (work_folder.empty()) fs::remove_all(folder);
  return row.goal_met && one_read && bindings_once ? 0 : 2;
}

}  // namespace
}  // namespace linnet::bench

// Catches what Run throws, so a broken set-up ends with a message and code 1, distinct from 2 for
// a missed goal.
int main(int argc, char** argv) {
  try {
    return linnet::bench::Run(argc > 1 ? argv[1] : "");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "content bench failed: %s\n", e.what());
    return 1;
  }
}
