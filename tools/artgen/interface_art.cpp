// The "interface" atlas: buttons, icons, keys, slots, badges and coins.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace pikto::art {
namespace {

// A normal/pressed pair of glossy buttons, with an optional icon on the face.
void buttonPair(std::vector<FrameArt>& out, const std::string& normal, const std::string& pressed, int w,
                int h, ButtonStyle style,
                const std::function<void(cairo_t*, const Box& face)>& decorate = nullptr) {
  // Adds the normal frame first, then the pressed one. style is this function's own copy, so
  // changing it does not reach the caller. The callback holds it by reference and relies on
  // drawnFrame running it at once; run later, it would see the last value for both frames.
  for (bool down : {false, true}) {
    style.pressed = down;
    out.push_back(drawnFrame(down ? pressed : normal, w, h, [&](cairo_t* cr, double fw, double fh) {
      // The face is worked out from the same rectangle and style as the button, pressed state
      // included, so a decoration is placed on the face of the state being drawn. Without a
      // decorate function the button stays plain.
      glossyButton(cr, 0, 0, fw, fh, style);
      if (decorate) decorate(cr, buttonFace(0, 0, fw, fh, style));
    }));
  }
}

// Takes dx off both the left and the right, and dy off both top and bottom: an 80 x 60 box at the
// origin with (5, 8) becomes 70 x 44 at (5, 8). Nothing stops a size from going negative, so dx
// and dy must stay below half the box.
Box inset(const Box& b, double dx, double dy) {
  return {b.x + dx, b.y + dy, b.w - 2 * dx, b.h - 2 * dy};
}

// A hint button: the icon on the left part of the face; the game writes the price on the right.
void hintButton(std::vector<FrameArt>& out, const std::string& base, Rgba colour, const IconPath& icon) {
  ButtonStyle st{colour, 18, 7, 3};
  buttonPair(out, base + ".png", base + "_active.png", 160, 80, st, [&](cairo_t* cr, const Box& f) {
    // Everything is measured from the face height, so icon and coin keep their spacing if the
    // button's height changes. With f.h = 60 the icon is 50 square from 6 to 56 and the coin runs
    // from 64 to 86, centred in height; the rest of the face is left free.
    Box iconBox{f.x + 6, f.y + 5, f.h - 10, f.h - 10};
    drawIcon(cr, iconBox, icon, hex(0xffffff));
    // A small coin beside the price marks it as a cost.
    coinPicture(cr, Box{f.x + f.h + 4, f.y + f.h / 2 - 11, 22, 22}, false);
  });
}

void letterTile(cairo_t* cr, double w, double h, bool pressed) {
  // The visible tile is the middle four fifths of the frame's width.
  double tx = w * 0.1, tw = w * 0.8;
  // The lip is the strip of the tile's side visible below its face. Pressing shortens it from 9 to
  // 3 and lowers the top by the same 6, from 4 to 10, while the bottom stays. With h = 92 the face
  // is 72 high in both states, so the tile seems to sink without changing size.
  double lip = pressed ? 3 : 9;
  double top = 4 + (9 - lip);
  double bottom = h - 3;
  softShadow(cr, tx + 1, top + 4, tw - 2, bottom - top - 4, 12, 3, Rgba{0.2, 0.1, 0.0, 0.2});
  roundRectPath(cr, tx, top, tw, bottom - top, 12);
  setColour(cr, hex(0x8A5A34));
  cairo_fill(cr);
  // The side colour fills everything inside the dark rim; the face drawn next hides all of it but
  // the lip.
  roundRectPath(cr, tx + 2, top + 2, tw - 4, bottom - top - 4, 10);
  setColour(cr, hex(0xD9B98A));
  cairo_fill(cr);
  // The 4 is the rim, 2 above and 2 below. The lip must come off here, or the face would cover the
  // side completely.
  double faceH = bottom - top - 4 - lip;
  roundRectPath(cr, tx + 2, top + 2, tw - 4, faceH, 10);
  fillVertical(cr, top, top + faceH, pressed ? hex(0xF3E6CC) : hex(0xFFFDF6),
               pressed ? hex(0xE6D3AE) : hex(0xF6E8CB));
  // Gloss.
  roundRectPath(cr, tx + 7, top + 5, tw - 14, faceH * 0.35, 7);
  // Fades to nothing at its lower end, so the strip has no visible edge there. It starts weaker on
  // a pressed tile.
  fillVertical(cr, top + 5, top + 5 + faceH * 0.35, hex(0xffffff, pressed ? 0.25 : 0.7), hex(0xffffff, 0.0));
}

// The last 8 rows of the frame are not bar but its shadow, so the 104 and 88 high frames hold bars
// of 96 and 80. Anything placed on the bar has to stay above h - 8.
void topBar(cairo_t* cr, double w, double h, bool plaque) {
  double barH = h - 8;
  woodPlanks(cr, 0, 0, w, barH, palette::kWoodDark, barH + 1, 17, false, false);
  // Lower edge: a light bevel and a soft shadow on the board below.
  cairo_rectangle(cr, 0, barH - 5, w, 5);
  setColour(cr, withAlpha(palette::kWoodDeep, 0.9));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, barH - 7, w, 2);
  setColour(cr, hex(0xffffff, 0.18));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, barH, w, h - barH);
  // From 0.35 opacity at the bar's edge down to clear in the last row, so that the shadow ends
  // without a line.
  fillVertical(cr, barH, h, Rgba{0.15, 0.08, 0.02, 0.35}, Rgba{0.15, 0.08, 0.02, 0.0});
  if (plaque) {
    // The plaque the level number stands on (centred on 159 x 25 points).
    double pw = 150, ph = 70, px = 318 - pw / 2, py = 50 - ph / 2;
    // In pixels, at two per point, the plaque covers x 243 to 393 and y 15 to 85, which fits the
    // 96 high bar. Its centre, x = 318, is not the middle of the 640 wide frame.
    roundRectPath(cr, px, py, pw, ph, 22);
    setColour(cr, withAlpha(palette::kWoodDeep, 0.85));
    cairo_fill(cr);
    roundRectPath(cr, px + 3, py + 3, pw - 6, ph - 6, 19);
    fillVertical(cr, py, py + ph, hex(0x8C5A33), hex(0x6A4024));
    roundRectPath(cr, px + 3, py + 3, pw - 6, ph - 6, 19);
    cairo_set_line_width(cr, 2);
    setColour(cr, hex(0xffffff, 0.2));
    cairo_stroke(cr);
  }
}

}  // namespace

