/*
 * Checks the board's layout arithmetic by passing in screen spaces and word lengths and comparing
 * the sizes and positions that come back with expected numbers. Two parameterised suites run one
 * test body over a table of cases, one for the keys and one for the answer field; plain tests
 * cover row splits, font sizes, start heights, pictures and the coin counter. The tests share
 * three constant spaces and change no common state, so they can run in any order. Where a formula
 * matters, the expected value is left as an expression, such as 270 / 11 - 2.
 */
#include "game/board/board_layout.h"

#include <gtest/gtest.h>

namespace pikto::board {
namespace {

const BoardSpace kPhone5{320, 568, DeviceClass::Iphone5, GameType::Pikto};
const BoardSpace kPhone4{320, 480, DeviceClass::Iphone4, GameType::Pikto};
const BoardSpace kPad{360, 480, DeviceClass::Ipad, GameType::Pikto};

// The entries of rows must add up to keys, because the test walks the flat list of key places by
// these counts. topY is the y of the first row and rowStep the distance from one row to the next.
struct KeyboardCase {
  const char* name;
  BoardSpace space;
  int keys;
  std::vector<int> rows;
  double width, height, gap, topY, rowStep;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KeyboardCase. A failure then shows the case name instead of the struct's raw bytes.
void PrintTo(const KeyboardCase& c, std::ostream* os) {
  *os << c.name;
}

class KeyboardTable : public testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardTable, RowsSizesAndHomePlaces) {
  const auto& c = GetParam();
  const auto g = keyboardGeometry(c.space, c.keys, "en");
  EXPECT_EQ(g.rowSizes, c.rows);
  EXPECT_DOUBLE_EQ(g.letterWidth, c.width);
  EXPECT_DOUBLE_EQ(g.letterHeight, c.height);
  // The table holds rounded gaps such as -2.343, hence a tolerance here while width and height
  // must match to double precision.
  EXPECT_NEAR(g.gapBetweenLetters, c.gap, 0.01);
  const auto homes = keyHomePlaces(g, c.space.viewWidth);
  // A wrong count has to end the test here, since the code below indexes homes without a bounds
  // check.
  ASSERT_EQ(homes.size(), static_cast<size_t>(c.keys));
  EXPECT_NEAR(homes.front().y, c.topY, 1e-9);
  EXPECT_NEAR(homes.back().y, c.topY + c.rowStep * static_cast<double>(c.rows.size() - 1), 1e-9);
  // Every row is centred on the view.
  size_t first = 0;
  for (int m : c.rows) {
    // The mean of the first and last key centres is the middle of the row. Rows {10, 9} pair keys
    // 0 and 9, then 10 and 18, and both means must be 160 on a view 320 wide.
    const double mid = (homes[first].x + homes[first + static_cast<size_t>(m) - 1].x) / 2;
    EXPECT_NEAR(mid, c.space.viewWidth / 2, 1e-9);
    first += static_cast<size_t>(m);
  }
}

// On kPhone5 the cases up to 18 keys start at 0.68 * 568 = 386.24 and those from 19 keys at 0.65 *
// 568 = 369.2. The lambda makes the names part of the test names, so they must be unique and hold
// no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Formulas, KeyboardTable,
    testing::Values(KeyboardCase{"Fourteen", kPhone5, 14, {7, 7}, 40, 46, 4.0 / 3.0, 386.24, 49},
                    KeyboardCase{"TenGapCapped", kPhone5, 10, {5, 5}, 40, 46, 7, 386.24, 49},
                    KeyboardCase{"Sixteen", kPhone5, 16, {8, 8}, 38, 46, -2.343, 386.24, 49},
                    KeyboardCase{"Eighteen", kPhone5, 18, {9, 9}, 36, 46, -4.6, 386.24, 49},
                    KeyboardCase{
                        "NineteenSitsHigher", kPhone5, 19, {10, 9}, 40, 46, -10.8235, 0.65 * 568, 49},
                    KeyboardCase{"Phone4", kPhone4, 16, {8, 8}, 36, 40, 1.02857, 352.8, 43},
                    KeyboardCase{"PadNarrowerKeys", kPad, 14, {7, 7}, 36, 46, 1.2, 0.68 * 480, 49},
                    KeyboardCase{"ThreeRows", kPhone5, 22, {8, 7, 7}, 40, 46, -0.8421, 0.65 * 568, 49},
                    KeyboardCase{"FourRows", kPhone5, 31, {8, 8, 8, 7}, 40, 46, -3.2593, 0.65 * 568, 49}),
    [](const auto& param) { return std::string(param.param.name); });

// Earlier rows take the remainder, so 23 gives 8 + 8 + 7. Twenty keys still fit two rows and 28
// already need four.
TEST(KeyboardLayout, RowSplits) {
  EXPECT_EQ(CalculateNumberOfLettersAtString(9), (std::vector<int>{9}));
  EXPECT_EQ(CalculateNumberOfLettersAtString(15), (std::vector<int>{8, 7}));
  EXPECT_EQ(CalculateNumberOfLettersAtString(20), (std::vector<int>{10, 10}));
  EXPECT_EQ(CalculateNumberOfLettersAtString(23), (std::vector<int>{8, 8, 7}));
  EXPECT_EQ(CalculateNumberOfLettersAtString(27), (std::vector<int>{9, 9, 9}));
  EXPECT_EQ(CalculateNumberOfLettersAtString(28), (std::vector<int>{7, 7, 7, 7}));
}

TEST(KeyboardLayout, FontSizeFollowsLanguageAndGivenYWins) {
  EXPECT_EQ(keyboardGeometry(kPhone5, 10, "ko").letterFontSize, 23);
  EXPECT_EQ(keyboardGeometry(kPhone5, 10, "vi").letterFontSize, 23);
  EXPECT_EQ(keyboardGeometry(kPhone5, 10, "th").letterFontSize, 28);
  // The size depends on the game type as well as the language: Thai gets 28 in the other game and
  // 27 here.
  EXPECT_EQ(keyboardGeometry({320, 568, DeviceClass::Iphone5, GameType::FourPics}, 10, "th").letterFontSize,
            27);
  EXPECT_EQ(keyboardGeometry({320, 568, DeviceClass::Iphone5, GameType::FourPics}, 10, "ja").letterFontSize,
            23);
  EXPECT_EQ(keyboardGeometry(kPhone5, 10, "en").letterFontSize, 28);
  // A y passed by the caller replaces the 386.24 this space would give.
  EXPECT_DOUBLE_EQ(keyboardGeometry(kPhone5, 10, "en", 420.0).yPosition, 420);
  EXPECT_DOUBLE_EQ(keyStartPlace(kPhone5).y, 1136);
}

// Builds the input for a 320-point view with 270 points for the words. The lists for marks and
// flags must run parallel to lengths, so marks is padded with empty lists: {3, 3} with a dash
// after the first word gives dashs {true, false}.
FieldInput fieldOf(std::vector<int> lengths, std::vector<std::vector<std::string>> marks = {}) {
  FieldInput in;
  in.wordsLengths = lengths;
  marks.resize(lengths.size());
  in.extraSymbolsAtTheWordsEnds = marks;
  for (const auto& m : marks) {
    in.apostrophs.push_back(std::find(m.begin(), m.end(), "'") != m.end());
    in.dashs.push_back(std::find(m.begin(), m.end(), "-") != m.end());
  }
  in.screenWidth = 270;
  in.viewWidth = 320;
  in.startPositionY = 253;
  return in;
}

// The inner lists of lines hold word indices, not letter counts: {{0, 1}, {2}} puts the first two
// words on line one and the third on line two.
struct FieldCase {
  const char* name;
  FieldInput input;
  double squareWidth;
  int shrinks;
  std::vector<std::vector<int>> lines;
  double scale;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << c.name;
}

class FieldTable : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldTable, SlotsLinesAndScale) {
  const auto& c = GetParam();
  const auto f = layoutField(c.input);
  EXPECT_NEAR(f.squareWidth, c.squareWidth, 0.01);
  EXPECT_EQ(f.shrinks, c.shrinks);
  EXPECT_EQ(f.lines, c.lines);
  EXPECT_DOUBLE_EQ(f.letterScaleInField, c.scale);
  EXPECT_FALSE(f.forced);
  // Each line is centred on the view by the width of its words and the gaps between them.
  for (const auto& line : f.lines) {
    const auto first = static_cast<size_t>(line.front());
    const auto last = static_cast<size_t>(line.back());
    // A word's start position is the centre of its first slot, so half a slot is taken off to
    // reach the left edge.
    const double left = f.wordsStartPosition[first].x - f.squareWidth / 2;
    const double right = f.wordsStartPosition[last].x - f.squareWidth / 2 + f.wordsWidths[last];
    EXPECT_NEAR((left + right) / 2, 160, 1e-9);
    EXPECT_LE(right - left, 270 + 1e-9);
  }
  // A single line sits 15.5 lower than the first of two lines. The offset stays the same for
  // narrower slots, as in the eleven-letter case.
  const double y1 = f.slots.front().front().y;
  if (f.lines.size() == 1) {
    EXPECT_DOUBLE_EQ(y1, 253 + 15.5);
  } else {
    EXPECT_DOUBLE_EQ(y1, 253);
    EXPECT_DOUBLE_EQ(f.slots.back().front().y, 253 + 38);
  }
}

