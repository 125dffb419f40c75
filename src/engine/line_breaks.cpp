#include "engine/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace pikto {

namespace {

bool isThai(UChar32 c) {
  return c >= 0x0E00 && c <= 0x0E7F;
}

std::string_view trimmedRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// How full a line must stay when it breaks at a space rather than inside a Thai run.
constexpr double kPhraseFill = 0.6;

// Greedy lines of one paragraph, broken at `cuts` (its line breaks and its end). With `phrases`,
// a line that would end inside a Thai run ends at its last space instead if that keeps it well
// filled: Thai puts spaces between phrases.
std::vector<std::string> paragraphLines(std::string_view paragraph, const std::vector<std::size_t>& cuts,
                                        double width, bool phrases,
                                        const std::function<double(std::string_view)>& measure) {
  const auto line = [&](std::size_t from, std::size_t to) {
    return trimmedRight(paragraph.substr(from, to - from));
  };
  std::vector<std::string> lines;
  std::size_t lineStart = 0, lineEnd = 0;  // the line so far, from a cut to a cut
  for (std::size_t k = 0; k < cuts.size();) {
    if (lineEnd == lineStart || line(lineStart, lineEnd).empty() ||
        measure(line(lineStart, cuts[k])) <= width) {
      lineEnd = cuts[k++];
      continue;
    }
    std::size_t at = lineEnd;
    for (std::size_t j = k; phrases && paragraph[lineEnd - 1] != ' ' && j-- > 0 && cuts[j] > lineStart;) {
      if (paragraph[cuts[j] - 1] != ' ') continue;
      if (measure(line(lineStart, cuts[j])) >= kPhraseFill * width) at = cuts[j];
      break;
    }
    lines.emplace_back(line(lineStart, at));
    lineStart = at;  // what followed the break stays on the new line
  }
  lines.emplace_back(line(lineStart, paragraph.size()));
  return lines;
}

}  // namespace

std::vector<std::size_t> lineBreaks(std::string_view text) {
  std::vector<std::size_t> out;
  const icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> breaks(
      icu::BreakIterator::createLineInstance(icu::Locale("th"), status));
  if (U_FAILURE(status) || !breaks) return out;
  breaks->setText(u);
  // UTF-16 positions of the iterator to byte offsets of the UTF-8 text, walked forward together.
  int32_t unit = 0;
  std::size_t byte = 0;
  for (int32_t at = breaks->next(); at != icu::BreakIterator::DONE && at < u.length(); at = breaks->next()) {
    while (unit < at) {
      const UChar32 c = u.char32At(unit);
      unit += U16_LENGTH(c);
      byte += static_cast<std::size_t>(U8_LENGTH(c));
    }
    const UChar32 before = u.char32At(u.moveIndex32(at, -1));
    const UChar32 after = u.char32At(at);
    if (before == ' ' || (isThai(before) && isThai(after))) out.push_back(byte);
  }
  return out;
}

std::vector<std::string> wrapLines(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& measure) {
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = text.substr(start, end - start);
    std::vector<std::size_t> cuts = lineBreaks(paragraph);
    cuts.push_back(paragraph.size());
    // Breaking at phrases must cost no extra line.
    std::vector<std::string> words = paragraphLines(paragraph, cuts, width, false, measure);
    std::vector<std::string> phrases = paragraphLines(paragraph, cuts, width, true, measure);
    auto& best = phrases.size() <= words.size() ? phrases : words;
    lines.insert(lines.end(), best.begin(), best.end());
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace pikto
