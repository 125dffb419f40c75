// Single image files: dimmer pixel, spinner, share cloud, tutorial backdrop, brush, avatar, scratch
// cover, erasers, language flags, credits logos and the theme's image-button pictures.
#include <cmath>
#include <filesystem>

#include "art.h"

namespace pikto::art {

// Draws stand-alone pictures with cairo and saves each as a pair of PNG files: the drawing itself
// as "@2x.png" and a copy at half its size as ".png". writeSingleImages is the entry point. Most
// pictures are a callback given to image(), which renders it and passes the surface on to this
// function; the theme buttons draw on a surface of their own and come here directly. Sizes and
// coordinates are therefore pixels of the large file, so a 120 x 120 badge is 60 x 60 in the plain
// one. Flags take two steps: flagFor picks a painter by language code, and flagBadge clips its
// output to a circle.
void writeBothResolutions(const Surface& picture2x, const std::string& dirAndBase) {
  // The last part of dirAndBase is a file name without its ending, so just its parent is made into
  // a folder, with any missing folders above it. A folder that is already there is no error.
  std::filesystem::create_directories(std::filesystem::path(dirAndBase).parent_path());
  writePng(picture2x, dirAndBase + "@2x.png");
  writePng(halfSize(picture2x), dirAndBase + ".png");
}

namespace {

// w and h are the size of the @2x file. All the sizes passed in are even, so the halved picture
// also has whole-pixel sides.
void image(const std::string& path, int w, int h, const Draw& draw) {
  writeBothResolutions(drawn(w, h, draw), path);
}

// ---- flags, drawn in a 1 x 1.5-free unit: (0,0)-(w,h) of the flag's own proportions ----
using FlagDraw = std::function<void(cairo_t*, double w, double h)>;

// Splits the flag into equal bands, from the top or from the left. Listing a colour twice in a row
// makes a band of double thickness, which is how flags with unequal stripes are described.
void stripes(cairo_t* cr, double w, double h, std::initializer_list<uint32_t> colours, bool vertical) {
  int n = static_cast<int>(colours.size());
  int i = 0;
  for (uint32_t c : colours) {
    if (vertical) {
      // The extra half pixel runs under the next band, which is painted over it. Without it a
      // boundary at a fractional position would be smoothed on both sides and show a hairline of
      // what lies below. The last band overshoots the flag, where the badge's clip cuts it.
      cairo_rectangle(cr, w * i / n, 0, w / n + 0.5, h);
    } else {
      cairo_rectangle(cr, 0, h * i / n, w, h / n + 0.5);
    }
    setColour(cr, hex(c));
    cairo_fill(cr);
    ++i;
  }
}

// The upright bar starts at 0.3 of the width, left of the middle: on a 150 x 100 flag it covers x
// 45 to 65, and the level bar covers y 40 to 60. Both go into one path with one fill.
void nordicCross(cairo_t* cr, double w, double h, uint32_t field, uint32_t cross) {
  cairo_rectangle(cr, 0, 0, w, h);
  setColour(cr, hex(field));
  cairo_fill(cr);
  double t = h * 0.2;
  cairo_rectangle(cr, w * 0.3, 0, t, h);
  cairo_rectangle(cr, 0, h / 2 - t / 2, w, t);
  setColour(cr, hex(cross));
  cairo_fill(cr);
}

// Works from back to front, as each layer covers part of the one before: field, white diagonals,
// red diagonals, white cross, red cross. For h = 90 the diagonals are 18 and 7.2 wide and the
// upright crosses 30 and 18, so a white border of 6 stays on both sides of the red cross.
void unionFlag(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  setColour(cr, hex(0x012169));
  cairo_fill(cr);
  double d = h * 0.2;
  cairo_set_line_width(cr, d);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, w, h);
  cairo_move_to(cr, w, 0);
  cairo_line_to(cr, 0, h);
  setColour(cr, hex(0xffffff));
  cairo_stroke(cr);
  cairo_set_line_width(cr, d * 0.4);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, w, h);
  cairo_move_to(cr, w, 0);
  cairo_line_to(cr, 0, h);
  setColour(cr, hex(0xC8102E));
  cairo_stroke(cr);
  cairo_rectangle(cr, w / 2 - h / 6, 0, h / 3, h);
  cairo_rectangle(cr, 0, h / 2 - h / 6, w, h / 3);
  setColour(cr, hex(0xffffff));
  cairo_fill(cr);
  cairo_rectangle(cr, w / 2 - h / 10, 0, h / 5, h);
  cairo_rectangle(cr, 0, h / 2 - h / 10, w, h / 5);
  setColour(cr, hex(0xC8102E));
  cairo_fill(cr);
}

