// A frame is drawn again only when it would differ from the one on screen: a still scene with its
// timers running costs no drawing; any change on any layer, a new window size or a lost picture
// draws anew.
#include <gtest/gtest.h>

#include <functional>

#include "engine/display.h"
#include "support/test_engine.h"

namespace pikto {
namespace {

struct RedrawCase {
  const char* what;
  std::function<void(test::TestEngine&, Text&, Layer&)> change;
  bool draws;
};
void PrintTo(const RedrawCase& c, std::ostream* os) {
  *os << c.what;
}

class Redraw : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(Redraw, DrawsOnlyWhatChanged) {
  test::TestEngine t;
  Layer& front = t.engine().scene().newLayer();
  auto label = t.layer().newText("AB", {.size = 20, .color = {1, 1, 1, 1}});
  label->setPos(10, 10);
  front.newRect(40, 40, {0, 0, 1, 1})->setPos(100, 100);
  int ticks = 0;
  t.engine().timers().every(0.5, [&] { ++ticks; });  // a timer that changes nothing on screen
  ASSERT_TRUE(t.engine().renderIfChanged());
  ASSERT_FALSE(t.engine().renderIfChanged());
  const int before = t.backend().framesEnded();

  GetParam().change(t, *label, front);
  EXPECT_EQ(t.engine().renderIfChanged(), GetParam().draws);
  EXPECT_EQ(t.backend().framesEnded(), before + (GetParam().draws ? 1 : 0));
  EXPECT_FALSE(t.engine().renderIfChanged());  // and then it is still again
}

INSTANTIATE_TEST_SUITE_P(
    Engine, Redraw,
    ::testing::Values(
        RedrawCase{"timers_run", [](auto& game, auto&, auto&) { game.advance(2); }, false},
        RedrawCase{"same_text_set_again", [](auto&, auto& label, auto&) { label.setText("AB"); }, false},
        RedrawCase{"moved", [](auto&, auto& label, auto&) { label.setX(label.x() + 0.5); }, true},
        // The label's new picture has the same size (and may take the old one's address).
        RedrawCase{"text_of_the_same_size", [](auto&, auto& label, auto&) { label.setText("CD"); }, true},
        RedrawCase{"text_colour",
                   [](auto&, auto& label, auto&) {
                     label.setColor({1, 0, 0, 1});
                   },
                   true},
        // A stand-in's picture over the game while an interstitial has paused the engine clock.
        RedrawCase{"changed_while_paused",
                   [](auto& game, auto& label, auto&) {
                     game.engine().clock().pause();
                     game.advance(1);
                     label.setColor({0, 1, 0, 1});
                   },
                   true},
        RedrawCase{"other_layer_hidden", [](auto&, auto&, auto& front) { front.setVisible(false); }, true},
        RedrawCase{"animated",
                   [](auto& game, auto& label, auto&) {
                     game.engine().animations().to(label.shared_from_this(), {.x = 200, .time = 0.5});
                     game.advance(0.25);
                   },
                   true},
        RedrawCase{"resized",
                   [](auto& game, auto&, auto&) {
                     game.backend().setScreen({800, 600});
                     game.engine().resize({800, 600});
                   },
                   true},
        RedrawCase{"picture_lost", [](auto& game, auto&, auto&) { game.engine().redrawNeeded(); }, true}),
    [](const auto& param) { return std::string(param.param.what); });

}  // namespace
}  // namespace pikto
