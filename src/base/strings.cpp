/*
 * Splits text at separator characters and joins pieces into one string.
 */
#include "base/strings.h"

namespace pikto {

std::vector<std::string> mysplit(std::string_view s, std::string_view sep) {
  const std::string_view separators = sep.empty() ? std::string_view(" \t\n\r\v\f") : sep;
  std::vector<std::string> pieces;
  std::size_t pos = 0;
  while (pos < s.size()) {
    // Skipping the whole run of separators drops empty pieces: "a,,b" split at "," gives "a" and
    // "b".
    const std::size_t start = s.find_first_not_of(separators, pos);
    // Only separators are left, so no empty last piece is added.
    if (start == std::string_view::npos) break;
    std::size_t end = s.find_first_of(separators, start);
    if (end == std::string_view::npos) end = s.size();
    pieces.emplace_back(s.substr(start, end - start));
    pos = end;
  }
  return pieces;
}

// Summing the sizes first lets the appends run without reallocating.
std::string joined(std::initializer_list<std::string_view> pieces) {
  std::size_t size = 0;
  for (std::string_view piece : pieces) size += piece.size();
  std::string out;
  out.reserve(size);
  for (std::string_view piece : pieces) out.append(piece);
  return out;
}

}  // namespace pikto
