/*
 * Runs the rub-away picture: touch handlers record where the brushes go, and a task on each frame
 * stamps them into the mask and uploads the changed part of the cover. A down or move also
 * requests a measurement, which the frame task takes after stamping; the next down or move uses
 * that share to redraw the bar and to decide whether strokes may go on. Buying an eraser raises
 * availablePercent, the limit that decision compares with. The handlers capture the object itself,
 * so destroy has to detach them before it goes away.
 */
#include "game/board/scratch_picture.h"

#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "game/board/board.h"
#include "game/board/images.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"

namespace pikto::board {

namespace {

constexpr const char* kBrushFile = "assets/finger.png";
constexpr const char* kCoverFile = "assets/pic_grey.png";
constexpr const char* kSegmentFiles[3] = {"assets/blue_eraser.png", "assets/red_eraser.png",
                                          "assets/yellow_eraser.png"};
constexpr int kPicture = -1;
constexpr int kCover = 0;
constexpr int kSegments = 0;
constexpr int kBadges = 2;
constexpr int kTapAreas = 9999;
constexpr double kBadgeFade = 0.3;
constexpr double kCoverGoneAbove = 97;

}  // namespace

// The vertical values are scaled by the width ratio too, so proportions hold whatever the view's
// height. An iPad view 768 wide gives a factor of 0.5: the picture is 514 x 394, centred on
// (385.5, 291).
ScratchLayout scratchLayout(const BoardSpace& space) {
  struct Table {
    double design, x, y, w, h, barY, barH;
  };
  const Table t = space.device == DeviceClass::Ipad      ? Table{1536, 771, 582, 1028, 788, 1024, 93}
                  : space.device == DeviceClass::Iphone4 ? Table{640, 321, 251, 572, 346, 456, 54}
                                                         : Table{640, 321, 314, 572, 437, 561, 54};
  const double s = space.viewWidth / t.design;
  return {{t.x * s, t.y * s}, {t.w * s, t.h * s}, {t.x * s, t.barY * s}, {t.w * s, t.barH * s}};
}

// Each segment shrinks in proportion to its own stretch of the share. With w = 300, p = 45 and a
// limit of 60, the right segment is 0, the middle is 100 x (1 - 15 / 30) = 50 and the left keeps
// its width.
EraserBar updatedEraserBar(EraserBar bar, double p, double availablePercent, double w) {
  const double third = w / 3;
  const auto [p1, p2, p3] = PERCENTS;
  double& left = bar.widths[0];
  double& middle = bar.widths[1];
  double& right = bar.widths[2];
  // Clamping to exactly 0 is what lets the tests for a used-up segment compare with 0.
  right = std::max(0.0, third * (1 - p / p1));
  bool middleUsedUp = false;
  // The limit starts equal to p1, so the strict comparison holds only after the second eraser is
  // bought.
  if (availablePercent > p1 && right == 0) {
    middle = std::max(0.0, third * (1 - (p - p1) / (p2 - p1)));
    middleUsedUp = middle == 0;
  }
  if (availablePercent > p2 && middleUsedUp) {
    left = third * (1 - (p - p2) / (p3 - p2));
    if (left < 0) {
      left = 0;
      bar.coverShown = false;
    }
  }
  // At p = 97.5 the left segment of a 300-wide bar would still be about 1.3 wide, so it is hidden
  // together with the cover. Neither flag is set back to true here.
  if (p > kCoverGoneAbove) {
    bar.coverShown = false;
    bar.leftShown = false;
  }
  return bar;
}

ScratchPicture::ScratchPicture(Board& board, const std::shared_ptr<Group>& group)
    : board_(board), group_(group), mask_(0, 0) {
  Engine& engine = board_.engine;
  layout = scratchLayout(board_.space());
  pixelsPerPoint = engine.view().pixelsPerPoint;
  const double c = pixelsPerPoint;
  const int maskWidth = static_cast<int>(std::lround(layout.picture.width * c));
  const int maskHeight = static_cast<int>(std::lround(layout.picture.height * c));

  // 1. The mask, clear, the brushes and the three touch handlers on the main layer.
  mask_ = ScratchMask(maskWidth, maskHeight);
  if (auto finger = engine.resources().pixels(kBrushFile)) {
    // Converts image pixels to screen pixels: a picture 60 pixels wide at scale 2 becomes 90 mask
    // pixels wide on a screen with 3 pixels per point.
    const double side = c / finger->scale;
    brush_ = brushOf(finger->pixels, static_cast<int>(std::lround(finger->pixels.width * side)),
                     static_cast<int>(std::lround(finger->pixels.height * side)));
  }
  // Kept so that destroy removes the handlers from the same layer they were added to.
  layer_ = &board_.host.layer();
  listeners_ = {layer_->addTouchListener([this](const TouchEvent& e) { return onTouchDown(e); }),
                layer_->addTouchListener([this](const TouchEvent& e) { return onTouchMove(e); }),
                layer_->addTouchListener([this](const TouchEvent& e) { return onTouchUp(e); })};
  frameTask_ = engine.timers().eachFrame([this] { onFrame(); }, Owner(lifetime_));

  // 2. The picture.
  const auto paths = board_.game.gameData.getImages();
  picture = group_->newImage("4x1Pictures/" + (paths.empty() ? std::string() : paths.front()));
  picture->setSize(layout.picture.width, layout.picture.height);
  picture->setLoc(layout.pictureCentre.x, layout.pictureCentre.y);
  picture->keepPriority(kPicture);

  // 3. The cover: the grey picture at the mask's size, all of it shown.
  if (auto grey = engine.resources().pixels(kCoverFile))
    grey_ = resampled(grey->pixels, maskWidth, maskHeight);
  coverTexture_ = engine.backend().createStreamingTexture(maskWidth, maskHeight);
  // The upload reads maskWidth x maskHeight pixels from the array, so the grey picture must have
  // exactly that size. If it did not load, grey_ is empty and the upload is skipped.
  if (coverTexture_ && grey_.width == maskWidth && grey_.height == maskHeight) {
    engine.backend().updateTexture(*coverTexture_, {0, 0, maskWidth, maskHeight}, grey_.argb.data(),
                                   maskWidth);
  }
  cover = group_->make<Image>(coverTexture_, layout.picture);
  cover->setLoc(layout.pictureCentre.x, layout.pictureCentre.y);
  cover->keepPriority(kCover);

  // 4. Nothing uncovered yet; 5. the bar.
  currentPercentOfRevelation = 0;
  CreateStatusBarForScratch();
}

ScratchPicture::~ScratchPicture() {
  destroy();
}

void ScratchPicture::CreateStatusBarForScratch() {
  availablePercent = PERCENTS[0];
  const Size bar = layout.bar;
  const double third = bar.width / 3, barLeft = layout.barCentre.x - bar.width / 2;
  for (std::size_t k = 0; k < 3; ++k) {
    statusBars[k] = group_->newImage(kSegmentFiles[k]);
    statusBars[k]->setSize(third, bar.height);
    // The pivot lies on the left edge, so the location is the left end of a third, not its centre.
    // A 300-wide bar centred on 320 puts the segments at 170, 270 and 370.
    statusBars[k]->setPivot(0, bar.height / 2);
    statusBars[k]->setLoc(barLeft + third * static_cast<double>(k), layout.barCentre.y);
    statusBars[k]->keepPriority(kSegments);
    bar_.widths[k] = third;
  }
  Group& view = board_.host.view();
  // The left area buys the third eraser (badge 1, the first price), the middle one the second.
  const std::function<void()> buy[2] = {[this] { buyEraser(0, PERCENTS[1], PERCENTS[2]); },
                                        [this] { buyEraser(1, PERCENTS[0], PERCENTS[1]); }};
  const auto& prices = board_.game.config.PRICES;
  for (std::size_t k = 0; k < 2; ++k) {
    const double centre = barLeft + third * (static_cast<double>(k) + 0.5);
    // The tap areas belong to the board's view, while the images and badges go into group_;
    // clearing the group alone would leave them behind.
    auto area = view.newButton(frameButton(kInterfaceAtlas, kEmptyPixelFrame, kClear, buy[k]));
    area->setLoc(centre, layout.barCentre.y);
    // Stretches the button's frame over its third of the bar; a frame without size would mean
    // dividing by zero.
    if (area->width() > 0 && area->height() > 0)
      area->setScl(third / area->width(), bar.height / area->height());
    area->keepPriority(kTapAreas);
    statusBarButtons[k] = area;
    moneyImages[k] =
        newPriceBadge(*group_, k < prices.size() ? prices[k] : 0, board_.font(), kBadges, kBadges);
    moneyImages[k]->setLoc(centre, layout.barCentre.y);
  }
}

void ScratchPicture::UpdateStatusBar() {
  // The previous bar is the input, so widths and hidden flags carry over from one update to the
  // next.
  bar_ = updatedEraserBar(bar_, currentPercentOfRevelation, availablePercent, layout.bar.width);
  for (std::size_t k = 0; k < 3; ++k) statusBars[k]->setSize(bar_.widths[k], layout.bar.height);
  if (!bar_.coverShown) cover->setVisible(false);
  if (!bar_.leftShown) statusBars[0]->setVisible(false);
}

// The answer rests on the last completed measurement, so a stroke can overshoot the limit a
// little. At share 29 with limit 30 it may go on; if the next frame measures 33, later downs and
// moves are refused until an eraser is bought.
bool ScratchPicture::measureAndMayStroke() {
  measuring_ = true;
  UpdateStatusBar();
  return currentPercentOfRevelation < availablePercent;
}

// Takes the picture's top left corner as origin and scales to mask pixels. With the left edge at
// 17 and 2 pixels per point, a touch at x = 27 lands on mask x = 20.
Point ScratchPicture::toMask(const TouchEvent& e) const {
  const double left = layout.pictureCentre.x - layout.picture.width / 2;
  const double top = layout.pictureCentre.y - layout.picture.height / 2;
  return {(e.x - left) * pixelsPerPoint, (e.y - top) * pixelsPerPoint};
}

bool ScratchPicture::onTouchDown(const TouchEvent& e) {
  if (e.phase != TouchPhase::Down) return false;
  if (!measureAndMayStroke()) return false;
  lastPoint_ = toMask(e);
  // All ten are moved to the touch although one is shown: the first move shows the rest, and
  // onFrame stamps them where they stand before it applies the queued places. Otherwise they would
  // mark the end of the previous stroke.
  for (BrushState& brush : brushes_) brush = {false, lastPoint_};
  brushes_[0].shown = true;
  return false;
}

bool ScratchPicture::onTouchMove(const TouchEvent& e) {
  if (e.phase != TouchPhase::Move) return false;
  if (!measureAndMayStroke()) return false;
  const Point to = toMask(e);
  std::array<Point, 10> placed;
  // A move from x = 0 to x = 100 places the brushes at 10, 20 and so on up to 100; the starting
  // point was already the end of the step before.
  for (std::size_t k = 0; k < 10; ++k) {
    const double f = static_cast<double>(k + 1) / 10;
    placed[k] = {lastPoint_.x + (to.x - lastPoint_.x) * f, lastPoint_.y + (to.y - lastPoint_.y) * f};
  }
  for (BrushState& brush : brushes_) brush.shown = true;
  // Queued rather than applied, since several moves can arrive between two frames and each needs
  // its own ten stamps.
  placements_.push_back(placed);
  lastPoint_ = to;
  return false;
}

bool ScratchPicture::onTouchUp(const TouchEvent& e) {
  // A cancelled touch counts as a lift; a brush left shown would be stamped on every further frame
  // and keep raising soft alpha.
  if (e.phase != TouchPhase::Up && e.phase != TouchPhase::Cancel) return false;
  for (BrushState& brush : brushes_) brush.shown = false;
  return false;
}

void ScratchPicture::stampShown(PixelRect& changed) {
  for (const BrushState& brush : brushes_)
    if (brush.shown) changed = unite(changed, mask_.stamp(brush_, brush.at.x, brush.at.y));
}

void ScratchPicture::onFrame() {
  // What the shown brushes cover, then the moves since the last frame, each in its places.
  PixelRect changed;
  stampShown(changed);
  for (const auto& placed : placements_) {
    for (std::size_t k = 0; k < 10; ++k) brushes_[k].at = placed[k];
    stampShown(changed);
  }
  placements_.clear();
  // coverPixels indexes the grey picture with mask offsets, so a missing or differently sized one
  // must not reach it.
  if (!changed.empty() && coverTexture_ && grey_.width == mask_.width()) {
    mask_.coverPixels(grey_, changed, scratchPixels_);
    board_.engine.backend().updateTexture(*coverTexture_, changed, scratchPixels_.data(), changed.width);
  }
  // Taken after the stamps, so the share includes this frame's strokes, and sampled at most once a
  // frame however many touches asked for it.
  if (measuring_) {
    measuring_ = false;
    currentPercentOfRevelation = mask_.uncoveredShare();
  }
}

void ScratchPicture::buyEraser(std::size_t badge, double from, double to) {
  // Enforces the buying order: the left area reacts only at limit 60 and the middle one only at
  // 30. After a purchase the limit has moved on, so a second tap on the same area charges nothing.
  // The exact comparison works because both sides are copied from PERCENTS.
  if (availablePercent != from) return;
  const int price = board_.game.config.PRICES.at(badge);
  // A balance equal to the price is enough.
  if (board_.game.gameData.getMoney() < price) {
    board_.host.ShopGoIn();
    return;
  }
  board_.host.AddToMoneyAndUpdateLabel(-price);
  board_.engine.animations().to(moneyImages[badge], TweenTo{.alpha = 0, .time = kBadgeFade});
  availablePercent = to;
}

void ScratchPicture::destroy() {
  lifetime_.reset();
  frameTask_.cancel();
  if (layer_) {
    for (int id : listeners_) layer_->removeTouchListener(id);
    // Cleared so that a second call, such as the destructor's after an explicit destroy, does not
    // remove the handlers again.
    layer_ = nullptr;
  }
  for (const DisplayRef& object : std::initializer_list<DisplayRef>{
           picture, cover, statusBars[0], statusBars[1], statusBars[2], moneyImages[0], moneyImages[1],
           statusBarButtons[0], statusBarButtons[1]}) {
    if (object) object->removeSelf();
  }
  for (BrushState& brush : brushes_) brush.shown = false;
  placements_.clear();
  mask_ = ScratchMask(0, 0);
  grey_ = {};
  coverTexture_.reset();
}

}  // namespace pikto::board
