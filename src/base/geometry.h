#pragma once
// Plain value types of geometry and colour, shared by the engine and the rules. Units are points
// of the logical view (origin top-left, y down) unless a name says pixels; angles are degrees,
// clockwise on screen.
#include <optional>

namespace pikto {

// Red, green, blue and alpha, each between 0 and 1.
struct Color {
  double r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

struct Point {
  double x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  double width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// An axis-aligned box from (xMin, yMin) to (xMax, yMax).
struct Box {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  double width() const { return xMax - xMin; }
  double height() const { return yMax - yMin; }
  bool empty() const { return xMax <= xMin || yMax <= yMin; }
  // Half-open on the far edges, so boxes that touch share no point.
  bool contains(Point p) const { return p.x >= xMin && p.x < xMax && p.y >= yMin && p.y < yMax; }
  Box intersect(const Box& o) const;
  friend bool operator==(const Box&, const Box&) = default;
};

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * o).apply(p) == this->apply(o.apply(p))
  Affine operator*(const Affine& o) const;
  std::optional<Affine> inverse() const;
  // Translate(x, y) * Rotate(deg) * Scale(sx, sy) * Translate(-px, -py).
  static Affine compose(double x, double y, double degrees, double sx, double sy, double px, double py);
};

}  // namespace pikto
