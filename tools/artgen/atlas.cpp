/*
 * Builds two atlases from one list of pictures, the first from the pictures as given and the
 * second from their half-size copies. Each picture is copied out of cairo, cut down to its visible
 * rectangle and, if asked, turned; the results are packed onto shelves, painted into one image and
 * described in JSON. The stages share the Placed records: packing fills in the positions that
 * painting and the descriptor read, so it must run first. Duplicate names are caught before either
 * atlas is written.
 */
#include "atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace pikto::art {
namespace {

// Neighbours end up four pixels apart, so filtered sampling at a frame's border meets its own
// colour and not the next frame's.
constexpr int kPadding = 2;  // pixels around each frame, filled with its edge pixels

// Rows follow each other without stride padding, one premultiplied ARGB32 word per pixel in native
// byte order.
struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

Pixels pixelsOf(const Surface& s) {
  cairo_surface_flush(s.get());
  Pixels p;
  p.w = widthOf(s);
  p.h = heightOf(s);
  p.px.resize(static_cast<size_t>(p.w) * p.h);
  const unsigned char* data = cairo_image_surface_get_data(s.get());
  int stride = cairo_image_surface_get_stride(s.get());
  for (int y = 0; y < p.h; ++y) {
    // The stride counts bytes and may exceed four times the width, hence the copy row by row.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    std::copy(row, row + p.w, p.px.begin() + static_cast<ptrdiff_t>(y) * p.w);
  }
  return p;
}

// The colour rectangle is measured in the upright picture even when the frame is rotated; only the
// stored pixels have their sides swapped.
struct Placed {
  std::string name;
  int sourceW = 0, sourceH = 0;  // untrimmed size
  int colorX = 0, colorY = 0;    // visible part inside the untrimmed picture
  int colorW = 0, colorH = 0;
  bool trimmed = false;
  bool rotated = false;
  Pixels stored;     // visible part as stored (rotated when asked)
  int x = 0, y = 0;  // place of the stored part in the atlas image
};

Placed prepare(const std::string& name, const Surface& picture, bool rotate) {
  Pixels all = pixelsOf(picture);
  int minX = all.w, minY = all.h, maxX = -1, maxY = -1;
  for (int y = 0; y < all.h; ++y) {
    for (int x = 0; x < all.w; ++x) {
      // Alpha is the top byte of the word, so even a pixel with alpha 1 counts as visible and
      // stops the trimming.
      if ((all.at(x, y) >> 24) != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
    }
  }
  Placed p;
  p.name = name;
  p.sourceW = all.w;
  p.sourceH = all.h;
  // Without this reset an empty picture 10 wide would get colorW = -1 - 10 + 1 = -10.
  if (maxX < 0) {  // fully transparent: kept whole, as the picture of an invisible tap area
    minX = minY = 0;
    maxX = all.w - 1;
    maxY = all.h - 1;
  }
  p.colorX = minX;
  p.colorY = minY;
  p.colorW = maxX - minX + 1;
  p.colorH = maxY - minY + 1;
  p.trimmed = p.colorW != all.w || p.colorH != all.h;
  p.rotated = rotate;
  Pixels& s = p.stored;
  if (!rotate) {
    s.w = p.colorW;
    s.h = p.colorH;
    s.px.resize(static_cast<size_t>(s.w) * s.h);
    for (int y = 0; y < s.h; ++y) {
      for (int x = 0; x < s.w; ++x) s.px[static_cast<size_t>(y) * s.w + x] = all.at(minX + x, minY + y);
    }
  } else {
    // A quarter turn clockwise: the picture's top-left corner goes to the stored top-right corner.
    s.w = p.colorH;
    s.h = p.colorW;
    s.px.resize(static_cast<size_t>(s.w) * s.h);
    for (int y = 0; y < p.colorH; ++y) {
      for (int x = 0; x < p.colorW; ++x) {
        // For a visible part 3 wide and 2 high the stored one is 2 by 3: pixel (0, 0) goes to (1,
        // 0) and pixel (2, 1) to (0, 2).
        int sx = p.colorH - 1 - y;
        int sy = x;
        s.px[static_cast<size_t>(sy) * s.w + sx] = all.at(minX + x, minY + y);
      }
    }
  }
  return p;
}

// Shelf packing at a given width, tallest first; returns the height used.
int shelfPack(const std::vector<Placed*>& order, int width) {
  int x = 0, y = 0, shelf = 0;
  for (Placed* f : order) {
    int w = f->stored.w + 2 * kPadding;
    int h = f->stored.h + 2 * kPadding;
    // Pack never passes a width below the widest frame, so a frame that starts a new shelf fits on
    // it.
    if (x + w > width) {
      y += shelf;
      x = 0;
      shelf = 0;
    }
    // Each call overwrites the positions of the one before.
    f->x = x + kPadding;
    f->y = y + kPadding;
    x += w;
    shelf = std::max(shelf, h);
  }
  // The open shelf has not been added to y yet.
  return y + shelf;
}

// Packs every frame; returns the image size.
std::pair<int, int> pack(std::vector<Placed>& frames) {
  std::vector<Placed*> order;
  int widest = 0;
  for (auto& f : frames) {
    // These pointers lead into the vector, which must not grow or be reordered while they are in
    // use.
    order.push_back(&f);
    widest = std::max(widest, f.stored.w + 2 * kPadding);
  }
  // Frames of equal size keep their input order, so the same input packs the same way.
  std::stable_sort(order.begin(), order.end(), [](const Placed* a, const Placed* b) {
    return a->stored.h != b->stored.h ? a->stored.h > b->stored.h : a->stored.w > b->stored.w;
  });
  // Among the widths whose image is at most a quarter larger than the smallest, the squarest wins.
  constexpr int kLimit = 4096;
  std::vector<std::pair<int, int>> tried;
  long smallest = -1;
  // When the widest frame exceeds the limit, its own width is the single one tried.
  for (int width = widest; width <= std::max(widest, kLimit); width += 16) {
    int height = shelfPack(order, width);
    tried.emplace_back(width, height);
    long area = static_cast<long>(width) * height;
    if (smallest < 0 || area < smallest) smallest = area;
  }
  int bestWidth = widest, bestSide = -1;
  for (auto [width, height] : tried) {
    // Say 512 x 2048 (1048576 pixels) is the smallest and 1024 x 1100 (1126400) was tried too: the
    // limit is 1310720, both pass, and the second wins with a longer side of 1100. On a tie the
    // narrower width stays.
    if (static_cast<double>(width) * height > smallest * 1.25) continue;
    int side = std::max(width, height);
    if (bestSide < 0 || side < bestSide) {
      bestSide = side;
      bestWidth = width;
    }
  }
  // The trials left the positions of the last width tried, so the chosen one is packed again.
  int height = shelfPack(order, bestWidth);
  return {bestWidth, height};
}

Surface compose(const std::vector<Placed>& frames, int width, int height) {
  Surface out = newSurface(width, height);
  cairo_surface_flush(out.get());
  unsigned char* data = cairo_image_surface_get_data(out.get());
  int stride = cairo_image_surface_get_stride(out.get());
  auto put = [&](int x, int y, uint32_t v) {
    reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride)[x] = v;
  };
  for (const auto& f : frames) {
    const Pixels& s = f.stored;
    for (int y = -kPadding; y < s.h + kPadding; ++y) {
      for (int x = -kPadding; x < s.w + kPadding; ++x) {
        // Clamping repeats the nearest edge pixel into the padding, and the corner pixel into its
        // corners.
        int sx = std::clamp(x, 0, s.w - 1);
        int sy = std::clamp(y, 0, s.h - 1);
        put(f.x + x, f.y + y, s.at(sx, sy));
      }
    }
  }
  // Cairo has to be told that the pixels were changed behind its back.
  cairo_surface_mark_dirty(out.get());
  return out;
}

void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // A failed open is noticed here too, since output to an unopened stream leaves it failed.
  if (!out) throw std::runtime_error("cannot write " + path);
}

