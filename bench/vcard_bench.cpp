// The vCard reader and writer on a file of 10,000 contacts in the shape phones write them
// (tests/vcard/sample_cards.h): about 13 MB of vCard 2.1 with quoted-printable UTF-8 names and
// notes and a 3 KB Base64 photo in every tenth card.
//
// Each figure is the best of a few runs and stands next to a floor measured in the same run on
// the same bytes: for the reader, cutting the text into lines and finding each line's colon
// (the least any reader does); for the writer, appending the same field texts with line ends.
// The writer is measured in every vCard version; 2.1 in the ANSI code page is the baseline that
// 3.0 and 4.0 must not be slower than. One more row reads a card of as many properties as a card
// keeps, in the order that makes ordering them costly. The reader is also measured as an import
// reads a file: through the card source's window (vcard/card_source.h), its first pass on the
// calling thread and its segments lexed and decoded on two threads, as the record stream maps
// them; it must stay within 10 % of the time the reader of a whole text in memory takes in the
// same run.
// Usage: vcard_bench [work folder]
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/code_page.h"
#include "settings/settings.h"
#include "tests/vcard/sample_cards.h"
#include "vcard/card_source.h"
#include "vcard/import_mapping.h"
#include "vcard/reader.h"
#include "vcard/value_decoder.h"
#include "vcard/writer.h"

