// The sandbox SMS and tweet sheets and the sandbox VK page: what they show, and what their buttons
// report back.
#include "game/sandbox/sandbox_compose.h"

#include <gtest/gtest.h>

#include "engine/filled_rect.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "game/sandbox/sandbox_web_view.h"
#include "game/sandbox/stand_in_layer.h"
#include "game/social/vk_client.h"
#include "platform/scripted_http.h"
#include "support/test_engine.h"

namespace pikto::sandbox {
namespace {

// makeSheet captures this and uses te and front when a composer opens a sheet, so a Rig must stay
// in place and outlive the composers built on it.
struct Rig {
  test::TestEngine te;
  Layer& game = te.engine().scene().newLayer();  // beneath the stand-ins' layer
  Layer& front = te.engine().scene().newLayer();
  MakeComposeSheet makeSheet = [this](const ComposeSheetContent& content, std::function<void(bool)> answer) {
    return std::make_unique<ComposeSheet>(te.engine(), front, content, std::move(answer));
  };
  Rig() {
    // Touch is on for both layers, so when the game beneath gets no touch, it is the sheet that
    // stopped it and not a layer that was switched off.
    game.setTouchEnabled(true);
    front.setTouchEnabled(true);
  }
  void tap(const DisplayObject& o) { te.tap(o); }
};

struct ComposeCase {
  bool tweet;
  bool send;
  int sentEvents;
};

// Runs both composers with both buttons. An SMS that is sent still counts 0, because the sent
// listener belongs to the tweet composer alone.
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
    // Emoji, underscores and an address have to appear on the sheet unchanged, without escaping or
    // shortening.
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
    // A rectangle of 1000 by 1000 on the lower layer covers the point (5, 5). Its listener would
    // set the flag and claim the touch, so the flag stays false only if the sheet above took it.
    auto under = rig.game.root().newRect(1000, 1000, {1, 1, 1, 1});
    under->addTouchListener([&](const TouchEvent&) { return beneath = true; });
    rig.te.tap(5, 5);
    EXPECT_FALSE(beneath);
    rig.tap(c.send ? *sheet->sendButton : *sheet->cancelButton);
    // The sheet is hidden by the tap, not destroyed: the pointer is still used here and for the
    // second tap below.
    EXPECT_FALSE(sheet->shown());
    EXPECT_EQ(sent, c.sentEvents);
    // A second tap on the hidden sheet reports nothing more.
    rig.tap(*sheet->sendButton);
    EXPECT_EQ(sent, c.sentEvents);
  }
}

// Plays the login to its end: the page loads, a button is tapped, the redirect is followed, and on
// allow the wall post goes out with the token from the redirect.
TEST(SandboxWebView, TheVkPageAllowsOrDeniesThroughTheRedirect) {
  for (const bool allow : {true, false}) {
    SCOPED_TRACE(allow ? "allow" : "deny");
    test::TestEngine te;
    StandInLayer layer;
    layer.attach(te.engine());
    SandboxWebView view(layer, "https://oauth.vk.test");
    ScriptedHttp http;
    http.answer("/method/wall.post", 200, R"({"response":{"post_id":1}})");
    social::VkClient vk(view, http, "https://oauth.vk.test", "https://api.vk.test");
    vk.init("1234567", {0, 0, te.engine().viewWidth(), te.engine().viewHeight()}, te.engine().timers());
    int pageLoaded = 0;
    std::vector<bool> results;
    vk.postToFeed(
        "m", "a", [&] { ++pageLoaded; }, [&](bool posted) { results.push_back(posted); });
    EXPECT_EQ(view.page(), nullptr);  // hidden until the page has loaded
    // The sandbox page loads on the engine's timers, so time has to pass before it shows and
    // pageLoaded is called. The redirect after the tap needs the same.
    te.advance(0.5);
    EXPECT_EQ(pageLoaded, 1);
    ASSERT_TRUE(view.asksToAllow());
    EXPECT_EQ(view.page()->title->text(), "VK");
    EXPECT_EQ(SandboxWebView::queryValue(view.address(), "redirect_uri"), "https://api.vk.test/blank.html");
    const DisplayObject& button = allow ? *view.page()->sendButton : *view.page()->cancelButton;
    te.tap(button);
    te.advance(0.5);
    // The scripted answer to wall.post is delivered by pump(), so the posted callback cannot have
    // run before this.
    http.pump();
    EXPECT_FALSE(view.page()->shown());
    const auto posts = http.requestsTo("/method/wall.post");
    if (allow) {
      ASSERT_EQ(posts.size(), 1u);
      // The token is read from the request that was sent, which shows that it made the whole way
      // from the page to the post. It is 85 lower-case hexadecimal digits.
      const std::string token = SandboxWebView::queryValue(posts[0].url, "access_token");
      EXPECT_EQ(token.size(), 85u);
      EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
      EXPECT_EQ(results, std::vector<bool>{true});
    } else {
      EXPECT_TRUE(posts.empty());
      // A denial calls nothing back, not even with false, so a caller cannot count on hearing of
      // it.
      EXPECT_TRUE(results.empty());
    }
    // Detached by hand while the engine still exists; te is declared first and goes last.
    layer.detach();
  }
}

}  // namespace
}  // namespace pikto::sandbox
