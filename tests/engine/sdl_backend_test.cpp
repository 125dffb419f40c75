// The SDL2 back end: atlas frames drawn pixel-exact by the software renderer, pictures split by
// their opacity drawn as SDL draws them whole, preloaded images, the smoke frame with an image,
// Latin and Thai text and a rectangle, and sound without an audio device.
#include "engine/sdl/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/display.h"
#include "engine/sdl/sdl_sound_player.h"
#include "support/fixtures.h"
#include "support/png_pictures.h"

namespace pikto {
namespace {

using test::Rgba;

using test::readPng;

// Every pixel of a small picture gets its own colour, so a shifted, mirrored or turned draw can't
// pass by chance. The values fit a byte for x up to 6 and y up to 4 (240 at both ends); callers
// with larger pictures take a remainder first.
Rgba patternAt(int x, int y) {
  return {static_cast<uint8_t>(30 + 35 * x), static_cast<uint8_t>(40 + 50 * y), 200, 255};
}

TEST(SdlBackend, TrimmedAndRotatedFramesDrawUprightIntoTheirBoxExactly) {
  test::TempDir dir;
  // The rotated frame: a 6 x 4 picture stored a quarter turn clockwise (4 wide, 6 high) at (20, 0):
  // picture pixel (x, y) lies at (20 + 3 - y, x). The trimmed frame: a 10 x 8 picture whose
  // visible 4 x 3 part starts at (5, 2), stored at (0, 20).
  test::Picture atlas(64, 64, {0, 0, 0, 0});
  // Picture pixel (0, 0) goes to atlas (23, 0) and (5, 3) to (20, 5): the top row of the picture
  // becomes the right column of the stored block, read downwards.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) atlas.at(20 + 3 - y, x) = patternAt(x, y);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) atlas.at(x, 20 + y) = patternAt(x, y);
  ASSERT_TRUE(atlas.writePng(dir.file("interface/fx.png")));
  // The uv values are fractions of the 64-pixel atlas: 0.3125 is 20, 0.375 is 24 and 0.09375 is 6.
  // The rotated frame's uvRect therefore has the stored shape, 4 x 6, while its two sizes describe
  // the upright picture, 6 x 4. The trimmed frame spans rows 20 to 23, as 0.359375 is 23.
  dir.write("interface/fx.json", R"({"texture": "fx.png", "frames": [
    {"name": "rotated.png", "spriteColorRect": {"x": 0, "y": 0, "width": 6, "height": 4},
     "uvRect": {"u0": 0.3125, "v0": 0.0, "u1": 0.375, "v1": 0.09375}, "spriteSourceSize": {"width": 6, "height": 4},
     "spriteTrimmed": false, "textureRotated": true},
    {"name": "trimmed.png", "spriteColorRect": {"x": 5, "y": 2, "width": 4, "height": 3},
     "uvRect": {"u0": 0.0, "v0": 0.3125, "u1": 0.0625, "v1": 0.359375}, "spriteSourceSize": {"width": 10, "height": 8},
     "spriteTrimmed": true, "textureRotated": false}]})");

  SdlBackend backend({.size = {320, 480}, .window = false, .software = true});
  ASSERT_TRUE(backend.ok());
  SilentSoundPlayer sound;
  // The engine is handed the back end and the sound player made above it; declared in this order,
  // both outlive it when the test ends.
  Engine engine(backend, sound, {.resourceRoot = dir.path()});
  Layer& layer = engine.scene().newLayer();
  auto rotated = layer.newImage("interface/fx", "rotated.png");
  rotated->setPos(100, 100);
  auto trimmed = layer.newImage("interface/fx", "trimmed.png");
  trimmed->setPos(50, 50);
  // A trimmed frame reports its untrimmed size, so the layout doesn't depend on how much of the
  // picture the atlas kept.
  EXPECT_EQ(rotated->size(), (Size{6, 4}));
  EXPECT_EQ(trimmed->size(), (Size{10, 8}));
  const std::string shot = dir.file("atlas.png");
  ASSERT_TRUE(engine.writeFramePng(shot));
  const test::Picture frame = readPng(shot);
  ASSERT_EQ(frame.width, 320);
  const Rgba black{0, 0, 0, 255};
  // The loops go one pixel beyond the 6 x 4 box on each side. That ring must stay black, which
  // catches a box that is a pixel too big or one still drawn 4 x 6.
  for (int y = -1; y <= 4; ++y)
    for (int x = -1; x <= 6; ++x) {
      const bool inside = x >= 0 && x < 6 && y >= 0 && y < 4;
      EXPECT_EQ(frame.at(100 + x, 100 + y), inside ? patternAt(x, y) : black) << "rotated " << x << "," << y;
    }
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      // The visible part keeps its offset of (5, 2) inside the 10 x 8 box, so with the box at (50,
      // 50) it fills x 55 to 58 and y 52 to 54. The rest of the box is clear and shows the black
      // frame.
      const bool visible = x >= 5 && x < 9 && y >= 2 && y < 5;
      EXPECT_EQ(frame.at(50 + x, 50 + y), visible ? patternAt(x - 5, y - 2) : black)
          << "trimmed " << x << "," << y;
    }
}

