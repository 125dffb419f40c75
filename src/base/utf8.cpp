/*
 * Reads and writes UTF-8 by code point. The readers step through the text with decodeAt, whose
 * size is at least 1, so their loops finish on malformed input too, and sharing it makes them
 * agree on where a code point starts. Case mapping decodes, maps and re-encodes through append.
 */
#include "base/utf8.h"

#include <unicode/uchar.h>

namespace pikto::utf8 {
namespace {

struct Decoded {
  char32_t codePoint;
  std::size_t size;  // bytes taken
  bool valid;
};

// Decodes the sequence at s[pos]; an ill-formed one takes a single byte.
Decoded decodeAt(std::string_view s, std::size_t pos) {
  // char may be signed, so the byte is made unsigned first; otherwise 0xC3 could compare as
  // negative and pass for ASCII below.
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) return {b0, 1, true};
  std::size_t size = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  // C0 and C1 are left out because they could only begin overlong forms of values below 0x80. For
  // C3 A9, size is 2 and cp starts at 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    size = 2, cp = b0 & 0x1Fu, minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    size = 3, cp = b0 & 0x0Fu, minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    size = 4, cp = b0 & 0x07u, minimum = 0x10000;
  } else {
    return {b0, 1, false};
  }
  if (pos + size > s.size()) return {b0, 1, false};
  for (std::size_t k = 1; k < size; ++k) {
    const auto b = static_cast<unsigned char>(s[pos + k]);
    if ((b & 0xC0u) != 0x80u) return {b0, 1, false};
    cp = (cp << 6) | (b & 0x3Fu);
  }
  // The lead byte alone does not rule out E0 80 80 (overlong, value 0) or F4 90 80 80 (0x110000),
  // so the finished value is checked.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {b0, 1, false};
  return {cp, size, true};
}

}  // namespace

std::vector<CodePoint> decode(std::string_view s) {
  std::vector<CodePoint> out;
  for (std::size_t pos = 0; pos < s.size();) {
    const Decoded d = decodeAt(s, pos);
    out.push_back({d.codePoint, pos, d.size, d.valid});
    pos += d.size;
  }
  return out;
}

namespace {

// Byte offset of each code point, plus the end.
std::vector<std::size_t> offsets(std::string_view s) {
  std::vector<std::size_t> result;
  std::size_t pos = 0;
  while (pos < s.size()) {
    result.push_back(pos);
    pos += decodeAt(s, pos).size;
  }
  // The extra end entry lets sub read the end of code point j as at[j], even for the last one.
  result.push_back(s.size());
  return result;
}

template <typename Map>
std::string mapCase(std::string_view s, Map map) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) {
    const Decoded d = decodeAt(s, pos);
    if (d.valid) {
      append(out, static_cast<char32_t>(map(static_cast<UChar32>(d.codePoint))));
    } else {
      // append would write byte 0xFF as the two-byte form of U+00FF, which changes the data.
      out += s[pos];  // keep stray bytes as they are
    }
    pos += d.size;
  }
  return out;
}

}  // namespace

std::size_t length(std::string_view s) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < s.size(); pos += decodeAt(s, pos).size) ++count;
  return count;
}

std::string sub(std::string_view s, long i, long j) {
  const std::vector<std::size_t> at = offsets(s);
  const long n = static_cast<long>(at.size()) - 1;
  // With n = 4, -1 becomes 4 and -2 becomes 3. An end of 0, or one before the start of the text,
  // stays below i after the clamping, so the function returns before indexing.
  if (i < 0) i = n + i + 1;
  if (j < 0) j = n + j + 1;
  if (i < 1) i = 1;
  if (j > n) j = n;
  if (i > j) return {};
  const std::size_t from = at[static_cast<std::size_t>(i - 1)];
  const std::size_t to = at[static_cast<std::size_t>(j)];
  return std::string(s.substr(from, to - from));
}

std::string upper(std::string_view s) {
  return mapCase(s, [](UChar32 c) { return u_toupper(c); });
}

std::string lower(std::string_view s) {
  return mapCase(s, [](UChar32 c) { return u_tolower(c); });
}

std::vector<std::string> chars(std::string_view s) {
  std::vector<std::string> result;
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t size = decodeAt(s, pos).size;
    result.emplace_back(s.substr(pos, size));
    pos += size;
  }
  return result;
}

void append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace pikto::utf8
