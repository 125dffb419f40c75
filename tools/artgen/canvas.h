#pragma once
// Drawing helpers on cairo image surfaces: every picture is drawn at "@2x" pixel size with these.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace pikto::art {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A transparent ARGB32 surface of the given pixel size.
Surface newSurface(int width, int height);
Context newContext(const Surface& s);
int widthOf(const Surface& s);
int heightOf(const Surface& s);
// Writes the surface as PNG; throws std::runtime_error on failure.
void writePng(const Surface& s, const std::string& path);
// Reads a PNG; an empty pointer when the file is missing or broken.
Surface readPng(const std::string& path);
// The surface resampled to the given size (box-filtered when shrinking, edges padded).
Surface resized(const Surface& s, int width, int height);

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};
// A colour from 0xRRGGBB, with an alpha.
Rgba hex(uint32_t rgb, double alpha = 1.0);
// Mixes towards white (amount > 0) or black (amount < 0), amount in -1..1.
Rgba shade(Rgba c, double amount);
Rgba withAlpha(Rgba c, double alpha);
void setColour(cairo_t* cr, Rgba c);

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

// Gradient sources: set as the current source; the caller fills or paints.
struct Stop {
  double at;
  Rgba colour;
};
void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void setRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
               std::initializer_list<Stop> stops);
// Fills the current path with a vertical gradient from top to bottom colour between y0 and y1.
void fillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, bool preserve = false);

// A soft drop shadow under a rounded rectangle (drawn before the shape).
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double blur, Rgba colour);

// A rounded, glossy button face filling (x, y, w, h): a darker lip under the face gives depth;
// pressed, the face sits down on the lip and darkens a little.
struct ButtonStyle {
  Rgba base;
  double radius = 16;
  double lip = 6;     // depth of the lower lip in pixels
  double border = 3;  // dark outline width
  bool pressed = false;
  bool gloss = true;
};
void glossyButton(cairo_t* cr, double x, double y, double w, double h, const ButtonStyle& style);
// Where the face of a glossy button is (the area icons go on), for the same arguments.
struct Box {
  double x, y, w, h;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};
Box buttonFace(double x, double y, double w, double h, const ButtonStyle& style);

// Deterministic noise source for textures.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed * 2862933555777941757ULL + 3037000493ULL) {}
  double unit();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

 private:
  uint64_t state_;
};

// Adds per-pixel brightness noise of the given strength (0..1) to opaque pixels.
void addGrain(const Surface& s, double strength, uint64_t seed);

}  // namespace pikto::art
