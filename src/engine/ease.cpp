/*
 * Maps animation progress to eased progress with one formula for each curve.
 */
#include "engine/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pikto {

double applyEase(Ease ease, double t) {
  // Late or early progress is held at the ends, so 1.2 gives the same result as 1.
  t = std::clamp(t, 0.0, 1.0);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::SharpOut: {
      const double u = 1 - t;
      // Halfway, at t = 0.5, this already gives 1 - 0.0625 = 0.9375.
      return 1 - u * u * u * u;
    }
    case Ease::SoftSmooth:
      return (1 - std::cos(std::numbers::pi * t)) / 2;
    case Ease::SoftIn:
      return 1 - std::cos(std::numbers::pi * t / 2);
    case Ease::Step:
      return t >= 1 ? 1 : 0;
  }
  return t;
}

}  // namespace pikto