// The slot starts at 270 / longest word - 2, capped at 30, and each shrink multiplies it by 0.9.
// For {3, 6, 4} that is 30, 27, 24.3; for {1, 9} it is 28, 25.2, 22.68. At 30 points the nine
// letters of the first two words would already need 9 * 32 = 288, more than the 270 available.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FieldTable,
    testing::Values(
        FieldCase{"FiveLettersCapped", fieldOf({5}), 30, 0, {{0}}, 0.8},
        FieldCase{"ElevenLetters", fieldOf({11}), 270.0 / 11 - 2, 0, {{0}}, 0.7},
        FieldCase{"ThirteenLetters", fieldOf({13}), 270.0 / 13 - 2, 0, {{0}}, 0.6},
        FieldCase{"TwoLinesNoShrink", fieldOf({7, 7}), 30, 0, {{0}, {1}}, 0.8},
        FieldCase{"ThreeWordsShrinkTwice", fieldOf({3, 6, 4}), 24.3, 2, {{0, 1}, {2}}, 0.7},
        FieldCase{"ApostropheShrinksRatherThanBreaks", fieldOf({1, 9}, {{"'"}, {}}), 22.68, 2, {{0, 1}}, 0.7},
        FieldCase{"BreakAfterDashIsAllowed", fieldOf({7, 7}, {{"-"}, {}}), 30, 0, {{0}, {1}}, 0.8},
        FieldCase{"LastWordApostrophe", fieldOf({4}, {{"'"}}), 30, 0, {{0}}, 0.8}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FieldLayout, SlotsAndPunctuationPositions) {
  // L'AVANA on a wide line: no word gap after L, the apostrophe label right after it.
  const auto f = layoutField(fieldOf({1, 5}, {{"'"}, {}}));
  ASSERT_EQ(f.marks.size(), 1u);
  // One slot of 30, a gap of 2 and 15 for the apostrophe. With no word gap, the next word starts
  // exactly this far on.
  const double lWidth = 30 + 15 + 2;
  EXPECT_DOUBLE_EQ(f.wordsWidths[0], lWidth);
  EXPECT_DOUBLE_EQ(f.wordsStartPosition[1].x, f.wordsStartPosition[0].x + lWidth);
  EXPECT_DOUBLE_EQ(f.marks[0].centre.x, f.wordsStartPosition[0].x + 32 - 3);
  EXPECT_DOUBLE_EQ(f.marks[0].centre.y, f.slots[0][0].y);
  EXPECT_DOUBLE_EQ(f.slots[1][4].x - f.slots[1][0].x, 4 * 32);
  // A dash sits one point closer: floor(2 * 30 / 26) = 2.
  const auto d = layoutField(fieldOf({3, 3}, {{"-"}, {}}));
  EXPECT_DOUBLE_EQ(d.marks[0].centre.x, d.wordsStartPosition[0].x + 3 * 32 - 2);
}