TEST(SdlBackend, DecodedPixelsAndAStreamingTextureDrawnAsUpdated) {
  test::TempDir dir;
  test::Picture picture(3, 2, {10, 20, 30, 255});
  picture.at(2, 1) = {200, 100, 50, 128};
  ASSERT_TRUE(picture.writePng(dir.file("p.png")));
  SdlBackend backend({.size = {320, 480}, .window = false, .software = true});  // a point is a pixel
  ASSERT_TRUE(backend.ok());
  const auto decoded = backend.decodeImage(dir.file("p.png"));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3);
  // Pixels come row by row as alpha, red, green, blue from the high byte down: 10, 20, 30 is 0A,
  // 14, 1E. Index 5 is row 1 times width 3 plus column 2, the pixel set above, and its colour is
  // not multiplied by its alpha of 0x80.
  EXPECT_EQ(decoded->argb[0], 0xFF0A141Eu);
  EXPECT_EQ(decoded->argb[5], 0x80C86432u);
  EXPECT_FALSE(backend.decodeImage(dir.file("none.png")));

  // Drawn stretched, frame after frame (the software renderer keeps a scaled copy of what it
  // draws so), then changed: the next frame shows the new pixels.
  SilentSoundPlayer sound;
  Engine engine(backend, sound, {.resourceRoot = dir.path()});
  auto texture = backend.createStreamingTexture(4, 4);
  ASSERT_TRUE(texture);
  const std::vector<std::uint32_t> red(16, 0xFFFF0000u), clear(4, 0u);
  // The last argument is the length of a source row in pixels, not bytes: 4 here, and 2 for the 2
  // x 2 update further down.
  backend.updateTexture(*texture, {0, 0, 4, 4}, red.data(), 4);
  Layer& layer = engine.scene().newLayer();
  auto shown = layer.make<Image>(texture, Size{20, 20});
  shown->setPos(0, 0);
  const std::string shot = dir.file("frame.png");
  for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(engine.writeFramePng(shot));
  // Stretched from 4 to 20, each texture pixel covers 5 x 5 frame pixels. Frame pixel (15, 15)
  // shows texture pixel (3, 3), inside the corner cleared next; (5, 5) shows (1, 1), which that
  // update leaves alone.
  EXPECT_EQ(readPng(shot).at(15, 15), (Rgba{255, 0, 0, 255}));
  backend.updateTexture(*texture, {2, 2, 2, 2}, clear.data(), 2);
  ASSERT_TRUE(engine.writeFramePng(shot));
  const test::Picture after = readPng(shot);
  EXPECT_EQ(after.at(15, 15), (Rgba{0, 0, 0, 255})) << "the clear corner shows the frame's black";
  EXPECT_EQ(after.at(5, 5), (Rgba{255, 0, 0, 255}));
}

// Drawn at its own size over a blue backdrop, a streaming texture shows what each update made of
// it, frame after frame: where it was opaque before, it no longer hides the backdrop once cleared.
TEST(SdlBackend, AStreamingTextureAtItsOwnSizeShowsEachUpdate) {
  SdlBackend backend({.size = {320, 480}, .window = false, .software = true});  // a point is a pixel
  ASSERT_TRUE(backend.ok());
  SilentSoundPlayer sound;
  test::TempDir dir;
  Engine engine(backend, sound, {.resourceRoot = dir.path()});
  Layer& layer = engine.scene().newLayer();
  auto backdrop = layer.newRect(64, 64, {0, 0, 1, 1});
  backdrop->setPos(0, 0);
  auto texture = backend.createStreamingTexture(64, 64);
  ASSERT_TRUE(texture);
  auto shown = layer.make<Image>(texture, Size{64, 64});
  shown->setPos(0, 0);
  const Rgba blue{0, 0, 255, 255}, red{255, 0, 0, 255};
  // The small buffers hold the 9 pixels of a 3 x 3 area. 0x80 is an alpha of 128, so half red over
  // the blue backdrop gives red 128 and blue 255 - 128 = 127.
  const std::vector<std::uint32_t> allRed(64 * 64, 0xFFFF0000u), clear(9, 0u), halfRed(9, 0x80FF0000u);
  struct Step {
    const char* what;
    PixelRect area;
    const std::uint32_t* pixels;
    // Pixel (22, 22) is the middle of the 3 x 3 area that starts at (21, 21). The other two lie
    // outside it, one close by and one far away, and must stay red whatever happens to the area.
    Rgba inArea, besideIt, farOff;  // the frame at (22, 22), (17, 17) and (50, 50)
  };
  const Step steps[] = {
      {"all red", {0, 0, 64, 64}, allRed.data(), red, red, red},
      {"a corner of a block cleared", {21, 21, 3, 3}, clear.data(), blue, red, red},
      {"half red there", {21, 21, 3, 3}, halfRed.data(), {128, 0, 127, 255}, red, red},
      {"all red again", {0, 0, 64, 64}, allRed.data(), red, red, red},
  };
  auto near = [](Rgba a, Rgba b) {  // the blend rounds either way
    // The bytes are promoted to int before the subtraction, so a difference below zero doesn't
    // wrap. Alpha gets no tolerance.
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1 && a.a == b.a;
  };
  const std::string shot = dir.file("frame.png");
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    backend.updateTexture(*texture, step.area, step.pixels, step.area.width);
    // Each state is drawn several times, so that anything the back end keeps from one frame to the
    // next is used as well, and has to be dropped at the next update.
    for (int frame = 0; frame < 3; ++frame) {
      ASSERT_TRUE(engine.writeFramePng(shot));
      const test::Picture f = readPng(shot);
      EXPECT_TRUE(near(f.at(22, 22), step.inArea)) << "frame " << frame;
      EXPECT_EQ(f.at(17, 17), step.besideIt) << "frame " << frame;
      EXPECT_EQ(f.at(50, 50), step.farOff) << "frame " << frame;
    }
  }
}

