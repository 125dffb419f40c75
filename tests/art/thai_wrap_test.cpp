// Every Thai interface text, wrapped in the boxes the game puts texts in, with the game's Thai
// font on the real text path: lines end between words and stay inside the box.
#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/line_breaks.h"
#include "engine/sdl/sdl_backend.h"

namespace pikto::test {
namespace {

// Collects the Thai entries of texts.json and runs each through every box size listed in the test.
// wrapLines gets a measuring function that draws with the real back end, so the widths it decides
// by are the widths checked afterwards. ICU's Thai word iterator then judges each line end apart
// from wrapLines, and a last wrapped draw must agree with the line count.
constexpr const char* kThaiFont = "assets/Thonburi.ttf";

// An entry's "th" value is either one string or an array of lines, and each array line counts as a
// text of its own. Entries without "th" are skipped; a file that can't be read makes the parse
// throw.
std::vector<std::string> thaiTexts() {
  std::ifstream in(PIKTO_CONTENT_DIR "/texts.json");
  const nlohmann::json table = nlohmann::json::parse(in);
  std::vector<std::string> texts;
  for (const auto& [key, entry] : table.items()) {
    if (!entry.contains("th")) continue;
    const auto& th = entry.at("th");
    if (th.is_string()) texts.push_back(th.get<std::string>());
    // A plain string was taken above; the empty array makes this loop run zero times for it.
    for (const auto& line : th.is_array() ? th : nlohmann::json::array())
      texts.push_back(line.get<std::string>());
  }
  return texts;
}

// ICU counts in UTF-16 units, so the byte offset is converted by decoding the text before it:
// three Thai letters take 9 bytes and 3 units, so byte 9 becomes index 3. The offset must not fall
// inside a character.
bool isWordBoundary(const std::string& text, std::size_t byte) {
  const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text.substr(0, byte));
  const icu::UnicodeString all = icu::UnicodeString::fromUTF8(text);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> words(
      icu::BreakIterator::createWordInstance(icu::Locale("th"), status));
  words->setText(all);
  return U_SUCCESS(status) && words->isBoundary(u.length());
}

TEST(ThaiText, WrapsBetweenWordsInsideEveryBox) {
  struct Box {
    const char* what;
    int width, size;
  };
  const Box boxes[] = {{"dialog message", 248, 15}, {"dialog title", 248, 19},    {"tutorial text", 300, 16},
                       {"options button", 150, 21}, {"options preview", 200, 21}, {"share cloud", 200, 22},
                       {"win message", 280, 21},    {"shop caption", 240, 27},    {"shop invite", 120, 12}};
  SdlBackend backend({.size = {64, 64}, .window = false, .software = true});
  ASSERT_TRUE(backend.ok());
  const std::vector<std::string> texts = thaiTexts();
  ASSERT_FALSE(texts.empty());
  for (const Box& box : boxes) {
    const auto measure = [&](std::string_view piece) {
      return static_cast<double>(
          backend.renderText({.text = std::string(piece), .font = kThaiFont, .pixelSize = box.size}).width);
    };
    // Height of a single line at this size, the unit for the exact height check below.
    const int lineHeight = backend.renderText({.text = "ก", .font = kThaiFont, .pixelSize = box.size}).height;
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::string(box.what) + ": " + text);
      const std::vector<std::string> lines = wrapLines(text, box.width, measure);
      std::size_t at = 0;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(measure(lines[i]), box.width) << lines[i];
        // The search starts where the previous line ended, so a repeated line finds its own place
        // and whatever was dropped at the break is stepped over: for "AB AB" cut into two lines,
        // the offset goes to 2, then to 5.
        at = text.find(lines[i], at) + lines[i].size();
        // The last line ends with the text, so there is no break to judge.
        if (i + 1 < lines.size()) {
          EXPECT_TRUE(isWordBoundary(text, at)) << "broken inside a word: " << lines[i];
        }
      }
      // The back end draws exactly these lines.
      const RenderedText drawn = backend.renderText(
          {.text = text, .font = kThaiFont, .pixelSize = box.size, .wrapWidth = box.width});
      EXPECT_LE(drawn.width, box.width);
      EXPECT_EQ(drawn.height, lineHeight * static_cast<int>(lines.size()));
    }
  }
}

}  // namespace
}  // namespace pikto::test
