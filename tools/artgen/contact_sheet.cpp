// The contact sheet: every frame of every atlas (read back from the written "@2x" atlases, so it
// also shows what the descriptors say), each on a checkerboard with its name, then the single images.
#include "contact_sheet.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "art.h"
#include "mock_screens.h"

namespace pikto::art {
namespace {

constexpr double kSheetWidth = 1800;
constexpr double kGap = 14;
// Height kept free under each picture for its name, whose baseline lies 15 pixels below the
// picture.
constexpr double kLabel = 20;

struct Item {
  std::string label;
  Surface picture;  // upright, untrimmed, "@2x" pixels
};

// Undoes trimming and rotation: the visible part is painted at its old offset in a transparent
// picture of the untrimmed size.
Surface frameFromAtlas(const Surface& atlas, const nlohmann::json& f) {
  int sw = f["spriteSourceSize"]["width"], sh = f["spriteSourceSize"]["height"];
  const auto& c = f["spriteColorRect"];
  int cx = c["x"], cy = c["y"], cw = c["width"], ch = c["height"];
  double W = widthOf(atlas), H = heightOf(atlas);
  // Multiplying by the image size turns the fractions back into pixels: 0.0078125 of 256 is 2.
  double sx = f["uvRect"]["u0"].get<double>() * W, sy = f["uvRect"]["v0"].get<double>() * H;
  bool rotated = f["textureRotated"];
  Surface out = newSurface(sw, sh);
  Context ctx = newContext(out);
  cairo_t* cr = ctx.get();
  cairo_translate(cr, cx, cy);
  if (rotated) {
    // Stored a quarter turn clockwise: turn it back.
    cairo_matrix_t m;
    // Maps stored (x, y) to (y, ch - x). For an upright part 3 wide and 2 high, the stored
    // top-right corner (2, 0) lands on (0, 0) and the bottom-left corner (0, 3) on (3, 2).
    cairo_matrix_init(&m, 0, -1, 1, 0, 0, ch);
    cairo_transform(cr, &m);
    // The rectangle is given in stored coordinates, so width and height trade places.
    cairo_rectangle(cr, 0, 0, ch, cw);
  } else {
    cairo_rectangle(cr, 0, 0, cw, ch);
  }
  // Without the clip, padding and neighbouring frames would show in the trimmed borders.
  cairo_clip(cr);
  cairo_set_source_surface(cr, atlas.get(), -sx, -sy);
  cairo_paint(cr);
  return out;
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.82, 0.82, 0.85);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.7, 0.7, 0.74);
  for (double yy = y; yy < y + h; yy += 12) {
    // Odd rows start one square further right: row 0 at x, row 1 at x + 12. The clip cuts off
    // squares that stick out.
    for (double xx = x + (static_cast<int>((yy - y) / 12) % 2) * 12; xx < x + w; xx += 24) {
      cairo_rectangle(cr, xx, yy, 12, 12);
    }
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

struct Section {
  std::string title;
  std::vector<Item> items;
};

double scaleFor(const Surface& s) {
  // Points for ordinary pictures, half of that for full-screen ones.
  double k = 0.5;
  // Pictures 640 wide stay at half size however tall they are: 640 x 1136 is shown as 320 x 568,
  // while 1536 x 2048 shrinks to 384 x 512.
  if (heightOf(s) > 500 && widthOf(s) != 640) k = 0.25;
  return k;
}

}  // namespace

// Needs the atlases on disk. It loads all five, gathers the sections in the order they appear on
// the sheet, then runs one layout routine twice, first to find the height and then to draw.
void writeContactSheet(Studio& st, const std::string& runtimeDir, const std::string& outPath) {
  std::vector<Section> sections;
  // Owns the atlas images. The reader below refers to this map, so the map has to outlive it.
  std::map<std::string, std::pair<nlohmann::json, Surface>> atlases;
  for (const char* atlas : {"bg", "bg4", "bg_ipad", "dialog_bg", "interface"}) {
    std::string base = runtimeDir + "/interface/" + atlas + "@2x";
    std::ifstream in(base + ".json");
    if (!in) throw std::runtime_error("missing " + base + ".json: build the art first");
    Surface image = readPng(base + ".png");
    if (!image) throw std::runtime_error("missing " + base + ".png");
    atlases[atlas] = {nlohmann::json::parse(in), std::move(image)};
  }
  // Each call searches the descriptor by name and returns a new upright picture; an unknown atlas
  // or frame throws.
  FrameReader reader = [&atlases](const std::string& atlas, const std::string& name) {
    auto& [doc, image] = atlases.at(atlas);
    for (const auto& f : doc["frames"]) {
      if (f["name"] == name) return frameFromAtlas(image, f);
    }
    throw std::runtime_error("no frame " + name + " in " + atlas);
  };
  Section screens{"screens put together from the frames (iphone5, sample texts)", {}};
  for (auto& [name, picture] : mockScreens(st, runtimeDir, reader))
    screens.items.push_back({name, std::move(picture)});
  sections.push_back(std::move(screens));
  for (const char* atlas : {"bg", "bg4", "bg_ipad", "dialog_bg", "interface"}) {
    const auto& [doc, image] = atlases.at(atlas);
    Section sec{std::string("atlas ") + atlas, {}};
    for (const auto& f : doc["frames"]) {
      int w = f["spriteSourceSize"]["width"], h = f["spriteSourceSize"]["height"];
      std::string label = f["name"].get<std::string>() + "  " + std::to_string(w) + "x" + std::to_string(h);
      if (f["textureRotated"].get<bool>()) label += " (rot)";
      if (f["spriteTrimmed"].get<bool>()) label += " (trim)";
      sec.items.push_back({label, frameFromAtlas(image, f)});
    }
    sections.push_back(std::move(sec));
  }
  Section singles{"single images (@2x)", {}};
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(runtimeDir + "/assets")) {
    std::string name = e.path().filename().string();
    if (e.is_regular_file() && name.size() > 7 && name.substr(name.size() - 7) == "@2x.png")
      files.push_back(e.path());
  }
  for (const char* theme :
       {"imagebutton_normal@2x.png", "imagebutton_selected@2x.png", "imagebutton_disabled@2x.png"}) {
    files.push_back(std::filesystem::path(runtimeDir) / theme);
  }
  // Directory iteration has no defined order; sorting by path keeps the sheet the same from run to
  // run.
  std::sort(files.begin(), files.end());
  for (const auto& p : files) {
    Surface s = readPng(p.string());
    // An image that can't be read is left out instead of stopping the sheet.
    if (s) singles.items.push_back({std::filesystem::relative(p, runtimeDir).string(), std::move(s)});
  }
  sections.push_back(std::move(singles));
  Section pics{"pictures (first 24 of pikto/)", {}};
  std::vector<std::filesystem::path> pikto;
  for (const auto& e : std::filesystem::directory_iterator(runtimeDir + "/pikto")) {
    std::string name = e.path().filename().string();
    if (name.size() > 7 && name.substr(name.size() - 7) == "@2x.png") pikto.push_back(e.path());
  }
  // Sorted before the cut, so the same 24 are chosen each time.
  std::sort(pikto.begin(), pikto.end());
  for (size_t i = 0; i < pikto.size() && i < 24; ++i) {
    pics.items.push_back({pikto[i].filename().string(), readPng(pikto[i].string())});
  }
  sections.push_back(std::move(pics));