void crescentAndStar(cairo_t* cr, double cx, double cy, double r, Rgba on, Rgba field) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  setColour(cr, on);
  cairo_fill(cr);
  cairo_arc(cr, cx + r * 0.3, cy, r * 0.82, 0, 2 * M_PI);
  setColour(cr, field);
  cairo_fill(cr);
  // The cover left the field colour as the current source, and the star is drawn with the current
  // source.
  setColour(cr, on);
  icons::star(cr, cx + r * 1.25, cy, r * 0.62, r * 0.28, 14);
}

// An unknown code gives an empty function, and calling that throws std::bad_function_call.
// flagBadge calls it unchecked, so a code added to the list in writeSingleImages needs a case here
// too.
FlagDraw flagFor(const std::string& code) {
  if (code == "en") return unionFlag;
  if (code == "ru")
    return [](cairo_t* cr, double w, double h) { stripes(cr, w, h, {0xffffff, 0x0039A6, 0xD52B1E}, false); };
  if (code == "es") {
    return [](cairo_t* cr, double w, double h) {
      // Yellow is listed twice: the four quarters become red 1/4, yellow 1/2, red 1/4.
      stripes(cr, w, h, {0xAA151B, 0xF1BF00, 0xF1BF00, 0xAA151B}, false);
    };
  }
  if (code == "th") {
    return [](cairo_t* cr, double w, double h) {
      // Six bands with the dark one doubled, so it takes the middle third and the others a sixth
      // each.
      stripes(cr, w, h, {0xA51931, 0xF4F5F8, 0x2D2A4A, 0x2D2A4A, 0xF4F5F8, 0xA51931}, false);
    };
  }
  if (code == "fr")
    return [](cairo_t* cr, double w, double h) { stripes(cr, w, h, {0x0055A4, 0xffffff, 0xEF4135}, true); };
  if (code == "de")
    return [](cairo_t* cr, double w, double h) { stripes(cr, w, h, {0x000000, 0xDD0000, 0xFFCE00}, false); };
  if (code == "it")
    return [](cairo_t* cr, double w, double h) { stripes(cr, w, h, {0x009246, 0xffffff, 0xCE2B37}, true); };
  if (code == "pt") {
    return [](cairo_t* cr, double w, double h) {
      cairo_rectangle(cr, 0, 0, w * 0.4, h);
      setColour(cr, hex(0x046A38));
      cairo_fill(cr);
      cairo_rectangle(cr, w * 0.4, 0, w * 0.6, h);
      setColour(cr, hex(0xDA291C));
      cairo_fill(cr);
      // Centred on the seam between the two fields, so it has to be painted after both.
      cairo_arc(cr, w * 0.4, h / 2, h * 0.24, 0, 2 * M_PI);
      setColour(cr, hex(0xFFE900));
      cairo_fill(cr);
      roundRectPath(cr, w * 0.4 - h * 0.12, h / 2 - h * 0.14, h * 0.24, h * 0.26, h * 0.08);
      setColour(cr, hex(0xffffff));
      cairo_fill(cr);
    };
  }
  if (code == "nl")
    return [](cairo_t* cr, double w, double h) { stripes(cr, w, h, {0xAE1C28, 0xffffff, 0x21468B}, false); };
  if (code == "ms") {
    return [](cairo_t* cr, double w, double h) {
      for (int i = 0; i < 14; ++i) {
        cairo_rectangle(cr, 0, h * i / 14, w, h / 14 + 0.5);
        setColour(cr, hex(i % 2 == 0 ? 0xCC0001 : 0xffffff));
        cairo_fill(cr);
      }
      // Eight of the fourteen stripe heights, so the lower edge of this corner falls exactly on a
      // stripe boundary, and the stripe below it (i = 8) is a red one.
      cairo_rectangle(cr, 0, 0, w / 2, h * 8 / 14);
      setColour(cr, hex(0x010066));
      cairo_fill(cr);
      // The last colour must equal the corner's fill above, as it cuts the crescent. The height
      // 4/14 is the middle of the corner's 8/14.
      crescentAndStar(cr, w * 0.17, h * 4 / 14, h * 0.17, hex(0xFFCC00), hex(0x010066));
    };
  }
  if (code == "id")
    return [](cairo_t* cr, double w, double h) { stripes(cr, w, h, {0xCE1126, 0xffffff}, false); };
  if (code == "sv") return [](cairo_t* cr, double w, double h) { nordicCross(cr, w, h, 0x006AA7, 0xFECC02); };
  if (code == "da") return [](cairo_t* cr, double w, double h) { nordicCross(cr, w, h, 0xC60C30, 0xffffff); };
  return nullptr;
}

