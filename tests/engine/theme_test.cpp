// The default theme NORMAL and how a button falls back on it.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "support/fixtures.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

// Checks where a button's look gets the values it leaves out: from the theme's defaults for its
// kind, atlas frames or image files, or from defaults both kinds share. The table test follows
// each value from the button's look through its label to the text request and the drawn frame of
// the headless back end. The other tests ask Theme::resolve directly with an empty look, and press
// a button to see which frame and colour it takes.
struct ThemeCase {
  const char* name;
  ButtonLook own;
  Color labelColor;
  std::string font;
  double fontSize;
};
void PrintTo(const ThemeCase& c, std::ostream* os) {
  *os << c.name;
}

class ThemeFallback : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(ThemeFallback, OwnValueElseKindElseCommon) {
  const ThemeCase& c = GetParam();
  test::TempDir dir;
  test::TestEngine t({.resourceRoot = dir.path()});
  auto button = t.layer().newButton({.look = c.own, .label = "OK"});
  // The checks on the last frame below need one that was drawn with the button in it.
  t.engine().render();

  EXPECT_EQ(button->label()->color(), c.labelColor);
  EXPECT_EQ(button->label()->style().font, c.font);
  EXPECT_EQ(button->label()->style().size, c.fontSize);
  // What reached the back end: the font file at the size in pixels (2 pixels per point here), in
  // the label's colour, and drawn.
  ASSERT_FALSE(t.backend().textRequests().empty());
  // The button's label is the only text here, so the latest request is its own. The assertion
  // before this line ends the test on an empty list, where back() would be undefined. A size of 20
  // has to arrive as 40 pixels, and one of 12 as 24.
  const TextRequest& request = t.backend().textRequests().back();
  EXPECT_EQ(request.font, dir.path() + "/" + c.font);
  EXPECT_EQ(request.pixelSize, static_cast<int>(c.fontSize * 2));
  EXPECT_EQ(request.color, c.labelColor);
  bool drewLabel = false;
  for (const Quad& q : t.backend().lastFrame()) {
    // A quad whose texture is no HeadlessTexture, or is null, gives a null pointer here and is
    // skipped; the label is recognised by its text.
    auto* tex = dynamic_cast<const HeadlessTexture*>(q.texture);
    if (tex && tex->what() == "OK") drewLabel = true;
  }
  EXPECT_TRUE(drewLabel);
}

const Color kBlack{0, 0, 0, 1};
const Color kWhite{1, 1, 1, 1};

// The label colour depends on the kind, black for frames and white for image files, while font and
// size default to the same values for both. The third case names neither a frame nor an image and
// still expects black, so a look without pictures counts as a frame button. The case names become
// part of the test names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Theme, ThemeFallback,
                         ::testing::Values(ThemeCase{"frame_button_gives_nothing",
                                                     {.normalFrame = "btn_next.png"},
                                                     kBlack,
                                                     "assets/proxima_nova_bold.otf",
                                                     20},
                                           ThemeCase{"frame_button_gives_colour",
                                                     {.normalFrame = "btn_next.png",
                                                      .labelColor = Color{1, 0, 0, 1}},
                                                     Color{1, 0, 0, 1},
                                                     "assets/proxima_nova_bold.otf",
                                                     20},
                                           ThemeCase{"frame_button_gives_font",
                                                     {.font = "assets/other.ttf", .fontSize = 12},
                                                     kBlack,
                                                     "assets/other.ttf",
                                                     12},
                                           ThemeCase{"image_button_gives_nothing",
                                                     {.normalImage = "assets/button.png"},
                                                     kWhite,
                                                     "assets/proxima_nova_bold.otf",
                                                     20}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Theme, NormalThemeValues) {
  const Theme theme = Theme::normal();
  // An empty look overrides nothing, so what comes back is purely the theme's own values for this
  // kind.
  const ButtonLook frames = theme.resolve(ButtonKind::AtlasFrames, {});
  EXPECT_EQ(frames.atlas, "interface/interface");
  EXPECT_EQ(frames.normalFrame, "btn_buy.png");
  EXPECT_EQ(frames.pressedFrame, "btn_buy_active.png");
  // The disabled frame is the same picture as the normal one; only the grey disabled colours below
  // set a disabled button apart.
  EXPECT_EQ(frames.disabledFrame, "btn_buy.png");
  // The extra parentheses are needed: the preprocessor would otherwise split the macro's arguments
  // at the commas inside the braces.
  EXPECT_EQ(frames.normalColor, (Color{1, 1, 1, 1}));
  EXPECT_EQ(frames.pressedColor, (Color{1, 1, 1, 1}));
  EXPECT_EQ(frames.disabledColor, (Color{0.5, 0.5, 0.5, 1}));
  EXPECT_EQ(frames.disabledLabelColor, (Color{0.5, 0.5, 0.5, 1}));
  EXPECT_EQ(frames.labelAlign, HAlign::Center);
  EXPECT_EQ(frames.labelVAlign, VAlign::Center);
  EXPECT_EQ(frames.labelInset, Insets{});
  const ButtonLook files = theme.resolve(ButtonKind::ImageFiles, {});
  EXPECT_EQ(files.normalImage, "imagebutton_normal.png");
  EXPECT_EQ(files.pressedImage, "imagebutton_selected.png");
  EXPECT_EQ(files.disabledImage, "imagebutton_disabled.png");
}

TEST(Theme, PressingSwitchesTheFrameNotTheTint) {
  test::TempDir dir;
  test::Picture(64, 64).writePng(dir.file("interface/interface.png"));
  // The descriptor sits at interface/interface, the atlas the theme names, because the look below
  // gives no atlas of its own. It holds just the two frames the test shows: the button's own
  // normal frame and the theme's pressed one.
  test::writeAtlasDescriptor(
      dir.file("interface/interface.json"), "interface.png",
      {{"btn_buy_active.png", 0, 0, 40, 20, 64, 64}, {"btn_next.png", 0, 20, 40, 20, 64, 64}});
  test::TestEngine t({.resourceRoot = dir.path()});
  auto button = t.layer().newButton({.look = {.normalFrame = "btn_next.png"}});
  button->setLoc(100, 100);
  EXPECT_EQ(button->background()->frameName(), "btn_next.png");
  t.touchDown(button->x(), button->y());
  // No pressed frame given: the theme's.
  EXPECT_EQ(button->background()->frameName(), "btn_buy_active.png");
  // The colour stays white while pressed, so the changed frame alone shows the press.
  EXPECT_EQ(button->background()->color(), (Color{1, 1, 1, 1}));
  t.touchUp(button->x(), button->y());
  EXPECT_EQ(button->background()->frameName(), "btn_next.png");
}

}  // namespace
}  // namespace pikto
