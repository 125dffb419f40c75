#pragma once
// The puzzle board of a run: the board objects of the current level (`myImages`,
// `myInputField`, `myKeyboard`, `myHints`), the values they share, the level build (`InitLevel`)
// and the hint bar's handlers. One per main scene; it refers to the Game, the Engine and the
// scene (BoardHost), which outlive it.
//
// Level-start schedule of a build with N keys: the keys fly in one every 0.06 s; at 0.1 N s the
// shop is parked and the hint bar returns; at 0.1 N + 0.2 s input opens (the level counts as
// loaded, the next button's guard clears, the promotion, share and idle timers restart); at
// 0.1 N + 0.4 s the add-letter hints bought for the level are replayed. A step that comes due
// after the level was solved does nothing but clear the next button's guard; the steps of a
// build that a newer build replaced do nothing at all.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/owner.h"
#include "game/board/answer_model.h"
#include "game/board/board_host.h"
#include "game/board/board_layout.h"
#include "game/board/hints.h"
#include "game/board/images.h"
#include "game/board/input_field.h"
#include "game/board/keyboard.h"

namespace pikto {
class ClipRect;
class Engine;
class GameCore;
struct Color;
struct InterfaceConstants;
struct Rgba;
}  // namespace pikto

namespace pikto::board {

struct LevelPlan;

class Board {
 public:
  Board(GameCore& game, Engine& engine, BoardHost& host, LevelFlow* levelFlow = nullptr);
  ~Board();
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  // Builds the saved current level (levelNumber does not choose it); numberOfUsedHints counts
  // only in the developer screenshot mode (a negative count: all letters but that many). The
  // caller has removed the previous keys and slots.
  void InitLevel(int levelNumber, int numberOfUsedHints);
  // Replays the add-letter hints of the level (while input is open) and the remove hint.
  void activateHints(int numberOfUsedHints);

  // A help push meant for this level (a friend's answer): "Helped by push", then every answer
  // letter revealed, one each 0.2 s from `firstAt` seconds on, with the key sound, each only
  // while this build's level is still the saved one. Nothing without a keyboard and hints.
  void helpedByPush(double firstAt);

  // The hint bar's click handlers.
  void onInsertBtnClick();
  void onDeleteBtnClick();
  void onNextHintBtnClick();

  void setLevelFlow(LevelFlow* flow) { levelFlow_ = flow; }
  LevelFlow* levelFlow() const { return levelFlow_; }

  std::unique_ptr<Images> myImages;
  std::unique_ptr<InputField> myInputField;
  std::unique_ptr<Keyboard> myKeyboard;
  std::unique_ptr<Hints> myHints;

  // The four-photo grid's clips of its latest build, per cell: the photos' (`scissorRects`) and
  // the zoom copies' (`scissorRectsForClones`). Each build replaces them.
  std::array<std::shared_ptr<ClipRect>, 4> scissorRects;
  std::array<std::shared_ptr<ClipRect>, 4> scissorRectsForClones;

  AnswerPattern pattern;  // apostrophs, dashs and underscoredString of the last split
  double contentWidth = 0;
  bool isLevelLoaded = false;

  GameCore& game;
  Engine& engine;
  BoardHost& host;

  // The view, device class and game type the layout formulas need.
  BoardSpace space() const;
  // The developer screenshot mode (SCREEN_SHOTS present and not "no"), and which one.
  bool screenShotMode() const;
  ScreenShotMode screenShots() const;
  InterfaceConstants& ui() const;
  const std::string& font() const;  // DEFAULT_FONT

 private:
  // The level's slots, keys, coin counter and hints.
  void buildPieces(const LevelPlan& plan);
  // The screenshot mode's start: input open and the hints replayed now.
  void startLevelAtOnce(int numberOfUsedHints);
  // The game's start once the `keys` keys have flown in: the hint bar back, then input open,
  // then the hints replayed, each only while `level` is still the saved one.
  void scheduleLevelStart(int level, int keys);
  // One reveal (key sound, a random unrevealed letter) per answer letter, 0.2 s apart from
  // `firstAt`, bound to this build and to its level.
  void revealOneByOne(double firstAt);
  bool levelStillOn(int level) const;

  LevelFlow* levelFlow_;
  Lifetime buildLifetime_;  // the timed steps of the latest build
};

// The engine colour of a shared interface colour.
Color toColor(const Rgba& c);

}  // namespace pikto::board