// A round flag badge with a white rim and a soft shine, 60 x 60 points.
void flagBadge(const std::string& path, const FlagDraw& flag) {
  image(path, 120, 120, [&flag](cairo_t* cr, double w, double h) {
    // For w = 120 the rim has r = 56. The shadow disc is 2 larger and 2 lower, so its bottom edge
    // ends at y = 120, the last row of the picture.
    double cx = w / 2, cy = h / 2, r = w / 2 - 4;
    cairo_arc(cr, cx, cy + 2, r + 2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.25);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
    cairo_save(cr);
    // Clipping 5 inside the white disc is what leaves the rim visible.
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * M_PI);
    cairo_clip(cr);
    // The flag at 3:2 covering the circle, centred.
    double fh = 2 * (r - 5), fw = fh * 1.5;
    // Shifted right of centre by 0.15 of the surplus width, so more of the flag's left part shows,
    // where corner fields and off-centre crosses sit. With r = 56 the flag is 153 x 102 and starts
    // at x = -8.85 instead of -16.5; it still covers the circle, which spans 9 to 111.
    cairo_translate(cr, cx - fw / 2 + (fw - fh) * 0.15, cy - fh / 2);
    flag(cr, fw, fh);
    cairo_restore(cr);
    // The restore above dropped the flag's offset together with the clip. The circle is clipped
    // anew so that the shine is laid in badge coordinates and stays off the rim.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * M_PI);
    cairo_clip(cr);
    setLinear(cr, 0, cy - r, 0, cy + r, {{0, {1, 1, 1, 0.35}}, {0.5, {1, 1, 1, 0}}, {1, {0, 0, 0, 0.15}}});
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_restore(cr);
  });
}

// Just adds outlines to the current path; the caller fills or strokes them. Positions scale with w
// and h separately, but radii with w alone, so the puffs stay round in any frame.
void cloudPath(cairo_t* cr, double w, double h) {
  // Puffs around a rounded body, with a tail pointing down to the share sheet.
  struct Puff {
    double x, y, r;
  };
  const Puff puffs[] = {{0.25, 0.36, 0.17}, {0.45, 0.26, 0.2}, {0.68, 0.3, 0.18},  {0.82, 0.47, 0.15},
                        {0.72, 0.64, 0.17}, {0.48, 0.7, 0.19}, {0.25, 0.63, 0.17}, {0.15, 0.48, 0.15}};
  for (const auto& p : puffs) {
    // Without a new sub-path cairo would join the end of the previous circle to the start of this
    // one with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, p.x * w, p.y * h, p.r * w, 0, 2 * M_PI);
  }
  cairo_new_sub_path(cr);
  cairo_rectangle(cr, 0.22 * w, 0.32 * h, 0.56 * w, 0.36 * h);
  // The tail runs the same way round as the puffs, so that where it overlaps the body the two add
  // up (non-zero winding) to one closed shape instead of cancelling into a notch.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0.6 * w, 0.78 * h);
  cairo_line_to(cr, 0.5 * w, 0.97 * h);
  cairo_line_to(cr, 0.44 * w, 0.8 * h);
  cairo_close_path(cr);
}

}  // namespace

