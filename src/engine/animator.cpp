/*
 * Drives property changes of display objects from a shared clock. make fills a state, launch puts
 * it on the active list, and update advances it until it is done. Handles, the active list and
 * compound runs refer to the same state, so stopping only marks it there, and the next update
 * removes the entry. Targets are held weakly, so an animation does not keep its object alive. End
 * callbacks are collected during the pass and called after it.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

namespace pikto {

namespace {

// Must match the number of Property values and the size of from and to in AnimState, as all are
// indexed by the enum's number.
constexpr int kProps = 9;
uint32_t bit(Property p) {
  return 1u << static_cast<int>(p);
}

double read(const DisplayObject& o, Property p) {
  switch (p) {
    case Property::X:
      return o.x();
    case Property::Y:
      return o.y();
    case Property::XScale:
      return o.xScale();
    case Property::YScale:
      return o.yScale();
    case Property::Rotation:
      return o.rotation();
    case Property::Red:
      return o.color().r;
    case Property::Green:
      return o.color().g;
    case Property::Blue:
      return o.color().b;
    case Property::Alpha:
      return o.color().a;
  }
  return 0;
}

// The setters take both scales or a whole colour, so the parts not animated are read back and
// passed on unchanged.
void write(DisplayObject& o, Property p, double v) {
  Color c = o.color();
  switch (p) {
    case Property::X:
      o.setX(v);
      return;
    case Property::Y:
      o.setY(v);
      return;
    case Property::XScale:
      o.setScl(v, o.yScale());
      return;
    case Property::YScale:
      o.setScl(o.xScale(), v);
      return;
    case Property::Rotation:
      o.setRot(v);
      return;
    case Property::Red:
      c.r = v;
      break;
    case Property::Green:
      c.g = v;
      break;
    case Property::Blue:
      c.b = v;
      break;
    case Property::Alpha:
      c.a = v;
      break;
  }
  o.setColor(c);
}

// Counts one child of a compound run as ended; the last one queues the run's callback. Animations
// outside a compound have nothing to lock and return early, and a stopped run ignores its
// children.
void compoundChildEnded(detail::AnimState& s, std::vector<std::function<void()>>& endCalls) {
  auto compound = s.compound.lock();
  if (!compound || compound->stopped) return;
  if (--compound->remaining == 0 && compound->onComplete) endCalls.push_back(compound->onComplete);
}

}  // namespace

bool AnimationHandle::isBusy() const {
  return state_ && state_->launched && !state_->done;
}

void AnimationHandle::setSpeed(double speed) {
  if (!state_ || !state_->isCurve) return;
  // Bank the curve time run at the old speed and restart the count from now, or the new speed
  // would also apply to the past and the curve would jump. After 2 s at speed 1, a change to 3
  // leaves offset 2, and one more second brings it to 5.
  if (state_->started && state_->clock) {
    const int64_t now = state_->clock->now();
    state_->curveOffset += static_cast<double>(now - state_->startAt) / 1e6 * state_->curvePlay.speed;
    state_->startAt = now;
  }
  state_->curvePlay.speed = speed;
}

void AnimationHandle::stop() {
  if (!state_) return;
  state_->done = true;
  state_->onComplete = nullptr;
}

std::shared_ptr<detail::AnimState> Animator::make(const DisplayRef& target, const TweenTo* to,
                                                  const KeyCurve* curve, Property property, CurvePlay play,
                                                  std::function<void()> onComplete) {
  auto s = std::make_shared<detail::AnimState>();
  s->target = target;
  if (to) {
    s->tween = *to;
    s->ease = to->ease;
    auto set = [&](Property p, std::optional<double> v) {
      if (v) {
        s->props |= bit(p);
        s->to[static_cast<int>(p)] = *v;
      }
    };
    // Colour goes first so that a separate alpha overrides the colour's own: a colour with a = 1
    // and alpha 0.2 fades to 0.2.
    if (to->color) {
      set(Property::Red, to->color->r);
      set(Property::Green, to->color->g);
      set(Property::Blue, to->color->b);
      set(Property::Alpha, to->color->a);
    }
    set(Property::X, to->x);
    set(Property::Y, to->y);
    set(Property::XScale, to->xScale);
    set(Property::YScale, to->yScale);
    set(Property::Rotation, to->rotation);
    set(Property::Alpha, to->alpha);
  } else {
    s->isCurve = true;
    s->curve = *curve;
    s->curveProperty = property;
    s->curvePlay = play;
    s->props = bit(property);
  }
  s->onComplete = std::move(onComplete);
  return s;
}

void Animator::launch(const std::shared_ptr<detail::AnimState>& s) {
  s->launched = true;
  s->clock = &clock_;
  s->seq = nextSeq_++;
  const double delay = s->isCurve ? 0 : std::max(0.0, s->tween.delay);
  s->startAt = clock_.now() + Clock::micros(delay);
  s->duration = s->isCurve ? 0 : std::max<int64_t>(0, Clock::micros(s->tween.time));
  active_.push_back(s);
  // Without a delay the start values are captured now, not at the next update, and the takeover
  // from earlier animations happens now as well.
  if (delay == 0) {
    if (auto target = s->target.lock()) begin(*s, *target);
  }
}

void Animator::begin(detail::AnimState& s, DisplayObject& target) {
  s.started = true;
  for (int p = 0; p < kProps; ++p) s.from[p] = read(target, static_cast<Property>(p));
  // The later animation takes its properties over from earlier ones on the same object.
  for (auto& other : active_) {
    // Animations still waiting for their delay are skipped; they take their properties over when
    // they begin themselves.
    if (other.get() == &s || other->done || !other->started) continue;
    if (other->target.lock().get() == &target) other->props &= ~s.props;
  }
}

AnimationHandle Animator::to(const DisplayRef& target, const TweenTo& to, std::function<void()> onComplete) {
  auto s = make(target, &to, nullptr, Property::X, {}, std::move(onComplete));
  launch(s);
  return AnimationHandle(s);
}

AnimationHandle Animator::play(const DisplayRef& target, Property property, KeyCurve curve, CurvePlay play,
                               std::function<void()> onComplete) {
  auto s = make(target, nullptr, &curve, property, play, std::move(onComplete));
  launch(s);
  return AnimationHandle(s);
}

void Animator::stopAll(const DisplayObject& target) {
  for (auto& s : active_) {
    if (s->target.lock().get() == &target) {
      s->done = true;
      s->onComplete = nullptr;
    }
  }
}

bool Animator::isAnimating(const DisplayObject& target) const {
  return std::any_of(active_.begin(), active_.end(),
                     [&](const auto& s) { return !s->done && s->target.lock().get() == &target; });
}

std::size_t Animator::running() const {
  return static_cast<std::size_t>(std::count_if(
      active_.begin(), active_.end(), [](const auto& s) { return !s->done && !s->target.expired(); }));
}

void Animator::update() {
  const int64_t now = clock_.now();
  std::vector<std::function<void()>> endCalls;
  // Animations started by end callbacks join at the next tick.
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto s = active_[i];
    if (s->done) continue;
    auto target = s->target.lock();
    // The animation's own callback is dropped with its object, but a compound still counts the
    // child, so the run can end.
    if (!target) {
      s->done = true;
      compoundChildEnded(*s, endCalls);
      continue;
    }
    if (!s->started) {
      if (now < s->startAt) continue;
      begin(*s, *target);
    }
    const int64_t elapsed = now - s->startAt;
    bool finished = false;
    if (s->isCurve) {
      const double span = s->curve.endTime() - s->curve.startTime();
      // Engine time is floored to whole microseconds; the extra microsecond keeps a key that falls
      // on a tick from being missed by that rounding.
      double t = s->curveOffset + static_cast<double>(elapsed + 1) / 1e6 * s->curvePlay.speed;
      // With a span of 2, a looping t of 5 becomes 1. A curve without length cannot be wrapped, so
      // when looping it is held at t = 0 and never finishes.
      if (s->curvePlay.loop && span > 0) {
        t = std::fmod(t, span);
      } else if (t >= span) {
        t = span;
        finished = !s->curvePlay.loop;
      }
      if (s->props) write(*target, s->curveProperty, s->curve.valueAt(s->curve.startTime() + t));
    } else {
      // A duration of 0 gives p = 1 and ends at once. At the end e is pinned to 1 whatever the
      // ease; before that, from 10 to 30 with e = 0.25 writes 15.
      const double p =
          s->duration > 0 ? static_cast<double>(elapsed) / static_cast<double>(s->duration) : 1.0;
      finished = p >= 1;
      const double e = finished ? 1.0 : applyEase(s->ease, p);
      for (int k = 0; k < kProps; ++k) {
        if (s->props & (1u << k))
          write(*target, static_cast<Property>(k), s->from[k] + (s->to[k] - s->from[k]) * e);
      }
    }
    if (finished) {
      s->done = true;
      if (s->onComplete) endCalls.push_back(std::move(s->onComplete));
      compoundChildEnded(*s, endCalls);
    }
  }
  // Done entries go before the callbacks run, since a callback may start animations and so append
  // to active_.
  std::erase_if(active_, [](const auto& s) { return s->done; });
  for (auto& fn : endCalls) fn();
}

// --- compound

CompoundAnimation::CompoundAnimation(Animator& animator)
    : animator_(animator), run_(std::make_shared<detail::CompoundState>()) {}

CompoundAnimation::~CompoundAnimation() {
  stop();
}

AnimationHandle CompoundAnimation::add(const DisplayRef& target, const TweenTo& to) {
  auto s = animator_.make(target, &to, nullptr, Property::X, {}, {});
  pending_.push_back(s);
  return AnimationHandle(s);
}

AnimationHandle CompoundAnimation::add(const DisplayRef& target, Property property, KeyCurve curve,
                                       CurvePlay play) {
  auto s = animator_.make(target, nullptr, &curve, property, play, {});
  pending_.push_back(s);
  return AnimationHandle(s);
}

void CompoundAnimation::start(std::function<void()> onComplete) {
  // The old run is marked stopped before run_ is replaced, so its children cannot reach its
  // callback. stop leaves pending_ alone, so the children added since survive it.
  stop();
  run_ = std::make_shared<detail::CompoundState>();
  run_->onComplete = std::move(onComplete);
  run_->remaining = static_cast<int>(pending_.size());
  auto children = std::move(pending_);
  pending_.clear();
  for (auto& s : children) {
    s->compound = run_;
    run_->children.push_back(s);
  }
  for (auto& s : children) animator_.launch(s);
  // The callback is moved to a local because it may call start again, which replaces run_.
  if (children.empty() && run_->onComplete) {
    // Nothing to run: it has ended already.
    auto done = std::move(run_->onComplete);
    run_->onComplete = nullptr;
    done();
  }
}

void CompoundAnimation::stop() {
  if (!run_) return;
  run_->stopped = true;
  for (auto& w : run_->children)
    if (auto s = w.lock()) {
      s->done = true;
      s->onComplete = nullptr;
    }
}

void CompoundAnimation::clear() {
  stop();
  pending_.clear();
  main_ = {};
}

bool CompoundAnimation::isBusy() const {
  if (!run_ || run_->stopped) return false;
  // A looping child keeps this true until it is stopped or its object is gone.
  return std::any_of(run_->children.begin(), run_->children.end(), [](const auto& w) {
    auto s = w.lock();
    return s && s->launched && !s->done;
  });
}

}  // namespace pikto
