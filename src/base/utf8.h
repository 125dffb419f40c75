#pragma once
// UTF-8 text helpers. Positions and lengths count code points; a byte that does not start a
// well-formed sequence counts as one code point of its own, so no input is ever rejected.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pikto::utf8 {

// Number of code points.
std::size_t length(std::string_view s);

// Code points i to j, 1-based and inclusive; a negative position counts from the end (-1 is
// the last code point). Positions are clamped to the text, an empty range gives "".
std::string sub(std::string_view s, long i, long j = -1);

// Upper case by the Unicode simple case mapping, one code point at a time ("ß" stays "ß").
std::string upper(std::string_view s);

// Lower case by the Unicode simple case mapping, one code point at a time.
std::string lower(std::string_view s);

// One element per code point, in order.
std::vector<std::string> chars(std::string_view s);

// A code point of a text and the bytes it takes from `at`. An ill-formed sequence (a stray or
// truncated byte, an overlong form, a surrogate, past U+10FFFF) takes its first byte alone, as the
// byte's value, with `valid` false.
struct CodePoint {
  char32_t cp;
  std::size_t at, size;
  bool valid;
};

// The code points of a text, in order; their bytes cover the text exactly.
std::vector<CodePoint> decode(std::string_view s);

// Appends the UTF-8 encoding of a code point (U+FFFD for an invalid one).
void append(std::string& out, char32_t codePoint);

}  // namespace pikto::utf8