// Each picture is drawn in a frame of its own and appended, so the list follows the order of the
// calls below. The studio is needed here for its fonts: text marks and the medal emoji.
std::vector<FrameArt> interfaceAtlas(Studio& st) {
  using namespace palette;
  std::vector<FrameArt> out;

  // Top bar.
  out.push_back(
      drawnFrame("top_bg.png", 640, 104, [](cairo_t* cr, double w, double h) { topBar(cr, w, h, true); }));
  out.push_back(
      drawnFrame("top_bg_2.png", 640, 88, [](cairo_t* cr, double w, double h) { topBar(cr, w, h, false); }));
  out.push_back(drawnFrame("coin_icon.png", 38, 38, [](cairo_t* cr, double w, double h) {
    coinPicture(cr, Box{1, 1, w - 2, h - 2});
  }));
  out.push_back(drawnFrame("options_icon.png", 64, 56, [](cairo_t* cr, double w, double h) {
    drawIcon(cr, Box{6, 2, w - 12, h - 4}, icons::gear, hex(0xFFF3DA));
  }));
  out.push_back(drawnFrame("friends_btn.png", 64, 56, [](cairo_t* cr, double w, double h) {
    drawIcon(cr, Box{4, 2, w - 8, h - 4}, icons::people, hex(0xFFF3DA));
  }));
  out.push_back(drawnFrame("sale_sign.png", 88, 36, [&st](cairo_t* cr, double w, double h) {
    // A red price tag with a "%".
    cairo_move_to(cr, 14, 2);
    // Runs clockwise from the top left. cairo_arc joins the current point to its start with a
    // line, so the straight edges and the two right corners of radius 8 make one outline, closed
    // through the point at the left, (1, 18).
    cairo_line_to(cr, w - 8, 2);
    cairo_arc(cr, w - 8, 10, 8, -M_PI / 2, 0);
    cairo_line_to(cr, w, h - 10);
    cairo_arc(cr, w - 8, h - 10, 8, 0, M_PI / 2);
    cairo_line_to(cr, 14, h - 2);
    cairo_line_to(cr, 1, h / 2);
    cairo_close_path(cr);
    // The stroke below uses this same outline without drawing it again, so the path has to survive
    // the fill; hence the extra argument.
    fillVertical(cr, 0, h, hex(0xF2604A), hex(0xC93A28), true);
    setColour(cr, hex(0x8E2415));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, 13, h / 2, 4, 0, 2 * M_PI);
    setColour(cr, hex(0xFFE9C2));
    cairo_fill(cr);
    setColour(cr, hex(0xffffff));
    // Set 6 right of the middle, because the pointed end and its eyelet take up the left side.
    st.fonts.centredText(cr, Studio::kBold, "%", 26, w / 2 + 6, h / 2);
  }));
  // The callback paints nothing, so the frame stays as a new canvas is. The single image of the
  // same name is different: that one is opaque white.
  out.push_back(drawnFrame("empty_pixel.png", 16, 16, [](cairo_t*, double, double) {}));

  // Hint bar.
  hintButton(out, "btn_hint_add", kGreen, icons::plus);
  hintButton(out, "btn_hint_remove", kRed, icons::trash);
  hintButton(out, "btn_hint_skip", kBlue, icons::fastForward);
  buttonPair(out, "btn_share.png", "btn_share_active.png", 60, 80, ButtonStyle{kOrange, 16, 7, 3},
             [](cairo_t* cr, const Box& f) { drawIcon(cr, inset(f, 5, 8), icons::share, hex(0xffffff)); });

  // Puzzle board.
  out.push_back(drawnFrame("letter_bg.png", 52, 62, [](cairo_t* cr, double w, double h) {
    roundRectPath(cr, 1, 1, w - 2, h - 2, 9);
    setColour(cr, hex(0xFFF0D0, 0.55));
    cairo_fill(cr);
    // Same top as the pale shape below it but 1 narrower at the sides and 2 shorter, so a light
    // edge shows there and at the bottom, and the slot looks sunk.
    roundRectPath(cr, 2, 1, w - 4, h - 4, 8);
    fillVertical(cr, 0, h, hex(0x3E261A), kSlot);
    // Inner shadow along the top.
    roundRectPath(cr, 4, 3, w - 8, 8, 5);
    setColour(cr, Rgba{0, 0, 0, 0.25});
    cairo_fill(cr);
  }));
  out.push_back(drawnFrame("btn_letter_b.png", 80, 92,
                           [](cairo_t* cr, double w, double h) { letterTile(cr, w, h, false); }));
  out.push_back(drawnFrame("btn_letter_active_b.png", 80, 92,
                           [](cairo_t* cr, double w, double h) { letterTile(cr, w, h, true); }));
  // The photo covers: for sale (a picture sign) and locked (a lock), each sign above the middle,
  // where the game puts the price badge.
  out.push_back(drawnFrame("pic.png", 144, 124, [](cairo_t* cr, double w, double h) {
    paperSheet(cr, 2, 2, w - 4, h - 4, 10, kOrange, 5);
    // The 32 pixel sign covers y 12.4 to 44.4, clear of the middle at 62.
    drawIcon(cr, Box{w / 2 - 16, h * 0.1, 32, 32}, icons::picture, hex(0xffffff));
  }));
  out.push_back(drawnFrame("pic_grey.png", 144, 124, [](cairo_t* cr, double w, double h) {
    paperSheet(cr, 2, 2, w - 4, h - 4, 10, hex(0x9A9A9A), 6);
    drawIcon(cr, Box{w / 2 - 16, h * 0.1, 32, 32}, icons::lock, hex(0xEDEDED));
  }));

  // Win panel.
  buttonPair(
      out, "btn_next.png", "btn_next_active.png", 174, 80, ButtonStyle{kGreen, 24, 8, 3},
      [](cairo_t* cr, const Box& f) { drawIcon(cr, inset(f, 40, 6), icons::arrowRight, hex(0xffffff)); });
  out.push_back(drawnFrame("progress_bar.png", 524, 32, [](cairo_t* cr, double w, double h) {
    roundRectPath(cr, 0, 0, w, h, h / 2);
    fillVertical(cr, 0, h, hex(0x9BE35A), hex(0x3E9A22));
    // The gloss has a radius of half its own height, so like the bar it has fully round ends.
    roundRectPath(cr, 6, 3, w - 12, h * 0.38, h * 0.19);
    setColour(cr, hex(0xffffff, 0.4));
    cairo_fill(cr);
  }));
  out.push_back(drawnFrame("coin.png", 56, 56, [](cairo_t* cr, double w, double h) {
    coinPicture(cr, Box{1, 1, w - 2, h - 2});
  }));

  // Shop and sale window.
  buttonPair(out, "btn_buy.png", "btn_buy_active.png", 258, 72, ButtonStyle{kYellow, 20, 7, 3});
  buttonPair(out, "btn_buy_friends.png", "btn_buy_friends_active.png", 255, 68, ButtonStyle{kBlue, 20, 7, 3});
  // Here "_active" stands before "_big". Names like these are why buttonPair takes both in full
  // instead of adding a suffix itself.
  buttonPair(out, "btn_buy_big.png", "btn_buy_active_big.png", 387, 108, ButtonStyle{kYellow, 28, 9, 4});
  // Coin-pack pictures: stacks of coins that grow with the pack.
  const std::vector<std::vector<int>> stacks = {{3}, {3, 4}, {3, 5, 4}, {5, 7, 6}, {5, 8, 9, 6}};
  for (int k = 1; k <= 5; ++k) {
    // Pack numbers and file names count from 1, the table from 0. A new pack needs both a row in
    // the table and a higher loop limit.
    const auto& heights = stacks[static_cast<size_t>(k - 1)];
    out.push_back(drawnFrame(
        "shop_icon" + std::to_string(k) + ".png", 112, 100, [&heights, k](cairo_t* cr, double w, double h) {
          // Four stacks get smaller coins so that the row fits the 112 pixel frame: 40 wide in
          // steps of 24 gives a span of exactly 112, where 50 in steps of 30 would need 140. Three
          // stacks at 50 span 110.
          double cw = heights.size() > 3 ? 40 : 50;
          double step = cw * 0.6;
          double span = step * static_cast<double>(heights.size() - 1) + cw;
          double x0 = (w - span) / 2;
          // Back stacks first: the outer ones stand behind the inner ones.
          std::vector<size_t> order(heights.size());
          for (size_t i = 0; i < order.size(); ++i) order[i] = i;
          // Sorts stack numbers by height, lowest first, so the tallest stack is painted last, in
          // front. Heights {5, 8, 9, 6} give the order 0, 3, 1, 2. No pack has two equal heights,
          // so the order is never left to chance.
          std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return heights[a] < heights[b]; });
          for (size_t i : order) {
            double cx = x0 + cw / 2 + step * static_cast<double>(i);
            // Stacks at even positions stand 4 pixels higher than their neighbours, which sets
            // them a little further back.
            double base = h - 14 - (i % 2 == 1 ? 0 : 4);
            // From the bottom up, so each coin overlaps the one below, 8.5 pixels higher. The
            // tallest stack, nine coins from base 82, has its top coin centred at y = 14 and still
            // fits the frame.
            for (int c = 0; c < heights[i]; ++c) {
              cairo_save(cr);
              cairo_translate(cr, cx, base - c * 8.5);
              // Squeezes the round coin to 42% of its height, as if lying flat: 40 wide becomes
              // about 17 high. The move comes before the scaling, so base and step stay in frame
              // pixels.
              cairo_scale(cr, 1.0, 0.42);
              coinPicture(cr, Box{-cw / 2, -cw / 2, cw, cw}, false);
              cairo_restore(cr);
            }
          }
          // Comes after the stacks so that this upright coin stands in front of them.
          if (k == 1 || k == 4) coinPicture(cr, Box{w - 46, h - 44, 40, 40});
          if (k >= 3) {
            setColour(cr, hex(0xFFF6C0));
            icons::star(cr, w - 14, 14, 10, 3.5, 4);
            icons::star(cr, 14, 22, 7, 2.5, 4);
          }
        }));
  }
  auto badge = [&st](const std::string& name, Rgba colour, const std::string& mark) {
    // The frame has the size of the coin-pack pictures, so a badge laid over one at the same
    // origin lands in its top-left corner. The rest of the frame is left unpainted.
    return drawnFrame(name, 112, 100, [&st, colour, mark](cairo_t* cr, double, double) {
      // An empty mark stands for a star.
      // A round rosette in the top-left corner of the icon's place.
      double cx = 26, cy = 24, r = 22;
      setColour(cr, shade(colour, -0.4));
      // The darker star is 2 larger and 1 lower than the coloured one, which turns it into a rim.
      // Its radius of 25 around (26, 25) just fits the corner of the frame.
      icons::star(cr, cx, cy + 1, r + 3, r - 2, 12);
      setColour(cr, colour);
      icons::star(cr, cx, cy, r + 1, r - 4, 12);
      cairo_arc(cr, cx, cy, r - 5, 0, 2 * M_PI);
      fillVertical(cr, cy - r, cy + r, shade(colour, 0.25), shade(colour, -0.1));
      setColour(cr, hex(0xffffff));
      if (mark.empty()) {
        icons::star(cr, cx, cy + 1, 12, 5);
      } else {
        st.fonts.centredText(cr, Studio::kBold, mark, 24, cx, cy);
      }
    });
  };
  out.push_back(badge("shop_sale.png", kRed, "%"));
  out.push_back(badge("shop_hit.png", kOrange, "!"));
  out.push_back(badge("shop_best.png", kPurple, ""));
  buttonPair(out, "btn_close.png", "btn_close_active.png", 88, 87, ButtonStyle{kRed, 40, 6, 3},
             [](cairo_t* cr, const Box& f) { drawIcon(cr, inset(f, 20, 18), icons::cross, hex(0xffffff)); });

  // Options panel.
  for (bool on : {true, false}) {
    out.push_back(drawnFrame(
        on ? "btn_sound_on.png" : "btn_sound_off.png", 176, 112, [on](cairo_t* cr, double w, double h) {
          // The two frames stand for sound on and off, not for a press, so both are drawn
          // unpressed and differ in colour and in the speaker icon.
          ButtonStyle s{on ? kGreen : hex(0x9C8F80), 26, 8, 3};
          glossyButton(cr, 0, 0, w, h, s);
          Box f = buttonFace(0, 0, w, h, s);
          drawIcon(
              cr, inset(f, 46, 14), [on](cairo_t* c) { icons::speaker(c, on); }, hex(0xffffff));
        }));
  }
  buttonPair(out, "options_btn.png", "options_btn_active.png", 176, 112, ButtonStyle{kBlue, 26, 8, 3},
             [](cairo_t* cr, const Box& f) {
               // A "next" arrow beside the flag (which covers the middle): a tap steps forward to
               // the next language of the cycle.
               setColour(cr, hex(0xffffff, 0.95));
               // Measured from the right edge and centre line of the face, so the arrow goes
               // wherever the face goes. Its tip is 5 pixels in from the edge, its base 15 behind
               // the tip and 32 high.
               const double cy = f.cy(), tip = f.x + f.w - 5;
               cairo_move_to(cr, tip, cy);
               cairo_line_to(cr, tip - 15, cy - 16);
               cairo_line_to(cr, tip - 15, cy + 16);
               cairo_close_path(cr);
               cairo_fill(cr);
             });
  buttonPair(out, "set_lang_btn.png", "set_lang_btn_active.png", 360, 76, ButtonStyle{kGreen, 24, 7, 3});
  buttonPair(out, "restart_btn.png", "restart_btn_active.png", 360, 76, ButtonStyle{kOrange, 24, 7, 3});
  buttonPair(
      out, "fb_off.png", "fb_off_active.png", 160, 60, ButtonStyle{hex(0x4267B2), 18, 6, 3},
      [&st](cairo_t* cr, const Box& f) {
        setColour(cr, hex(0xffffff));
        // Letter and arrow share the face: the letter is centred at 30% of its width, and the
        // arrow's box starts at 55%.
        st.fonts.centredText(cr, Studio::kBold, "f", 40, f.x + f.w * 0.3, f.cy() + 2);
        drawIcon(cr, Box{f.x + f.w * 0.55, f.y + 6, f.h - 12, f.h - 12}, icons::exitArrow, hex(0xffffff));
      });

  // Friends panel.
  buttonPair(out, "btn_invite.png", "btn_invite_active.png", 180, 68, ButtonStyle{kGreen, 20, 6, 3});
  out.push_back(drawnFrame("friend_lvl_bg.png", 157, 64, [](cairo_t* cr, double w, double h) {
    roundRectPath(cr, 1, 1, w - 2, h - 2, 22);
    setColour(cr, hex(0xA0661C));
    cairo_fill(cr);
    // Leaves a dark edge of 2 above, 3 at the sides and 4 below; the heavier lower edge gives the
    // plate some thickness.
    roundRectPath(cr, 4, 3, w - 8, h - 8, 19);
    fillVertical(cr, 0, h, hex(0xF7B04E), hex(0xE0801E));
    roundRectPath(cr, 10, 6, w - 20, h * 0.32, 10);
    setColour(cr, hex(0xffffff, 0.25));
    cairo_fill(cr);
  }));
  const char32_t medals[] = {0x1F947, 0x1F948, 0x1F949};
  const char* prizeNames[] = {"gold_prize.png", "silver_prize.png", "bronze_prize.png"};
  for (int i = 0; i < 3; ++i) {
    // The two arrays above go together by index, so a medal and its file name have to be added or
    // moved as a pair.
    Surface e = st.fonts.emoji(medals[i]);
    out.push_back(drawnFrame(prizeNames[i], 46, 46, [&e](cairo_t* cr, double w, double h) {
      // A medal that the font lacks still yields its frame, just an empty one, so the name is
      // present in the atlas.
      if (!e) return;
      // The smaller ratio keeps the proportions and makes the whole picture fit. One of 136 x 128
      // would be scaled by 0.338 to 46 x 43.3 and moved down by about 1.35 to sit in the middle.
      double s = std::min(w / widthOf(e), h / heightOf(e));
      cairo_translate(cr, (w - widthOf(e) * s) / 2, (h - heightOf(e) * s) / 2);
      cairo_scale(cr, s, s);
      cairo_set_source_surface(cr, e.get(), 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
    }));
  }

  // Share sheet: round network badges (the game writes the names under them).
  auto networkButton = [&st](const std::string& name, Rgba colour,
                             const std::function<void(cairo_t*, const Box&)>& mark) {
    // colour and mark are copied into the callback, while the studio is held by reference.
    return drawnFrame(name, 120, 120, [&st, colour, mark](cairo_t* cr, double w, double h) {
      (void)st;
      ButtonStyle s{colour, 30, 7, 3};
      // A margin of 4 stays free around the button. buttonFace below has to get the same rectangle
      // and style, or the mark would sit off the face.
      glossyButton(cr, 4, 4, w - 8, h - 8, s);
      mark(cr, buttonFace(4, 4, w - 8, h - 8, s));
    });
  };
  out.push_back(networkButton("btn_vkontakte.png", hex(0x4C75A3), [&st](cairo_t* cr, const Box& f) {
    setColour(cr, hex(0xffffff));
    st.fonts.centredText(cr, Studio::kBold, "VK", 44, f.cx(), f.cy());
  }));
  out.push_back(networkButton("btn_sms.png", kGreen, [](cairo_t* cr, const Box& f) {
    drawIcon(cr, inset(f, 18, 16), icons::bubble, hex(0xffffff));
  }));
  out.push_back(networkButton("btn_facebook.png", hex(0x4267B2), [&st](cairo_t* cr, const Box& f) {
    setColour(cr, hex(0xffffff));
    // centredText centres the ink of the letter, so the offsets move it visibly right and down
    // from the middle of the face.
    st.fonts.centredText(cr, Studio::kBold, "f", 70, f.cx() + 2, f.cy() + 4);
  }));
  out.push_back(networkButton("btn_twitter.png", hex(0x38A1F3), [](cairo_t* cr, const Box& f) {
    drawIcon(cr, inset(f, 16, 16), icons::bird, hex(0xffffff));
  }));
  out.push_back(drawnFrame("btn_share_cancel.png", 480, 88, [](cairo_t* cr, double w, double h) {
    glossyButton(cr, 0, 0, w, h, ButtonStyle{kRed, 26, 8, 3});
  }));

  // Tutorial.
  out.push_back(drawnFrame("dot.png", 24, 24, [](cairo_t* cr, double w, double h) {
    // Both dots are centred in frames of the same size, so exchanging one for the other does not
    // shift it.
    cairo_arc(cr, w / 2, h / 2, 8, 0, 2 * M_PI);
    setColour(cr, hex(0x6E4326, 0.45));
    cairo_fill(cr);
  }));
  out.push_back(drawnFrame("dot_active.png", 24, 24, [](cairo_t* cr, double w, double h) {
    cairo_arc(cr, w / 2, h / 2, 11, 0, 2 * M_PI);
    setColour(cr, hex(0x8E4E12));
    cairo_fill(cr);
    // Covers all but the outer 2 pixels of the brown disc, which remain as a ring.
    cairo_arc(cr, w / 2, h / 2, 9, 0, 2 * M_PI);
    setColour(cr, kOrange);
    cairo_fill(cr);
  }));
  buttonPair(out, "btn_skip_tutorial.png", "btn_skip_tutorial_active.png", 256, 84,
             ButtonStyle{hex(0xA98F74), 24, 8, 3});
  buttonPair(out, "btn_next_tutorial.png", "btn_next_tutorial_active.png", 256, 84,
             ButtonStyle{kGreen, 24, 8, 3});
  return out;
}

}  // namespace pikto::art
