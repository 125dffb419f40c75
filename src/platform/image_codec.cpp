/*
 * Turns untrusted image bytes into RGBA pixels and RGBA pixels into PNG files. A body first passes
 * through declaredImageSize(), which reads the header without decompressing anything; once the
 * declared sides are within bounds, decode() hands the body to the decoder it was built with.
 * Writing goes the other way: writePng() encodes into a string in memory, then gives the finished
 * bytes to the file storage. saveAsPng() joins the two halves.
 */
#include "platform/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "base/log.h"
#include "platform/file_storage.h"

namespace pikto {

ImageCodec::~ImageCodec() = default;

// Runs on the virtual decode() and writePng(), so it works with whichever codec derives from this
// class. The test of `image` comes first because a refused body leaves nothing to dereference.
bool ImageCodec::saveAsPng(std::string_view body, const std::string& path) {
  const std::optional<DecodedImage> image = decode(body);
  return image && writePng(*image, path);
}

namespace {

// Reads `count` bytes from `at`, most significant first: 01 02 gives 0x0102 = 258. The caller
// checks the bounds, and count may be at most 4 to fit the result. The cast to unsigned char keeps
// a byte such as 0xff from being sign-extended over the bits already gathered.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

std::optional<std::pair<int, int>> pngSize(std::string_view body) {
  // The signature, then the IHDR chunk: length, type, width, height.
  if (body.size() < 24 || body.substr(12, 4) != "IHDR") return std::nullopt;
  // The type at 12 is followed by the width at 16 and the height at 20, which ends at byte 24, the
  // least size accepted above.
  const std::uint32_t width = bigEndian(body, 16, 4), height = bigEndian(body, 20, 4);
  // Such a value does not fit an int. Returning the largest int for both sides keeps it positive
  // and far over kMaxSide, so decode() refuses it as too large.
  if (width > 0x7fffffffu || height > 0x7fffffffu) return std::pair{0x7fffffff, 0x7fffffff};
  return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

// Walks the marker segments until a frame header gives the size. Each pass either returns or moves
// `at` forward by at least one byte, so the loop ends on damaged input too.
std::optional<std::pair<int, int>> jpegSize(std::string_view body) {
  std::size_t at = 2;  // after the start-of-image marker
  while (at + 1 < body.size()) {
    if (static_cast<unsigned char>(body[at]) != 0xff) return std::nullopt;
    const auto marker = static_cast<unsigned char>(body[at + 1]);
    at += 2;
    if (marker == 0xff) {  // fill byte
      // Steps back so that the second 0xff can itself start a marker: in ff ff c0 the next pass
      // reads ff c0.
      --at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;  // no length
    // After the end of the image or the start of a scan there are no more segments to step over by
    // length.
    if (marker == 0xd9 || marker == 0xda) return std::nullopt;           // no frame header came
    if (at + 2 > body.size()) return std::nullopt;
    const std::uint32_t length = bigEndian(body, at, 2);
    // The three values left out lie inside the range but mark other things: Huffman tables (c4), a
    // reserved code (c8) and arithmetic coding conditions (cc).
    const bool frameHeader =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frameHeader) {
      // Length, precision, height, width.
      if (length < 7 || at + 7 > body.size()) return std::nullopt;
      // JPEG stores the height before the width, while the result is width first, hence offset 5
      // before offset 3.
      return std::pair{static_cast<int>(bigEndian(body, at + 5, 2)),
                       static_cast<int>(bigEndian(body, at + 3, 2))};
    }
    if (length < 2) return std::nullopt;
    // The length counts its own two bytes, and `at` stands on them. With a marker at 2 and a
    // length of 16, `at` goes from 4 to 20, where the next marker starts. A length below 2 would
    // land inside the length field.
    at += length;
  }
  return std::nullopt;
}

// An SDL_RWops that appends every write to a string.
SDL_RWops* stringWriter(std::string& out) {
  // The string is borrowed and must outlive the stream. The stream itself is freed by its close
  // function, so whoever uses it has to close it once.
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
    // Only telling the position is needed; the writer never moves back.
    auto* s = static_cast<std::string*>(self->hidden.unknown.data1);
    return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(s->size()) : -1;
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    // SDL counts objects here, not bytes; a number below `count` would be taken as a failed write.
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

std::optional<std::pair<int, int>> declaredImageSize(std::string_view body) {
  if (body.substr(0, kPngSignature.size()) == kPngSignature) return pngSize(body);
  if (body.size() >= 3 && body.substr(0, 3) == "\xff\xd8\xff") return jpegSize(body);
  return std::nullopt;
}

// The storage is kept by reference and has to outlive the codec.
SdlImageCodec::SdlImageCodec(FileStorage& storage, Decoder decoder)
    : storage_(storage), decoder_(std::move(decoder)) {}

std::optional<DecodedImage> SdlImageCodec::decode(std::string_view body) {
  const auto size = declaredImageSize(body);
  if (!size) {
    log::warning("image: the body is no PNG or JPEG image");
    return std::nullopt;
  }
  const auto [width, height] = *size;
  // Checked before decoding because a small body can declare a huge picture. At the limit, 4096 x
  // 4096 pixels of 4 bytes already take 64 MiB.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    log::warning("image: refused, it declares " + std::to_string(width) + " x " + std::to_string(height) +
                 " pixels");
    return std::nullopt;
  }
  std::optional<DecodedImage> image = decoder_(body);
  // The decoder's own result is checked again, since its size need not match the header and the
  // decoder can be replaced.
  if (!image || image->width <= 0 || image->height <= 0 || image->width > kMaxSide ||
      image->height > kMaxSide) {
    log::warning("image: the body could not be decoded");
    return std::nullopt;
  }
  return image;
}

std::optional<DecodedImage> SdlImageCodec::sdlDecode(std::string_view body) {
  // The stream reads straight from the body without copying it, so the body must stay alive until
  // the load below returns.
  SDL_RWops* source = SDL_RWFromConstMem(body.data(), static_cast<int>(body.size()));
  if (!source) return std::nullopt;
  // The argument 1 makes SDL_image close the stream, on failure as well.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load_RW(source, 1), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;
  DecodedImage image{rgba->w, rgba->h, {}};
  const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
  image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  // Copied row by row because a surface's pitch may exceed the bytes of its pixels. With a width
  // of 3 and a pitch of 16, row 2 is read at byte 32 and stored at byte 24.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                pixels + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), rowBytes);
  }
  return image;
}

bool SdlImageCodec::writePng(const DecodedImage& image, const std::string& path) {
  // SDL trusts the sizes it is given, so the buffer must match them exactly: 2 x 3 pixels need 24
  // bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() !=
          static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
    log::error("image: no pixels to write to " + path);
    return false;
  }
  // The surface borrows the pixels and does not free them. SDL asks for a mutable pointer, but
  // encoding just reads.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string png;
  SDL_RWops* out = surface ? stringWriter(png) : nullptr;
  // The argument 1 closes the writer, which frees it. Storage is not touched until the encoding
  // has succeeded.
  if (!out || IMG_SavePNG_RW(surface.get(), out, 1) != 0) {
    log::error("image: could not encode " + path + " as PNG");
    return false;
  }
  return storage_.write(path, png);
}

}  // namespace pikto