TEST(SdlBackend, SmokeFrameWithImageLatinAndThaiTextAndRectangle) {
  // The override priority wins over an SDL_VIDEODRIVER set in the environment, so the window opens
  // on a machine without a display. The hint must be set before the back end starts SDL's video.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  test::TempDir dir;
  test::Picture picture(40, 40, {250, 200, 40, 255});
  picture.fillRect(10, 10, 20, 20, {40, 120, 250, 255});
  ASSERT_TRUE(picture.writePng(dir.file("assets/picture.png")));

  // 640 x 960 pixels for a view of 320 x 480 points makes two pixels per point, so the pixels
  // checked below are twice the positions given here. Without fitDisplay the window keeps this
  // size even on a lower display.
  SdlBackend backend(
      {.title = "smoke", .size = {640, 960}, .window = true, .software = true, .fitDisplay = false});
  ASSERT_TRUE(backend.ok());
  SilentSoundPlayer sound;
  Engine engine(
      backend, sound,
      {.resourceRoot = dir.path(), .defaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
  Layer& layer = engine.scene().newLayer();
  auto bg = layer.newRect(320, 480, {0.95, 0.92, 0.85, 1});
  bg->setPos(0, 0);
  auto img = layer.newImage("assets/picture.png");
  // setLoc places the centre, where setPos places the top left corner. The 40 x 40 picture thus
  // covers pixels 280 to 360 across and 120 to 200 down, with its blue middle from 300 to 340 and
  // from 140 to 180.
  img->setLoc(160, 80);
  auto latin = layer.newText("PiktoTerra", {.size = 28, .color = {0.1, 0.1, 0.3, 1}});
  latin->setLoc(160, 180);
  // Asked for in a font without Thai letters: the fallback font draws it.
  auto thai = layer.newText("ภาษาไทย สวัสดี", {.size = 28, .color = {0.5, 0.1, 0.1, 1}});
  thai->setLoc(160, 240);
  EXPECT_GT(thai->textSize().width, 100);
  // This path is not the default font given to the engine, which shows that the fallback was
  // taken. Both fonts must be installed at these paths for the test to pass.
  EXPECT_EQ(backend.lastFontUsed(), "/usr/share/fonts/truetype/tlwg/Loma.ttf");
  auto rect = layer.newRect(120, 40, {0.2, 0.7, 0.3, 1});
  rect->setLoc(160, 330);

  const std::string path = "engine_smoke_frame.png";  // left in the build tree to look at
  ASSERT_TRUE(engine.writeFramePng(path));
  const test::Picture frame = readPng(path);
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 960);
  EXPECT_EQ(frame.at(320, 660), (Rgba{51, 179, 77, 255}));   // the rectangle
  EXPECT_EQ(frame.at(320, 160), (Rgba{40, 120, 250, 255}));  // the picture's middle
  EXPECT_EQ(frame.at(290, 130), (Rgba{250, 200, 40, 255}));  // the picture's border
  // Ink is told from paper by the red channel: the background has 242, the Latin text about 26 and
  // the Thai text about 128. The limit of 180 lies between them and leaves room for smoothed
  // edges.
  auto inkIn = [&](int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (frame.at(x, y).r < 180) ++ink;
    return ink;
  };
  // The two boxes surround the text centres at 360 and 480 pixels down, twice 180 and 240, and
  // neither reaches into the other or into the picture and the rectangle.
  EXPECT_GT(inkIn(100, 330, 540, 390), 200);  // Latin letters
  EXPECT_GT(inkIn(100, 440, 540, 520), 200);  // Thai letters
  EXPECT_GT(thai->textSize().width, 100);

  // One layer alone, offscreen, at another size.
  const std::string layerPath = dir.file("layer.png");
  ASSERT_TRUE(engine.writeLayerPng(layer, {320, 568}, layerPath));
  const test::Picture small = readPng(layerPath);
  EXPECT_EQ(small.width, 320);
  EXPECT_EQ(small.height, 568);
}

// Picture characters that the text's font lacks come from the colour emoji font, scaled to the
// text's line, in one line and in wrapped lines; without that font they would draw no colour.
TEST(SdlBackend, PictureCharactersDrawInColourFromTheEmojiFont) {
  const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  struct Drawn {
    Size line, address, wrapped, plain;
    int colouredInLine, colouredInWrapped, colouredInPlainGlyphs;
  };
  // Each call builds its own back end and engine, so the two runs differ in the emoji font alone
  // and no glyph drawn in one can turn up in the other.
  auto draw = [&](const std::string& emojiFont) {
    SdlBackend backend({.size = {320, 480}, .window = false, .software = true, .emojiFont = emojiFont});
    SilentSoundPlayer sound;
    Engine engine(backend, sound, {.defaultFont = font});
    Layer& layer = engine.scene().newLayer();
    layer.newRect(320, 480, {1, 1, 1, 1})->setPos(0, 0);
    const Color ink{0, 0, 0, 1};
    auto line = layer.newText("Hi \U0001F34E\U0001F333!", {.size = 28, .color = ink});
    line->setPos(10, 10);
    auto wrapped =
        layer.newText("Guess this place: \U0001F34E\U0001F333 2 words. https://apps.example/app/id123456789",
                      {.size = 20, .color = ink, .width = 150});
    wrapped->setPos(10, 100);
    auto plain = layer.newText("Hi", {.size = 28, .color = ink});
    plain->setPos(10, 300);
    // The address alone, wrapped by SDL_ttf (no picture in it).
    auto address =
        layer.newText("https://apps.example/app/id123456789", {.size = 20, .color = ink, .width = 150});
    // This text and the plain one sit between 290 and 400 down, outside the three regions counted
    // below: they serve for their sizes only.
    address->setPos(160, 300);
    // The game's font lacks these; the first fallback font has plain glyphs of them.
    auto planes =
        layer.newText("\u2708\u270C", {.font = "assets/proxima_nova.otf", .size = 28, .color = ink});
    planes->setPos(10, 410);
    test::TempDir dir;
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and this lambda has
    // to return a Drawn.
    EXPECT_TRUE(engine.writeFramePng(dir.file("emoji.png")));
    const test::Picture frame = readPng(dir.file("emoji.png"));
    auto coloured = [&](int x0, int y0, int x1, int y1) {
      int n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const Rgba p = frame.at(x, y);
          // Black text on white gives only greys, also at its smoothed edges, and in a grey the
          // three channels are equal. A spread above 60 can therefore come only from a coloured
          // glyph.
          if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60) ++n;
        }
      return n;
    };
    return Drawn{line->textSize(),          address->textSize(),     wrapped->textSize(),
                 plain->textSize(),         coloured(0, 0, 320, 90), coloured(0, 90, 320, 290),
                 coloured(0, 400, 320, 480)};
  };
  const Drawn with = draw("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
  EXPECT_GT(with.colouredInLine, 100);
  EXPECT_GT(with.colouredInWrapped, 60);
  EXPECT_EQ(with.line.height, with.plain.height);  // the pictures keep to the line
  // The longer text must be at least 40 points wider than "Hi", that is, room for two pictures of
  // about 20 points each: both were laid out, not one or none.
  EXPECT_GT(with.line.width, with.plain.width + 2 * 20);
  EXPECT_GT(with.wrapped.height, with.line.height);  // wrapped, the pictures in their line
  EXPECT_LE(with.wrapped.width, 150);
  // The address is cut between two characters onto lines of its own, as SDL_ttf cuts it (three
  // lines), below two lines at least of the words before it.
  EXPECT_GE(with.wrapped.height, with.address.height + 2 * with.address.height / 3);
  EXPECT_GT(with.colouredInPlainGlyphs, 60);
  // The same counts have to drop to zero here, which proves that the colour found above came from
  // the emoji font and not from the text or its smoothing.
  const Drawn without = draw("");
  EXPECT_EQ(without.colouredInLine, 0);
  EXPECT_EQ(without.colouredInWrapped, 0);
  EXPECT_EQ(without.colouredInPlainGlyphs, 0);
}