void writeSingleImages(Studio& st, const std::string& outDir) {
  using namespace palette;
  const std::string a = outDir + "/assets/";
  image(a + "empty_pixel", 2, 2, [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
  });
  image(a + "spinner_192", 192, 192, [](cairo_t* cr, double w, double h) {
    // Twelve rounded spokes fading round the circle (white: the game tints it).
    for (int i = 0; i < 12; ++i) {
      // Saved and restored per spoke, so each angle is counted from upright in steps of 30 degrees
      // and does not add up.
      cairo_save(cr);
      cairo_translate(cr, w / 2, h / 2);
      cairo_rotate(cr, i * M_PI / 6);
      roundRectPath(cr, -9, -w * 0.44, 18, w * 0.2, 9);
      // The first spoke, at the top, has opacity 0.25 and the last 1.0, growing clockwise;
      // dividing by 11 makes the twelfth reach full.
      cairo_set_source_rgba(cr, 1, 1, 1, 0.25 + 0.75 * i / 11.0);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  });
  image(a + "cloud", 636, 642, [](cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, 0, 8);
    // First pass: the shadow, 8 pixels lower. The cloud is 12 shorter than the frame to leave room
    // for it. The fill uses up the path, so it is built again for the cloud itself.
    cloudPath(cr, w, h - 12);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_source_rgba(cr, 0.1, 0.2, 0.35, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    cloudPath(cr, w, h - 12);
    cairo_set_line_width(cr, 10);
    setColour(cr, hex(0xffffff));
    // The stroke comes before the fill because it follows each puff's whole circle, inside the
    // cloud too. The fill then hides those inner arcs and the inner half of the line, leaving a
    // white border 5 wide outside.
    cairo_stroke_preserve(cr);
    fillVertical(cr, 0, h, hex(0x6CC4F4), hex(0x2C8ED6));
  });
  image(a + "tutorial_bg", 640, 1136, [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, hex(0xFBEBCB), hex(0xF1D6A5));
    paperSheet(cr, 0, 0, w, h, 0, hex(0xF6E1B8), 77);
    // A faint compass rose behind the page.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.52);
    cairo_set_source_rgba(cr, 0.55, 0.35, 0.15, 0.07);
    for (int i = 0; i < 8; ++i) {
      // Long and short points alternate, about 269 and 166 pixels. The rotation at the end of the
      // loop adds up on purpose, 45 degrees a pass, and has made a full turn after eight.
      double len = (i % 2 == 0) ? w * 0.42 : w * 0.26;
      cairo_move_to(cr, 0, -len);
      cairo_line_to(cr, w * 0.05, 0);
      cairo_line_to(cr, 0, len * 0.0);
      cairo_line_to(cr, -w * 0.05, 0);
      cairo_close_path(cr);
      cairo_fill(cr);
      cairo_rotate(cr, M_PI / 4);
    }
    cairo_set_line_width(cr, 6);
    cairo_arc(cr, 0, 0, w * 0.3, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);
  });
  image(a + "finger", 60, 60, [](cairo_t* cr, double w, double h) {
    // Solid white out to 60% of the radius (18 of 30 pixels), then fading to clear at the rim,
    // which gives a soft edge.
    setRadial(cr, w / 2, h / 2, 0, w / 2, h / 2, w / 2,
              {{0, {1, 1, 1, 1}}, {0.6, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    cairo_arc(cr, w / 2, h / 2, w / 2, 0, 2 * M_PI);
    cairo_fill(cr);
  });
  image(a + "fb_avatar", 100, 100, [](cairo_t* cr, double w, double h) {
    roundRectPath(cr, 0, 0, w, h, 14);
    fillVertical(cr, 0, h, hex(0xCFE3F2), hex(0x9CBEDB));
    cairo_save(cr);
    // The same outline as the background, now as a clip: the shoulders are a half circle centred
    // below the lower edge and would otherwise spill into the rounded corners. Their top is at y =
    // 64, and the head ends at y = 60.
    roundRectPath(cr, 0, 0, w, h, 14);
    cairo_clip(cr);
    setColour(cr, hex(0xffffff, 0.9));
    cairo_arc(cr, w / 2, h * 0.4, w * 0.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, w / 2, h * 1.02, w * 0.38, M_PI, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
  });
  image(a + "pic_grey", 576, 440, [](cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    fillVertical(cr, 0, h, hex(0xB9B9B9), hex(0x8F8F8F));
    Noise n(9);
    for (int i = 0; i < 900; ++i) {
      cairo_arc(cr, n.unit() * w, n.unit() * h, n.range(1, 3), 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 1, 1, 1, n.range(0.05, 0.2));
      cairo_fill(cr);
    }
  });
  auto eraser = [&](const std::string& name, Rgba c) {
    image(a + name, 192, 54, [c](cairo_t* cr, double w, double h) {
      // Three layers: a dark shape, a face 2 pixels smaller on all sides so that the dark one
      // shows as a rim, and a pale strip of gloss on the upper part.
      roundRectPath(cr, 1, 2, w - 2, h - 4, 12);
      setColour(cr, shade(c, -0.45));
      cairo_fill(cr);
      roundRectPath(cr, 3, 4, w - 6, h - 8, 10);
      fillVertical(cr, 0, h, shade(c, 0.25), shade(c, -0.1));
      roundRectPath(cr, 8, 7, w - 16, h * 0.3, 6);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
      cairo_fill(cr);
    });
  };
  eraser("red_eraser", kRed);
  eraser("yellow_eraser", kYellow);
  eraser("blue_eraser", kBlue);
  for (const char* code : {"en", "ru", "es", "th", "fr", "de", "it", "pt", "nl", "ms", "id", "sv", "da"}) {
    flagBadge(a + "flags/" + code, flagFor(code));
  }
  // Credits logos of the options panel, drawn there at half their size.
  image(a + "credits_logo_1", 400, 88, [&st](cairo_t* cr, double w, double h) {
    Surface globe = st.fonts.emoji(0x1F30D);
    double g = h - 8;
    // Without a globe in the emoji font the logo is just the name. The text keeps its place either
    // way, as g comes from the frame height.
    if (globe) {
      cairo_save(cr);
      cairo_translate(cr, 4, 4);
      cairo_scale(cr, g / widthOf(globe), g / heightOf(globe));
      cairo_set_source_surface(cr, globe.get(), 0, 0);
      // The filter belongs to the pattern that the line above has just made the source, so it has
      // to be set after it and before the paint.
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    setColour(cr, kInk);
    // The middle of the room right of the globe: 244, halfway between 88 and 400.
    st.fonts.centredText(cr, Studio::kBold, "PiktoTerra", 62, (w + g) / 2 + 4, h / 2);
  });
  image(a + "credits_logo_2", 320, 160, [&st](cairo_t* cr, double w, double h) {
    roundRectPath(cr, 4, 4, w - 8, h - 8, 30);
    fillVertical(cr, 0, h, shade(kOrange, 0.1), shade(kOrange, -0.15));
    roundRectPath(cr, 4, 4, w - 8, h - 8, 30);
    cairo_set_line_width(cr, 5);
    setColour(cr, shade(kOrange, -0.5));
    cairo_stroke(cr);
    setColour(cr, hex(0xffffff));
    st.fonts.centredText(cr, Studio::kBold, "Ternwick", 58, w / 2, h * 0.38);
    st.fonts.centredText(cr, Studio::kRegular, "GROUP", 36, w / 2, h * 0.72);
  });
  // The theme's image buttons (white label text is drawn over them).
  for (int state = 0; state < 3; ++state) {
    const char* names[] = {"imagebutton_normal", "imagebutton_selected", "imagebutton_disabled"};
    Surface s = newSurface(300, 88);
    {
      // The inner block ends the context's life before the surface is saved below.
      Context cr = newContext(s);
      // State 2 swaps the colour for grey; state 1 keeps the orange and is drawn pressed.
      ButtonStyle style{state == 2 ? hex(0x9A9A9A) : kOrange, 24, 8, 3};
      style.pressed = state == 1;
      glossyButton(cr.get(), 0, 0, 300, 88, style);
    }
    // These go straight into outDir, not into its assets folder like the pictures above.
    writeBothResolutions(s, outDir + "/" + names[state]);
  }
}

}  // namespace pikto::art