void writeOne(const std::string& dir, const std::string& base, std::vector<Placed> frames) {
  auto [width, height] = pack(frames);
  Surface image = compose(frames, width, height);
  writePng(image, dir + "/" + base + ".png");
  // Sorting is harmless now: each record carries its position, and the image is finished.
  std::sort(frames.begin(), frames.end(), [](const Placed& a, const Placed& b) { return a.name < b.name; });
  nlohmann::json list = nlohmann::json::array();
  for (const auto& f : frames) {
    // As doubles these keep the divisions below from being cut to integers. With x = 2, a stored
    // width of 60 and an image width of 256, u0 is 0.0078125 and u1 is 0.2421875; the padding
    // stays outside.
    double W = width, H = height;
    list.push_back({
        {"name", f.name},
        {"spriteColorRect", {{"x", f.colorX}, {"y", f.colorY}, {"width", f.colorW}, {"height", f.colorH}}},
        {"uvRect",
         {{"u0", f.x / W}, {"v0", f.y / H}, {"u1", (f.x + f.stored.w) / W}, {"v1", (f.y + f.stored.h) / H}}},
        {"spriteSourceSize", {{"width", f.sourceW}, {"height", f.sourceH}}},
        {"spriteTrimmed", f.trimmed},
        {"textureRotated", f.rotated},
    });
  }
  nlohmann::json doc = {{"texture", base + ".png"}, {"frames", list}};
  writeText(dir + "/" + base + ".json", doc.dump(1) + "\n");
}

}  // namespace

Surface halfSize(const Surface& image) {
  return resized(image, (widthOf(image) + 1) / 2, (heightOf(image) + 1) / 2);
}

void writeAtlas(const std::string& dir, const std::string& atlas, const std::vector<FrameArt>& frames) {
  std::set<std::string> names;
  std::vector<Placed> big, normal;
  for (const auto& f : frames) {
    if (!names.insert(f.name).second) throw std::runtime_error("frame " + f.name + " twice in " + atlas);
    big.push_back(prepare(f.name, f.image, f.rotate));
    normal.push_back(prepare(f.name, halfSize(f.image), f.rotate));
  }
  writeOne(dir, atlas + "@2x", std::move(big));
  writeOne(dir, atlas, std::move(normal));
}

}  // namespace pikto::art
