/*
 * Turns finger moves into a scroll position and keeps it moving after release. ScrollView passes
 * its touches to ScrollMotion, whose position changes come back through a callback that places the
 * content group. A touch down starts the velocity sampling, drag moves add samples, and the
 * release averages them into a fling, which ends in a slide back if the content lies out of
 * bounds. Runs advance only in the frame task, so a view method that may start one calls
 * ensureFrameTask afterwards.
 */
#include "game/shell/scroll_view.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/ease.h"
#include "engine/engine.h"
#include "engine/filled_rect.h"

namespace pikto::shell {

// ---- CircularArray

CircularArray::CircularArray(int capacity)
    : cap_(std::clamp(capacity, 1, static_cast<int>(std::tuple_size_v<decltype(innerTable_)>))) {}

// The write index wraps at the capacity: with 4 slots, the fifth sample overwrites the first.
void CircularArray::add(double value) {
  innerTable_[static_cast<size_t>(lastIndex_)] = Sample{value, 0};
  lastIndex_ = (lastIndex_ + 1) % cap_;
}

void CircularArray::clear() {
  innerTable_.fill(std::nullopt);
  lastIndex_ = 0;
}

double CircularArray::average() const {
  double sum = 0;
  int n = 0;
  for (int i = 0; i < cap_; ++i) {
    if (const auto& sample = innerTable_[static_cast<size_t>(i)]) {
      sum += sample->value;
      ++n;
    }
  }
  // Divides by the samples present, not by the capacity: a lone sample of 8 averages 8, not 2.
  return n == 0 ? 0 : sum / n;
}

void CircularArray::ageOneFrame() {
  for (int i = 0; i < cap_; ++i) {
    auto& sample = innerTable_[static_cast<size_t>(i)];
    // The age is raised before the test, so with capacity 4 a sample survives four frames and goes
    // on the fifth. A finger that rests that long before release therefore leaves no speed for a
    // fling.
    if (sample && ++sample->elapsedFrames > cap_) sample.reset();
  }
}

int CircularArray::count() const {
  return static_cast<int>(std::count_if(innerTable_.begin(), innerTable_.begin() + cap_,
                                        [](const auto& s) { return s.has_value(); }));
}

// ---- bounds test

BoundsCheck checkBounds(const TouchRect& window, const ScrollBounds& bounds, double xPosition,
                        double yPosition, double dx, double dy) {
  const double x = xPosition + dx;
  const double y = yPosition + dy;
  // Moves the window edges into content coordinates. For a window from 0 to 400 at y = -50 they
  // are 50 and 450; if the content ends at 430, yCorrection is 20, and position -30 puts the lower
  // edge exactly on 430.
  const double left = window.xMin - x, right = window.xMax - x;
  const double top = window.yMin - y, bottom = window.yMax - y;
  BoundsCheck check;
  if (right > bounds.right) check.xCorrection = right - bounds.right;
  if (left < bounds.left) check.xCorrection = left - bounds.left;
  if (bottom > bounds.bottom) check.yCorrection = bottom - bounds.bottom;
  if (top < bounds.top) check.yCorrection = top - bounds.top;
  check.xInBounds = check.xCorrection == 0;
  check.yInBounds = check.yCorrection == 0;
  return check;
}

// ---- ScrollMotion

ScrollMotion::ScrollMotion() = default;

void ScrollMotion::setScrollBounds(double xMin, double yMin, double xMax, double yMax) {
  scrollBounds_ = {xMin, yMin, xMax, yMax};
}

void ScrollMotion::setTouchBounds(double xMin, double yMin, double xMax, double yMax) {
  touchRect_ = TouchRect{xMin, yMin, xMax, yMax};
}

// Rounds down, not toward zero: -12.3 is placed at -13.
double ScrollMotion::placedX() const {
  return std::floor(xScrollPosition);
}
double ScrollMotion::placedY() const {
  return std::floor(yScrollPosition);
}

BoundsCheck ScrollMotion::checkBounds(double dx, double dy) const {
  // The window must be set before the first touch; without one nothing is out of bounds.
  if (!touchRect_) return {};
  return shell::checkBounds(*touchRect_, scrollBounds_, xScrollPosition, yScrollPosition, dx, dy);
}

void ScrollMotion::applyOffset(double dx, double dy) {
  const BoundsCheck check = checkBounds(dx, dy);
  // The test looks at the position after the full move, so a move that would cross an end is
  // reduced as a whole: 10 points become 3.3.
  if (isTracking()) {
    if (!check.xInBounds) dx *= kRubberBandFactor;
    if (!check.yInBounds) dy *= kRubberBandFactor;
  }
  if (xScrollEnabled) xScrollPosition += dx;
  if (yScrollEnabled) yScrollPosition += dy;
  updatePosition();
}

void ScrollMotion::onTouchDown(int finger, double x, double y) {
  // A new touch catches content that is still flinging or sliding.
  stopRun();
  // The latest finger down takes over; moves and the release of an earlier one no longer match and
  // are ignored.
  touchIdx_ = finger;
  initialLocX_ = x;
  initialLocY_ = y;
  lastTouchX_.reset();
  lastTouchY_.reset();
  trackingTouch_ = false;
  velocityAccumulator_.clear();
  velocityAccumulator_.startTracking();
}

ScrollMotion::MoveResult ScrollMotion::onTouchMove(int finger, double x, double y) {
  MoveResult result;
  if (touchIdx_ != finger) return result;
  if (trackingTouch_ && lastTouchX_ && lastTouchY_) {
    const double dy = y - *lastTouchY_;
    applyOffset(x - *lastTouchX_, dy);
    // Samples the finger's full change, not the reduced one applied past an end. Only the vertical
    // change is sampled, as the fling is vertical.
    velocityAccumulator_.add(dy);
    result.stop = true;
  }
  lastTouchX_ = x;
  lastTouchY_ = y;
  // Runs after the last point is stored, so the move that starts the drag does not shift the
  // content and no jump over the threshold occurs. With a touch at 100, a move to 131 starts the
  // drag and a next move to 136 shifts by 5.
  if (!trackingTouch_) {
    const bool horizontal = xScrollEnabled && std::abs(x - initialLocX_) > touchDistanceToSlide;
    const bool vertical = yScrollEnabled && std::abs(y - initialLocY_) > touchDistanceToSlide;
    if (horizontal || vertical) {
      trackingTouch_ = true;
      result.dragStarted = true;
    }
  }
  return result;
}

bool ScrollMotion::onTouchUp(int finger) {
  if (touchIdx_ != finger) return false;
  const bool stop = trackingTouch_;
  // Runs for a plain tap too: without samples the speed is 0, so the next frame ends the fling and
  // slides back content that the touch had stopped out of bounds.
  startKineticScroll();
  touchIdx_.reset();
  lastTouchX_.reset();
  lastTouchY_.reset();
  trackingTouch_ = false;
  velocityAccumulator_.stopTracking();
  return stop;
}

void ScrollMotion::startKineticScroll() {
  if (!yScrollEnabled) return;
  currentVelocity_ = std::clamp(velocityAccumulator_.average(), -maxVelocity, maxVelocity);
  run_ = Run::Fling;
}

void ScrollMotion::startRubberEffect() {
  const BoundsCheck check = checkBounds();
  if (check.xInBounds && check.yInBounds) return;
  scrollToPosition(yScrollPosition + check.yCorrection);
}

void ScrollMotion::scrollToPosition(double newY, std::optional<double> time) {
  stopRun();
  const double duration = time ? *time : 0.1 * std::abs(newY - yScrollPosition);
  animFrom_ = yScrollPosition;
  animTo_ = newY;
  // A slide of 20 points takes 2 + 10 = 12 frames by default. For any time from 0 up the length is
  // at least 10, so animationStep never divides by zero.
  animLength_ = 10 + duration;
  animFrame_ = 0;
  run_ = Run::Animation;
}

void ScrollMotion::frame() {
  if (velocityAccumulator_.tracking()) velocityAccumulator_.ageOneFrame();
  if (run_ == Run::Fling) {
    flingStep();
  } else if (run_ == Run::Animation) {
    animationStep();
  }
}

void ScrollMotion::flingStep() {
  const BoundsCheck check = checkBounds();
  // Bounds are tested before the step, so a fling may overshoot an end by one step and is caught
  // on the next frame.
  if (!check.yInBounds || std::abs(currentVelocity_) < minVelocity) {
    // Must come before startRubberEffect, which may set a new run; clearing afterwards would
    // cancel the slide back.
    run_ = Run::None;
    startRubberEffect();
    return;
  }
  // Damping comes before the move: a fling at 20 first moves 19.44 points.
  currentVelocity_ *= scrollDamping;
  yScrollPosition += currentVelocity_;
  updatePosition();
}

void ScrollMotion::animationStep() {
  const int lastFrame = static_cast<int>(std::floor(animLength_));
  if (animFrame_ >= lastFrame) {
    run_ = Run::None;
    return;
  }
  ++animFrame_;
  const double t = std::min(1.0, animFrame_ / animLength_);
  yScrollPosition = animFrom_ + (animTo_ - animFrom_) * applyEase(Ease::SoftIn, t);
  updatePosition();
  if (animFrame_ >= lastFrame) run_ = Run::None;
}

void ScrollMotion::updatePosition() {
  if (onPositionChanged) onPositionChanged();
}

// ---- ScrollView

ScrollView::ScrollView(Engine& engine, ScrollViewOptions options) : Group(engine) {
  // Internal set-up and children.
  scrollContainer_ = newGroup();
  touchArea_ = newRect(1, 1, Color{0, 0, 0, 0});
  touchArea_->setPivot(0, 0);
  touchArea_->keepPriority(kTouchAreaPriority);
  touchArea_->addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
  motion_.setScrollBounds(0, 0, engine.viewWidth(), engine.viewHeight());
  motion_.onPositionChanged = [this] { updatePosition(); };
  // Named properties.
  setVerticalScrollEnabled(options.verticalScrollEnabled);
  setHorizontalScrollEnabled(options.horizontalScrollEnabled);
}

ScrollView::~ScrollView() {
  // The task's callback holds this view, so it must not outlive it.
  frameTask_.cancel();
}

void ScrollView::addScrollItem(const DisplayRef& child) {
  scrollContainer_->add(child);
}

std::array<double, 4> ScrollView::getScrollBounds() const {
  const ScrollBounds& b = motion_.scrollBounds();
  return {b.left, b.top, b.right, b.bottom};
}

void ScrollView::setTouchBounds(double xMin, double yMin, double xMax, double yMax) {
  motion_.setTouchBounds(xMin, yMin, xMax, yMax);
  touchArea_->setSize(xMax - xMin, yMax - yMin);
  touchArea_->setPos(xMin, yMin);
}

void ScrollView::updatePosition() {
  scrollContainer_->setLoc(motion_.placedX(), motion_.placedY());
  if (onPositionChanged) onPositionChanged(motion_.yScrollPosition);
}

void ScrollView::scrollToPosition(double newY, std::optional<double> time) {
  motion_.scrollToPosition(newY, time);
  ensureFrameTask();
}

void ScrollView::startKineticScroll() {
  motion_.startKineticScroll();
  ensureFrameTask();
}

void ScrollView::startRubberEffect() {
  motion_.startRubberEffect();
  ensureFrameTask();
}

bool ScrollView::onTouch(const TouchEvent& e) {
  bool stop = false;
  switch (e.phase) {
    case TouchPhase::Down:
      motion_.onTouchDown(e.finger, e.x, e.y);
      break;
    case TouchPhase::Move: {
      const auto result = motion_.onTouchMove(e.finger, e.x, e.y);
      if (result.dragStarted) engine().touches().cancelOthers(e.finger, *touchArea_);
      stop = result.stop;
      break;
    }
    case TouchPhase::Up:
    case TouchPhase::Cancel:
      stop = motion_.onTouchUp(e.finger);
      break;
  }
  // Needed after a touch down as well as a release: the first starts the sampler's ageing, the
  // second may start a fling.
  ensureFrameTask();
  return stop;
}

void ScrollView::ensureFrameTask() {
  // Keeps to one task at a time; a second would step the motion twice per frame.
  if (!motion_.needsFrames() || frameTask_.active()) return;
  frameTask_ = engine().timers().eachFrame([this] {
    motion_.frame();
    // The task ends itself once no run is left and sampling has stopped; a finger held still keeps
    // it alive.
    if (!motion_.needsFrames()) frameTask_.cancel();
  });
}

}  // namespace pikto::shell
