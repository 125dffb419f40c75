/*
 * Builds the four-photo grid of a level and runs its two interactions, paying to open photos and
 * zooming them. Each photo is a stack of clipped picture, clear tap area, price cover, lock cover
 * and badge, plus a hidden copy that does the zooming. Paying for a photo lifts its price cover
 * and fades the lock of the next. A zoom is a chain of tweens and timers guarded per photo by
 * isBusy, while one dimmer serves all four. The timed steps belong to lifetime_, which destroy()
 * resets before it removes the objects.
 */
#include "game/board/four_photo_grid.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/clip_rect.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/text.h"
#include "game/board/board.h"
#include "game/board/images.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/priorities.h"

namespace pikto::board {

namespace {

// Draw order: photos below the game background, the zoom above every panel and the spinner.
constexpr int kPhotos = shell::PRIORITIES.fourXOnePics - 1;
constexpr int kTapAreas = shell::PRIORITIES.fourXOnePics;
constexpr int kPriceCovers = shell::PRIORITIES.fourXOnePics + 1;
constexpr int kLockCovers = shell::PRIORITIES.fourXOnePics + 2;
constexpr int kBadges = shell::PRIORITIES.fourXOnePics + 3;
constexpr int kBadgeText = 1;
constexpr int kZoom = 10000;
constexpr int kZoomedCopy = 15000;
constexpr int kFrames = 10001;

// Seconds of the zoom and of the lock's fade.
constexpr double kClipGrowth = 0.2;
constexpr double kZoomMove = 0.5;
// The sum of kClipGrowth and kZoomMove, since clip and move run one after the other in both
// directions; the three have to change together.
constexpr double kZoomTime = 0.7;
constexpr double kDimmerIn = 0.7;
constexpr double kDimmerOut = 0.5;
constexpr double kDimmerAlpha = 0.8;
constexpr double kLockFade = 0.6;

TweenTo scaleTo(double sx, double sy, double time, Ease ease = Ease::Default) {
  return TweenTo{.xScale = sx, .yScale = sy, .time = time, .ease = ease};
}

}  // namespace

FourPhotoLayout fourPhotoLayout(const BoardSpace& space, std::string_view twApp) {
  struct Table {
    double design, width, height, x1, x2, y1, y2;
  };
  const Table t = space.device == DeviceClass::Ipad      ? Table{1536, 511, 441, 512.5, 1029.5, 407.5, 854.5}
                  : space.device == DeviceClass::Iphone4 ? Table{640, 284, 192, 176, 464, 190, 386}
                                                         : Table{640, 284, 245, 176, 464, 216, 465};
  // The tables are in design units scaled to the view. On a 320 view with the 640 design s is 0.5,
  // so a cell is 284 * 0.5 + 1 = 143 wide and the centres, 88 and 232, leave 1 point between
  // cells.
  const double s = space.viewWidth / t.design;
  const double lower =
      space.device == DeviceClass::Iphone5 && (twApp == "4x1reel" || twApp == "4x1toon") ? 18 : 0;
  FourPhotoLayout out;
  out.cell = {t.width * s + 1, t.height * s + 1};
  out.centres = {Point{t.x1 * s, t.y1 * s + lower}, Point{t.x2 * s, t.y1 * s + lower},
                 Point{t.x1 * s, t.y2 * s + lower}, Point{t.x2 * s, t.y2 * s + lower}};
  return out;
}

ZoomPlace zoomPlace(const FourPhotoLayout& layout, double viewWidth, double viewHeight, Size shown) {
  ZoomPlace z;
  z.centre = {viewWidth / 2, (layout.centres[0].y + layout.centres[2].y) / 2 + 20};
  // The smaller ratio keeps the whole photo in view. A photo shown at 143 by 143 on a 320 by 568
  // view gets min(300 / 143, 352.16 / 143) = 2.1 and becomes 300 wide. The factor goes on the
  // copy's group, on top of the photo's own scale.
  z.scale = std::min((viewWidth - 20) / shown.width, viewHeight * 0.62 / shown.height);
  return z;
}

FourPhotoGrid::FourPhotoGrid(Board& board, const std::shared_ptr<Group>& into,
                             std::optional<int> tutorial_number)
    : group(into), board_(board) {
  Engine& engine = board_.engine;
  layout = fourPhotoLayout(board_.space(), board_.game.config.TW_APP);

  // 1. The zoom dimmer: a touch-down on it is stopped there and zooms out.
  emptyBg = std::make_shared<Image>(engine, kEmptyPixelFile);
  emptyBg->setSize(engine.viewWidth(), engine.viewHeight());
  emptyBg->setPos(0, 0);
  emptyBg->setColor(kClear);
  emptyBg->setVisible(false);
  emptyBg->keepPriority(kZoom);
  emptyBg->addTouchListener([this](const TouchEvent& e) {
    if (e.phase != TouchPhase::Down) return false;
    MinimizeAll();
    return true;
  });

  // 2. The photos, 3. a clip for each photo and each copy, per cell.
  const auto paths = board_.game.gameData.getImages(tutorial_number);
  // The clips have to exist before buildPhoto, which hands them to the photo and the copy. A
  // photo's clip is a box around its cell in the grid; a copy's is centred on zero because it
  // hangs in the copy's own group.
  for (std::size_t i = 0; i < 4; ++i) {
    const Point c = layout.centres[i];
    const Size cell = layout.cell;
    board_.scissorRects[i] = std::make_shared<ClipRect>(
        Box{c.x - cell.width / 2, c.y - cell.height / 2, c.x + cell.width / 2, c.y + cell.height / 2});
    board_.scissorRects[i]->attachTo(group);
    board_.scissorRectsForClones[i] =
        std::make_shared<ClipRect>(Box{-cell.width / 2, -cell.height / 2, cell.width / 2, cell.height / 2});
  }
  // 4. Each photo with its tap area, copy, frame, covers and badge.
  for (int k = 1; k <= 4; ++k) buildPhoto(k, index(k) < paths.size() ? paths[index(k)] : std::string());

  // 5. The dimmer joins the grid; photo 1 opens, and with it the timers restart.
  group->add(emptyBg);
  // Photo 2 loses its lock but keeps its price cover, so it is the first one that can be bought.
  greyOverPics[0]->setVisible(false);
  greyOverPics[1]->setVisible(false);
  DestroyOverPic(1);
  // 6. The photos the saved count says are open, with nothing paid or saved.
  const int opened = board_.game.gameData.getImagesOpened();
  // DestroyOverPic would charge again and could raise the saved count, so the covers are hidden
  // directly. With 3 saved, photos 2 and 3 open and the lock of 4 goes, leaving its price; a count
  // of 0 or 1 changes nothing.
  for (int k = 2; k <= std::min(opened, 4); ++k) {
    hidePriceCover(k);
    if (k < 4) greyOverPics[index(k + 1)]->setVisible(false);
  }
}

FourPhotoGrid::~FourPhotoGrid() {
  destroy();
}

int FourPhotoGrid::price(int k) const {
  const auto& prices = board_.game.config.PRICES;
  return index(k) < prices.size() ? prices[index(k)] : 0;
}

Size FourPhotoGrid::shownSize(int k) const {
  const auto& photo = images[index(k)];
  const double s = imageScales[index(k)];
  return {photo->naturalSize().width * s, photo->naturalSize().height * s};
}

void FourPhotoGrid::buildPhoto(int k, const std::string& path) {
  const std::size_t i = index(k);
  const Point c = layout.centres[i];
  const Size cell = layout.cell;
  const std::string file = photoPath(path);

  auto sheetButton = [this](const std::string& frame, Color colour, std::function<void()> onClick) {
    return group->newButton(frameButton(kInterfaceAtlas, frame, colour, std::move(onClick)));
  };
  auto stretch = [&c](const std::shared_ptr<Button>& b, double width, double height) {
    b->setLoc(c.x, c.y);
    if (b->width() > 0 && b->height() > 0) b->setScl(width / b->width(), height / b->height());
  };

  buttons[i] = sheetButton(kEmptyPixelFrame, kClear, [this, k] { MaximizeImage(k); });
  stretch(buttons[i], cell.width, cell.height);
  buttons[i]->keepPriority(kTapAreas);

  images[i] = group->newImage(file);
  const Size natural = images[i]->naturalSize();
  // The larger ratio makes the photo cover the cell, and the clip cuts the rest. A 400 by 400
  // photo in a 143 by 123.5 cell gets max(0.3575, 0.309) = 0.3575, so it is 143 high and 19.5
  // points are cropped.
  imageScales[i] = natural.width > 0 && natural.height > 0
                       ? std::max(cell.width / natural.width, cell.height / natural.height)
                       : 1.0;
  images[i]->setLoc(c.x, c.y);
  images[i]->setScl(imageScales[i]);
  images[i]->setClip(board_.scissorRects[i]);
  images[i]->keepPriority(kPhotos);

  buildZoomCopy(k, file);

  overPics[i] = sheetButton("pic.png", kWhite, [this, k] { onPriceCoverTap(k); });
  stretch(overPics[i], cell.width + 2, cell.height + 2);
  overPics[i]->keepPriority(kPriceCovers);
  greyOverPics[i] = sheetButton("pic_grey.png", kWhite, [this] { onLockCoverTap(); });
  stretch(greyOverPics[i], cell.width + 2, cell.height + 2);
  greyOverPics[i]->keepPriority(kLockCovers);

  // The badge takes no tap of its own: a tap on it reaches the cover beneath.
  moneyImages[i] = newPriceBadge(*group, price(k), kBoldFont, kBadges, kBadgeText);
  moneyImages[i]->setLoc(c.x, c.y);
}

void FourPhotoGrid::buildZoomCopy(int k, const std::string& file) {
  const std::size_t i = index(k);
  const Size cell = layout.cell;
  const Point c = layout.centres[i];
  imagesClonesGroups[i] = group->newGroup();
  imagesClonesGroups[i]->setLoc(c.x, c.y);
  imagesClonesGroups[i]->setVisible(false);
  // The clip hangs on a holder of its own, so scaling the holder widens the clip without
  // stretching the photo.
  clipHolders_[i] = imagesClonesGroups[i]->newGroup();
  board_.scissorRectsForClones[i]->attachTo(clipHolders_[i]);
  whiteBgs[i] = imagesClonesGroups[i]->newImage(kEmptyPixelFile);
  whiteBgs[i]->setSize(cell.width + 2, cell.height + 2);
  whiteBgs[i]->setLoc(0, 0);
  whiteBgs[i]->keepPriority(kFrames);
  ButtonOptions copy = imageButton(file, [this, k] { MinimizeImage(k); });
  copy.look.normalColor = kWhite;
  copy.look.pressedColor = kWhite;
  imagesClones[i] = imagesClonesGroups[i]->newButton(copy);
  imagesClones[i]->setLoc(0, 0);
  imagesClones[i]->setScl(imageScales[i]);
  imagesClones[i]->keepPriority(kZoom);
}

// isMaximized changes when a zoom starts, so a photo still growing counts as zoomed and one
// already shrinking does not.
bool FourPhotoGrid::anyZoomed() const {
  return std::any_of(isMaximized.begin(), isMaximized.end(), [](bool zoomed) { return zoomed; });
}

void FourPhotoGrid::hidePriceCover(int k) {
  overPics[index(k)]->setVisible(false);
  moneyImages[index(k)]->setVisible(false);
}

void FourPhotoGrid::onPriceCoverTap(int k) {
  if (anyZoomed()) {
    MinimizeAll();
    return;
  }
  if (board_.game.gameData.getMoney() < price(k)) {
    board_.host.ShopGoIn();
    return;
  }
  DestroyOverPic(k);
  board_.host.restartIdleHintTimer();
  if (k < 4) {
    // The fade may end after the grid is gone, so the callback holds the lock weakly and does not
    // use this.
    std::weak_ptr<Button> lock = greyOverPics[index(k + 1)];
    board_.engine.animations().to(greyOverPics[index(k + 1)], TweenTo{.alpha = 0, .time = kLockFade}, [lock] {
      if (auto l = lock.lock()) l->setVisible(false);
    });
  }
}

void FourPhotoGrid::onLockCoverTap() {
  if (anyZoomed()) MinimizeAll();
}

void FourPhotoGrid::DestroyOverPic(int k) {
  const std::size_t i = index(k);
  // Lets a photo be opened here once per grid: a second call neither charges nor counts.
  if (isOpened[i]) return;
  isOpened[i] = true;
  BoardHost& host = board_.host;
  // The constructor opens photo 1 through here for its cover and the timers, free of charge. For
  // the others the saved count rises only while input is open.
  if (k != 1) {
    host.AddToMoneyAndUpdateLabel(-price(k));
    if (!host.allButtonsBlocked()) board_.game.gameData.addOpenedImage();
  }
  hidePriceCover(k);
  host.restartLevelTimers();
}

bool FourPhotoGrid::startZoom(int k, bool in) {
  const std::size_t i = index(k);
  // A tap during the 0.7 s of a move is dropped and isMaximized keeps its value. This holds for
  // MinimizeAll too, so a photo cannot turn back halfway.
  if (isBusy[i]) return false;
  isBusy[i] = true;
  isMaximized[i] = in;
  return true;
}

void FourPhotoGrid::MaximizeImage(int k) {
  if (!startZoom(k, true)) return;
  const std::size_t i = index(k);
  Engine& engine = board_.engine;
  Animator& animator = engine.animations();
  const Size cell = layout.cell;
  const Size shown = shownSize(k);

  imagesClonesGroups[i]->setVisible(true);
  imagesClones[i]->setVisible(true);
  whiteBgs[i]->setVisible(true);
  imagesClones[i]->keepPriority(kZoomedCopy);
  imagesClones[i]->setClip(board_.scissorRectsForClones[i]);
  // The clip and the frame grow to the whole photo, bringing in what the cell cropped.
  const double fx = shown.width / cell.width, fy = shown.height / cell.height;
  animator.to(clipHolders_[i], scaleTo(fx, fy, kClipGrowth, Ease::In));
  animator.to(whiteBgs[i], scaleTo(fx, fy, kClipGrowth, Ease::In));
  emptyBg->setVisible(true);
  animator.to(emptyBg, TweenTo{.color = Color{0, 0, 0, kDimmerAlpha}, .time = kDimmerIn, .ease = Ease::In});

  const ZoomPlace zoom = zoomPlace(layout, engine.viewWidth(), engine.viewHeight(), shown);
  // The steps capture this, so they are tied to lifetime_ and end with the grid.
  const Owner owner(lifetime_);
  engine.timers().after(
      kClipGrowth,
      [this, i, zoom] {
        Animator& a = board_.engine.animations();
        // By now the clip is as large as the photo, so taking it off shows no jump, and the group
        // can move and scale without it.
        imagesClones[i]->setClip(nullptr);
        a.to(imagesClonesGroups[i],
             TweenTo{.x = zoom.centre.x, .y = zoom.centre.y, .time = kZoomMove, .ease = Ease::In});
        a.to(imagesClonesGroups[i], scaleTo(zoom.scale, zoom.scale, kZoomMove, Ease::Out));
      },
      owner);
  engine.timers().after(
      kZoomTime, [this, i] { isBusy[i] = false; }, owner);
  board_.host.stopLevelTimers();
}

void FourPhotoGrid::MinimizeImage(int k) {
  if (!startZoom(k, false)) return;
  const std::size_t i = index(k);
  Engine& engine = board_.engine;
  Animator& animator = engine.animations();
  const Point c = layout.centres[i];
  animator.to(imagesClonesGroups[i], scaleTo(1, 1, kZoomMove, Ease::In));
  animator.to(imagesClonesGroups[i], TweenTo{.x = c.x, .y = c.y, .time = kZoomMove, .ease = Ease::Out});
  animator.to(emptyBg, TweenTo{.alpha = 0, .time = kDimmerOut});

  const Owner owner(lifetime_);
  engine.timers().after(
      kZoomMove,
      [this, i] {
        Animator& a = board_.engine.animations();
        // The holder still has the scale the zoom in gave it, so the clip comes back at full photo
        // size and then shrinks to the cell.
        imagesClones[i]->setClip(board_.scissorRectsForClones[i]);
        a.to(clipHolders_[i], scaleTo(1, 1, kClipGrowth));
        a.to(whiteBgs[i], scaleTo(1, 1, kClipGrowth));
      },
      owner);
  engine.timers().after(
      kZoomTime,
      [this, i] {
        // The dimmer stays visible until the clip has closed, although its fade ends earlier. The
        // copy then has the size and crop of the photo beneath, so hiding it shows no change.
        emptyBg->setVisible(false);
        imagesClonesGroups[i]->setVisible(false);
        isBusy[i] = false;
      },
      owner);
  // Pairs with stopLevelTimers in MaximizeImage; the timers resume as the zoom out starts, not
  // when it ends.
  board_.host.resumeLevelTimers();
}

void FourPhotoGrid::MinimizeAll() {
  for (int k = 1; k <= 4; ++k)
    if (isMaximized[index(k)]) MinimizeImage(k);
}

void FourPhotoGrid::destroy() {
  // Has to come first: a pending zoom step would otherwise work on objects already removed.
  lifetime_.reset();
  if (emptyBg) emptyBg->removeSelf();
  for (std::size_t i = 0; i < 4; ++i) {
    // The clip holders are not listed, being children of the copy groups. The outer group came
    // from the caller and is left in place.
    for (const DisplayRef& object :
         std::initializer_list<DisplayRef>{images[i], imagesClones[i], overPics[i], greyOverPics[i],
                                           whiteBgs[i], moneyImages[i], buttons[i], imagesClonesGroups[i]}) {
      if (object) object->removeSelf();
    }
  }
}

}  // namespace pikto::board
