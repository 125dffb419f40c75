#pragma once
// The kinetic scroll view of the interface kit: a window onto a taller column of rows that
// follows the finger once a drag has started, keeps moving after release with a speed that
// decays frame by frame, and slides back when the content was pulled or flung past an end.
//
// Two pieces:
// - ScrollMotion: the whole behaviour without pixels (positions, bounds test, finger state,
//   velocity sampler, the fling and the position animation), stepped once per engine frame.
// - ScrollView: the display group around it: the content group `scrollContainer`, the invisible
//   `touchArea` that sees every touch in the window before the rows (draw order 10000, kept
//   whatever the parent's order), the per-frame task and the cancel of the rows' hold on a
//   finger once a drag starts.
//
// Distances are points of the logical view, speeds points per frame, durations frames. A frame
// is one engine tick; while the engine clock is paused nothing moves.
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/group.h"
#include "engine/scheduler.h"
#include "engine/touch.h"

namespace pikto {
class FilledRect;
}

namespace pikto::shell {

inline constexpr double MINIMUM_TOUCH_DISTANCE_TO_SLIDE = 30;
inline constexpr double SCROLL_DAMPING_DEFAULT = 0.972;
inline constexpr double SCROLL_VIEW_MAX_VELOCITY = 20;
inline constexpr double SCROLL_VIEW_MIN_VELOCITY = 0.3;
inline constexpr int CIRCULAR_ARRAY_DEFAULT_CAPACITY = 4;
// While a finger is tracked, an axis pulled past its end moves by this share of the finger.
inline constexpr double kRubberBandFactor = 0.33;
// The draw order of the touch area: above every row, panel and the busy spinner.
inline constexpr int kTouchAreaPriority = 10000;

// The velocity sampler: the last `capacity` samples, each dropped on the frame its age exceeds
// the capacity. Ageing runs only while tracking (ScrollMotion calls ageOneFrame).
class CircularArray {
 public:
  explicit CircularArray(int capacity = CIRCULAR_ARRAY_DEFAULT_CAPACITY);

  // Writes the value with age 0 into the next slot in turn, replacing what was there.
  void add(double value);
  // Empties every slot; the next sample goes into the first slot.
  void clear();
  // Mean of the samples present; 0 when there are none.
  double average() const;
  void startTracking() { tracking_ = true; }
  void stopTracking() { tracking_ = false; }
  bool tracking() const { return tracking_; }
  // One frame: every sample ages by 1; a sample older than the capacity is removed.
  void ageOneFrame();
  int count() const;

 private:
  struct Sample {
    double value = 0;
    int elapsedFrames = 0;
  };
  int cap_;
  std::array<std::optional<Sample>, 16> innerTable_{};
  int lastIndex_ = 0;
  bool tracking_ = false;
};

// The content's extent in the content group's coordinates.
struct ScrollBounds {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The window, in the view's own coordinates.
struct TouchRect {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct BoundsCheck {
  bool xInBounds = true;
  bool yInBounds = true;
  double xCorrection = 0;  // added to the position, brings the window edge onto the content edge
  double yCorrection = 0;
};

// The bounds test at position + (dx, dy): right then left, bottom then top (the later replaces
// the earlier), strict comparisons, so an edge exactly on the content edge is in bounds.
BoundsCheck checkBounds(const TouchRect& window, const ScrollBounds& bounds, double xPosition,
                        double yPosition, double dx = 0, double dy = 0);

class ScrollMotion {
 public:
  enum class Run { None, Fling, Animation };

  struct MoveResult {
    bool stop = false;         // the event is stopped: nothing beneath sees it
    bool dragStarted = false;  // the drag began with this move: cancel the other holders
  };

  ScrollMotion();

  // --- settings
  bool xScrollEnabled = true;
  bool yScrollEnabled = true;
  double touchDistanceToSlide = MINIMUM_TOUCH_DISTANCE_TO_SLIDE;
  double scrollDamping = SCROLL_DAMPING_DEFAULT;
  double maxVelocity = SCROLL_VIEW_MAX_VELOCITY;
  double minVelocity = SCROLL_VIEW_MIN_VELOCITY;

  // Absent values count as 0. Does not move the content.
  void setScrollBounds(double xMin, double yMin, double xMax, double yMax);
  const ScrollBounds& scrollBounds() const { return scrollBounds_; }
  void setTouchBounds(double xMin, double yMin, double xMax, double yMax);
  const std::optional<TouchRect>& touchRect() const { return touchRect_; }

