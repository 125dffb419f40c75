/*
 * Reads PNG files in two ways for the tests that include it: pngSize decodes just the first 24
 * bytes, while readRgba has cairo decode the whole image into one packed, row-by-row array.
 * Neither reports why a file could not be read; both return zero sizes, so a caller has to check
 * the width before it looks at pixels.
 */
#pragma once
// Small readers for the generated files: PNG size from the header, RGBA pixels through cairo.

#include <cairo.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace pikto::test {

struct PngSize {
  int width = 0, height = 0;
};

// Width and height from the PNG header; zeros when the file is missing or not a PNG.
inline PngSize pngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char h[24] = {};
  if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {};
  if (h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {};
  // PNG stores numbers with the high byte first: bytes 00 00 00 46 give 70. Width starts at byte
  // 16 and height at byte 20.
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return {be(16), be(20)};
}

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint32_t> px;  // premultiplied ARGB
  // No bounds check: x and y must lie inside the image.
  int alpha(int x, int y) const { return static_cast<int>(px[static_cast<size_t>(y) * width + x] >> 24); }
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
};

inline RgbaImage readRgba(const std::string& path) {
  RgbaImage out;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    // Cairo picks a surface format to suit the PNG, so painting onto an ARGB32 surface gives one
    // pixel layout for every file.
    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(s),
                                                       cairo_image_surface_get_height(s));
    cairo_t* cr = cairo_create(argb);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(argb);
    out.width = cairo_image_surface_get_width(argb);
    out.height = cairo_image_surface_get_height(argb);
    int stride = cairo_image_surface_get_stride(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    out.px.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
      // Stride counts bytes and may include padding, hence the copy row by row.
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      std::copy(row, row + out.width, out.px.begin() + static_cast<ptrdiff_t>(y) * out.width);
    }
    cairo_surface_destroy(argb);
  }
  cairo_surface_destroy(s);
  return out;
}

}  // namespace pikto::test
