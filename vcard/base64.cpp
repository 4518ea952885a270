/*
 * Turns bytes into padded Base64 and reads such text back, leniently or under a strict test. One
 * table built at compile time sorts each character into a 6-bit value, white space or neither, and
 * the decoder, the test and the canonical form share it. CanonicalBase64 joins them: valid text is
 * kept, other text is decoded and encoded anew.
 */
#include "vcard/base64.h"

#include <array>
#include <cstdint>

namespace linnet {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Both markers lie above 63, so a test against 64 alone tells data characters from the rest.
constexpr uint8_t kNotBase64 = 0xFF;
constexpr uint8_t kSpace = 0xFE;

constexpr std::array<uint8_t, 256> MakeDecodeTable() {
  std::array<uint8_t, 256> table{};
  for (auto& v : table) v = kNotBase64;
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<uint8_t>(i);
  table[' '] = table['\t'] = table['\r'] = table['\n'] = kSpace;
  return table;
}
constexpr std::array<uint8_t, 256> kDecode = MakeDecodeTable();

// The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
uint8_t DecodeChar(char c) { return kDecode[static_cast<unsigned char>(c)]; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Three bytes form 24 bits, cut into four 6-bit indexes: "Man" is 0x4D616E, giving 19, 22, 5,
    // 46 or "TWFu".
    const uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                       static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[n >> 18];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t n = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (rest == 2) n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    out += kAlphabet[n >> 18];
    out += kAlphabet[(n >> 12) & 63];
    out += rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string Base64Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3 + 3);
  uint32_t group = 0;
  int count = 0;
  bool half_padded = false;  // "==" begun after two characters
  const auto flush = [&] {
    if (count > 1) {
      // Moves a short group to the top of 24 bits. "Zg" is 25 * 64 + 32 = 1632; shifted by 12 it
      // is 0x660000, whose top byte is "f".
      const uint32_t bits = group << 6 * (4 - count);
      out += static_cast<char>(bits >> 16);
      if (count == 3) out += static_cast<char>((bits >> 8) & 0xFF);
    }
    group = 0;
    count = 0;
    half_padded = false;
  };
  for (char c : text) {
    if (c == '=') {
      // Three characters carry 18 bits for two bytes, leaving 2 spare; two carry 12 for one byte,
      // leaving 4. After two characters, only the second "=" ends the group.
      if (half_padded || (count == 3 && (group & 0x3) == 0)) {
        flush();
      } else if (count == 2 && (group & 0xF) == 0) {
        half_padded = true;
      }
      continue;
    }
    const uint8_t v = DecodeChar(c);
    if (v >= 64) continue;
    half_padded = false;  // that "=" was a stray one
    group = group << 6 | v;
    if (++count == 4) {
      out += static_cast<char>(group >> 16);
      out += static_cast<char>((group >> 8) & 0xFF);
      out += static_cast<char>(group & 0xFF);
      group = 0;
      count = 0;
    }
  }
  flush();
  return out;
}

std::string CanonicalBase64(std::string_view text) {
  // One pass: the text without white space, and whether it is Base64 as it stands.
  std::string compact;
  compact.reserve(text.size());
  bool alphabet_only = true;
  for (char c : text) {
    const uint8_t v = DecodeChar(c);
    if (v == kSpace) continue;
    compact += c;
    alphabet_only = alphabet_only && v < 64;
  }
  // Unpadded text is settled without a second pass. "=" is outside the table's alphabet, so padded
  // text goes on to IsBase64Text.
  if (alphabet_only && compact.size() % 4 != 1) return compact;
  return IsBase64Text(compact) ? compact : Base64Encode(Base64Decode(compact));
}

bool IsBase64Text(std::string_view text) {
  size_t data = 0;
  size_t padding = 0;
  for (char c : text) {
    const uint8_t v = DecodeChar(c);
    if (v == kSpace) continue;
    if (c == '=') {
      ++padding;
      continue;
    }
    if (v == kNotBase64 || padding > 0) return false;  // data after the padding
    ++data;
  }
  // A lone last character holds 6 bits, too few for a byte.
  if (data % 4 == 1) return false;
  if (padding == 0) return true;
  // Padding may be missing, but if present it must fill the group: 2 + 2 passes, 3 + 2 does not.
  return padding <= 2 && (data + padding) % 4 == 0;
}

std::string RemoveWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!IsSpace(c)) out += c;
  return out;
}

}  // namespace linnet
