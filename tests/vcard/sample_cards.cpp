/*
 * Invents contacts from a seeded random generator and gives them out either as vCard 2.1 text or
 * as TPhoneRec records. MakePerson supplies the data for both: MakeSampleCards and
 * MakeSampleContacts each start a Random from the same seed and call it for the indexes in rising
 * order, so card i and record i describe the same contact. This holds only while both paths draw
 * the same numbers in the same order, so the code that formats a Person must draw none.
 */
#include "sample_cards.h"

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "base/ole_date.h"
#include "platform/files.h"
#include "vcard/base64.h"

namespace linnet::testing {
namespace {

// MakePerson picks from these tables with fixed bounds: 8 for the names, 3 and 4 for the cities. A
// table and its bound must change together.
constexpr std::string_view kCyrillicFirst[] = {"Иван",    "Ольга",     "Сергей",  "Наталья",
                                               "Дмитрий", "Екатерина", "Алексей", "Мария"};
constexpr std::string_view kCyrillicLast[] = {"Иванов", "Петрова",  "Смирнов", "Кузнецова",
                                              "Попов",  "Соколова", "Лебедев", "Новикова"};
constexpr std::string_view kGermanFirst[] = {"Jürgen",  "Gisela", "Björn", "Käthe",
                                             "Günther", "Märta",  "Jörg",  "Ursula"};
constexpr std::string_view kGermanLast[] = {"Müller", "Schröder", "Weiß",    "Groß",
                                            "Bäcker", "Köhler",   "Schäfer", "Fuß"};
constexpr std::string_view kCyrillicCities[] = {"Москва", "Тверь", "Омск"};
constexpr std::string_view kGermanCities[] = {"München", "Köln", "Düsseldorf", "Lübeck"};
constexpr std::string_view kCyrillicNote = "Обсудить договор.\r\nПозвонить до пятницы.";
constexpr std::string_view kGermanNote =
    "Vertrag und Liefertermine klären.\r\nBis Freitag zurückrufen, Größe prüfen.";

// A linear congruential generator whose 64-bit state wraps on overflow, which is well defined for
// unsigned types. The standard distributions may give different numbers with different libraries;
// this arithmetic does not.
class Random {
 public:
  explicit Random(unsigned seed) : state_(seed * 2654435761u + 1) {}
  // Gives 0 to n - 1, so n must not be 0. The shift keeps the upper 31 bits, because the low bits
  // of such a generator repeat after short periods.
  unsigned Next(unsigned n) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<unsigned>(state_ >> 33) % n;
  }

 private:
  uint64_t state_;
};

struct Person {
  std::string first, last, org, department, note;
  std::string city_work, city_home, country, street_work, street_home;
  std::vector<std::pair<std::string, std::string>> phones;  // parameters, number
  std::string email_work, email_home;
  double birthday = 0;
  std::string photo;  // Base64, or ""
};

std::string Digits(Random& r, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('0' + r.Next(10));
  return s;
}

// Gives the Base64 of a picture of `bytes` bytes: a 20-byte JPEG head, filler and the two-byte end
// marker. Sizes below 22 still give 22 bytes. The filler depends on the salt alone and draws
// nothing from Random, so other photo options leave names and numbers unchanged.
std::string PhotoBase64(size_t bytes, unsigned salt) {
  std::string jpeg = "\xFF\xD8\xFF\xE0";
  // The explicit length is needed because the literal contains zero bytes, at which a plain C
  // string would end.
  jpeg += std::string("\x00\x10JFIF\x00\x01\x01\x01\x00H\x00H\x00\x00", 16);
  uint32_t x = salt * 747796405u + 2891336453u;
  while (jpeg.size() + 2 < bytes) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    jpeg += static_cast<char>(x & 0xFF);
  }
  jpeg += "\xFF\xD9";
  return Base64Encode(jpeg);
}

