// The game's fonts under their game names, drawn by the real text path (SDL2_ttf): each script
// renders with the game's own font file, never a fallback.
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/sdl_backend.h"

namespace pikto::test {
namespace {

// Draws short texts through a windowless software SdlBackend and checks the sizes it returns and
// the font it reports. One test pairs each text with a font file and asks for the font right after
// that text's own draw. The other compares the heights of wrapped draws at two line spacings, with
// one-line draws as the yardstick.
TEST(GameFonts, EachScriptRendersWithItsOwnFont) {
  struct Case {
    std::string font, text;
  };
  const Case cases[] = {
      {"assets/proxima_nova_bold.otf", "ÆÇÈÉÊËÎÏÔÖŒÜŸÑ ÅØÄ ß àéíóú"},
      {"assets/proxima_nova.otf", "Ünïcödé ÆØÅ ãõ ìò"},
      {"assets/proxima_nova_bold.otf", "СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ"},
      {"assets/Thonburi.ttf", "กรุงเทพมหานคร เชียงใหม่"},
      {"assets/hiragino.otf", "ピクトテラ"},
      {"assets/UnBatangOdal.ttf", "별도안간다"},
  };
  SdlBackend backend({.size = {64, 64}, .window = false, .software = true});
  ASSERT_TRUE(backend.ok());
  for (const auto& c : cases) {
    RenderedText out = backend.renderText({.text = c.text, .font = c.font, .pixelSize = 28});
    EXPECT_GT(out.width, 0) << c.font << ": " << c.text;
    // A substitute font would also give a positive width, so the width check alone could not tell
    // it from the right one.
    EXPECT_EQ(backend.lastFontUsed(), c.font) << c.text;
  }
}

TEST(GameFonts, TightLineSpacingBringsWrappedLinesCloser) {
  SdlBackend backend({.size = {64, 64}, .window = false, .software = true});
  ASSERT_TRUE(backend.ok());
  auto draw = [&](const std::string& text, double spacing) {
    return backend.renderText({.text = text,
                               .font = "assets/proxima_nova.otf",
                               .pixelSize = 32,
                               .wrapWidth = 90,
                               .lineSpacing = spacing});
  };
  const RenderedText one = draw("+ No Ads", 1);
  const RenderedText wide = draw("+ No Ads at all", 1);
  const RenderedText tight = draw("+ No Ads at all", 0.8);
  // One line at the same 0.8 spacing: the tight draw must stay taller than this, so closer lines
  // may not collapse into one.
  const RenderedText single = draw("Ads", 0.8);
  // Without a wrap there would be no line gap for the spacing to change.
  ASSERT_GT(wide.height, one.height) << "the text wraps";
  EXPECT_LT(tight.height, wide.height);
  EXPECT_GT(tight.height, single.height);
  EXPECT_LE(tight.width, 90);
  EXPECT_TRUE(tight.texture);
}

}  // namespace
}  // namespace pikto::test
