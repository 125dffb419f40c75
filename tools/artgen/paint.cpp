// Textures, icons and the coin: the shared vocabulary of every picture.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "art.h"

namespace pikto::art {

// Builds textures, icons, a coin and a globe from cairo paths. The first two functions run a
// painting callback on a new surface, while the others paint into a context that the caller
// supplies. Icons are drawn in a square from 0 to 1 with y pointing down, in the colour already
// set; drawIcon scales that square to a box and can paint it a second time as a shadow. The
// textures take their irregularities from a generator started with a seed, so the order in which
// numbers are drawn from it is part of the resulting picture.
Surface drawn(int w, int h, const Draw& draw) {
  Surface s = newSurface(w, h);
  Context cr = newContext(s);
  draw(cr.get(), w, h);
  return s;
}

// The rotate flag is only passed along; the picture itself is stored as drawn.
FrameArt drawnFrame(const std::string& name, int w, int h, const Draw& draw, bool rotate) {
  return FrameArt{name, drawn(w, h, draw), rotate};
}

// Paints plank after plank: base tone, possible second board, grain, knot, then the grooves on
// top. The generator is shared by all planks, so adding or removing a single draw changes
// everything painted after it.
void woodPlanks(cairo_t* cr, double x, double y, double w, double h, Rgba base, double plank, uint64_t seed,
                bool vertical, bool joints) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  if (vertical) {
    // Draw as horizontal planks in a turned frame.
    cairo_translate(cr, x + w, y);
    // After the quarter turn x runs down the page and y runs left from the area's right edge.
    // Width and height swap to match, so below this point w is always the length along the planks.
    cairo_rotate(cr, M_PI / 2);
    std::swap(w, h);
    x = 0;
    y = 0;
  }
  Noise noise(seed);
  // Rounded up so that the area is covered: a height of 250 with planks of 100 takes three, and
  // the clip cuts the last one in half.
  int planks = static_cast<int>(std::ceil(h / plank));
  for (int i = 0; i < planks; ++i) {
    double py = y + i * plank;
    Rgba tone = shade(base, noise.range(-0.08, 0.06));
    cairo_rectangle(cr, x, py, w, plank);
    fillVertical(cr, py, py + plank, shade(tone, 0.06), shade(tone, -0.05));
    // A butt joint on long planks: the second board has its own tone.
    double joint = -1;
    // The random test stands first, so its number is drawn even when joints are off or the plank
    // is short. A joint left at -1 means there is none.
    if (noise.unit() < 0.4 && joints && w > 400) {
      joint = x + noise.range(0.2, 0.8) * w;
      cairo_rectangle(cr, joint, py, x + w - joint, plank);
      setColour(cr, withAlpha(noise.unit() < 0.5 ? hex(0xffffff) : hex(0x000000), 0.05));
      cairo_fill(cr);
    }
    // A knot, around which the grain bends.
    bool knot = noise.unit() < 0.5;
    // The knot's place and size are drawn even for a plank without one, which keeps the number
    // sequence the same in both cases.
    double kx = x + noise.range(0.1, 0.9) * w, ky = py + noise.range(0.35, 0.65) * plank;
    double kr = plank * noise.range(0.05, 0.09);
    // Grain: lines that follow one slow flow per plank, each with its own small wobble.
    double a1 = noise.range(2, 7), k1 = noise.range(0.002, 0.006), p1 = noise.range(0, 6.28);
    // The first wave is over 1000 pixels long and bends the whole plank; this one, roughly 210 to
    // 630 pixels long, adds smaller ripples. Both are shared by the plank's lines, so the grain
    // runs nearly parallel.
    double a2 = noise.range(0.5, 2), k2 = noise.range(0.01, 0.03), p2 = noise.range(0, 6.28);
    // One line for every 4.5 pixels of plank height, so a plank of 90 gets 20.
    int lines = static_cast<int>(plank / 4.5);
    for (int k = 0; k < lines; ++k) {
      double gy = py + noise.range(2, plank - 2);
      double own = noise.range(0.2, 1.2), ownK = noise.range(0.02, 0.05), ownP = noise.range(0, 6.28);
      cairo_move_to(cr, x, gy);
      // Goes one step beyond the plank's end, so the line reaches the edge whatever the width; the
      // clip removes the excess.
      for (double gx = x; gx <= x + w + 6; gx += 6) {
        double dy =
            a1 * std::sin(gx * k1 + p1) + a2 * std::sin(gx * k2 + p2) + own * std::sin(gx * ownK + ownP);
        if (knot) {
          // Lines above the knot are pushed up and those below it down. The push fades along the
          // plank and with distance: a line through the centre moves by 1.6 kr, one at a distance
          // of kr by half of that.
          double side = gy < ky ? -1 : 1;
          double near = std::exp(-std::pow((gx - kx) / (kr * 3.5), 2));
          dy += side * near * kr * 1.6 * kr / (std::abs(gy - ky) + kr);
        }
        // Keeps the line a pixel inside its plank, so grain does not run across a seam. std::clamp
        // needs its bounds in order, so plank must be at least 2.
        cairo_line_to(cr, gx, std::clamp(gy + dy, py + 1, py + plank - 1));
      }
      cairo_set_line_width(cr, noise.range(0.8, 2.2));
      bool darkLine = noise.unit() < 0.7;
      setColour(cr, darkLine ? withAlpha(shade(tone, -0.35), noise.range(0.08, 0.22))
                             : withAlpha(shade(tone, 0.3), noise.range(0.08, 0.2)));
      cairo_stroke(cr);
    }
    if (knot) {
      // Counts down so that the widest ring comes first and the filled core last. The rings are
      // stroked, from 3.1 kr down to 2.1 kr in half-width, and the core is 1.6 kr.
      for (int r = 3; r >= 0; --r) {
        ellipsePath(cr, kx, ky, kr * (1.6 + r * 0.5), kr * (0.55 + r * 0.25));
        cairo_set_line_width(cr, 1.4);
        setColour(cr, withAlpha(shade(tone, -0.45), r == 0 ? 0.35 : 0.18));
        if (r == 0) {
          cairo_fill(cr);
        } else {
          cairo_stroke(cr);
        }
      }
    }
    // The joint's groove waits until the grain is done; otherwise grain lines would run over it.
    if (joint > 0) {
      cairo_rectangle(cr, joint - 1.5, py, 3, plank);
      setColour(cr, withAlpha(shade(base, -0.5), 0.5));
      cairo_fill(cr);
      cairo_rectangle(cr, joint + 1.5, py, 1.5, plank);
      setColour(cr, withAlpha(shade(base, 0.35), 0.3));
      cairo_fill(cr);
    }
    // Seam: a dark groove with a light edge under it.
    if (i > 0) {
      // The groove reaches 1.5 pixels into both planks. It is drawn after plank i, whose fill
      // would otherwise cover the lower half. The first plank has no neighbour above and so no
      // seam.
      cairo_rectangle(cr, x, py - 1.5, w, 3);
      setColour(cr, withAlpha(shade(base, -0.5), 0.55));
      cairo_fill(cr);
      cairo_rectangle(cr, x, py + 1.5, w, 1.5);
      setColour(cr, withAlpha(shade(base, 0.35), 0.35));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void paperFibres(cairo_t* cr, double x, double y, double w, double h, Rgba colour, uint64_t seed) {
  Noise noise(seed);
  // One fibre for every 2500 square pixels: 500 x 500 gives 100, and an area below 2500 gets none.
  int fibres = static_cast<int>(w * h / 2500);
  for (int i = 0; i < fibres; ++i) {
    double fx = x + noise.unit() * w;
    double fy = y + noise.unit() * h;
    // Half a turn is enough, since a short line looks the same from either end. A fibre may stick
    // out of the area by up to 14 pixels, so the caller has to clip if that matters.
    double a = noise.range(0, M_PI);
    double len = noise.range(4, 14);
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx + len * std::cos(a), fy + len * std::sin(a));
  }
  cairo_set_line_width(cr, 0.8);
  setColour(cr, withAlpha(shade(colour, -0.3), 0.12));
  // The fibres are stroked as one path, so where two cross the translucent colour is not laid on
  // twice.
  cairo_stroke(cr);
}

void paperSheet(cairo_t* cr, double x, double y, double w, double h, double r, Rgba colour, uint64_t seed) {
  roundRectPath(cr, x, y, w, h, r);
  fillVertical(cr, y, y + h, shade(colour, 0.3), colour);
  // The outline is laid again as a clip, so no fibre sticks out of the rounded corners.
  cairo_save(cr);
  roundRectPath(cr, x, y, w, h, r);
  cairo_clip(cr);
  paperFibres(cr, x, y, w, h, colour, seed);
  cairo_restore(cr);
}

void drawIcon(cairo_t* cr, const Box& box, const IconPath& icon, Rgba colour, bool shadow) {
  // The icon gets the largest square that fits, centred in the box: 100 x 60 gives a square of 60,
  // moved 20 to the right.
  double s = std::min(box.w, box.h);
  double ox = box.x + (box.w - s) / 2;
  double oy = box.y + (box.h - s) / 2;
  // Each pass is drawn in a group of its own, so an icon may cut gaps into itself.
  auto pass = [&](double dy, Rgba c) {
    cairo_save(cr);
    cairo_push_group(cr);
    cairo_translate(cr, ox, oy + dy);
    // Icons measure in fractions of the square, line widths included, so a width of 0.1 becomes a
    // tenth of s.
    cairo_scale(cr, s, s);
    setColour(cr, c);
    icon(cr);
    // Popping the group also brings back the state from before the push. The scale, colour and
    // fill rule set for the icon are gone when the result is painted.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  // The shadow goes first and lies lower by 4% of the size, but by at least 1.5: 4 pixels at a
  // size of 100, 1.5 at 20.
  if (shadow) pass(std::max(1.5, s * 0.04), Rgba{0, 0, 0, 0.28});
  pass(0, colour);
}

namespace icons {

void plus(cairo_t* cr) {
  roundRectPath(cr, 0.38, 0.1, 0.24, 0.8, 0.08);
  roundRectPath(cr, 0.1, 0.38, 0.8, 0.24, 0.08);
  // The bars cross in the middle. The winding rule keeps that part filled, where the even-odd rule
  // would leave a hole.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

void cross(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 0.5, 0.5);
  cairo_rotate(cr, M_PI / 4);
  roundRectPath(cr, -0.12, -0.46, 0.24, 0.92, 0.08);
  roundRectPath(cr, -0.46, -0.12, 0.92, 0.24, 0.08);
  // A cairo path is not part of the saved state and keeps its place on the surface, so the bars
  // stay turned after the restore.
  cairo_restore(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

void trash(cairo_t* cr) {
  roundRectPath(cr, 0.12, 0.16, 0.76, 0.12, 0.04);  // lid
  roundRectPath(cr, 0.38, 0.06, 0.24, 0.12, 0.04);  // handle
  // Filled before the bin because lid and handle overlap slightly; under the even-odd rule used
  // below, the overlap would become a gap.
  cairo_fill(cr);
  cairo_move_to(cr, 0.18, 0.32);
  cairo_line_to(cr, 0.82, 0.32);
  cairo_line_to(cr, 0.75, 0.94);
  cairo_line_to(cr, 0.25, 0.94);
  cairo_close_path(cr);
  // Slots cut out of the bin.
  for (int i = 0; i < 3; ++i) {
    double sx = 0.33 + i * 0.13;
    roundRectPath(cr, sx, 0.42, 0.07, 0.42, 0.035);
  }
  // A point in a slot lies inside two outlines, bin and slot, and so stays empty. The winding rule
  // is put back afterwards for whatever is drawn next.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void fastForward(cairo_t* cr) {
  for (int i = 0; i < 2; ++i) {
    double x0 = 0.06 + i * 0.42;
    cairo_move_to(cr, x0, 0.18);
    cairo_line_to(cr, x0 + 0.46, 0.5);
    cairo_line_to(cr, x0, 0.82);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

void share(cairo_t* cr) {
  cairo_set_line_width(cr, 0.1);
  cairo_move_to(cr, 0.72, 0.22);
  cairo_line_to(cr, 0.28, 0.5);
  cairo_line_to(cr, 0.72, 0.78);
  cairo_stroke(cr);
  // The discs come after the lines and cover their ends and the corner at the left.
  cairo_arc(cr, 0.74, 0.2, 0.16, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, 0.24, 0.5, 0.16, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, 0.74, 0.8, 0.16, 0, 2 * M_PI);
  cairo_fill(cr);
}

void gear(cairo_t* cr) {
  const int teeth = 8;
  cairo_new_path(cr);
  for (int i = 0; i < teeth * 2; ++i) {
    // Sixteen arcs of 22.5 degrees take turns between the outer and inner radius. Starting half an
    // arc back centres the first tooth on the right. cairo_arc links each arc to the previous one
    // with a straight line, which forms the sides of the teeth.
    double a0 = i * M_PI / teeth - M_PI / teeth / 2;
    double a1 = a0 + M_PI / teeth;
    double r = (i % 2 == 0) ? 0.47 : 0.36;
    cairo_arc(cr, 0.5, 0.5, r, a0, a1);
  }
  cairo_close_path(cr);
  // Starts the hub as a separate outline; without it a line would join it to the rim. The even-odd
  // rule then makes it a hole.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0.5, 0.5, 0.15, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void people(cairo_t* cr) {
  // Back figure.
  cairo_arc(cr, 0.66, 0.3, 0.13, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_move_to(cr, 0.42, 0.84);
  cairo_curve_to(cr, 0.42, 0.5, 0.9, 0.5, 0.9, 0.84);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Front figure, with a gap cut around it.
  cairo_save(cr);
  // CLEAR erases what is already on the target, so this icon needs a group of its own, as drawIcon
  // provides; drawn straight onto a picture it would cut a hole into it. The head is cleared to
  // 0.19 and redrawn at 0.15, which leaves a gap of 0.04.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_arc(cr, 0.36, 0.38, 0.19, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_move_to(cr, 0.0, 0.96);
  cairo_curve_to(cr, 0.0, 0.52, 0.72, 0.52, 0.72, 0.96);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_arc(cr, 0.36, 0.38, 0.15, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_move_to(cr, 0.06, 0.92);
  cairo_curve_to(cr, 0.06, 0.58, 0.66, 0.58, 0.66, 0.92);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void arrowRight(cairo_t* cr) {
  cairo_move_to(cr, 0.1, 0.38);
  cairo_line_to(cr, 0.5, 0.38);
  cairo_line_to(cr, 0.5, 0.14);
  cairo_line_to(cr, 0.92, 0.5);
  cairo_line_to(cr, 0.5, 0.86);
  cairo_line_to(cr, 0.5, 0.62);
  cairo_line_to(cr, 0.1, 0.62);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 0.06);
  // The stroke with round joins softens the corners and widens the arrow by 0.03 on each side; the
  // path is kept for the fill that follows.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

void speaker(cairo_t* cr, bool on) {
  cairo_move_to(cr, 0.08, 0.36);
  cairo_line_to(cr, 0.26, 0.36);
  cairo_line_to(cr, 0.5, 0.14);
  cairo_line_to(cr, 0.5, 0.86);
  cairo_line_to(cr, 0.26, 0.64);
  cairo_line_to(cr, 0.08, 0.64);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 0.08);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (on) {
    // Two arcs around the same centre, each reaching about 52 degrees above and below the
    // horizontal, form the sound waves.
    cairo_arc(cr, 0.5, 0.5, 0.18, -0.9, 0.9);
    cairo_stroke(cr);
    cairo_arc(cr, 0.5, 0.5, 0.34, -0.9, 0.9);
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, 0.62, 0.36);
    cairo_line_to(cr, 0.9, 0.64);
    cairo_move_to(cr, 0.9, 0.36);
    cairo_line_to(cr, 0.62, 0.64);
    cairo_stroke(cr);
  }
}

void restart(cairo_t* cr) {
  cairo_set_line_width(cr, 0.12);
  // Sweeps 324 degrees clockwise from the upper right and leaves a gap of 36 at the top. The
  // arrowhead is then built around the arc's starting point.
  cairo_arc(cr, 0.5, 0.54, 0.3, -M_PI * 0.35, M_PI * 1.45);
  cairo_stroke(cr);
  double a = -M_PI * 0.35;
  double ex = 0.5 + 0.3 * std::cos(a), ey = 0.54 + 0.3 * std::sin(a);
  cairo_move_to(cr, ex + 0.18, ey - 0.12);
  cairo_line_to(cr, ex + 0.06, ey + 0.2);
  cairo_line_to(cr, ex - 0.2, ey - 0.02);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void bubble(cairo_t* cr) {
  ellipsePath(cr, 0.5, 0.45, 0.46, 0.36);
  cairo_fill(cr);
  cairo_move_to(cr, 0.24, 0.66);
  cairo_line_to(cr, 0.14, 0.9);
  cairo_line_to(cr, 0.44, 0.76);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void bird(cairo_t* cr) {
  // A small round songbird: body, head, wing and beak.
  ellipsePath(cr, 0.46, 0.56, 0.36, 0.28);
  cairo_fill(cr);
  cairo_arc(cr, 0.7, 0.34, 0.16, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_move_to(cr, 0.84, 0.3);
  cairo_line_to(cr, 0.98, 0.36);
  cairo_line_to(cr, 0.84, 0.42);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 0.14, 0.5);
  cairo_line_to(cr, 0.0, 0.34);
  cairo_line_to(cr, 0.04, 0.6);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void lock(cairo_t* cr) {
  cairo_set_line_width(cr, 0.11);
  // With y pointing down, the angles from pi to 2 pi pass over the top. The legs end at 0.5, below
  // the body's upper edge at 0.46, so the body hides their ends.
  cairo_arc(cr, 0.5, 0.4, 0.2, M_PI, 2 * M_PI);
  cairo_line_to(cr, 0.7, 0.5);
  cairo_move_to(cr, 0.3, 0.5);
  cairo_line_to(cr, 0.3, 0.4);
  cairo_stroke(cr);
  roundRectPath(cr, 0.18, 0.46, 0.64, 0.46, 0.08);
  cairo_fill(cr);
}

void picture(cairo_t* cr) {
  cairo_set_line_width(cr, 0.09);
  roundRectPath(cr, 0.08, 0.18, 0.84, 0.64, 0.08);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.16, 0.74);
  cairo_line_to(cr, 0.4, 0.44);
  cairo_line_to(cr, 0.56, 0.62);
  cairo_line_to(cr, 0.66, 0.52);
  cairo_line_to(cr, 0.84, 0.74);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_arc(cr, 0.7, 0.34, 0.07, 0, 2 * M_PI);
  cairo_fill(cr);
}

// The frame is open on its right side, and the arrow starts inside it and leaves through the
// opening.
void exitArrow(cairo_t* cr) {
  cairo_set_line_width(cr, 0.1);
  cairo_move_to(cr, 0.5, 0.12);
  cairo_line_to(cr, 0.12, 0.12);
  cairo_line_to(cr, 0.12, 0.88);
  cairo_line_to(cr, 0.5, 0.88);
  cairo_stroke(cr);
  cairo_move_to(cr, 0.34, 0.42);
  cairo_line_to(cr, 0.62, 0.42);
  cairo_line_to(cr, 0.62, 0.24);
  cairo_line_to(cr, 0.94, 0.5);
  cairo_line_to(cr, 0.62, 0.76);
  cairo_line_to(cr, 0.62, 0.58);
  cairo_line_to(cr, 0.34, 0.58);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  // Clears any leftover path, because the first cairo_line_to has to act as a move; otherwise a
  // line would run in from an older point.
  cairo_new_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double r = (i % 2 == 0) ? outer : inner;
    // Starts straight up and goes round in half steps: five points make ten corners, 36 degrees
    // apart, on the outer and inner radius by turns.
    double a = -M_PI / 2 + i * M_PI / points;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace icons

void coinPicture(cairo_t* cr, const Box& box, bool withStar) {
  double s = std::min(box.w, box.h);
  double cx = box.cx(), cy = box.cy(), r = s / 2;
  // Rim, then face, then the embossed star.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setColour(cr, hex(0xB5770E));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy - r * 0.04, r * 0.93, 0, 2 * M_PI);
  fillVertical(cr, cy - r, cy + r, hex(0xFFE88A), hex(0xF0A81C));
  cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * M_PI);
  // The inner disc runs from dark to light, the reverse of the face around it, which makes it look
  // sunken.
  fillVertical(cr, cy - r, cy + r, hex(0xF2B42A), hex(0xFFDB5C));
  if (withStar) {
    // A slightly larger dark star, set a little lower, shows as a shadow below the light one.
    setColour(cr, hex(0xC98A12));
    icons::star(cr, cx, cy + r * 0.03, r * 0.46, r * 0.2);
    setColour(cr, hex(0xFFF1B0));
    icons::star(cr, cx, cy - r * 0.02, r * 0.44, r * 0.19);
  }
  // Shine.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r * 0.93, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_translate(cr, cx - r * 0.35, cy - r * 0.42);
  cairo_rotate(cr, -0.6);
  // The unequal scale turns the unit circle below into a tilted ellipse of 0.42 r by 0.2 r. The
  // restore ends the scaling, while the path stays for the fill.
  cairo_scale(cr, r * 0.42, r * 0.2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
}

namespace {

struct Point2 {
  double x, y;
};

// A closed smooth outline through the points (unit circle coordinates), as Catmull-Rom pieces.
void smoothOutline(cairo_t* cr, const std::vector<Point2>& p, double cx, double cy, double r) {
  const std::size_t n = p.size();
  // The index wraps round, which closes the outline. The list must not be empty, since p[0] is
  // read at once.
  auto at = [&](std::size_t i) { return p[i % n]; };
  cairo_move_to(cr, cx + p[0].x * r, cy + p[0].y * r);
  for (std::size_t i = 0; i < n; ++i) {
    // Adding n before taking 1 away keeps the unsigned index from wrapping below zero when i is 0.
    const Point2 a = at(i + n - 1), b = at(i), c = at(i + 1), d = at(i + 2);
    // The curve runs from b to c and passes through both. The handles are a sixth of the distance
    // between the neighbours on either side, so adjoining pieces meet without a kink.
    cairo_curve_to(cr, cx + (b.x + (c.x - a.x) / 6) * r, cy + (b.y + (c.y - a.y) / 6) * r,
                   cx + (c.x - (d.x - b.x) / 6) * r, cy + (c.y - (d.y - b.y) / 6) * r, cx + c.x * r,
                   cy + c.y * r);
  }
  cairo_close_path(cr);
}

}  // namespace

void globePicture(cairo_t* cr, double cx, double cy, double r) {
  // Ocean, deeper towards the lower right.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setRadial(cr, cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r,
            {{0, {0.55, 0.82, 1, 1}}, {0.6, {0.2, 0.56, 0.9, 1}}, {1, {0.08, 0.33, 0.68, 1}}});
  cairo_fill(cr);
  // Land: Europe, Africa, Arabia, a rim of the Americas and of Asia; clipped to the sphere.
  const std::vector<std::vector<Point2>> lands = {
      // Africa
      {{-0.42, -0.12},
       {-0.2, -0.2},
       {0.05, -0.16},
       {0.2, -0.1},
       {0.3, 0.02},
       {0.42, 0.12},
       {0.32, 0.3},
       {0.24, 0.52},
       {0.12, 0.74},
       {0.0, 0.8},
       {-0.06, 0.62},
       {-0.1, 0.38},
       {-0.2, 0.22},
       {-0.38, 0.16},
       {-0.5, 0.04}},
      // Europe
      {{-0.36, -0.3},
       {-0.3, -0.46},
       {-0.16, -0.5},
       {-0.08, -0.66},
       {0.1, -0.74},
       {0.3, -0.64},
       {0.4, -0.48},
       {0.24, -0.4},
       {0.1, -0.3},
       {-0.04, -0.28},
       {-0.18, -0.24}},
      // Arabia
      {{0.34, -0.12}, {0.52, -0.16}, {0.64, -0.02}, {0.58, 0.1}, {0.44, 0.08}},
      // Asia at the right rim
      {{0.5, -0.52}, {0.76, -0.6}, {0.98, -0.36}, {1.02, 0.04}, {0.8, -0.06}, {0.62, -0.28}},
      // South America at the left rim
      {{-1.02, 0.1}, {-0.86, 0.14}, {-0.74, 0.3}, {-0.8, 0.52}, {-0.92, 0.62}},
      // Madagascar
      {{0.4, 0.44}, {0.46, 0.4}, {0.44, 0.58}, {0.38, 0.6}},
  };
  cairo_save(cr);
  // Some outlines reach beyond the sphere, such as the points at 1.02 and -1.02; this clip cuts
  // them off at the rim.
  cairo_arc(cr, cx, cy, r * 0.995, 0, 2 * M_PI);
  cairo_clip(cr);
  // The outlines collect in one path, so a single gradient runs over all the land and one stroke
  // edges it.
  for (const auto& land : lands) smoothOutline(cr, land, cx, cy, r);
  setLinear(cr, cx, cy - r, cx, cy + r,
            {{0, {0.52, 0.8, 0.36, 1}}, {0.55, {0.8, 0.7, 0.36, 1}}, {1, {0.3, 0.64, 0.26, 1}}});
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, r * 0.012);
  cairo_set_source_rgba(cr, 0.16, 0.4, 0.16, 0.6);
  cairo_stroke(cr);
  // Ice at the top, clouds, then the light: a shine at the upper left, shade at the lower right.
  cairo_arc(cr, cx, cy - r * 1.05, r * 0.3, 0, 2 * M_PI);
  // The white circle is centred above the sphere, at 1.05 r with a radius of 0.3 r. The clip
  // leaves just the cap lying more than 0.75 r above the centre.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_fill(cr);
  for (const auto& [x, y, w] :
       {std::tuple{-0.55, -0.45, 0.22}, std::tuple{0.1, 0.1, 0.18}, std::tuple{0.55, 0.55, 0.2}}) {
    cairo_save(cr);
    cairo_translate(cr, cx + x * r, cy + y * r);
    // w is half a cloud's width as a share of r, and its height is 28% of that: 0.22 gives an
    // ellipse of 0.22 r by about 0.06 r.
    cairo_scale(cr, w * r, w * r * 0.28);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // One gradient does both jobs. It is clear between 0.35 and 0.8, so the middle keeps its colours
  // between the white shine and the dark edge.
  setRadial(cr, cx - r * 0.45, cy - r * 0.5, 0, cx - r * 0.2, cy - r * 0.2, r * 1.25,
            {{0, {1, 1, 1, 0.45}}, {0.35, {1, 1, 1, 0}}, {0.8, {0, 0, 0.1, 0}}, {1, {0, 0, 0.15, 0.35}}});
  cairo_fill(cr);
  cairo_restore(cr);
  // The rim is drawn after the clip is lifted, which would trim it at 0.995 r. Set in by half its
  // width, it ends exactly at r: for r = 100 it covers 97.6 to 100.
  cairo_arc(cr, cx, cy, r - r * 0.012, 0, 2 * M_PI);
  cairo_set_line_width(cr, r * 0.024);
  cairo_set_source_rgba(cr, 0.05, 0.22, 0.5, 0.9);
  cairo_stroke(cr);
}

}  // namespace pikto::art
