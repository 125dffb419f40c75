#pragma once
// The four-photo grid of the game type "4x1": the level's four photos in two rows of two cells
// (photo k in cell k: 1 top left, 2 top right, 3 bottom left, 4 bottom right), below the game
// background, whose art leaves the cells open. Photo 1 is always open; the others can stand under
// covers that the player opens for coins, strictly one after the other: a price cover with its
// price badge on the next photo for sale, lock covers (the badge still showing) on the ones after
// it. A tap on an open photo zooms its copy over a dark dimmer; any tap zooms it back.
//
// Each photo covers its cell (scaled uniformly, the larger of the two fits) and is clipped to it;
// the copy's clip hangs on a helper group at the cell's centre in the copy's group, whose scale
// the zoom tweens, so that every clip moves with the grid (the tutorial's pages slide it).
//
// Zoom in (0.7 s, busy meanwhile): within 0.2 s the copy's clip and its white frame grow to the
// photo's whole size; the dimmer darkens to 0.8 in 0.7 s; from 0.2 s the copy, unclipped, moves to
// the middle and grows to fit view width - 20 by 0.62 view height in 0.5 s. Zoom out (0.7 s): back
// to the cell in 0.5 s, then clipped again and the clip shrinks to the cell in 0.2 s. The
// promotion and share timers stand still while a photo is zoomed; the idle-hint timer starts
// anew after it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/owner.h"
#include "game/board/board_layout.h"

namespace pikto {
class Button;
class ClipRect;
class Group;
class Image;
}  // namespace pikto

namespace pikto::board {

class Board;

// The cells for a device class and view width: the design table scaled by view width over the
// design width, 1 point added to the cell's width and height (and, in the editions "4x1reel"
// and "4x1toon", 18 points lower on "iphone5").
struct FourPhotoLayout {
  Size cell;
  std::array<Point, 4> centres;
};
FourPhotoLayout fourPhotoLayout(const BoardSpace& space, std::string_view twApp);

// Where a zoomed photo of `shown` points (its size in its cell) goes: to the middle of the view
// width, 20 below the mean of the two rows, scaled to fit view width - 20 by 0.62 view height.
struct ZoomPlace {
  Point centre;
  double scale = 1;
};
ZoomPlace zoomPlace(const FourPhotoLayout& layout, double viewWidth, double viewHeight, Size shown);

class FourPhotoGrid {
 public:
  // Builds the grid into `group` (on the main layer) for the photos of the tutorial level, or
  // of the current level; opens photo 1 and the photos the saved count says are open.
  FourPhotoGrid(Board& board, const std::shared_ptr<Group>& group, std::optional<int> tutorial_number);
  ~FourPhotoGrid();
  FourPhotoGrid(const FourPhotoGrid&) = delete;
  FourPhotoGrid& operator=(const FourPhotoGrid&) = delete;

  // Photo k from 1 to 4.
  void MaximizeImage(int k);
  void MinimizeImage(int k);
  // Zooms out every zoomed photo.
  void MinimizeAll();
  // Opens photo k, paying its price unless it is photo 1.
  void DestroyOverPic(int k);
  // Takes the zoom dimmer and every object of every photo off the display.
  void destroy();

  // Lists by photo (index k - 1).
  std::shared_ptr<Group> group;
  std::array<std::shared_ptr<Image>, 4> images;
  std::array<double, 4> imageScales{};
  std::array<std::shared_ptr<Button>, 4> buttons;  // the tap areas
  std::array<std::shared_ptr<Button>, 4> imagesClones;
  std::array<std::shared_ptr<Image>, 4> whiteBgs;
  std::array<std::shared_ptr<Group>, 4> imagesClonesGroups;
  std::array<std::shared_ptr<Button>, 4> overPics;      // price covers
  std::array<std::shared_ptr<Button>, 4> greyOverPics;  // lock covers
  std::array<std::shared_ptr<Group>, 4> moneyImages;    // price badges
  std::array<bool, 4> isOpened{}, isMaximized{}, isBusy{};
  std::shared_ptr<Image> emptyBg;  // the zoom dimmer
  FourPhotoLayout layout;

  // The size photo k is shown at in its cell (before any zoom).
  Size shownSize(int k) const;
  // The helper group whose scale the copy's clip follows.
  const std::shared_ptr<Group>& cloneClipHolder(int k) const { return clipHolders_[index(k)]; }
  int price(int k) const;

 private:
  static std::size_t index(int k) { return static_cast<std::size_t>(k - 1); }
  void buildPhoto(int k, const std::string& path);
  // The photo's zoom copy on its white card, hidden until the photo is tapped.
  void buildZoomCopy(int k, const std::string& file);
  void onPriceCoverTap(int k);
  void onLockCoverTap();
  bool anyZoomed() const;
  // Marks photo k's zoom busy and zoomed in or out; false when it is busy already.
  bool startZoom(int k, bool in);
  void hidePriceCover(int k);

  Board& board_;
  std::array<std::shared_ptr<Group>, 4> clipHolders_;
  Lifetime lifetime_;
};

}  // namespace pikto::board