TEST(SdlBackend, ClipRectanglesCutDrawing) {
  SdlBackend backend({.size = {320, 480}, .window = false, .software = true});
  SilentSoundPlayer sound;
  Engine engine(backend, sound);
  Layer& layer = engine.scene().newLayer();
  auto group = layer.newGroup();
  group->setLoc(100, 100);
  // The clip is given in the group's own coordinates and moves with it: at (100, 100) it lets
  // through x 100 to 120 and y 100 to 110. Of the three pixels checked, all within the 40 x 40
  // rectangle, one is inside the clip, one right of it and one below it.
  auto clip = std::make_shared<ClipRect>(Box{0, 0, 20, 10});
  clip->attachTo(group);
  auto rect = group->newRect(40, 40, {1, 1, 1, 1});
  rect->setPos(0, 0);
  rect->setClip(clip);
  test::TempDir dir;
  ASSERT_TRUE(engine.writeFramePng(dir.file("clip.png")));
  const test::Picture frame = readPng(dir.file("clip.png"));
  EXPECT_EQ(frame.at(105, 105), (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(frame.at(125, 105), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(frame.at(105, 115), (Rgba{0, 0, 0, 255}));
}

TEST(SdlBackend, AScaledPictureLooksTheSameWhenItsScaledCopyIsReused) {
  test::TempDir dir;
  test::Picture picture(30, 20, {0, 0, 0, 0});
  for (int y = 2; y < 18; ++y)
    for (int x = 2; x < 28; ++x) picture.at(x, y) = patternAt(x % 6, y % 4);
  ASSERT_TRUE(picture.writePng(dir.file("p.png")));
  SdlBackend backend({.size = {320, 480}, .window = false, .software = true});
  SilentSoundPlayer sound;
  Engine engine(backend, sound, {.resourceRoot = dir.path()});
  Layer& layer = engine.scene().newLayer();
  auto back = layer.newRect(320, 480, {0.2, 0.3, 0.4, 1});
  back->setPos(0, 0);
  auto img = layer.newImage("p.png");
  // Fractional places and uneven scales (30 x 20 becomes 51 x 13, and 99 x 150 below) put the
  // edges between pixels, where a copy rounded differently from the direct draw would show. The
  // alpha below 1 checks that the fade is applied once, not again when the copy is reused.
  img->setLoc(60.25, 40.5);
  img->setScl(1.7, 0.65);
  img->setAlpha(0.8);
  // Drawn whole, its copy's clear rim is left out and its body copied.
  auto stretched = layer.newImage("p.png");
  stretched->setLoc(150.5, 200.25);
  stretched->setScl(3.3, 7.5);
  std::vector<test::Picture> frames;
  // Three frames are needed: the first ones draw directly and the third from the copy, so with
  // fewer there would be nothing of interest to compare.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(engine.writeFramePng(dir.file("f.png")));
    frames.push_back(readPng(dir.file("f.png")));
  }
  EXPECT_TRUE(frames[0].pixels == frames[1].pixels);
  EXPECT_TRUE(frames[0].pixels == frames[2].pixels);
}

// A picture with a clear rim, an opaque body, a half-transparent band and stray see-through
// pixels, so that a draw is split into rectangles to copy, to blend and to leave out.
test::Picture splitPicture(int w, int h) {
  test::Picture p(w, h, {0, 0, 0, 0});
  for (int y = 3; y < h - 3; ++y)
    for (int x = 3; x < w - 3; ++x) p.at(x, y) = patternAt(x % 7, y % 5);
  // The second condition on y keeps the band off the clear rim when the picture is low: at a
  // height of 14 only row 10 is changed.
  for (int y = 10; y < 14 && y < h - 3; ++y)
    for (int x = 3; x < w - 3; ++x) p.at(x, y).a = 128;
  // Single pixels inside the opaque body, one clear and one faint, so the body can't be taken as
  // one rectangle. In a 48 x 40 picture they are (24, 35) and (16, 6). The height has to be above
  // 6 for both to lie in the picture.
  p.at(w / 2, h - 5).a = 0;
  p.at(w / 3, 6).a = 40;
  return p;
}

// One draw, described so that both the back end and plain SDL can carry it out. dst is in target
// pixels and may be fractional or lie off the target; color multiplies the picture's colour and
// alpha; without a clip the whole target is open.
struct SplitDraw {
  SDL_FRect dst;
  SDL_Rect src;  // in the picture
  Color color;
  std::optional<Box> clip;
};

// The draws through the back end (split by opacity) against one whole SDL_RenderCopyF each on a
// plain software renderer.
void expectSameAsWholeDraws(const std::string& file, const std::vector<SplitDraw>& draws) {
  test::TempDir dir;
  const PixelSize size{200, 150};
  SdlBackend backend({.size = size, .window = false, .software = true});
  ASSERT_TRUE(backend.ok());
  // A Quad holds a bare pointer to its texture, so this owner has to live until the frame is
  // finished.
  const auto texture = backend.loadImage(file);
  ASSERT_NE(texture, nullptr);
  // Cleared to the same opaque black as the reference below; any other colour would make every
  // uncovered or half-clear pixel differ.
  backend.beginFrame({size, false, {0, 0, 0, 1}});
  for (const SplitDraw& d : draws) {
    Quad q;
    q.texture = texture.get();
    // The corners run clockwise from the top left, and the uv points below follow the same order.
    // Changing one list alone would mirror or turn the picture.
    q.corner[0] = {d.dst.x, d.dst.y};
    q.corner[1] = {d.dst.x + d.dst.w, d.dst.y};
    q.corner[2] = {d.dst.x + d.dst.w, d.dst.y + d.dst.h};
    q.corner[3] = {d.dst.x, d.dst.y + d.dst.h};
    const double tw = texture->width(), th = texture->height();
    // Source pixels become fractions of the texture: the part {3, 5, 30, 21} of a 48 x 40 picture
    // gives u from 0.0625 to 0.6875 and v from 0.125 to 0.65.
    const double u0 = d.src.x / tw, u1 = (d.src.x + d.src.w) / tw, v0 = d.src.y / th,
                 v1 = (d.src.y + d.src.h) / th;
    q.uv[0] = {u0, v0};
    q.uv[1] = {u1, v0};
    q.uv[2] = {u1, v1};
    q.uv[3] = {u0, v1};
    q.color = d.color;
    q.clipped = d.clip.has_value();
    if (d.clip) q.clip = *d.clip;
    backend.drawQuad(q);
  }
  ASSERT_TRUE(backend.capturePng(dir.file("split.png")));
  backend.endFrame();

  // The format has no alpha, so the reference is saved fully opaque, like the frame it is compared
  // with.
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* picture = IMG_Load(file.c_str());
  SDL_Texture* whole = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_FreeSurface(picture);
  // Set explicitly so that the alpha factor works for any picture: without blending SDL would
  // ignore it and copy the pixels as they are.
  SDL_SetTextureBlendMode(whole, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  // Halves round away from zero, so 0.5 becomes 128 and 0.8 becomes 204. The comparison allows no
  // difference, so the back end has to arrive at the same bytes.
  auto byte = [](double v) { return static_cast<Uint8>(std::lround(v * 255)); };
  for (const SplitDraw& d : draws) {
    SDL_SetTextureColorMod(whole, byte(d.color.r), byte(d.color.g), byte(d.color.b));
    SDL_SetTextureAlphaMod(whole, byte(d.color.a));
    if (d.clip) {
      // A Box holds two corners and an SDL_Rect a corner and a size: {20, 90, 41, 111} becomes 21
      // x 21 at (20, 90). The casts cut off fractions, so clips in these tests should be whole
      // pixels.
      const SDL_Rect r{static_cast<int>(d.clip->xMin), static_cast<int>(d.clip->yMin),
                       static_cast<int>(d.clip->xMax - d.clip->xMin),
                       static_cast<int>(d.clip->yMax - d.clip->yMin)};
      SDL_RenderSetClipRect(renderer, &r);
    }
    SDL_RenderCopyF(renderer, whole, &d.src, &d.dst);
    // The clip belongs to the renderer and would cut the draws after this one too, so it is lifted
    // again.
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  // SDL may queue draw commands. Nothing is presented here, so without the flush the surface could
  // be saved before the draws have reached it.
  SDL_RenderFlush(renderer);
  ASSERT_EQ(IMG_SavePNG(target, dir.file("whole.png").c_str()), 0);
  // Destroying a renderer also frees its textures, so the texture goes first; the surface goes
  // last because the renderer draws into it.
  SDL_DestroyTexture(whole);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);

  const test::Picture split = readPng(dir.file("split.png")), reference = readPng(dir.file("whole.png"));
  ASSERT_EQ(split.width, reference.width);
  // The count goes up for each differing pixel, but only the first five are reported one by one,
  // which keeps a wholly wrong picture from flooding the log.
  int differing = 0;
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      if (!(split.at(x, y) == reference.at(x, y)) && differing++ < 5)
        ADD_FAILURE() << "pixel " << x << "," << y;
  EXPECT_EQ(differing, 0);
}

TEST(SdlBackend, PicturesDrawnByTheirOpacitySplitMatchWholeDraws) {
  test::TempDir dir;
  ASSERT_TRUE(splitPicture(48, 40).writePng(dir.file("p.png")));
  const SDL_Rect all{0, 0, 48, 40};
  const Color white{1, 1, 1, 1};
  // All draws land on one target, so the later ones also blend over the earlier. The quarter and
  // half pixel offsets matter most: every piece of a split draw must be rounded to the same pixels
  // as in the whole draw, or seams and doubled lines appear along the cuts.
  expectSameAsWholeDraws(dir.file("p.png"),
                         {{{10.25f, 20.75f, 48, 40}, all, white, {}},
                          {{-5.5f, -3.25f, 48, 40}, all, white, {}},             // partly off the target
                          {{70, 10, 48, 40}, all, {1, 1, 1, 0.5}, {}},           // faded
                          {{130.5f, 10, 48, 40}, all, {0.5, 0.8, 1, 1}, {}},     // tinted
                          {{10, 80, 48, 40}, all, white, Box{20, 90, 41, 111}},  // clipped
                          {{80, 80, 30, 21}, {3, 5, 30, 21}, white, {}},         // a part, off the blocks
                          {{170.75f, 130.5f, 48, 40}, all, {1, 1, 1, 0.8}, {}},  // off the far corner
                          {{20, -60, 48, 40}, all, white, {}}});                 // wholly off
}

TEST(SdlBackend, AnOpaqueFullScreenPictureFirstDrawsTheSameAsAfterTheClear) {
  test::TempDir dir;
  test::Picture back = splitPicture(260, 200);
  // This removes the clear rim, the band and the stray pixels of splitPicture. Placed at (-20,
  // -10), the picture reaches (240, 190) and so covers the 200 x 150 target on all sides: none of
  // the clear colour can show. The faded piece drawn next would reveal wrong pixels beneath it.
  for (Rgba& px : back.pixels) px.a = 255;  // wholly opaque and bigger than the target
  ASSERT_TRUE(back.writePng(dir.file("back.png")));
  const Color white{1, 1, 1, 1};
  expectSameAsWholeDraws(dir.file("back.png"), {{{-20, -10, 260, 200}, {0, 0, 260, 200}, white, {}},
                                                {{30.5f, 40, 20, 20}, {50, 60, 20, 20}, {1, 1, 1, 0.5}, {}}});
  // Not covering the target: the clear still happens.
  expectSameAsWholeDraws(dir.file("back.png"), {{{30, 10, 260, 200}, {0, 0, 260, 200}, white, {}}});
}

// The same frames drawn three times with each quad whole and three times leaving out what later
// quads cover opaquely (the third frame draws from the scaled copies made by then): every pixel
// of the last frames is the same.
// The same frames drawn four times with each quad whole and four times leaving out what later
// quads cover opaquely (a picture drawn scaled comes from its copy from the third frame on, and
// covers from the fourth): every pixel of every frame is the same.
void expectOcclusionDrawsTheSame(const std::vector<std::string>& files, const std::vector<SplitDraw>& draws,
                                 const std::vector<std::size_t>& fileOf) {
  test::TempDir dir;
  const PixelSize size{200, 150};
  constexpr int kFrames = 4;
  // Indexed by the occlusion flag: shots[0] holds the frames with whole quads, shots[1] those with
  // covered pixels left out.
  std::vector<std::vector<test::Picture>> shots(2);
  for (const bool occlusion : {false, true}) {
    // A new back end for each mode, so both start without scaled copies and reach each stage at
    // the same frame number.
    SdlBackend backend({.size = size, .window = false, .software = true});
    ASSERT_TRUE(backend.ok());
    backend.setOcclusion(occlusion);
    // Keeps the textures alive: the quads hold bare pointers and are drawn again in all four
    // frames.
    std::vector<std::shared_ptr<Texture>> textures;
    for (const std::string& file : files) textures.push_back(backend.loadImage(file));
    std::vector<Quad> quads;
    for (std::size_t i = 0; i < draws.size(); ++i) {
      const SplitDraw& d = draws[i];
      // fileOf runs parallel to draws: entry i is the index in files of the picture for draw i, so
      // several draws can share one texture.
      const Texture* texture = textures[fileOf[i]].get();
      Quad q;
      q.texture = texture;
      q.corner[0] = {d.dst.x, d.dst.y};
      q.corner[1] = {d.dst.x + d.dst.w, d.dst.y};
      q.corner[2] = {d.dst.x + d.dst.w, d.dst.y + d.dst.h};
      q.corner[3] = {d.dst.x, d.dst.y + d.dst.h};
      const double tw = texture->width(), th = texture->height();
      q.uv[0] = {d.src.x / tw, d.src.y / th};
      q.uv[1] = {(d.src.x + d.src.w) / tw, d.src.y / th};
      q.uv[2] = {(d.src.x + d.src.w) / tw, (d.src.y + d.src.h) / th};
      q.uv[3] = {d.src.x / tw, (d.src.y + d.src.h) / th};
      q.color = d.color;
      q.clipped = d.clip.has_value();
      if (d.clip) q.clip = *d.clip;
      quads.push_back(q);
    }
    for (int frame = 0; frame < kFrames; ++frame) {
      // The clear colour is a dark blue found in none of the pictures. If pixels are left out that
      // nothing covers later, it shows through and the comparison fails.
      backend.beginFrame({size, false, {0.1, 0.2, 0.3, 1}});
      // The quads are handed over together, not one by one: what a quad may leave out depends on
      // those drawn after it.
      backend.drawQuads(quads);
      const std::string file = dir.file("frame" + std::to_string(frame) + (occlusion ? "l.png" : "w.png"));
      ASSERT_TRUE(backend.capturePng(file));
      backend.endFrame();
      shots[occlusion].push_back(readPng(file));
    }
  }
  for (int frame = 0; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    const test::Picture& whole = shots[0][frame];
    const test::Picture& leftOut = shots[1][frame];
    ASSERT_EQ(whole.width, size.width);
    ASSERT_EQ(leftOut.width, size.width);
    int differing = 0;
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x)
        if (!(whole.at(x, y) == leftOut.at(x, y)) && differing++ < 5)
          ADD_FAILURE() << "pixel " << x << "," << y;
    EXPECT_EQ(differing, 0);
  }
}

TEST(SdlBackend, LeavingOutCoveredPixelsDrawsTheSameFrames) {
  test::TempDir dir;
  test::Picture card = splitPicture(120, 90);  // opaque body, clear rim, a half-transparent band
  ASSERT_TRUE(card.writePng(dir.file("card.png")));
  test::Picture solid(96, 96, {180, 90, 40, 255});
  ASSERT_TRUE(solid.writePng(dir.file("solid.png")));
  test::Picture pixel(2, 2, {0, 0, 0, 255});
  ASSERT_TRUE(pixel.writePng(dir.file("pixel.png")));
  const std::vector<std::string> files = {dir.file("card.png"), dir.file("solid.png"), dir.file("pixel.png")};
  const Color white{1, 1, 1, 1};
  const SDL_Rect cardAll{0, 0, 120, 90}, solidAll{0, 0, 96, 96}, pixelAll{0, 0, 2, 2};
  struct Scene {
    const char* name;
    std::vector<SplitDraw> draws;
    std::vector<std::size_t> files;
  };
  // The numbers after the draws pick the pictures: 0 the card, 1 the solid one, 2 the black pixel.
  // In the second scene the right cover may hide things only within its clip, so the card stays
  // visible between the left cover's edge at 88.5 and x = 100. In the last, an alpha of 0.99
  // becomes 252 of 255, and what lies beneath must still be drawn.
  const std::vector<Scene> scenes = {
      {"a dimmer under a card and a panel",
       {{{10, 10, 120, 90}, cardAll, white, {}},
        {{0, 0, 200, 150}, pixelAll, {1, 1, 1, 0.7}, {}},  // the dimmer, stretched
        {{20.5f, 12.25f, 150, 120}, solidAll, white, {}},  // scaled, at a fractional place
        {{60, 40, 120, 90}, cardAll, white, {}},
        {{30, 30, 48, 40}, cardAll, {1, 1, 1, 0.5}, {}}},
       {0, 2, 1, 0, 0}},
      {"two covers side by side, one clipped",
       {{{5, 5, 190, 140}, cardAll, {0.5, 1, 0.5, 1}, {}},
        {{-7.5f, -3, 96, 96}, solidAll, white, {}},
        {{88, -3, 96, 96}, solidAll, white, Box{100, 0, 170, 60}},
        {{40, 80, 120, 90}, cardAll, {1, 1, 1, 0.8}, {}}},
       {0, 1, 1, 0}},
      {"a faded picture covers nothing",
       {{{0, 0, 200, 150}, solidAll, white, {}}, {{10, 10, 180, 130}, solidAll, {1, 1, 1, 0.99}, {}}},
       {1, 1}},
  };
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.name);
    expectOcclusionDrawsTheSame(files, s.draws, s.files);
  }
}

