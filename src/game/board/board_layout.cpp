/*
 * Turns the view size, device class and game type into places for the board's pieces, with no
 * state kept between calls. The keyboard is settled in two steps: size, rows and gap, then the
 * home places read from that result. The answer field passes one FieldLayout through three stages
 * that must keep their order: find the slot size by breaking the words into lines and shrinking
 * until they fit, place the words, then place slots and punctuation from the words.
 */
#include "game/board/board_layout.h"

#include <algorithm>
#include <cmath>

namespace pikto::board {

namespace {

// Below this slot width the field stops shrinking; no real answer comes near it (two lines of
// 8-point slots hold some sixty letters).
constexpr double kMinSquareWidth = 8;

// Gaps stand only between slots, so the last one is taken off, while a mark brings its own gap.
// Five letters at 30 with a gap of 2 give 5 * 32 - 2 = 158, and one mark makes it 158 + 17 = 175.
double wordWidth(const FieldLayout& f, int letters, size_t marks) {
  return letters * (f.squareWidth + f.gapBetweenSquares) - f.gapBetweenSquares +
         static_cast<double>(marks) * (f.extraSymbolWidth + f.gapBetweenSquares);
}

// The flag lists may be shorter or longer than the word list; a word without an entry counts as
// unflagged.
bool flagAt(const std::vector<bool>& flags, size_t word) {
  return word < flags.size() && flags[word];
}

// One line-breaking attempt over the current widths; `relaxed` lets a line break after an
// apostrophe and take more than two lines.
bool breakLines(const FieldInput& in, FieldLayout& f, bool relaxed) {
  f.lines.clear();
  const size_t words = in.wordsLengths.size();
  if (words == 0) return true;
  f.lines.push_back({0});
  double lineWidth = f.wordsWidths[0];
  for (size_t w = 1; w < words; ++w) {
    const bool joined = flagAt(in.apostrophs, w - 1) || flagAt(in.dashs, w - 1);
    const double cost = joined ? 0 : f.gapBetweenWords;
    if (lineWidth + cost + f.wordsWidths[w] > in.screenWidth) {
      // A break here would part a word from the apostrophe before it, so the strict pass gives up
      // and lets the caller shrink. A dash also joins words without a gap, but a line may end
      // after it.
      if (!relaxed && flagAt(in.apostrophs, w - 1)) return false;
      f.lines.push_back({static_cast<int>(w)});
      lineWidth = f.wordsWidths[w];
    } else {
      f.lines.back().push_back(static_cast<int>(w));
      lineWidth += cost + f.wordsWidths[w];
    }
  }
  return relaxed || f.lines.size() <= 2;
}

// breakLines reads only these stored widths, so they have to be measured again after each change
// of slot size or gap.
void measureWords(const FieldInput& in, FieldLayout& f) {
  f.wordsWidths.clear();
  for (size_t w = 0; w < in.wordsLengths.size(); ++w) {
    const size_t marks =
        w < in.extraSymbolsAtTheWordsEnds.size() ? in.extraSymbolsAtTheWordsEnds[w].size() : 0;
    f.wordsWidths.push_back(wordWidth(f, in.wordsLengths[w], marks));
  }
}

}  // namespace

double levelContentWidth(const BoardSpace& space) {
  return space.viewWidth - (space.device == DeviceClass::Ipad ? 130 : 50);
}

std::vector<int> CalculateNumberOfLettersAtString(int n) {
  int rows = 4;
  if (n < 10) {
    rows = 1;
  } else if (n <= 20) {
    rows = 2;
  } else if (n <= 27) {
    rows = 3;
  }
  std::vector<int> sizes;
  // The remainder goes one by one to the first rows: 23 keys on 3 rows give 23 / 3 = 7 with 2 left
  // over, so 8, 8 and 7.
  for (int i = 0; i < rows; ++i) sizes.push_back(n / rows + (i < n % rows ? 1 : 0));
  return sizes;
}

int letterFontSizeFor(std::string_view language, GameType gameType) {
  if (language == "ko" || language == "vi") return 23;
  if (gameType == GameType::FourPics && language == "th") return 27;
  if (gameType == GameType::FourPics && language == "ja") return 23;
  return 28;
}

KeyboardGeometry keyboardGeometry(const BoardSpace& space, int n, std::string_view language,
                                  std::optional<double> yPosition) {
  KeyboardGeometry g;
  g.lettersNumber = n;
  const double vh = space.viewHeight;
  const bool phone4 = space.device == DeviceClass::Iphone4;
  const bool ipad = space.device == DeviceClass::Ipad;
  if (space.gameType == GameType::Pikto) {
    if (phone4) {
      g.yPosition = 0.735 * vh;
      g.letterHeight = 35;
    } else {
      g.yPosition = (n <= 18 ? 0.68 : 0.65) * vh;
    }
  } else if (space.gameType == GameType::FourPics) {
    if (phone4) {
      g.yPosition = 0.749 * vh;
      g.letterHeight = 35;
    } else {
      g.yPosition = (n <= 20 ? 0.732 : 0.68) * vh;
    }
  } else if (space.gameType == GameType::Scratch) {
    if (phone4) {
      g.yPosition = 0.736 * vh;
      g.letterHeight = 35;
      g.verticalGap = 12;
    } else if (ipad) {
      g.yPosition = 0.75 * vh;
      g.verticalGap = -3;
    } else {
      g.yPosition = 0.765 * vh;
    }
  }
  // An explicit position replaces only yPosition; the key height and row gap picked above still
  // hold.
  if (yPosition) g.yPosition = *yPosition;
  g.screenWidth = space.viewWidth;
  g.contentWidth = space.viewWidth - (phone4 ? 32 : ipad ? 108 : 40);

  // Key size, font and gap, as the keys are made.
  g.letterWidth = n == 18 ? 36 : n == 16 ? 38 : 40;
  if (ipad) g.letterWidth -= 4;
  // On Iphone4 a width of 36 overrides the choice by key count, and the height of 35 set above
  // becomes 40.
  if (phone4) {
    g.letterWidth = 36;
    g.letterHeight += 5;
  }
  g.letterFontSize = letterFontSizeFor(language, space.gameType);
  g.rowSizes = CalculateNumberOfLettersAtString(n);
  // The gap is worked out for the average row, counting 0.8 of each key's width, so that such a
  // row spans contentWidth. With 14 keys of 40 in 280 points, k is 7 and the gap is (280 - 224) /
  // 6 - 8 = 1.33. Twenty keys give -12.4, and the key boxes overlap. With k at 1 or less the
  // division is skipped.
  const double k = static_cast<double>(n) / static_cast<double>(g.rowSizes.size());
  const double w = g.letterWidth;
  g.gapBetweenLetters = k > 1 ? std::min(7.0, (g.contentWidth - 0.8 * w * k) / (k - 1) - w / 5) : 0;
  return g;
}

std::vector<Point> keyHomePlaces(const KeyboardGeometry& g, double viewWidth) {
  std::vector<Point> places;
  const double w = g.letterWidth;
  const double gap = g.gapBetweenLetters;
  for (size_t row = 0; row < g.rowSizes.size(); ++row) {
    const int m = g.rowSizes[row];
    const double y = g.yPosition + static_cast<double>(row) * (g.letterHeight + g.verticalGap);
    // The centre of the row's first key. Seven keys of 40 with a gap of 1.33 on a 320 view start
    // at 160 - 144 + 20 = 36 and end at 284, equally far from both edges.
    const double x0 = viewWidth / 2 - (m * (w + gap) - gap) / 2 + w / 2;
    for (int i = 0; i < m; ++i) places.push_back({x0 + i * (w + gap), y});
  }
  return places;
}

Point keyStartPlace(const BoardSpace& space) {
  return {space.viewWidth / 2, 2 * space.viewHeight};
}

double StartPositionYForGame(const BoardSpace& space, std::string_view screenShots) {
  if (space.gameType == GameType::Pikto)
    return space.viewHeight / 2 - 31 - (screenShots == "facebook" ? 25 : 0);
  const double y = space.device == DeviceClass::Iphone4 ? 270 : space.device == DeviceClass::Ipad ? 274 : 327;
  if (space.gameType == GameType::FourPics) return y - (screenShots == "appstore" ? 13 : 0);
  return y;
}

double fieldScreenWidth(const BoardSpace& space, double contentWidth) {
  return contentWidth + (space.device == DeviceClass::Ipad ? 10 : 0);
}

double letterScaleForSquare(double squareWidth) {
  if (squareWidth < 22) return 0.6;
  if (squareWidth < 26) return 0.7;
  return 0.8;
}

namespace {

// The slots' size and the lines: the widest size that fits the answer on its lines, shrunk by a
// tenth at a time.
void fitSquares(const FieldInput& in, FieldLayout& f) {
  int longest = 1;
  for (int len : in.wordsLengths) longest = std::max(longest, len);
  // The longest word must fit the width by itself, marks not counted: nine letters in 270 give 270
  // / 9 - 2 = 28, and 9 * 30 - 2 = 268 fits.
  f.squareWidth = std::min(30.0, in.screenWidth / longest - f.gapBetweenSquares);

  measureWords(in, f);
  bool fits = breakLines(in, f, false);
  // The limit is tested before the shrink, so the last round may end just below it: from 30,
  // twelve rounds give 8.47 and the thirteenth 7.62. Slot height and mark width stay as they are.
  while (!fits && f.squareWidth >= kMinSquareWidth) {
    f.squareWidth *= 0.9;
    f.gapBetweenSquares *= 0.9;
    f.gapBetweenWords *= 0.9;
    ++f.shrinks;
    measureWords(in, f);
    fits = breakLines(in, f, false);
  }
  if (!fits) {
    // Punctuation keeps its width, so some answers never fit two lines; rather than shrink for
    // ever, lay them out at the smallest slots, breaking wherever the width runs out.
    f.forced = true;
    breakLines(in, f, true);
  }
  f.letterScaleInField = letterScaleForSquare(f.squareWidth);
}

// Each word's first slot: the lines centred on the view, one word's gap between words (none
// after an apostrophe or a dash), a single line lowered by half a slot.
void placeWords(const FieldInput& in, FieldLayout& f) {
  const size_t words = in.wordsLengths.size();
  f.wordsStartPosition.assign(words, {});
  f.slots.assign(words, {});
  for (size_t line = 0; line < f.lines.size(); ++line) {
    const auto& ws = f.lines[line];
    double lineWidth = 0;
    for (size_t i = 0; i < ws.size(); ++i) {
      const auto w = static_cast<size_t>(ws[i]);
      lineWidth += f.wordsWidths[w];
      if (i + 1 < ws.size())
        lineWidth += flagAt(in.apostrophs, w) || flagAt(in.dashs, w) ? 0 : f.gapBetweenWords;
    }
    double y = in.startPositionY + static_cast<double>(line) * (f.squareHeight + f.verticalGap);
    // With a start at 253 a single line stands at 268.5, and two lines at 253 and 253 + 38 = 291.
    if (f.lines.size() == 1) y += f.squareHeight / 2;
    double x = in.viewWidth / 2 - lineWidth / 2 + f.squareWidth / 2;
    for (int wi : ws) {
      const auto w = static_cast<size_t>(wi);
      f.wordsStartPosition[w] = {x, y};
      x += f.wordsWidths[w] + (flagAt(in.apostrophs, w) || flagAt(in.dashs, w) ? 0 : f.gapBetweenWords);
    }
  }
}

// Every slot from its word's start, and the punctuation marks after each word's last slot.
void placeSlots(const FieldInput& in, FieldLayout& f) {
  const double step = f.squareWidth + f.gapBetweenSquares;
  for (size_t w = 0; w < in.wordsLengths.size(); ++w) {
    const Point start = f.wordsStartPosition[w];
    for (int p = 0; p < in.wordsLengths[w]; ++p) f.slots[w].push_back({start.x + p * step, start.y});
    // Marks go on from where the next slot would stand, each pulled left by whole points: at a
    // width of 30 a "-" moves by floor(2.3) = 2 and other marks by floor(3.46) = 3.
    double running = start.x + in.wordsLengths[w] * step;
    if (w >= in.extraSymbolsAtTheWordsEnds.size()) continue;
    for (const auto& mark : in.extraSymbolsAtTheWordsEnds[w]) {
      const double d = std::floor((mark == "-" ? 2 : 3) * f.squareWidth / 26);
      f.marks.push_back({mark, static_cast<int>(w), {running - d, start.y}});
      running += f.extraSymbolWidth + f.gapBetweenSquares;
    }
  }
}

}  // namespace

FieldLayout layoutField(const FieldInput& in) {
  FieldLayout f;
  fitSquares(in, f);
  placeWords(in, f);
  placeSlots(in, f);
  return f;
}

PictureRow pictureRow(const BoardSpace& space, double contentWidth, int pictures,
                      std::optional<double> startPositionY) {
  PictureRow row;
  if (pictures <= 0) return row;
  row.size = std::min(70.0, contentWidth / pictures);
  const double y = startPositionY ? *startPositionY : 0.27 * space.viewHeight;
  const double x0 = space.viewWidth / 2 - row.size * pictures / 2 + row.size / 2;
  for (int k = 0; k < pictures; ++k) row.centres.push_back({x0 + k * row.size, y});
  return row;
}

CoinCounterPlace coinCounterPlace(const BoardSpace& space, long long balance) {
  CoinCounterPlace place;
  const double vw = space.viewWidth;
  // More digits move the left edge further in: on a 320 view it is 227 from 10000 coins, 238 from
  // 1000 and 250 below that.
  if (balance > 9999) {
    place.left = vw - vw * 93 / 320;
    place.textX = 55;
  } else if (balance > 999) {
    place.left = vw - vw * 82 / 320;
    place.textX = 48;
  } else {
    place.left = vw - vw * 70 / 320;
    place.textX = 43;
  }
  place.textY = 8.5 * space.viewHeight / 568;
  return place;
}

}  // namespace pikto::board
