/*
 * Wraps cairo surfaces and contexts in owning pointers and builds the shared drawing steps on
 * them: paths, gradients, shadows, buttons and grain. Path helpers add to the current path and
 * colour helpers replace the current source, so a caller combines the two and then fills or
 * strokes. A plain fill uses up the path, which is why the button code lays the same outline again
 * for its next layer. Pixels are premultiplied, and the grain step, which edits them directly,
 * flushes the surface first and marks it dirty afterwards.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pikto::art {

Surface newSurface(int width, int height) {
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  // Cairo reports failure through the status of the object it returns, not through a null pointer.
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot make a surface of " + std::to_string(width) + " x " +
                             std::to_string(height));
  }
  return s;
}

Context newContext(const Surface& s) {
  return Context(cairo_create(s.get()));
}
int widthOf(const Surface& s) {
  return cairo_image_surface_get_width(s.get());
}
int heightOf(const Surface& s) {
  return cairo_image_surface_get_height(s.get());
}

void writePng(const Surface& s, const std::string& path) {
  cairo_surface_flush(s.get());
  if (cairo_surface_write_to_png(s.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}

Surface readPng(const std::string& path) {
  Surface s(cairo_image_surface_create_from_png(path.c_str()));
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return s;
}

Surface resized(const Surface& s, int width, int height) {
  Surface out = newSurface(width, height);
  Context cr = newContext(out);
  cairo_scale(cr.get(), static_cast<double>(width) / widthOf(s), static_cast<double>(height) / heightOf(s));
  // Set after the scaling, so that the source is stretched with it and covers the whole output.
  // The extend and filter calls act on this source and have to follow it.
  cairo_set_source_surface(cr.get(), s.get(), 0, 0);
  // Without padding, samples at the border would mix with the transparency outside and leave faint
  // edges.
  cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr.get());
  return out;
}

Rgba hex(uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

// A channel of 0.4 becomes 0.7 at amount 0.5 and 0.2 at amount -0.5; alpha is left alone.
Rgba shade(Rgba c, double amount) {
  if (amount >= 0) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
  }
  double k = 1 + amount;
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Rgba withAlpha(Rgba c, double alpha) {
  c.a = alpha;
  return c;
}

void setColour(cairo_t* cr, Rgba c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A 40 x 20 box asked for radius 16 gets 10. Negative radii become 0, which matters to callers
  // that subtract a border from theirs.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  // Starts afresh, so no line is drawn from an earlier current point to the first arc. Cairo joins
  // the four arcs with the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path keeps its stretched shape, while a later stroke gets an even pen width. Neither
  // radius may be zero, because cairo rejects such a scale and the context stays in error.
  cairo_restore(cr);
}

namespace {
// Takes over the caller's reference to p: the context holds its own once the source is set, so the
// one from creation is dropped here.
void setPattern(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const auto& s : stops)
    cairo_pattern_add_color_stop_rgba(p, s.at, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}
}  // namespace

void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  setPattern(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void setRadial(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
               std::initializer_list<Stop> stops) {
  setPattern(cr, cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}

void fillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom, bool preserve) {
  setLinear(cr, 0, y0, 0, y1, {{0, top}, {1, bottom}});
  if (preserve) {
    cairo_fill_preserve(cr);
  } else {
    cairo_fill(cr);
  }
}

void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double blur, Rgba colour) {
  // Stacked translucent outlines approximate a blur cheaply.
  int steps = std::max(1, static_cast<int>(blur));
  // The layers overlap, so the shadow is densest beside the shape and thins outwards. With blur 4
  // and alpha 0.4 each layer has alpha 0.09; next to the edge four of them add up to about 0.31,
  // at the rim a single one remains.
  for (int i = steps; i >= 1; --i) {
    double grow = i;
    roundRectPath(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow);
    setColour(cr, withAlpha(colour, colour.a / steps * 0.9));
    cairo_fill(cr);
  }
}

// The face keeps its height when pressed and just moves down. With h 60, border 3 and lip 6 it is
// 48 high and starts at y + 3, or at y + 7.2 when pressed.
Box buttonFace(double x, double y, double w, double h, const ButtonStyle& style) {
  double b = style.border;
  double lip = style.pressed ? style.lip * 0.3 : style.lip;
  double top = y + b + (style.lip - lip);
  return {x + b, top, w - 2 * b, h - 2 * b - style.lip};
}

void glossyButton(cairo_t* cr, double x, double y, double w, double h, const ButtonStyle& style) {
  Rgba base = style.pressed ? shade(style.base, -0.12) : style.base;
  // Taken from the unpressed colour, so pressing darkens the face and not the body around it.
  Rgba outline = shade(style.base, -0.55);
  double r = style.radius;
  double lipNow = style.pressed ? style.lip * 0.3 : style.lip;
  // The body's top sinks with the face while its bottom edge stays put.
  double shift = style.lip - lipNow;
  // Outline and lip: one dark rounded body.
  roundRectPath(cr, x, y + shift, w, h - shift, r);
  setColour(cr, outline);
  cairo_fill(cr);
  double b = style.border;
  // Lip (the button's side).
  roundRectPath(cr, x + b, y + shift + b, w - 2 * b, h - shift - 2 * b, r - b);
  setColour(cr, shade(style.base, -0.32));
  cairo_fill(cr);
  // Face.
  Box f = buttonFace(x, y, w, h, style);
  roundRectPath(cr, f.x, f.y, f.w, f.h, r - b);
  fillVertical(cr, f.y, f.y + f.h, shade(base, 0.18), shade(base, -0.06));
  if (style.gloss) {
    // Upper gloss band.
    cairo_save(cr);
    // The clip keeps the gloss band inside the rounded corners, and the restore below lifts it
    // again for the rim.
    roundRectPath(cr, f.x, f.y, f.w, f.h, r - b);
    cairo_clip(cr);
    double gh = f.h * 0.48;
    roundRectPath(cr, f.x + f.h * 0.08, f.y + f.h * 0.05, f.w - f.h * 0.16, gh, std::max(2.0, (r - b) * 0.8));
    fillVertical(cr, f.y, f.y + gh, hex(0xffffff, style.pressed ? 0.22 : 0.45), hex(0xffffff, 0.04));
    cairo_restore(cr);
  }
  // Thin light rim on the face.
  roundRectPath(cr, f.x + 1, f.y + 1, f.w - 2, f.h - 2, r - b - 1);
  // The line runs one pixel inside the face and reaches 0.75 to each side, so it stays within the
  // edge.
  cairo_set_line_width(cr, 1.5);
  setColour(cr, hex(0xffffff, style.pressed ? 0.15 : 0.3));
  cairo_stroke(cr);
}

// A xorshift generator with a final multiplication. The state must not be zero, or it would stay
// zero. The top 53 bits, divided by 2 to the power of 53, fit a double exactly and stay below 1.
double Noise::unit() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return static_cast<double>((state_ * 2685821657736338717ULL) >> 11) / 9007199254740992.0;
}

void addGrain(const Surface& s, double strength, uint64_t seed) {
  cairo_surface_flush(s.get());
  Noise noise(seed);
  unsigned char* data = cairo_image_surface_get_data(s.get());
  int stride = cairo_image_surface_get_stride(s.get());
  int w = widthOf(s);
  int h = heightOf(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      if (a == 0) continue;
      // One offset serves all three channels, which changes brightness rather than hue. It scales
      // with alpha because the channels are premultiplied: strength 0.1 gives up to 25.5 either
      // way at alpha 255, and less on translucent pixels.
      double d = (noise.unit() - 0.5) * 2 * strength * a;
      auto ch = [&](int shift) {
        double v = static_cast<double>((p >> shift) & 0xff) + d;
        // A premultiplied channel may not exceed its alpha.
        return static_cast<uint32_t>(std::clamp(v, 0.0, static_cast<double>(a)));
      };
      row[x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(s.get());
}

}  // namespace pikto::art
