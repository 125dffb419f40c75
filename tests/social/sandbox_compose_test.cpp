// The sandbox SMS and tweet sheets: what they show, and what Send and Cancel report back.
#include "game/sandbox/sandbox_compose.h"

#include <gtest/gtest.h>

#include "engine/filled_rect.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "support/test_engine.h"

namespace pikto::sandbox {
namespace {

struct Rig {
  test::TestEngine te;
  Layer& game = te.engine().scene().newLayer();  // beneath the stand-ins' layer
  Layer& front = te.engine().scene().newLayer();
  MakeComposeSheet makeSheet = [this](const ComposeSheetContent& content, std::function<void(bool)> answer) {
    return std::make_unique<ComposeSheet>(te.engine(), front, content, std::move(answer));
  };
  Rig() {
    game.setTouchEnabled(true);
    front.setTouchEnabled(true);
  }
  void tap(const DisplayObject& o) {
    const Point p = o.toWorld({o.width() / 2, o.height() / 2});
    te.tap(p.x, p.y);
  }
};

struct ComposeCase {
  bool tweet;
  bool send;
  int sentEvents;
};

TEST(SandboxCompose, SendAndCancelCloseTheSheetAndOnlyASentTweetIsReported) {
  const ComposeCase cases[] = {
      {false, true, 0},
      {false, false, 0},
      {true, true, 1},
      {true, false, 0},
  };
  for (const ComposeCase& c : cases) {
    SCOPED_TRACE(std::string(c.tweet ? "tweet " : "sms ") + (c.send ? "send" : "cancel"));
    Rig rig;
    SandboxSmsComposer sms(rig.makeSheet);
    SandboxTweetComposer twitter(rig.makeSheet);
    int sent = 0;
    twitter.setSentListener([&] { ++sent; });
    const std::string text = "Guess the place 🗽🍎 2 words, 7 letters. ___ ____;  https://store.test/app";
    if (c.tweet) {
      EXPECT_TRUE(twitter.available());
      twitter.compose(text);
    } else {
      EXPECT_TRUE(sms.available());
      sms.compose(text);
    }
    ComposeSheet* sheet = c.tweet ? twitter.sheet() : sms.sheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->shown());
    EXPECT_EQ(sheet->title->text(), c.tweet ? "Sandbox tweet" : "Sandbox SMS");
    EXPECT_EQ(sheet->text->text(), text);
    EXPECT_EQ(sheet->note->text(), "Sandbox: nothing is sent");
    // The game beneath gets no touch while the sheet shows.
    bool beneath = false;
    auto under = rig.game.root().newRect(1000, 1000, {1, 1, 1, 1});
    under->addTouchListener([&](const TouchEvent&) { return beneath = true; });
    rig.te.tap(5, 5);
    EXPECT_FALSE(beneath);
    rig.tap(c.send ? *sheet->sendButton : *sheet->cancelButton);
    EXPECT_FALSE(sheet->shown());
    EXPECT_EQ(sent, c.sentEvents);
    // A second tap on the hidden sheet reports nothing more.
    rig.tap(*sheet->sendButton);
    EXPECT_EQ(sent, c.sentEvents);
  }
}

}  // namespace
}  // namespace pikto::sandbox