TEST(SdlBackend, APreloadedImageIsTheImageReadLater) {
  test::TempDir dir;
  ASSERT_TRUE(splitPicture(48, 40).writePng(dir.file("p.png")));
  const PixelSize size{64, 48};
  auto frameOf = [&](SdlBackend& backend, const char* name) {
    const auto texture = backend.loadImage(dir.file("p.png"));
    EXPECT_NE(texture, nullptr);
    // The failure is already recorded by the line above; the empty picture only gives the caller
    // something to compare, and avoids using a null texture.
    if (!texture) return test::Picture(0, 0);
    backend.beginFrame({size, false, {0, 0, 0, 1}});
    Quad q;
    q.texture = texture.get();
    // The corners span 48 x 40 pixels, the picture's own size, so no scaling enters the
    // comparison.
    q.corner[0] = {8, 4};
    q.corner[1] = {56, 4};
    q.corner[2] = {56, 44};
    q.corner[3] = {8, 44};
    q.uv[0] = {0, 0};
    q.uv[1] = {1, 0};
    q.uv[2] = {1, 1};
    q.uv[3] = {0, 1};
    q.color = {1, 1, 1, 1};
    backend.drawQuad(q);
    EXPECT_TRUE(backend.capturePng(dir.file(name)));
    backend.endFrame();
    return readPng(dir.file(name));
  };
  SdlBackend read({.size = size, .window = false, .software = true});
  SdlBackend preloaded({.size = size, .window = false, .software = true, .preload = {dir.file("p.png")}});
  SdlBackend later({.size = size, .window = false, .software = true});
  // A missing file in the list must not stop the others from being preloaded, and asking for it
  // afterwards gives null, as for any file that can't be read.
  later.preloadImages({dir.file("p.png"), dir.file("missing.png")});
  const test::Picture expected = frameOf(read, "read.png");
  EXPECT_TRUE(frameOf(preloaded, "preloaded.png").pixels == expected.pixels);
  EXPECT_TRUE(frameOf(later, "later.png").pixels == expected.pixels);
  EXPECT_EQ(later.loadImage(dir.file("missing.png")), nullptr);
}

