// The desktop image codec: header check, decoding a downloaded body, PNG files written whole.
#include "platform/image_codec.h"

#include <gtest/gtest.h>

#include "platform/file_storage.h"
#include "support/fixtures.h"

namespace pikto {
namespace {

// An absolute path is read through a storage whose two folders are empty strings. value() throws
// when the fixture can't be read, so a missing file fails the test instead of passing as an empty
// body.
std::string fixture(const std::string& name) {
  return DesktopFileStorage("", "")
      .read(std::string(PIKTO_SOURCE_DIR "/tests/platform/fixtures/") + name)
      .value();
}

// A copy of `body` with the big-endian 16- or 32-bit value at `at` replaced.
std::string patched(std::string body, std::size_t at, std::size_t bytes, std::uint32_t value) {
  // Highest byte first: 4097 (0x1001) over 4 bytes is written as 00 00 10 01, the first from a
  // shift of 24, the last from a shift of 0.
  for (std::size_t i = 0; i < bytes; ++i)
    body[at + i] = static_cast<char>((value >> (8 * (bytes - 1 - i))) & 0xff);
  return body;
}

std::size_t jpegFrameHeader(const std::string& jpeg) {
  // FF C0 is the start-of-frame marker of a baseline JPEG, so the fixture has to be one; a
  // progressive file uses another marker.
  const std::size_t at = jpeg.find("\xff\xc0");
  EXPECT_NE(at, std::string::npos);
  return at;
}

TEST(ImageCodec, BodiesDecodeOrAreRefusedBeforeAnythingIsWritten) {
  const std::string png = fixture("icon.png");
  const std::string jpeg = fixture("picture.jpg");
  const std::size_t sof = jpegFrameHeader(jpeg);
  struct Case {
    const char* name;
    std::string body;
    bool decodes;
    int width, height;
    bool reachesDecoder;
  };
  // In a PNG the width is at byte 16 and the height at 20, so a 20-byte body ends just before the
  // height. In a JPEG the row count is 5 bytes after the frame marker. Patching leaves the PNG
  // checksum stale, which doesn't matter because these bodies must be refused before the decoder
  // runs. The truncated PNG keeps its whole header, so only the decoder can reject it.
  const Case cases[] = {
      {"png", png, true, 7, 5, true},
      {"jpeg", jpeg, true, 9, 6, true},
      {"text", "<html>no picture here</html>", false, 0, 0, false},
      {"empty", "", false, 0, 0, false},
      {"truncated png", png.substr(0, png.size() - 30), false, 0, 0, true},
      {"png header cut short", png.substr(0, 20), false, 0, 0, false},
      {"png claiming 20000 x 20000", patched(patched(png, 16, 4, 20000), 20, 4, 20000), false, 0, 0, false},
      {"png one pixel too wide", patched(png, 16, 4, 4097), false, 0, 0, false},
      {"jpeg claiming 20000 rows", patched(jpeg, sof + 5, 2, 20000), false, 0, 0, false},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    DesktopFileStorage storage(dir.path(), dir.path());
    int decoderCalls = 0;
    // Counts calls and passes the body on to the real decoder, so a header refusal can be told
    // from a decoding failure.
    SdlImageCodec codec(storage, [&](std::string_view body) {
      ++decoderCalls;
      return SdlImageCodec::sdlDecode(body);
    });
    const std::string path = dir.file("icons/item.png");
    EXPECT_EQ(codec.saveAsPng(c.body, path), c.decodes) << c.name;
    EXPECT_EQ(storage.exists(path), c.decodes) << c.name;
    EXPECT_EQ(decoderCalls > 0, c.reachesDecoder) << c.name;
    if (!c.decodes) continue;

    const std::optional<DecodedImage> original = codec.decode(c.body);
    ASSERT_TRUE(original) << c.name;
    EXPECT_EQ(original->width, c.width) << c.name;
    EXPECT_EQ(original->height, c.height) << c.name;
    const std::optional<DecodedImage> readBack = codec.decode(storage.read(path).value());
    ASSERT_TRUE(readBack) << c.name;
    EXPECT_EQ(readBack->width, c.width) << c.name;
    EXPECT_EQ(readBack->height, c.height) << c.name;
    // Exact even for the JPEG: the PNG was made from its decoded pixels, and PNG loses nothing.
    EXPECT_EQ(readBack->rgba, original->rgba) << c.name;
  }
}

TEST(ImageCodec, PixelsSurviveTheWriteExactly) {
  test::TempDir dir;
  DesktopFileStorage storage(dir.path(), dir.path());
  SdlImageCodec codec(storage);
  DecodedImage image{3, 2, {}};
  // Pixel 0 has alpha 0 but blue 255, and pixel 2 is 80, 7, 255, 100. Multiplying colour by alpha,
  // or clearing transparent pixels, on the way would change them.
  for (int i = 0; i < 6; ++i) {
    image.rgba.insert(image.rgba.end(),
                      {static_cast<std::uint8_t>(40 * i), 7, 255, static_cast<std::uint8_t>(i * 50)});
  }
  ASSERT_TRUE(codec.writePng(image, dir.file("clear.png")));
  const auto readBack = codec.decode(storage.read(dir.file("clear.png")).value());
  ASSERT_TRUE(readBack);
  EXPECT_EQ(readBack->rgba, image.rgba);

  // 3 x 2 pixels need 3 * 2 * 4 = 24 bytes; with 3 the write must fail and leave no file.
  EXPECT_FALSE(codec.writePng(DecodedImage{3, 2, {1, 2, 3}}, dir.file("short.png")));
  EXPECT_FALSE(storage.exists(dir.file("short.png")));
}

}  // namespace
}  // namespace pikto
