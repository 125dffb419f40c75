/*
 * Computes box intersections and builds, chains and inverts the affine maps.
 */
#include "base/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pikto {

// Boxes apart give an inverted box that empty() reports: x ranges 0 to 2 and 5 to 8 give 5 to 2.
Box Box::intersect(const Box& o) const {
  return {std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax), std::min(yMax, o.yMax)};
}

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

std::optional<Affine> Affine::inverse() const {
  const double det = a * d - b * c;
  // A zero scale on either axis cannot be undone; a uniform scale below 1e-6 also counts as zero
  // here.
  if (std::abs(det) < 1e-12) return std::nullopt;
  const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return Affine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine Affine::compose(double x, double y, double degrees, double sx, double sy, double px, double py) {
  double cs = 1, sn = 0;
  if (degrees != 0) {
    const double rad = degrees * std::numbers::pi / 180.0;
    cs = std::cos(rad);
    sn = std::sin(rad);
  }
  // Rotation in y-down coordinates: a positive angle turns clockwise on screen.
  const double a = cs * sx, b = sn * sx, c = -sn * sy, d = cs * sy;
  // The translation takes off the turned and scaled pivot, so (px, py) lands exactly on (x, y).
  return {a, b, c, d, x - (a * px + c * py), y - (b * px + d * py)};
}

}  // namespace pikto
