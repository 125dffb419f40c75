/*
 * Drives the overlay through active_, which gates the touch listener, and a set of animation and
 * timer handles. show starts the turning and the tint's fade-in; hide starts both fade-outs and a
 * timer that later stops the turning and clears the state. The handles are kept so that a later
 * show can cancel what a hide began.
 */
#include "engine/spinner.h"

#include "engine/engine.h"
#include "engine/image.h"

namespace pikto {

namespace {
const Color kTint{0, 0, 0, 0.4};
const Color kSpinnerColor{1, 1, 1, 1};
const Color kClear{0, 0, 0, 0};
// Also the delay of hide's timer, so the overlay vanishes when its fades are due to end.
constexpr double kFadeTime = 0.5;
}  // namespace

Spinner::Spinner(Engine& engine) : Group(engine) {
  const double w = engine.viewWidth(), h = engine.viewHeight();
  tint_ = newImage(TINT_IMAGE);
  tint_->setSize(w, h);
  tint_->setLoc(w / 2, h / 2);
  tint_->setColor(kClear);
  spinner_ = newImage(SPINNER_IMAGE);
  spinner_->setLoc(w / 2, h / 2);
  setVisible(false);
  addTouchListener([this](const TouchEvent& e) { return e.phase == TouchPhase::Down && active_; });
}

std::shared_ptr<Spinner> Spinner::create(Layer& layer) {
  return layer.make<Spinner>();
}

void Spinner::show() {
  setVisible(true);
  active_ = true;
  // An end left from an earlier hide would otherwise hide the overlay during this show.
  for (auto& end : hideEnds_) end.cancel();
  hideEnds_.clear();
  tintFade_.stop();
  spinnerFade_.stop();
  turn_.stop();
  std::vector<CurveKey> keys;
  // Key 3 stands at 90 degrees; key 12, at 360, gives the 330-degree step its full length before
  // the loop.
  for (int i = 0; i <= ANIMATION_FRAMES; ++i)
    keys.push_back({static_cast<double>(i), 360.0 * i / ANIMATION_FRAMES, Ease::Step});
  turn_ = engine().animations().play(spinner_, Property::Rotation, KeyCurve(std::move(keys)),
                                     {.speed = ANIMATION_FRAMES, .loop = true});
  spinner_->setColor(kSpinnerColor);
  tint_->setColor(kClear);
  tintFade_ = engine().animations().to(tint_, {.color = kTint, .time = kFadeTime});
}

void Spinner::hide() {
  tintFade_ = engine().animations().to(tint_, {.color = kClear, .time = kFadeTime});
  spinnerFade_ = engine().animations().to(spinner_, {.color = kClear, .time = kFadeTime});
  // Each hide ends on its own; a show cancels every end still to come.
  std::erase_if(hideEnds_, [](const CallHandle& h) { return !h.active(); });
  hideEnds_.push_back(engine().timers().after(
      kFadeTime,
      [this] {
        turn_.stop();
        turn_ = {};
        setVisible(false);
        active_ = false;
      },
      Owner(shared_from_this())));
}

}  // namespace pikto