TEST(SdlBackend, MouseAndFingersBecomeTouchesInViewPoints) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  // fitDisplay is off because 960 is more than the dummy display's height of 768: a window scaled
  // down to fit would change the two pixels per point on which the numbers below rest.
  SdlBackend backend({.size = {640, 960}, .window = true, .software = true, .fitDisplay = false});
  ASSERT_TRUE(backend.ok());
  SilentSoundPlayer sound;
  Engine engine(backend, sound);
  Layer& layer = engine.scene().newLayer();
  // Fully transparent, yet it still receives touches: being touchable doesn't depend on being
  // seen.
  auto area = layer.newRect(320, 480, {0, 0, 0, 0});
  area->setPos(0, 0);
  std::vector<TouchEvent> seen;
  area->addTouchListener([&](const TouchEvent& e) {
    seen.push_back(e);
    return true;
  });
  // SDL_PushEvent copies the event into its queue, so the same variable can be filled again for
  // the next one.
  auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 320;
  e.button.y = 480;
  push(e);
  // SDL_Event is a union, so values of the previous event would be read as fields of the next type
  // if it weren't cleared.
  e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 330;
  e.motion.y = 500;
  push(e);
  e = {};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 330;
  e.button.y = 500;
  push(e);
  e = {};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 77;
  // SDL gives finger positions as fractions of the window, not in pixels: 0.25 of the 320 point
  // view is 80. The mouse is given in window pixels, so 330 becomes 165.
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.5f;
  push(e);
  EXPECT_TRUE(backend.pumpEvents(engine));
  // An ASSERT, since the lines below index into the list.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].phase, TouchPhase::Down);
  EXPECT_EQ(seen[0].finger, 0);
  EXPECT_DOUBLE_EQ(seen[0].x, 160);
  EXPECT_DOUBLE_EQ(seen[0].y, 240);
  EXPECT_EQ(seen[1].phase, TouchPhase::Move);
  EXPECT_DOUBLE_EQ(seen[1].x, 165);
  EXPECT_EQ(seen[2].phase, TouchPhase::Up);
  // SDL's finger id 77 is replaced by a small number of the engine's own. The mouse button is
  // already up by now, yet the finger gets 1 and not the mouse's 0.
  EXPECT_EQ(seen[3].finger, 1);
  EXPECT_DOUBLE_EQ(seen[3].x, 80);
  e = {};
  e.type = SDL_QUIT;
  push(e);
  EXPECT_FALSE(backend.pumpEvents(engine));
}