TEST(FieldLayout, ShrinkLoopEndsWhenPunctuationCannotShrink) {
  // Twenty one-letter words joined by apostrophes: their marks alone are wider than the field.
  std::vector<int> lengths(20, 1);
  std::vector<std::vector<std::string>> marks(20, {"'"});
  const auto f = layoutField(fieldOf(lengths, marks));
  // forced reports that the loop gave up on a regular fit. The slot must still be at least 7 wide,
  // and the count below shows that no word was dropped.
  EXPECT_TRUE(f.forced);
  EXPECT_GE(f.squareWidth, 7);
  EXPECT_GE(f.lines.size(), 2u);
  size_t words = 0;
  for (const auto& line : f.lines) words += line.size();
  EXPECT_EQ(words, 20u);
}

TEST(FieldLayout, StartHeightByGameAndMode) {
  // This is 568 / 2 - 31; the "facebook" mode moves it up by 25.
  EXPECT_DOUBLE_EQ(StartPositionYForGame(kPhone5), 253);
  EXPECT_DOUBLE_EQ(StartPositionYForGame(kPhone5, "facebook"), 228);
  EXPECT_DOUBLE_EQ(StartPositionYForGame({320, 480, DeviceClass::Iphone4, GameType::FourPics}, "appstore"),
                   257);
  EXPECT_DOUBLE_EQ(StartPositionYForGame({320, 568, DeviceClass::Iphone5, GameType::Scratch}), 327);
  EXPECT_DOUBLE_EQ(levelContentWidth(kPhone5), 270);
  EXPECT_DOUBLE_EQ(levelContentWidth(kPad), 230);
  EXPECT_DOUBLE_EQ(fieldScreenWidth(kPad, 230), 240);
}