  // --- position (fractions kept; the content is placed at the whole parts, rounded down)
  double xScrollPosition = 0;
  double yScrollPosition = 0;
  double placedX() const;
  double placedY() const;

  BoundsCheck checkBounds(double dx = 0, double dy = 0) const;
  // Moves by the finger's change; an out-of-bounds axis follows at 0.33 while a finger is tracked.
  void applyOffset(double dx, double dy);

  // --- touches (points in any one coordinate system; only differences are used)
  void onTouchDown(int finger, double x, double y);
  MoveResult onTouchMove(int finger, double x, double y);
  // Up and cancel alike; true when the event is stopped (the finger dragged). A finger other
  // than the tracked one is ignored (false).
  bool onTouchUp(int finger);
  bool isTracking() const { return touchIdx_.has_value(); }
  bool isDragging() const { return trackingTouch_; }

  // --- runs
  void startKineticScroll();
  void startRubberEffect();
  // Animates the vertical position to newY over `time` frames (default 0.1 x the distance)
  // plus 10.
  void scrollToPosition(double newY, std::optional<double> time = std::nullopt);
  void stopRun() { run_ = Run::None; }
  Run currentRun() const { return run_; }
  double currentVelocity() const { return currentVelocity_; }

  // True while something needs a frame: a run or the sampler's ageing.
  bool needsFrames() const { return run_ != Run::None || velocityAccumulator_.tracking(); }
  // One engine frame: the sampler ages, then the current run does its step.
  void frame();

  // Called after every change of the position (the view places its content).
  std::function<void()> onPositionChanged;

  const CircularArray& sampler() const { return velocityAccumulator_; }

 private:
  void updatePosition();
  void flingStep();
  void animationStep();

  ScrollBounds scrollBounds_;
  std::optional<TouchRect> touchRect_;
  CircularArray velocityAccumulator_;

  std::optional<int> touchIdx_;
  double initialLocX_ = 0, initialLocY_ = 0;
  std::optional<double> lastTouchX_, lastTouchY_;
  bool trackingTouch_ = false;

  Run run_ = Run::None;
  double currentVelocity_ = 0;
  // The position animation: from, to, length L and the frame reached.
  double animFrom_ = 0, animTo_ = 0, animLength_ = 0;
  int animFrame_ = 0;
};

// Named properties at construction, applied through their setters.
struct ScrollViewOptions {
  bool verticalScrollEnabled = true;
  bool horizontalScrollEnabled = true;
};

class ScrollView : public Group {
 public:
  ScrollView(Engine& engine, ScrollViewOptions options = {});
  ~ScrollView() override;

  // Adds a display object to the content group.
  void addScrollItem(const DisplayRef& child);
  void setHorizontalScrollEnabled(bool value) { motion_.xScrollEnabled = value; }
  void setVerticalScrollEnabled(bool value) { motion_.yScrollEnabled = value; }
  void setScrollBounds(double xMin = 0, double yMin = 0, double xMax = 0, double yMax = 0) {
    motion_.setScrollBounds(xMin, yMin, xMax, yMax);
  }
  // The four values as last set: xMin, yMin, xMax, yMax.
  std::array<double, 4> getScrollBounds() const;
  // The window in the view's coordinates; must come before the first touch.
  void setTouchBounds(double xMin, double yMin, double xMax, double yMax);

  // A holder may write the position and call updatePosition to place its list.
  double& yScrollPosition() { return motion_.yScrollPosition; }
  double& xScrollPosition() { return motion_.xScrollPosition; }
  // Places the content at the whole parts of the positions, then tells onPositionChanged.
  void updatePosition();
  void scrollToPosition(double newY, std::optional<double> time = std::nullopt);
  void startKineticScroll();
  void startRubberEffect();

  // "positionChanged", with the vertical position; nothing in the game listens.
  std::function<void(double)> onPositionChanged;

  Group& scrollContainer() { return *scrollContainer_; }
  const std::shared_ptr<FilledRect>& touchArea() const { return touchArea_; }
  ScrollMotion& motion() { return motion_; }

 private:
  bool onTouch(const TouchEvent& e);
  void ensureFrameTask();

  ScrollMotion motion_;
  std::shared_ptr<Group> scrollContainer_;
  std::shared_ptr<FilledRect> touchArea_;
  CallHandle frameTask_;
};

}  // namespace pikto::shell