// Where the pixels of one colour lie in a picture; empty when there are none.
Box boundsOf(const test::Picture& picture, Rgba colour) {
  // The box starts inside out, so the first matching pixel sets all four sides. Without a match
  // xMax stays at -1, which a test below relies on. The upper sides are one past the last pixel,
  // so width() is the number of columns.
  Box b{1e9, 1e9, -1, -1};
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.at(x, y) == colour)
        b = {std::min<double>(b.xMin, x), std::min<double>(b.yMin, y), std::max<double>(b.xMax, x + 1),
             std::max<double>(b.yMax, y + 1)};
  return b;
}

TEST(SdlBackend, AResizedWindowShowsTheWholeViewLetterboxedAndTapsLandWhereThingsAreDrawn) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  // The dummy display is 1024 x 768: a window of 507 x 900 is scaled down to fit.
  SdlBackend backend({.size = {507, 900}, .window = true, .software = true});
  ASSERT_TRUE(backend.ok());
  int w = 0, h = 0;
  SDL_GetWindowSize(backend.window(), &w, &h);
  EXPECT_LE(h, 768);
  EXPECT_NEAR(static_cast<double>(h) / w, 900.0 / 507, 0.01);
  SilentSoundPlayer sound;
  Engine engine(backend, sound, {.viewFor = {507, 900}});
  // The view is always 320 points wide here and its height follows the shape asked for: 320 * 900
  // / 507 = 568.05.
  const double viewHeight = 320.0 * 900 / 507;
  Layer& layer = engine.scene().newLayer();
  // The handle is dropped at once; the layer keeps the rectangle, as the bounds measured below
  // need it on screen.
  layer.newRect(320, viewHeight, {0, 0.5, 0, 1})->setPos(0, 0);
  // Two targets at opposite corners of the view, and a panel parked beside it, out of sight.
  std::vector<std::string> hits;
  auto target = [&](const std::string& name, Color colour, double left, double top) {
    auto rect = layer.newRect(40, 40, colour);
    rect->setPos(left, top);
    // The name is captured by value: the parameter is gone once this lambda returns, while the
    // listener runs much later. Only the Down phase is recorded, so a tap counts once.
    rect->addTouchListener([&hits, name](const TouchEvent& e) {
      if (e.phase == TouchPhase::Down) hits.push_back(name);
      return true;
    });
  };
  target("top left", {1, 0, 0, 1}, 0, 0);
  target("bottom right", {0, 0, 1, 1}, 280, viewHeight - 40);
  target("parked", {1, 1, 0, 1}, -200, 100);
  auto tap = [&](double x, double y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(x);
      e.button.y = static_cast<int>(y);
      SDL_PushEvent(&e);
    }
    backend.pumpEvents(engine);
  };
  test::TempDir dir;
  for (const PixelSize size : {PixelSize{800, 600}, PixelSize{400, 1000}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    SDL_SetWindowSize(backend.window(), size.width, size.height);
    // The new size reaches the back end through SDL's event queue, so the events have to be pumped
    // before anything is measured.
    EXPECT_TRUE(backend.pumpEvents(engine));
    ASSERT_EQ(backend.screenPixels(), size);
    EXPECT_NEAR(engine.viewWidth(), 320, 1e-9);  // the view keeps its size; only its scale changes
    EXPECT_NEAR(engine.viewHeight(), viewHeight, 1e-9);
    // The tighter direction decides. At 800 x 600 it is the height, 600 / 568.05 = 1.056: the view
    // is 338 pixels wide with bars of 231 left and right. At 400 x 1000 it is the width, 1.25: the
    // view is 710 high with bars of 145 above and below.
    const double scale = std::min(size.width / 320.0, size.height / viewHeight);
    EXPECT_NEAR(engine.view().pixelsPerPoint, scale, 1e-9);

    ASSERT_TRUE(engine.writeFramePng(dir.file("frame.png")));
    const test::Picture frame = readPng(dir.file("frame.png"));
    // Green at 0.5 is stored as 128. The red and blue squares hide two corners of the backdrop,
    // but the rest of each edge stays green, so its bounds are still those of the view.
    const Box view = boundsOf(frame, {0, 128, 0, 255});
    EXPECT_NEAR(view.width(), 320 * scale, 2);  // the whole view, centred
    EXPECT_NEAR(view.height(), viewHeight * scale, 2);
    EXPECT_NEAR(view.xMin, size.width - view.xMax, 2);
    EXPECT_NEAR(view.yMin, size.height - view.yMax, 2);
    // In the wide window the parked panel would start about 20 pixels from the left edge (231 -
    // 200 * 1.056), right on the bar, unless drawing is cut to the view.
    EXPECT_EQ(boundsOf(frame, {255, 255, 0, 255}).xMax, -1);  // nothing shows on the letterbox

    hits.clear();
    for (const Rgba colour : {Rgba{255, 0, 0, 255}, Rgba{0, 0, 255, 255}}) {
      const Box b = boundsOf(frame, colour);
      ASSERT_GT(b.width(), 10);
      // The tap goes to the middle of the square as found in the picture, not to a computed place,
      // so drawing and touch have to agree on both the scale and the bars.
      tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    }
    // Half way into the left bar of the wide window or the top bar of the tall one. It must add
    // nothing to the hits.
    tap(size.width > 600 ? view.xMin / 2 : 200, size.width > 600 ? 300 : view.yMin / 2);  // on the letterbox
    EXPECT_EQ(hits, (std::vector<std::string>{"top left", "bottom right"}));
  }
}