Person MakePerson(int index, const TSampleCardsOptions& options, Random& r) {
  Person p;
  const bool cyrillic = index % 2 == 0;
  const unsigned a = r.Next(8), b = r.Next(8);
  p.first = std::string(cyrillic ? kCyrillicFirst[a] : kGermanFirst[a]);
  p.last = std::string(cyrillic ? kCyrillicLast[b] : kGermanLast[b]);
  p.org = cyrillic ? "ООО «Ромашка»" : "Müller & Söhne GmbH";
  p.department = cyrillic ? "Отдел продаж" : "Vertrieb";
  p.note = std::string(cyrillic ? kCyrillicNote : kGermanNote);
  p.country = cyrillic ? "Россия" : "Deutschland";
  p.city_work = std::string(cyrillic ? kCyrillicCities[r.Next(3)] : kGermanCities[r.Next(4)]);
  p.city_home = std::string(cyrillic ? kCyrillicCities[r.Next(3)] : kGermanCities[r.Next(4)]);
  p.street_work = (cyrillic ? "ул. Мира " : "Hauptstraße ") + std::to_string(1 + r.Next(99));
  p.street_home = (cyrillic ? "ул. Лесная " : "Gartenweg ") + std::to_string(1 + r.Next(99));
  const std::string prefix = cyrillic ? "+7 9" : "+49 1";
  p.phones.push_back({"CELL", prefix + Digits(r, 2) + " " + Digits(r, 3) + "-" + Digits(r, 4)});
  p.phones.push_back({"WORK;VOICE", prefix + Digits(r, 2) + " " + Digits(r, 7)});
  if (r.Next(2)) p.phones.push_back({"HOME;VOICE", prefix + Digits(r, 2) + " " + Digits(r, 7)});
  if (r.Next(2)) p.phones.push_back({"WORK;FAX", prefix + Digits(r, 2) + " " + Digits(r, 7)});
  p.email_work = "contact" + std::to_string(index) + "@work.example.com";
  p.email_home = "contact" + std::to_string(index) + "@home.example.org";
  // Values in braces are evaluated from left to right, so year, month and day are drawn in a fixed
  // order. Days stop at 28, which exists in every month.
  p.birthday =
      EncodeOleDate(CivilTime{1950 + static_cast<int>(r.Next(50)), 1 + static_cast<int>(r.Next(12)),
                              1 + static_cast<int>(r.Next(28))});
  // The first test also keeps the remainder from dividing by zero. Index 0 gets a photo whenever
  // photos are on.
  if (options.PhotoEvery > 0 && index % options.PhotoEvery == 0)
    p.photo = PhotoBase64(options.PhotoBytes, static_cast<unsigned>(index));
  return p;
}

// Quoted-printable UTF-8 of one property, folded with soft line breaks so that no line is
// longer than 76 characters; a break may fall between the bytes of one character, as phones
// write it, but never inside an "=XX".
std::string QpLine(std::string_view head, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string line(head);
  line += ";CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:";
  std::string out;
  size_t width = line.size();
  // Bytes are taken as unsigned so that those above 127 give valid indexes into kHex; ü becomes
  // =C3=BC.
  for (unsigned char c : text) {
    std::string piece;
    if ((c >= 33 && c <= 126 && c != '=') || c == ' ') {
      piece = static_cast<char>(c);
    } else {
      piece = {'=', kHex[c >> 4], kHex[c & 15]};
    }
    // One column is kept free for the "=" of the soft break. At width 72 an "=XX" still fits and
    // makes 75; at 73 it moves to the next line.
    if (width + piece.size() > 75) {
      line += "=\r\n";
      width = 0;
    }
    line += piece;
    width += piece.size();
  }
  return line + "\r\n";
}

