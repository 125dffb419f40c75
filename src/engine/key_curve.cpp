/*
 * Finds the two keys around a time and blends their values by the first key's ease.
 */
#include "engine/key_curve.h"

#include <algorithm>

namespace pikto {

double KeyCurve::valueAt(double time) const {
  if (keys_.empty()) return 0;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The span [k, k+1) holding `time`.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](double t, const CurveKey& key) { return t < key.time; });
  // The time lies strictly between the first and last key here, so both neighbours exist. With
  // linear ease, keys (0, 10) and (2, 30) give 10 + 20 * 0.25 = 15 at time 0.5.
  const CurveKey& a = *(next - 1);
  const CurveKey& b = *next;
  const double span = b.time - a.time;
  if (span <= 0) return b.value;
  const double eased = applyEase(a.ease, (time - a.time) / span);
  return a.value + (b.value - a.value) * eased;
}

}  // namespace pikto
