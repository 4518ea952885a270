// sync_bench: the sync's figures against a server that tools/sync_bench.sh started and filled
// (it measures the floors and the peer, vdirsyncer, in the same run and prints the ratios).
//
//   sync_bench COLLECTION_URL EMPTY_URL SECOND_EMPTY_URL USER   (the password in
//                                                                LINNET_BENCH_PASSWORD)
//
// Prints, one a line, "<what> <seconds> <requests> <cards> <seconds until listed>": the first sync
// of the collection into an empty folder, a sync with nothing changed, a sync after one card
// changed on the server, and the upload of 1,000 new contacts into the empty collection, four at
// once, and into the second one after another.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/http.h"
#include "settings/font.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/transaction.h"
#include "sync/carddav_client.h"
#include "sync/sync_engine.h"

namespace {

using namespace linnet;

struct TRun {
  double seconds = 0;
  double listed = 0;  // when the list (with the cards it brings) had come
  sync::TSyncReport report;
};

TRun Timed(sync::TSyncEngine& engine, const std::string& folder, const std::string& url,
           const sync::TSyncOptions& options = {}) {
  const auto start = std::chrono::steady_clock::now();
  auto since = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  TRun run;
  run.report = engine.Sync(folder, url, options, [&](int percent) {
    if (percent == 5 && run.listed == 0) run.listed = since();
    return true;
  });
  run.seconds = since();
  if (!run.report.Completed()) std::fprintf(stderr, "sync failed: %s\n", run.report.Error.c_str());
  return run;
}

void Print(const char* what, const TRun& run, int cards) {
  std::printf("%s %.3f %d %d %.3f\n", what, run.seconds, run.report.Requests, cards, run.listed);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: sync_bench COLLECTION_URL EMPTY_URL SECOND_EMPTY_URL USER\n");
    return 2;
  }
  const std::string url = argv[1], empty_url = argv[2], second_empty_url = argv[3];
  platform::THttpOptions account;
  account.user = argv[4];
  const char* password = std::getenv("LINNET_BENCH_PASSWORD");
  account.password = password ? password : "";

  const auto dir =
      std::filesystem::temp_directory_path() / ("linnet-sync-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  int failures = 0;
  {
    TSettings settings((dir / "Linnet.wfx").string(), TFontDescription{});
    TPhoneBook book((dir / "Linnet.db").string(), &settings, nullptr);
    for (const char* folder : {"\\Bench", "\\Upload", "\\Serial"}) {
      TItemProperties item;
      item.Name = folder;
      item.Type = kAttrDirectory;
      book.AddItem(item, nullptr);
    }
    platform::THttpSession session(account);
    sync::TSyncEngine engine(book, settings, session);

    const TRun first = Timed(engine, "\\Bench", url);
    Print("first", first, first.report.Downloaded);
    const TRun nothing = Timed(engine, "\\Bench", url);
    Print("unchanged", nothing, nothing.report.Downloaded + nothing.report.Uploaded);

    // Another device changes one card.
    platform::THttpSession other_session(account);
    sync::TCardDavClient other(other_session, url);
    const auto listed = other.ListByPropfind();
    if (!listed.cards.empty()) {
      const auto card = other.Get(listed.cards[listed.cards.size() / 2].href);
      if (!card.cards.empty()) {
        std::string text = card.cards[0].data;
        const size_t end = text.rfind("END:VCARD");
        text.insert(end, "TITLE:Changed\r\n");
        other.Put(card.cards[0].href, text, card.cards[0].etag);
      }
    }
    const TRun one = Timed(engine, "\\Bench", url);
    Print("one-change", one, one.report.Downloaded);

    for (const char* name : {"\\Upload", "\\Serial"}) {
      Transaction transaction(book.Database());
      const int folder = book.ResolvePath(name);
      for (int i = 0; i < 1000; ++i) {
        TPhoneRec contact;
        contact.FirstName = "Upload";
        contact.LastName = "No" + std::to_string(i);
        contact.Email = "upload" + std::to_string(i) + "@example.com|||";
        TItemProperties item;
        item.Type = kAttrNormal;
        book.AddContactToFolder(folder, "Upload No" + std::to_string(i), item, contact);
      }
      transaction.Commit();
    }
    const TRun upload = Timed(engine, "\\Upload", empty_url);
    Print("upload", upload, upload.report.Uploaded);
    sync::TSyncOptions one_by_one;
    one_by_one.ParallelUploads = 1;
    const TRun serial = Timed(engine, "\\Serial", second_empty_url, one_by_one);
    Print("upload-serial", serial, serial.report.Uploaded);
    failures = !first.report.Completed() + !nothing.report.Completed() + !one.report.Completed() +
               !upload.report.Completed() + !serial.report.Completed();
  }
  std::filesystem::remove_all(dir);
  return failures ? 1 : 0;
}