void AppendCard(const Person& p, std::string& out) {
  out += "BEGIN:VCARD\r\nVERSION:2.1\r\n";
  // The parts are joined without escaping, so a semicolon inside a name would shift the parts
  // after it.
  out += QpLine("N", p.last + ";" + p.first + ";;;");
  out += QpLine("FN", p.first + " " + p.last);
  out += QpLine("ORG", p.org + ";" + p.department);
  for (const auto& [params, number] : p.phones) out += "TEL;" + params + ":" + number + "\r\n";
  out += "EMAIL;INTERNET;WORK:" + p.email_work + "\r\n";
  out += "EMAIL;INTERNET;HOME:" + p.email_home + "\r\n";
  out += QpLine("ADR;WORK", ";;" + p.street_work + ";" + p.city_work + ";;10115;" + p.country);
  out += QpLine("ADR;HOME", ";;" + p.street_home + ";" + p.city_home + ";;20095;" + p.country);
  const CivilTime bday = DecodeOleDate(p.birthday);
  char date[16];
  std::snprintf(date, sizeof date, "%04d%02d%02d", bday.year, bday.month, bday.day);
  out += "BDAY:" + std::string(date) + "\r\n";
  out += QpLine("NOTE", p.note);
  if (!p.photo.empty()) {
    out += "PHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n";
    // The leading space marks a continuation line, and the empty line after the loop ends the
    // photo. The default 2304 bytes make 3072 characters: 40 full lines and one of 32.
    for (size_t at = 0; at < p.photo.size(); at += 76) out += " " + p.photo.substr(at, 76) + "\r\n";
    out += "\r\n";
  }
  out += "END:VCARD\r\n";
}

}  // namespace

std::string MakeSampleCards(const TSampleCardsOptions& options) {
  Random r(options.Seed);
  std::string out;
  // Only an estimate to save reallocations; the string grows when photos need more.
  out.reserve(static_cast<size_t>(options.Contacts) * 1400);
  for (int i = 0; i < options.Contacts; ++i) AppendCard(MakePerson(i, options, r), out);
  return out;
}

bool WriteSampleCards(const std::string& path, const TSampleCardsOptions& options) {
  return platform::WriteWholeFile(path, MakeSampleCards(options));
}

std::vector<TPhoneRec> MakeSampleContacts(const TSampleCardsOptions& options) {
  Random r(options.Seed);
  std::vector<TPhoneRec> contacts;
  contacts.reserve(static_cast<size_t>(options.Contacts));
  for (int i = 0; i < options.Contacts; ++i) {
    const Person p = MakePerson(i, options, r);
    TPhoneRec c;
    c.FirstName = p.first;
    c.LastName = p.last;
    c.Company = p.org;
    c.Department = p.department;
    std::string phone[3], mobile[3], fax[3];
    for (const auto& [params, number] : p.phones) {
      // The slots are 0 work, 1 home and 2 other. The comparison is with the exact parameter text
      // from MakePerson, and anything unknown lands in the work fax, so a new kind of phone needs
      // its own case here.
      std::string* target = params == "CELL"         ? &mobile[2]
                            : params == "WORK;VOICE" ? &phone[0]
                            : params == "HOME;VOICE" ? &phone[1]
                                                     : &fax[0];
      *target = number;
    }
    // Bars are written for empty slots too; a lone mobile number becomes "||" and the number.
    c.Phone = phone[0] + "|" + phone[1] + "|" + phone[2];
    c.PhoneMobile = mobile[0] + "|" + mobile[1] + "|" + mobile[2];
    c.PhoneFax = fax[0] + "|" + fax[1] + "|" + fax[2];
    c.Email = p.email_work + "|" + p.email_home + "||";
    c.Address = p.street_work + "|" + p.street_home + "|";
    c.City = p.city_work + "|" + p.city_home + "|";
    // These codes are repeated from AppendCard and must match the ones written there.
    c.PostalCode = "10115|20095|";
    c.Country = p.country + "|" + p.country + "|";
    c.Note = p.note;
    c.HasBirthDay = true;
    c.BirthDay = p.birthday;
    if (!p.photo.empty()) c.Photo = "BASE64|JPEG|" + p.photo;
    // The fraction .5 is noon in an OLE date, and each contact is one day later than the one
    // before. The card text does not carry this value.
    c.DateTimeMod = 44000.5 + i;
    contacts.push_back(std::move(c));
  }
  return contacts;
}

}  // namespace linnet::testing
