#pragma once
// Where the board's pieces stand: the keyboard's rows, key size and home places, the answer
// field's slots on one or two lines with their punctuation, the picture row and the coin counter.
// Pure geometry in points of the logical view (origin top-left, y down; a position is a centre).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_kinds.h"
#include "base/geometry.h"

namespace pikto::board {

// The logical view and the device class / game type that pick the per-device values.
struct BoardSpace {
  double viewWidth = 320;
  double viewHeight = 568;
  DeviceClass device = DeviceClass::Iphone5;
  GameType gameType = GameType::Pikto;  // "pikto", "4x1" or "scratch"
};

// Width shared by the picture row and the answer field.
double levelContentWidth(const BoardSpace& space);

// ---- Keyboard ----

struct KeyboardGeometry {
  int lettersNumber = 0;
  std::vector<int> rowSizes;
  double letterWidth = 40;
  double letterHeight = 46;
  double gapBetweenLetters = 0;
  double verticalGap = 3;
  double yPosition = 0;  // centre y of the top row
  double screenWidth = 0;
  double contentWidth = 0;
  int letterFontSize = 28;
};

// Row sizes for n keys: 1 row below 10, 2 up to 20, 3 up to 27, else 4; split as evenly as
// possible with the longer rows first.
std::vector<int> CalculateNumberOfLettersAtString(int lettersNumber);

// The letter font size of a language for the board's keys and (minus 4) punctuation.
int letterFontSizeFor(std::string_view language, GameType gameType);

// Everything about the keys' size and rows; `yPosition` (the tutorial's) replaces the table's.
KeyboardGeometry keyboardGeometry(const BoardSpace& space, int lettersNumber, std::string_view language,
                                  std::optional<double> yPosition = std::nullopt);

// Home places in key order: rows from the top, each from the left, centred on the view.
std::vector<Point> keyHomePlaces(const KeyboardGeometry& geometry, double viewWidth);

// Where keys wait before the deal and where they go when they leave the board.
Point keyStartPlace(const BoardSpace& space);

// ---- Answer field ----

struct FieldInput {
  std::vector<int> wordsLengths;
  std::vector<std::vector<std::string>> extraSymbolsAtTheWordsEnds;  // per word
  std::vector<bool> apostrophs;                                      // per word (may be longer)
  std::vector<bool> dashs;
  double screenWidth = 270;  // the width the lines must fit
  double viewWidth = 320;    // lines are centred on the view
  double startPositionY = 253;
};

struct PunctuationMark {
  std::string text;
  int word = 0;
  Point centre;
};

struct FieldLayout {
  double squareWidth = 30;
  double squareHeight = 31;
  double gapBetweenSquares = 2;
  double gapBetweenWords = 20;
  double verticalGap = 7;
  double extraSymbolWidth = 15;
  int shrinks = 0;                      // rounds of the shrink loop
  bool forced = false;                  // no two-line layout existed even at the smallest slots (see .cpp)
  std::vector<std::vector<int>> lines;  // word numbers per line
  std::vector<double> wordsWidths;
  std::vector<Point> wordsStartPosition;  // centre of each word's first slot
  std::vector<std::vector<Point>> slots;  // [word][position] centre
  std::vector<PunctuationMark> marks;     // in creation order
  double letterScaleInField = 0.8;
};

double StartPositionYForGame(const BoardSpace& space, std::string_view screenShots = "");

// Field width for the device: the content width, plus 10 on "ipad".
double fieldScreenWidth(const BoardSpace& space, double contentWidth);

FieldLayout layoutField(const FieldInput& input);

// In-field letter scale for a slot width: 0.8, 0.7 below 26, 0.6 below 22.
double letterScaleForSquare(double squareWidth);

// ---- Picture row ----

struct PictureRow {
  double size = 0;
  std::vector<Point> centres;
};

PictureRow pictureRow(const BoardSpace& space, double contentWidth, int pictures,
                      std::optional<double> startPositionY = std::nullopt);

// ---- Coin counter ----

struct CoinCounterPlace {
  double left = 0;   // the counter's left edge x
  double textX = 0;  // text x inside the counter
  double top = 11.5;
  double textY = 0;
};

CoinCounterPlace coinCounterPlace(const BoardSpace& space, long long balance);

}  // namespace pikto::board
