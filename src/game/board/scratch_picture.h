#pragma once
// The scratch picture of the game type "scratch": the level's picture under a grey cover that
// the player rubs away with a finger, below the game background, whose art leaves the picture's
// area open (the cover shares the background's draw order and lies over it). Below it an eraser
// bar of three segments shows how much more may be uncovered: the first eraser (the right,
// yellow segment) is free, the second (middle, red) costs 10 coins and the third (left, blue) 5;
// each raises the share the strokes may reach to the next of PERCENTS.
//
// The strokes go into a mask kept on the CPU (scratch_mask.h) at the screen's density; the cover
// is a streaming texture of the grey picture made again where stamps changed the mask. Ten
// brushes follow the finger: a touch-down shows the first at the touch; each move shows all ten
// and, on the next frame, places them evenly from the last point to the new one, the tenth on the
// new point; every frame each shown brush is stamped in; a touch-up hides them (they wait where
// they are). Touch-down and touch-move also start a measurement of the uncovered share, read a
// frame later; the bar and the limit in a handler use the last one that has completed.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/owner.h"
#include "engine/scheduler.h"
#include "engine/touch.h"
#include "game/board/board_layout.h"
#include "game/board/scratch_mask.h"

namespace pikto {
class Button;
class Group;
class Image;
class Layer;
class Texture;
}  // namespace pikto

namespace pikto::board {

class Board;

// The picture and the eraser bar for a device class and view width: centres and sizes in points
// (the design table scaled by view width over the design width).
struct ScratchLayout {
  Point pictureCentre;
  Size picture;
  Point barCentre;
  Size bar;
};
ScratchLayout scratchLayout(const BoardSpace& space);

// The limits of the first, second and third eraser, percent of the sample points. With the third
// above 97 it is the 97 % rule that takes the cover away once the third eraser is bought.
inline constexpr std::array<double, 3> PERCENTS = {30, 60, 98};

// The eraser bar's state: the widths of the left, middle and right segment and whether the cover
// and the left segment show.
struct EraserBar {
  std::array<double, 3> widths{};
  bool coverShown = true;
  bool leftShown = true;
};
// `UpdateStatusBar` on a bar of width w for the share p and `availablePercent`: the right segment
// first, then the middle, then the left, each only once the one before it is used up and its
// eraser bought; a segment its step does not reach keeps its width.
EraserBar updatedEraserBar(EraserBar bar, double p, double availablePercent, double w);

class ScratchPicture {
 public:
  // Builds it (initForScratch) into `group`, on the main layer.
  ScratchPicture(Board& board, const std::shared_ptr<Group>& group);
  ~ScratchPicture();
  ScratchPicture(const ScratchPicture&) = delete;
  ScratchPicture& operator=(const ScratchPicture&) = delete;

  // The eraser bar with its tap areas and badges, the limit at the first eraser.
  void CreateStatusBarForScratch();
  // Redraws the bar from the uncovered share.
  void UpdateStatusBar();
  // Takes everything off the display, detaches the touch handlers, stops the frame task and
  // drops the mask and the cover's texture.
  void destroy();

  double currentPercentOfRevelation = 0;
  double availablePercent = PERCENTS[0];
  std::shared_ptr<Image> picture;
  std::shared_ptr<Image> cover;
  std::array<std::shared_ptr<Image>, 3> statusBars;         // left, middle, right
  std::array<std::shared_ptr<Button>, 2> statusBarButtons;  // over the left and the middle third
  std::array<std::shared_ptr<Group>, 2> moneyImages;        // on the left and the middle segment
  ScratchLayout layout;
  double pixelsPerPoint = 1;

  // The brushes: shown or not, and where they stand (mask pixels).
  struct BrushState {
    bool shown = false;
    Point at;
  };
  const std::array<BrushState, 10>& brushes() const { return brushes_; }
  ScratchMask& mask() { return mask_; }
  const Texture* coverTexture() const { return coverTexture_.get(); }

 private:
  bool onTouchDown(const TouchEvent& e);
  bool onTouchMove(const TouchEvent& e);
  bool onTouchUp(const TouchEvent& e);
  // Steps (1) to (3) of a down or a move: a new measurement, the bar, and whether strokes may go
  // on.
  bool measureAndMayStroke();
  Point toMask(const TouchEvent& e) const;
  void onFrame();
  void stampShown(PixelRect& changed);
  // A tap on an eraser's area: at the limit `from`, its price (entry `badge` of PRICES) is paid,
  // its badge fades and the limit becomes `to`; short of coins the shop comes in instead.
  void buyEraser(std::size_t badge, double from, double to);

  Board& board_;
  std::shared_ptr<Group> group_;
  Layer* layer_ = nullptr;
  std::array<int, 3> listeners_{};
  ScratchMask mask_;
  Brush brush_;
  Pixels grey_;
  std::shared_ptr<Texture> coverTexture_;
  std::array<BrushState, 10> brushes_{};
  Point lastPoint_;
  std::vector<std::array<Point, 10>> placements_;  // moves waiting for the next frame
  bool measuring_ = false;
  EraserBar bar_;
  std::vector<std::uint32_t> scratchPixels_;
  CallHandle frameTask_;
  Lifetime lifetime_;
};

}  // namespace pikto::board