namespace linnet::bench {
namespace {

constexpr int kRuns = 5;
constexpr double kReaderGoalMBps = 100;

// `body(run)` for run 0 to kRuns - 1; the shortest time.
template <typename Body>
double BestSeconds(Body&& body) {
  double best = 1e30;
  for (int run = 0; run < kRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    body(run);
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

double MB(size_t bytes) { return static_cast<double>(bytes) / 1e6; }

void PrintHeader(const std::string& title) {
  std::printf("\n%s\n", title.c_str());
  std::printf("%-40s %10s %12s %10s %7s  %s\n", "operation", "MB/s", "contacts/s", "floor MB/s",
              "ratio", "goal");
}

void PrintRow(const char* operation, size_t bytes, int contacts, double seconds,
              double floor_seconds, const std::string& goal = "", bool met = true) {
  std::printf("%-40s %10.1f %12.0f %10.1f %6.2fx  %s%s\n", operation, MB(bytes) / seconds,
              contacts / seconds, MB(bytes) / floor_seconds, seconds / floor_seconds, goal.c_str(),
              goal.empty() ? "" : (met ? ": met" : ": MISSED"));
}

// The floor of the reader: every line found, and the colon in it.
size_t ScanLines(const std::string& text) {
  size_t colons = 0;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char* eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
    if (!eol) eol = end;
    if (std::memchr(p, ':', static_cast<size_t>(eol - p))) ++colons;
    p = eol + 1;
  }
  return colons;
}

// Reads the cards and decodes every value of every card; returns the decoded bytes. The reader
// takes the text over, as it takes the bytes of the file it read.
size_t ReadAndDecode(std::string text) {
  TVCardDocument doc;
  if (ReadVCardBytes(std::move(text), TUtf8WithoutCharset::kWhenCardDeclaresUtf8, doc) != kReadOk)
    throw std::runtime_error("not read");
  const TValueDecoder decoder(platform::AnsiCodePage(), doc.UnicodeText);
  std::string value;
  size_t decoded = 0;
  for (const TVCardRecord& record : doc.Records)
    for (const TVCardProperty& p : record.Properties) {
      decoder.Decode(p.Params, p.Value, record, value);
      decoded += value.size();
    }
  return decoded;
}

// The same through the card source from the file at `path`: the first pass, then the segments
// on two threads, each with a decoder of its own.
size_t ReadAndDecodeInSegments(const std::string& path) {
  const TCardSource source(path, TUtf8WithoutCharset::kWhenCardDeclaresUtf8,
                           platform::AnsiCodePage());
  if (source.Result() != kReadOk) throw std::runtime_error("not read");
  std::atomic<size_t> next{0}, decoded{0};
  const auto read = [&] {
    const TValueDecoder decoder(platform::AnsiCodePage(), source.UnicodeText());
    std::string value;
    size_t bytes = 0;
    for (size_t i = next++; i < source.Segments().size(); i = next++) {
      TVCardDocument segment;
      source.ReadSegment(i, segment);
      for (const TVCardRecord& record : segment.Records)
        for (const TVCardProperty& p : record.Properties) {
          decoder.Decode(p.Params, p.Value, record, value);
          bytes += value.size();
        }
    }
    decoded += bytes;
  };
  std::thread second(read);
  read();
  second.join();
  return decoded;
}

// One card of `count` properties (with its VERSION), phones and e-mail addresses taking turns:
// each address is ordered before every phone ahead of it, the worst order for an insertion
// sort, which took time by the square of the count.
std::string TurnsCard(size_t count) {
  std::string text = "BEGIN:VCARD\r\nVERSION:2.1\r\n";
  for (size_t i = 1; i < count; ++i)
    text += (i % 2 ? "TEL:+49 30 " : "EMAIL:x") + std::to_string(i) + "\r\n";
  return text + "END:VCARD\r\n";
}

// The floor of the writer: the same texts, appended without any encoding.
size_t AppendPlain(const std::vector<TPhoneRec>& contacts, std::string& out) {
  out.clear();
  for (const TPhoneRec& c : contacts) {
    for (const std::string* f : {&c.FirstName, &c.LastName, &c.Company, &c.Department, &c.Phone,
                                 &c.PhoneMobile, &c.PhoneFax, &c.Email, &c.Address, &c.City,
                                 &c.PostalCode, &c.Country, &c.Note, &c.Photo}) {
      out += *f;
      out += "\r\n";
    }
  }
  return out.size();
}

// The settings live in a folder of their own, as next to the module; the current directory
// comes back afterwards.
class SettingsFolder {
 public:
  explicit SettingsFolder(const std::string& parent) : cwd_(std::filesystem::current_path()) {
    std::string pattern =
        ((parent.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(parent)) /
         "linnet_vcard_bench_XXXXXX")
            .string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~SettingsFolder() {
    std::error_code ec;
    std::filesystem::current_path(cwd_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  std::string Module() const { return (path_ / "Linnet.wfx").string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path cwd_;
  std::filesystem::path path_;
};

int Run(const std::string& work_folder) {
  const testing::TSampleCardsOptions options;  // 10,000 contacts
  const std::string text = testing::MakeSampleCards(options);
  const std::vector<TPhoneRec> contacts = testing::MakeSampleContacts(options);

  PrintHeader("vCard reader and writer (" + std::to_string(options.Contacts) + " contacts, " +
              std::to_string(MB(text.size())).substr(0, 4) + " MB, ANSI code page " +
              std::to_string(platform::AnsiCodePage()) + ")");

  // The reader takes its text over; the copies are made before the clock runs.
  std::vector<std::string> copies(kRuns, text);
  size_t sink = 0;
  const double floor_read = BestSeconds([&](int) { sink += ScanLines(text); });
  const double read = BestSeconds([&](int run) { sink += ReadAndDecode(std::move(copies[run])); });
  const double read_rate = MB(text.size()) / read;
  PrintRow("read, every value decoded", text.size(), options.Contacts, read, floor_read,
           "> 100 MB/s", read_rate > kReaderGoalMBps);

  SettingsFolder folder(work_folder);
  const std::string file = folder.File("cards.vcf");
  std::ofstream(file, std::ios::binary) << text;
  const double segments = BestSeconds([&](int) { sink += ReadAndDecodeInSegments(file); });
  const bool segments_met = segments <= 1.1 * read;
  PrintRow("read from the file in segments, decoded", text.size(), options.Contacts, segments,
           floor_read, "time <= 1.1x the line above", segments_met);
  std::printf("%-40s %10.2fx the time of the text read whole\n", "", segments / read);

  // As many properties as a card keeps (vcard/vcard_document.h), in the unlucky order.
  const std::string turns = TurnsCard(10'000);
  copies.assign(kRuns, turns);
  const double floor_turns = BestSeconds([&](int) { sink += ScanLines(turns); });
  const double read_turns =
      BestSeconds([&](int run) { sink += ReadAndDecode(std::move(copies[run])); });
  PrintRow("read one card of 10,000 properties", turns.size(), 1, read_turns, floor_turns);

  copies.assign(kRuns, text);
  const double map = BestSeconds([&](int run) {
    TVCardDocument doc;
    ReadVCardBytes(std::move(copies[run]), TUtf8WithoutCharset::kWhenCardDeclaresUtf8, doc);
    const TValueDecoder decoder(platform::AnsiCodePage(), doc.UnicodeText);
    sink += MapVCardRecords(doc, decoder, {}).size();
  });
  PrintRow("read and map into contact records", text.size(), options.Contacts, map, floor_read);

  TSettings settings(folder.Module(), TFontDescription{});
  const std::vector<TUserFieldProperty> fields;
  std::string plain, written;
  const double floor_write = BestSeconds([&](int) { sink += AppendPlain(contacts, plain); });
  // Every version of the export, with 2.1 in the ANSI code page (the default) as the baseline:
  // 3.0 and 4.0 must not take longer.
  const struct {
    const char* operation;
    TVCardVersion version;
    bool utf8;
  } forms[] = {{"write 2.1, ANSI export (baseline)", TVCardVersion::k21, false},
               {"write 2.1, UTF-8 export", TVCardVersion::k21, true},
               {"write 3.0", TVCardVersion::k30, false},
               {"write 4.0", TVCardVersion::k40, false}};
  double baseline = 0;
  bool writer_goals_met = true;
  for (const auto& form : forms) {
    settings.Export.ExportInUTF8 = form.utf8;
    const TVCardWriter writer(settings, fields, form.version);
    const double write = BestSeconds([&](int) {
      written.clear();
      for (TPhoneRec c : contacts) writer.WriteContact(c, written);
    });
    if (baseline == 0) baseline = write;
    const bool compared = form.version != TVCardVersion::k21;
    const bool met = !compared || write <= baseline;
    writer_goals_met = writer_goals_met && met;
    // Rates are of the plain texts, so that every export compares with the same floor.
    PrintRow(form.operation, plain.size(), options.Contacts, write, floor_write,
             compared ? "time <= 2.1's" : "", met);
    std::printf("%-40s %10.1f MB written, %.2fx the time of 2.1\n", "", MB(written.size()),
                write / baseline);
  }
  if (sink == 0) std::printf("(nothing measured)\n");
  return read_rate > kReaderGoalMBps && segments_met && writer_goals_met ? 0 : 1;
}

}  // namespace
}  // namespace linnet::bench

int main(int argc, char** argv) {
  try {
    return linnet::bench::Run(argc > 1 ? argv[1] : "");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vcard_bench failed: %s\n", e.what());
    return 1;
  }
}