  // Lay out: a first pass measures, the second draws.
  Surface scratch = newSurface(4, 4);
  // Cairo needs a context even to measure text; nothing is drawn on this small surface, and it
  // must live through both passes.
  Context measureContext = newContext(scratch);
  cairo_t* measure = measureContext.get();
  // A null context means measuring. Every step that moves x, y or rowH stays outside the null
  // checks, and both passes measure text with the same context, so the drawn layout matches the
  // measured height.
  auto layout = [&](cairo_t* cr) {
    double y = kGap;
    for (const auto& sec : sections) {
      if (cr != nullptr) {
        cairo_set_source_rgb(cr, 0.15, 0.1, 0.05);
        cairo_set_font_face(cr, st.fonts.face(Studio::kBold));
        cairo_set_font_size(cr, 26);
        cairo_move_to(cr, kGap, y + 26);
        cairo_show_text(cr, sec.title.c_str());
      }
      y += 40;
      double x = kGap, rowH = 0;
      for (const auto& item : sec.items) {
        double k = scaleFor(item.picture);
        double labelW = st.fonts.textWidth(measure, Studio::kRegular, item.label, 13) + 6;
        // A cell is as wide as the wider of picture and label, so a 60 pixel icon with a 140 pixel
        // label takes 140 and long names don't run into each other.
        double w = std::max(widthOf(item.picture) * k, labelW), h = heightOf(item.picture) * k;
        // At x = 1700 a cell 100 wide would end at 1800, past the limit of 1786, and moves to the
        // next row. The finished row's label space is added here, since rowH counts pictures
        // alone.
        if (x + w > kSheetWidth - kGap) {
          x = kGap;
          y += rowH + kLabel + kGap;
          rowH = 0;
        }
        if (cr != nullptr) {
          // The checkerboard covers the picture's own width and not the cell's, so transparent
          // borders can be told from empty sheet.
          double pw = widthOf(item.picture) * k;
          checker(cr, x, y, pw, h);
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_scale(cr, k, k);
          cairo_set_source_surface(cr, item.picture.get(), 0, 0);
          cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
          cairo_paint(cr);
          // Ends the picture's scaling before the label is drawn at its own size.
          cairo_restore(cr);
          cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
          cairo_set_font_face(cr, st.fonts.face(Studio::kRegular));
          cairo_set_font_size(cr, 13);
          cairo_move_to(cr, x, y + h + 15);
          cairo_show_text(cr, item.label.c_str());
        }
        x += w + kGap;
        rowH = std::max(rowH, h);
      }
      // Closes the last row, which never reached the wrap above. An empty section still takes 40 +
      // 20 + 28 = 88 pixels.
      y += rowH + kLabel + kGap * 2;
    }
    return y;
  };
  double height = layout(nullptr);
  Surface sheet = newSurface(static_cast<int>(kSheetWidth), static_cast<int>(height));
  Context cr = newContext(sheet);
  cairo_set_source_rgb(cr.get(), 0.97, 0.96, 0.93);
  // The background has to be painted before the drawing pass, or it would cover it.
  cairo_paint(cr.get());
  layout(cr.get());
  writePng(sheet, outPath);
}

}  // namespace pikto::art
