#pragma once
// Property animations on the engine clock: position, scale, rotation, colour and alpha of a
// display object over a duration with an ease, or along a key-frame curve driven at a settable
// speed. Values start from the object's current ones (captured when the animation starts, after
// its delay). One rule for two animations on one property: the one started later takes the
// property over; the earlier goes on with its other properties and still ends at its own time.
// End callbacks run once, on natural end only (not after stop, not once the object is gone), in
// the order the animations were started, after all animations of the tick have been updated.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/display_object.h"
#include "engine/ease.h"
#include "engine/key_curve.h"

namespace pikto {

enum class Property { X, Y, XScale, YScale, Rotation, Red, Green, Blue, Alpha };

// Targets of a property animation; unset fields are left alone. `color` sets red, green, blue
// and alpha; `alpha` alone fades.
struct TweenTo {
  std::optional<double> x = {}, y = {};
  std::optional<double> xScale = {}, yScale = {};
  std::optional<double> rotation = {};
  std::optional<double> alpha = {};
  std::optional<Color> color = {};
  double time = 0.5;  // seconds of engine time
  double delay = 0;   // seconds before it starts
  Ease ease = Ease::Default;
};

// A key-frame curve playback: curve time runs from the curve's first key at `speed` curve units
// per second of engine time; it ends at the last key, or loops for ever.
struct CurvePlay {
  double speed = 1;
  bool loop = false;
};

namespace detail {
struct AnimState;
struct CompoundState;
}  // namespace detail

// Handle of one animation; copies refer to the same animation. A default handle refers to none.
class AnimationHandle {
 public:
  AnimationHandle() = default;
  explicit AnimationHandle(std::shared_ptr<detail::AnimState> state) : state_(std::move(state)) {}
  // True from the start of the animation (its delay included) until it has ended or stopped.
  bool isBusy() const;
  // Stops where it is; its end callback will not run.
  void stop();
  bool empty() const { return state_ == nullptr; }
  // A key-frame playback's speed (curve units per second) from now on; the curve goes on from
  // where it is. Nothing for other animations.
  void setSpeed(double speed);

 private:
  friend class Animator;
  friend class CompoundAnimation;
  std::shared_ptr<detail::AnimState> state_;
};

class Animator {
 public:
  explicit Animator(const Clock& clock) : clock_(clock) {}
  Animator(const Animator&) = delete;
  Animator& operator=(const Animator&) = delete;

  AnimationHandle to(const DisplayRef& target, const TweenTo& to, std::function<void()> onComplete = {});
  AnimationHandle play(const DisplayRef& target, Property property, KeyCurve curve, CurvePlay play = {},
                       std::function<void()> onComplete = {});

  // Stops every animation of the object (no end callbacks).
  void stopAll(const DisplayObject& target);
  bool isAnimating(const DisplayObject& target) const;
  std::size_t running() const;

  // Tick step: advances every animation to the clock's time, then runs end callbacks.
  void update();

 private:
  friend class CompoundAnimation;
  std::shared_ptr<detail::AnimState> make(const DisplayRef& target, const TweenTo* to, const KeyCurve* curve,
                                          Property property, CurvePlay play,
                                          std::function<void()> onComplete);
  void launch(const std::shared_ptr<detail::AnimState>& state);
  void begin(detail::AnimState& state, DisplayObject& target);

  const Clock& clock_;
  uint64_t nextSeq_ = 0;
  std::vector<std::shared_ptr<detail::AnimState>> active_;
};

// A compound animation: children that run together. It ends, and runs its end callback, when the
// last child has ended. It can be reused: start() (or clear()) stops the previous run, whose end
// callback then never comes. A main child can be marked and asked whether it still runs.
class CompoundAnimation {
 public:
  explicit CompoundAnimation(Animator& animator);
  ~CompoundAnimation();
  CompoundAnimation(const CompoundAnimation&) = delete;
  CompoundAnimation& operator=(const CompoundAnimation&) = delete;

  // Children wait for start(); their handles report busy once started.
  AnimationHandle add(const DisplayRef& target, const TweenTo& to);
  AnimationHandle add(const DisplayRef& target, Property property, KeyCurve curve, CurvePlay play = {});
  void setMain(const AnimationHandle& child) { main_ = child; }
  const AnimationHandle& mainChild() const { return main_; }

  // Stops the previous run and starts the children added since.
  void start(std::function<void()> onComplete = {});
  // Stops the running children (no end callback).
  void stop();
  // Stops and forgets the children and the main child.
  void clear();
  bool isBusy() const;

 private:
  Animator& animator_;
  std::shared_ptr<detail::CompoundState> run_;  // the run being prepared or running
  std::vector<std::shared_ptr<detail::AnimState>> pending_;
  AnimationHandle main_;
};

namespace detail {
struct CompoundState {
  std::vector<std::weak_ptr<AnimState>> children;
  int remaining = 0;
  bool stopped = false;
  std::function<void()> onComplete;
};

struct AnimState {
  std::weak_ptr<DisplayObject> target;
  bool isCurve = false;
  TweenTo tween;
  KeyCurve curve;
  Property curveProperty = Property::X;
  CurvePlay curvePlay;
  double curveOffset = 0;
  const Clock* clock = nullptr;  // curve time already run before startAt (after a speed change)
  Ease ease = Ease::Default;
  int64_t startAt = 0;
  int64_t duration = 0;
  bool launched = false;
  bool started = false;
  bool done = false;
  uint32_t props = 0;  // bit per Property still driven
  double from[9] = {};
  double to[9] = {};
  uint64_t seq = 0;
  std::function<void()> onComplete;
  std::weak_ptr<CompoundState> compound;
};
}  // namespace detail

}  // namespace pikto