// Pictures touch, so the pitch equals the size, which is the content width divided by their number
// but at most 70. Four on the phone give 270 / 4 = 67.5, and the first centre is 25 + 33.75 =
// 58.75.
TEST(PictureRowLayout, Table) {
  struct Row {
    BoardSpace space;
    int pictures;
    double size;
    std::vector<double> xs;
  };
  const std::vector<Row> rows = {{kPhone5, 2, 70, {125, 195}},
                                 {kPhone5, 3, 70, {90, 160, 230}},
                                 {kPhone5, 4, 67.5, {58.75, 126.25, 193.75, 261.25}},
                                 {kPad, 2, 70, {145, 215}},
                                 {kPad, 3, 70, {110, 180, 250}},
                                 {kPad, 4, 57.5, {93.75, 151.25, 208.75, 266.25}}};
  for (const auto& r : rows) {
    const auto row = pictureRow(r.space, levelContentWidth(r.space), r.pictures);
    EXPECT_DOUBLE_EQ(row.size, r.size);
    ASSERT_EQ(row.centres.size(), r.xs.size());
    for (size_t i = 0; i < r.xs.size(); ++i) {
      EXPECT_DOUBLE_EQ(row.centres[i].x, r.xs[i]);
      EXPECT_DOUBLE_EQ(row.centres[i].y, 0.27 * r.space.viewHeight);
    }
  }
  // No pictures must give an empty row.
  EXPECT_TRUE(pictureRow(kPhone5, 270, 0).centres.empty());
  EXPECT_DOUBLE_EQ(pictureRow(kPhone5, 270, 2, 99.0).centres[0].y, 99);
}

// The place changes when the balance gains a digit, so both sides of 999/1000 and 9999/10000 are
// covered.
TEST(CoinCounterLayout, PlacedByDigits) {
  EXPECT_DOUBLE_EQ(coinCounterPlace(kPhone5, 999).left, 250);
  EXPECT_DOUBLE_EQ(coinCounterPlace(kPhone5, 999).textX, 43);
  EXPECT_DOUBLE_EQ(coinCounterPlace(kPhone5, 1000).left, 238);
  EXPECT_DOUBLE_EQ(coinCounterPlace(kPhone5, 9999).textX, 48);
  EXPECT_DOUBLE_EQ(coinCounterPlace(kPhone5, 10000).left, 227);
  EXPECT_DOUBLE_EQ(coinCounterPlace(kPhone5, 10000).textX, 55);
  // Vertical offsets are given for a height of 568 and scaled to the view.
  EXPECT_DOUBLE_EQ(coinCounterPlace(kPhone4, 5).textY, 8.5 * 480 / 568);
}

}  // namespace
}  // namespace pikto::board
