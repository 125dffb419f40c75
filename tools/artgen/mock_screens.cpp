// Review mock-ups for the contact sheet: a few screens put together from the written frames at the
// places the game's layout puts them (iphone5 class, 320 x 568 points), with sample texts.
#include "mock_screens.h"

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pikto::art {
namespace {

// Paints ten sample screens, building each from back to front on a surface of its own. mockScreens
// creates one Mock and passes it, with a context scaled to points, to a function per screen; these
// place frames, single images and texts through it. The Mock keeps the atlas frames it has
// fetched, so a frame used on several screens is read once. Most screens start with the board,
// darken it and lay a window on top. The order of calls matters, because whatever is drawn before
// the dimming darkens and whatever follows stays bright.
constexpr double kVw = 320, kVh = 568;

// Holds the Studio by reference, so the Studio must outlive it.
class Mock {
 public:
  Mock(Studio& st, std::string runtimeDir, FrameReader reader)
      : st_(st), dir_(std::move(runtimeDir)), read_(std::move(reader)) {}

  // A frame's box drawn at (x, y) in points, scaled; centred on (x, y) when `centred`.
  void frame(cairo_t* cr, const std::string& atlas, const std::string& name, double x, double y,
             double sx = 1, double sy = 1, bool centred = false) {
    const Surface& s = get(atlas, name);
    // Frames have two pixels to a point, hence the halving. A frame 52 pixels wide drawn with sx =
    // 30 / 26 comes out 30 points wide.
    double w = widthOf(s) / 2.0 * sx, h = heightOf(s) / 2.0 * sy;
    if (centred) {
      x -= w / 2;
      y -= h / 2;
    }
    place(cr, s, x, y, w, h);
  }
  // Unscaled height in points, for lining up other pieces with a frame's edge. It fetches the
  // frame if it is not cached yet.
  double frameHeight(const std::string& atlas, const std::string& name) {
    return heightOf(get(atlas, name)) / 2.0;
  }
  double frameWidth(const std::string& atlas, const std::string& name) {
    return widthOf(get(atlas, name)) / 2.0;
  }

  // The path is relative to the runtime folder and leaves out "@2x.png". The picture is read from
  // disk on each call, not cached, and is stretched to w x h points whatever its own size.
  void file(cairo_t* cr, const std::string& path, double x, double y, double w, double h,
            bool centred = false) {
    Surface s = readPng(dir_ + "/" + path + "@2x.png");
    if (!s) throw std::runtime_error("missing " + path);
    if (centred) {
      x -= w / 2;
      y -= h / 2;
    }
    place(cr, s, x, y, w, h);
  }

  void text(cairo_t* cr, const std::string& s, double size, Rgba colour, double cx, double cy,
            bool bold = true) {
    setColour(cr, colour);
    st_.fonts.centredText(cr, bold ? Studio::kBold : Studio::kRegular, s, size, cx, cy);
  }
  // Right-aligned text ending at x.
  void textRight(cairo_t* cr, const std::string& s, double size, Rgba colour, double x, double cy) {
    // text() centres what it draws, so the centre goes half a width left of x: a 20-point text
    // ending at 100 is centred on 90. The width is measured in bold because text() draws in bold
    // by default; the two must agree.
    double w = st_.fonts.textWidth(cr, Studio::kBold, s, size);
    text(cr, s, size, colour, x - w / 2, cy);
  }

 private:
  // Maps the surface's pixels onto a box of w x h points. A picture of 640 x 1136 pixels placed at
  // 320 x 568 gets a scale of 0.5, which the context's own scale of 2 turns back into one pixel
  // for one pixel.
  void place(cairo_t* cr, const Surface& s, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / widthOf(s), h / heightOf(s));
    // The source has to be set after the translate and scale: cairo ties it to the coordinates in
    // force at this moment.
    cairo_set_source_surface(cr, s.get(), 0, 0);
    // Stretched strips keep their edge pixels, as the atlas padding does on screen.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, widthOf(s), heightOf(s));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  const Surface& get(const std::string& atlas, const std::string& name) {
    // The atlas is part of the key, so frames of the same name in two atlases stay apart.
    std::string key = atlas + "/" + name;
    auto hit = cache_.find(key);
    // A reference into a std::map stays valid while other entries are added, so callers may hold
    // it across further lookups.
    if (hit != cache_.end()) return hit->second;
    // The right side of the assignment runs first, so a reader that throws leaves no empty entry
    // behind.
    return cache_[key] = read_(atlas, name);
  }
  Studio& st_;
  std::string dir_;
  FrameReader read_;
  std::map<std::string, Surface> cache_;
};

const Rgba kInk = palette::kInk;
const Rgba kWhite = hex(0xffffff);

// The playing field that eight of the screens use as their backdrop. It covers the whole screen,
// so it has to be drawn first.
void board(Mock& m, cairo_t* cr) {
  m.frame(cr, "bg", "game_bg_iphone5.png", 0, 0);
  m.frame(cr, "dialog_bg", "share_bg.png", 0, kVh - 60);
  // Picture row: three 70-point pictures at 0.27 vh.
  const char* ids[] = {"11", "12", "14"};
  // Centres at 90, 160 and 230: the pictures touch one another and the row is centred on the
  // screen.
  for (int k = 0; k < 3; ++k)
    m.file(cr, std::string("pikto/") + ids[k], 90 + 70.0 * k, kVh * 0.27, 70, 70, true);
  // Answer field "PARIS", two letters placed.
  const char* answer = "PARIS";
  for (int i = 0; i < 5; ++i) {
    // Centres run from 96 to 224, around the middle at 160. A slot stretched from 26 to 30 points
    // leaves a gap of 2 before the next one.
    double x = 96 + 32.0 * i, y = kVh / 2 - 31 + 15.5;
    m.frame(cr, "interface", "letter_bg.png", x, y, 30 / 26.0, 1, true);
    if (i < 2) m.text(cr, std::string(1, answer[i]), 28 * 0.8, kWhite, x - 1, y);
  }
  // Keyboard: 14 keys in two rows of 7.
  const char* keys = "RSIMLOBDETACNE";
  // The gap between keys: (280 - 224) / 6 - 8 is about 1.33, so 40-point keys repeat every 41.33
  // points.
  double g = (280 - 0.8 * 40 * 7) / 6 - 8;
  for (int i = 0; i < 14; ++i) {
    int row = i / 7, col = i % 7;
    // Half the row's width is taken off the screen's middle, then half a key is added to reach a
    // centre. The row is 288 points wide, so the first key is centred on 36 and the last on 284.
    double x = 160 - (7 * (40 + g) - g) / 2 + 20 + col * (40 + g);
    double y = kVh * 0.68 + row * 49;
    if (i == 2 || i == 9) continue;  // these two sit in the answer slots
    // The sixth key is shown in its active look, so that both states can be compared.
    m.frame(cr, "interface", i == 5 ? "btn_letter_active_b.png" : "btn_letter_b.png", x, y, 1, 1, true);
    m.text(cr, std::string(1, keys[i]), 28, kInk, x - 1, y - 2);
  }
  // Hint bar at rest (three buttons in this edition).
  double by = kVh - 47;
  m.frame(cr, "interface", "btn_hint_add.png", 11, by);
  // The number ends 6 points inside the button's right edge. The edge comes from the frame's real
  // width, so the number follows if the button is redrawn wider.
  m.textRight(cr, "50", 14, kWhite, 11 + m.frameWidth("interface", "btn_hint_add.png") - 6, by + 17);
  m.frame(cr, "interface", "btn_hint_remove.png", 150, by);
  m.textRight(cr, "90", 14, kWhite, 150 + m.frameWidth("interface", "btn_hint_remove.png") - 6, by + 17);
  m.frame(cr, "interface", "btn_share.png", 279, by);
}

// Called after the dimming where the bar should stay bright, as in the shop, and before it where
// the bar should darken too, as in the share sheet.
void topBar(Mock& m, cairo_t* cr) {
  m.frame(cr, "interface", "top_bg.png", 0, 0);
  m.frame(cr, "interface", "options_icon.png", 8, 6);
  m.frame(cr, "interface", "friends_btn.png", 64, 7);
  m.text(cr, "12", 30, kWhite, kVw / 2 - 1, 25);
  m.frame(cr, "interface", "coin_icon.png", kVw - 70, 11.5);
  m.text(cr, "125", 21, kWhite, kVw - 70 + 43, 11.5 + 8.5);
  m.frame(cr, "interface", "sale_sign.png", kVw - 65, 39, 1, 1, true);
}

// Lays a black veil over what is already on the surface; an alpha of 0 changes nothing.
void dim(cairo_t* cr, double alpha) {
  cairo_rectangle(cr, 0, 0, kVw, kVh);
  cairo_set_source_rgba(cr, 0, 0, 0, alpha);
  cairo_fill(cr);
}

// The shop and sale window: top and bottom pieces centred on the window's lines, the middle strip
// stretched between them.
void orangeWindow(Mock& m, cairo_t* cr, const std::string& topPiece, double top, double bottom) {
  // from is the lower edge of the top piece and to the upper edge of the bottom piece, as both
  // pieces are centred on their lines. The strip fills the gap between them.
  double from = top + m.frameHeight("dialog_bg", topPiece) / 2;
  double to = bottom - m.frameHeight("dialog_bg", "orange_window_bottom.png") / 2;
  // The divisor is the strip's height in points: a gap of 300 needs a stretch of 75. A strip
  // redrawn at another height needs another divisor here.
  m.frame(cr, "dialog_bg", "orange_window_bg.png", kVw / 2, (from + to) / 2, 1, (to - from) / 4, true);
  // The end pieces go over the strip, so they cover any overlap at its ends.
  m.frame(cr, "dialog_bg", topPiece, kVw / 2, top, 1, 1, true);
  m.frame(cr, "dialog_bg", "orange_window_bottom.png", kVw / 2, bottom, 1, 1, true);
}

void gameScreen(Mock& m, cairo_t* cr) {
  board(m, cr);
  topBar(m, cr);
}

void winScreen(Mock& m, cairo_t* cr) {
  board(m, cr);
  dim(cr, 0.0);
  double H = m.frameHeight("dialog_bg", "win_bg.png");
  // Stretched to the screen's full height and centred H + 4 points above its middle, a rope frame
  // of 7.5 points ends at kVh - H - 4, which is the upper edge of the panel drawn next.
  m.frame(cr, "dialog_bg", "win_ropes.png", kVw / 2, kVh / 2 - (H + 4), 1, kVh / 7.5, true);
  m.frame(cr, "dialog_bg", "win_bg.png", kVw / 2, kVh - (H / 2 + 4), 1, 1, true);
  double nextTop = kVh - 0.35 * (H + 4) - 17.5;
  m.text(cr, "Great, that's it!", 25, kWhite, kVw / 2, nextTop - 15);
  m.frame(cr, "interface", "btn_next.png", kVw / 2 - 43.5, nextTop);
  cairo_save(cr);
  // The clip shows the left 60% of the bar: 157.2 of 262 points, starting at x = 29. It has to
  // agree with the "60%" text, and the restore lifts it before that text is drawn.
  cairo_rectangle(cr, kVw / 2 - 131, 0, 262 * 0.6, kVh);
  cairo_clip(cr);
  m.frame(cr, "interface", "progress_bar.png", kVw / 2, kVh - 41.5, 1, 1, true);
  cairo_restore(cr);
  m.text(cr, "60%", 16, kWhite, kVw / 2, kVh - 41.5);
  // Together with the 0.7 kVh added in the loop this comes to kVh - 0.73 (H + 4), so the coins
  // move with the panel's height.
  double coinsY = 0.3 * kVh - 0.73 * (H + 4);
  for (int col : {-1, 1}) {
    // Each coin sits 3 points above the one before and covers part of it, so the stack has to be
    // drawn from the bottom up.
    for (int i = 0; i < 5; ++i)
      m.frame(cr, "interface", "coin.png", kVw / 2 + 25 * col, coinsY + 0.7 * kVh - 3 * i, 1, 1, true);
  }
  topBar(m, cr);
}

void optionsScreen(Mock& m, cairo_t* cr) {
  board(m, cr);
  dim(cr, 0.7);
  // k is 1 at this screen height; it scales the parts of the layout that depend on the height.
  double vw2 = kVw / 2, k = kVh / 568;
  double topY = 70, bottomY = 40 * k + 400;
  // The strip runs from 115 to 411.75. Dividing by its height of 7.5 points gives a stretch of
  // about 39.6, and the top and bottom pieces are then drawn over its ends.
  double from = topY + 45, to = bottomY - 28.25;
  m.frame(cr, "dialog_bg", "friends_bg.png", vw2, (from + to) / 2, 1, (to - from) / 7.5, true);
  m.frame(cr, "dialog_bg", "friends_bg_top.png", vw2, topY, 1, 1, true);
  m.frame(cr, "dialog_bg", "friends_bg_bottom.png", vw2, bottomY, 1, 1, true);
  m.text(cr, "Settings", 27, hex(0), vw2, 70 + 40 * k);
  m.frame(cr, "interface", "btn_sound_on.png", vw2 - 110, 135);
  m.frame(cr, "interface", "options_btn.png", vw2 + 21, 135);
  m.file(cr, "assets/flags/fr", vw2 + 65, 161, 60, 60, true);
  m.frame(cr, "interface", "set_lang_btn.png", vw2, 214, 1, 1, true);
  m.text(cr, "Set language", 21, kWhite, vw2, 214);
  m.frame(cr, "interface", "restart_btn.png", vw2, 256, 1, 1, true);
  m.text(cr, "Start again", 21, kWhite, vw2, 253);
  m.file(cr, "assets/credits_logo_1", vw2, 300, 100, 22, true);
  for (double y : {317.0, 329.0, 341.0})
    m.text(cr, "Pictures: Noto Color Emoji, fonts: Lato", 9, hex(0), vw2, y, false);
  m.file(cr, "assets/credits_logo_2", vw2 - 60, 385, 80, 40, true);
  m.text(cr, "Made with care", 9, hex(0), vw2 - 60, 415, false);
  m.frame(cr, "interface", "fb_off.png", vw2 + 67, 385, 1, 1, true);
  m.frame(cr, "interface", "btn_close.png", vw2 + 112, 40 * k + 375);
  topBar(m, cr);
}

void shopScreen(Mock& m, cairo_t* cr) {
  board(m, cr);
  dim(cr, 0.7);
  double top = 70, bottom = top + 420;
  orangeWindow(m, cr, "orange_window_top_rope.png", top, bottom);
  m.text(cr, "Coins", 27, kWhite, kVw / 2, top + 22, false);
  const char* numbers[] = {"300", "1500", "3000", "6000", "15000"};
  const char* bonus[] = {"", "+300", "+900", "+3000", "+9000"};
  const char* prices[] = {"$1.99", "$4.99", "$9.99", "$19.99", "$49.99"};
  for (int i = 0; i < 5; ++i) {
    // Rows are 62 points high and start 50 below the window's line: the first at 120, the last at
    // 368. The last separator falls on 430, which is 60 above the window's bottom line.
    double y = top + 50 + 62.0 * i;
    m.frame(cr, "interface", "shop_icon" + std::to_string(i + 1) + ".png", 60, y + 31, 1, 1, true);
    // The badges share the icon's centre and have to follow it, or the icon would cover them.
    if (i == 2) m.frame(cr, "interface", "shop_hit.png", 60, y + 31, 1, 1, true);
    if (i == 4) m.frame(cr, "interface", "shop_best.png", 60, y + 31, 1, 1, true);
    // A row without a bonus has its number at mid-height, 31. With a bonus the number moves up to
    // 22 to leave room for the second line at 44.
    m.text(cr, numbers[i], 29, kWhite, 140, y + (bonus[i][0] ? 22 : 31), false);
    if (bonus[i][0]) m.text(cr, bonus[i], 18, hex(0x00FF00), 140, y + 44, false);
    m.frame(cr, "interface", "btn_buy.png", 240, y + 31, 0.7, 1, true);
    m.text(cr, prices[i], 20, kInk, 240, y + 29);
    m.frame(cr, "dialog_bg", "line.png", kVw / 2, y + 62, 1, 1, true);
  }
  m.frame(cr, "interface", "btn_close.png", kVw - 60, bottom - 30);
  topBar(m, cr);
}

void shareScreen(Mock& m, cairo_t* cr) {
  board(m, cr);
  topBar(m, cr);
  dim(cr, 0.7);
  m.file(cr, "assets/cloud", kVw / 2 + 2, 200 + 10, 318, 321, true);
  m.text(cr, "ASK YOUR FRIENDS!", 22, kWhite, kVw / 2, 200);
  // The sheet starts 214.5 points above the screen's bottom. Its buttons and labels are placed
  // from top, so they move along with it.
  double top = kVh - 214.5;
  m.frame(cr, "dialog_bg", "share_view.png", 0, top);
  const char* names[] = {"btn_sms.png", "btn_facebook.png", "btn_twitter.png"};
  const char* labels[] = {"SMS", "Facebook", "Twitter"};
  double xs[] = {69, 160, 251};
  for (int i = 0; i < 3; ++i) {
    m.frame(cr, "interface", names[i], xs[i], top + 65, 1, 1, true);
    m.text(cr, labels[i], 13, kWhite, xs[i], top + 65 + 38);
  }
  m.frame(cr, "interface", "btn_share_cancel.png", kVw / 2, top + 166.5, 1, 1, true);
  m.text(cr, "Cancel", 24, kWhite, kVw / 2, top + 166.5);
}

void tutorialScreen(Mock& m, cairo_t* cr) {
  m.file(cr, "assets/tutorial_bg", 0, 0, kVw, kVh);
  m.frame(cr, "interface", "top_bg_2.png", 0, 0);
  m.text(cr, "How to play", 32, kWhite, kVw / 2, 18);
  // Written as a share of a height of 568, so it is 85 points here and would scale with another
  // kVh.
  m.text(cr, "Guess the place from the pictures!", 15, hex(0), kVw / 2, kVh * 85 / 568, false);
  double y = 240;
  m.frame(cr, "dialog_bg", "puzzle_bg_iphone5.png", kVw / 2, y, 1, 1, true);
  const char* ids[] = {"12", "15"};
  for (int k = 0; k < 2; ++k)
    m.file(cr, std::string("pikto/") + ids[k], 125 + 70.0 * k, y - 30, 70, 70, true);
  for (int i = 0; i < 4; ++i) {
    // Four slots of 30 points with gaps of 2 are 126 wide, so the row starts 63 left of the
    // middle. Adding half a slot gives centres at 112, 144, 176 and 208.
    double x = 160 - 63 + 15 + 32.0 * i;
    m.frame(cr, "interface", "letter_bg.png", x, y + 30 + 15.5, 30 / 26.0, 1, true);
    m.text(cr, std::string(1, "ALPS"[i]), 20, kWhite, x, y + 30 + 15.5 - 1);
  }
  m.frame(cr, "dialog_bg", "tutorial_hints_bg.png", 0, kVh * 430 / 568);
  m.frame(cr, "interface", "btn_hint_add.png", 11, kVh * 430 / 568 + 12);
  m.frame(cr, "interface", "btn_hint_remove.png", 100, kVh * 430 / 568 + 12);
  m.frame(cr, "interface", "btn_share.png", 279, kVh * 430 / 568 + 12);
  m.frame(cr, "interface", "btn_skip_tutorial.png", 0, kVh - 45);
  m.text(cr, "Skip", 21, kWhite, 64, kVh - 45 + 19);
  m.frame(cr, "interface", "btn_next_tutorial.png", 190, kVh - 45);
  m.text(cr, "Next", 21, kWhite, 190 + 64, kVh - 45 + 19);
  for (int i = 0; i < 3; ++i)
    m.frame(cr, "interface", i == 0 ? "dot_active.png" : "dot.png", kVw / 2 - 15 + 15 * i, kVh - 30, 1, 1,
            true);
}

void friendsScreen(Mock& m, cairo_t* cr) {
  board(m, cr);
  dim(cr, 0.7);
  double bottomY = kVh - 20;
  // The same three-piece window as on the options screen, but its bottom line hangs on the
  // screen's height: the strip runs from 105 to 519.75.
  double from = 60 + 45, to = bottomY - 28.25;
  m.frame(cr, "dialog_bg", "friends_bg.png", kVw / 2, (from + to) / 2, 1, (to - from) / 7.5, true);
  m.frame(cr, "dialog_bg", "friends_bg_top.png", kVw / 2, 60, 1, 1, true);
  m.frame(cr, "dialog_bg", "friends_bg_bottom.png", kVw / 2, bottomY, 1, 1, true);
  m.text(cr, "Friends", 22, hex(0), kVw / 2, 90, false);
  const char* names[] = {"Anna", "Marco", "Li", "Sofia", "Tom", "Eva", "Noah"};
  for (int i = 0; i < 7; ++i) {
    // Rows are 55 points high and y is the middle of one: 147.5 for the first, 477.5 for the
    // seventh.
    double y = 120 + 27.5 + 55.0 * i;
    // The dark band goes under every other row and must come before that row's contents.
    if (i % 2 == 0) m.frame(cr, "dialog_bg", "dark_bg.png", kVw / 2, y, 1, 1, true);
    m.file(cr, "pikto/" + std::to_string(3 + i * 7), kVw / 2 - 91, y, 50, 50, true);
    m.text(cr, names[i], 16, hex(0), kVw / 2 - 8, y);
    // The first five rows are players with a score and a place, the last two are friends to
    // invite. Places one to three get a medal, four and five a number.
    if (i < 5) {
      const char* prizes[] = {"gold_prize.png", "silver_prize.png", "bronze_prize.png"};
      if (i < 3) {
        m.frame(cr, "interface", prizes[i], kVw / 2 - 126, y, 1, 1, true);
      } else {
        // The level plate is squeezed from 157 x 64 to 39 x 39 points to serve as the place badge.
        m.frame(cr, "interface", "friend_lvl_bg.png", kVw / 2 - 126, y, 39 / 157.0, 39 / 64.0, true);
        m.text(cr, std::to_string(i + 1), 10, kWhite, kVw / 2 - 126, y, false);
      }
      m.frame(cr, "interface", "friend_lvl_bg.png", kVw / 2 + 93, y, 1, 1, true);
      m.text(cr, std::to_string(140 - 23 * i), 15, hex(0), kVw / 2 + 93, y, false);
    } else {
      m.frame(cr, "interface", "btn_invite.png", kVw / 2 + 93, y, 1, 1, true);
      m.text(cr, i == 5 ? "Invite" : "Pending", 18, kWhite, kVw / 2 + 93, y - 2);
    }
  }
  m.text(cr, "Friends invited: 1/3", 18, hex(0), kVw / 2, bottomY - 14);
  m.frame(cr, "interface", "btn_close.png", kVw / 2 + 112, kVh - 50);
  topBar(m, cr);
}

void saleScreen(Mock& m, cairo_t* cr) {
  board(m, cr);
  topBar(m, cr);
  // Comes after the top bar, so the bar darkens with the board; the window drawn next stays
  // bright.
  dim(cr, 0.7);
  double top = 100, bottom = 400;
  orangeWindow(m, cr, "orange_window_top.png", top, bottom);
  m.text(cr, "Sale!", 27, kWhite, kVw / 2, top + 30, false);
  m.frame(cr, "interface", "shop_icon1.png", 90, 190, 1, 1, true);
  m.frame(cr, "interface", "shop_sale.png", 90, 190, 1, 1, true);
  m.text(cr, "500", 35, kWhite, 200, 175, false);
  m.text(cr, "+ No Ads", 25, hex(0x00FF00), 200, 210, false);
  m.frame(cr, "interface", "btn_buy_big.png", kVw / 2, 290, 1, 1, true);
  m.text(cr, "$0.99", 25, kInk, kVw / 2, 287);
  m.text(cr, "23:59:59", 18, kWhite, kVw / 2, 340);
  m.text(cr, "Coins for less, today only.", 18, kWhite, kVw / 2, 440, false);
  m.frame(cr, "interface", "btn_close.png", kVw - 60, bottom - 30);
}

void promoScreen(Mock& m, cairo_t* cr) {
  board(m, cr);
  topBar(m, cr);
  dim(cr, 0.7);
  double k = kVh / 568;
  m.frame(cr, "dialog_bg", "promo_bg.png", kVw / 2, 40 * k + 209.5, 1, 1, true);
  m.text(cr, "Our other games", 27, kInk, kVw / 2, std::floor(40 * k) + 74, false);
  for (int i = 0; i < 4; ++i) {
    double ax = 30, ay = 140 + 66.0 * i;
    m.file(cr, "pikto/" + std::to_string(20 + i), ax + 27, ay + 27, 50, 50, true);
    m.text(cr, "Game " + std::to_string(i + 1), 23, kInk, ax + 27 + 74 + 40, ay + 20, false);
    m.text(cr, "A short line about it", 13, kInk, ax + 27 + 74 + 60, ay + 44, false);
  }
  m.frame(cr, "interface", "btn_close.png", kVw / 2 + 112, 40 * k + 375);
}

void finishScreen(Mock& m, cairo_t* cr) {
  // This screen has a background of its own in place of the board.
  m.frame(cr, "bg", "finish_iphone5.png", 0, 0);
  m.text(cr, "You did it!", 30, kInk, kVw / 2, 0.77 * kVh - 10);
  m.text(cr, "Every place is found. New levels are coming soon.", 12, hex(0), kVw / 2, 478, false);
  topBar(m, cr);
}

}  // namespace

std::vector<std::pair<std::string, Surface>> mockScreens(Studio& st, const std::string& runtimeDir,
                                                         const FrameReader& reader) {
  Mock m(st, runtimeDir, reader);
  std::vector<std::pair<std::string, std::function<void(Mock&, cairo_t*)>>> screens = {
      {"game screen", gameScreen},      {"win panel", winScreen},         {"options panel", optionsScreen},
      {"coin shop", shopScreen},        {"share sheet", shareScreen},     {"tutorial", tutorialScreen},
      {"game completed", finishScreen}, {"friends panel", friendsScreen}, {"sale window", saleScreen},
      {"other games", promoScreen}};
  std::vector<std::pair<std::string, Surface>> out;
  for (const auto& [name, draw] : screens) {
    // Two pixels to a point; the scale below lets the screen functions work in points throughout.
    Surface s = newSurface(640, 1136);
    Context cr = newContext(s);
    cairo_scale(cr.get(), 2, 2);
    draw(m, cr.get());
    // The context is still alive here, but cairo contexts hold their own reference to the target,
    // so the surface may be handed over first.
    out.emplace_back(name, std::move(s));
  }
  return out;
}

}  // namespace pikto::art