TEST(SdlBackend, RefusesTheOffscreenDriversUnlessTheyAreAskedFor) {
  struct Case {
    const char* driver;
    const char* asked;
    const char* display;
    const char* refusal;  // a part of the reason; null: the driver is fine
  };
  const Case cases[] = {
      {"x11", nullptr, ":0", nullptr},
      {"wayland", nullptr, nullptr, nullptr},
      {"offscreen", nullptr, nullptr, "DISPLAY and WAYLAND_DISPLAY are unset"},
      {"offscreen", nullptr, ":7", "the display :7 could not be opened"},
      {"dummy", "x11", ":7", "\"dummy\" video driver"},
      {"dummy", "dummy", nullptr, nullptr},
      {"offscreen", "OFFSCREEN", nullptr, nullptr},
  };
  // An empty reason means the driver is accepted. An offscreen driver passes only when it was
  // asked for by name, in any letter case; asking for x11 and ending up with dummy is refused. The
  // last argument is null in each case, so with no display either the reason speaks of both
  // variables.
  for (const Case& c : cases) {
    const std::string why = offscreenDriverRefusal(c.driver, c.asked, c.display, nullptr);
    if (!c.refusal) {
      EXPECT_EQ(why, "") << c.driver;
    } else {
      EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    }
  }
}

void writeSilentWav(const std::string& path) {
  // 0.1 s of 8-bit mono silence at 8 kHz.
  const uint32_t samples = 800;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size counts what follows its own field: 4 bytes of "WAVE", 24 of the format block, 8
  // of the data header and the samples, 836 in all.
  u32(36 + samples);
  out.write("WAVEfmt ", 8);
  // The format block has 16 bytes: plain PCM, one channel, 8000 samples and as many bytes per
  // second, one byte per sample frame, 8 bits per sample. The byte rate has to match the other
  // fields if the format changes.
  u32(16);
  u16(1);
  u16(1);
  u32(8000);
  u32(8000);
  u16(1);
  u16(8);
  out.write("data", 4);
  u32(samples);
  // 8-bit WAV samples are unsigned, so silence is the midpoint 128; zeros would be the lowest
  // level, not rest.
  for (uint32_t i = 0; i < samples; ++i) out.put(static_cast<char>(128));
}

TEST(SdlSoundPlayer, PlaysWithTheDummyDeviceAndPlaysOnSilentlyWithoutOne) {
  test::TempDir dir;
  writeSilentWav(dir.file("key.wav"));
  {
    // No audio driver has this name, so opening the device fails as on a machine without sound.
    // The block ends this player before the next one starts with a working driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    SdlSoundPlayer silent;
    EXPECT_FALSE(silent.hasAudio());
    auto clip = silent.load(dir.file("key.wav"));
    EXPECT_EQ(clip, nullptr);
    // The clip is null here, and playing it must simply do nothing: a game can load and play
    // without asking whether there is sound. The volume is still remembered.
    silent.play(clip);
    silent.setVolume(0);
    EXPECT_EQ(silent.volume(), 0);
  }
  // Set again at the same priority, this replaces the name used above; it takes effect because a
  // new player opens its device afterwards.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SdlSoundPlayer player;
  ASSERT_TRUE(player.hasAudio());
  auto clip = player.load(dir.file("key.wav"));
  ASSERT_NE(clip, nullptr);
  player.play(clip);
  player.setVolume(0);
  player.play(clip);
  EXPECT_EQ(player.load(dir.file("missing.wav")), nullptr);
}

}  // namespace
}  // namespace pikto
