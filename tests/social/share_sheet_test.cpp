// The share sheet on the main scene, as the app wires it: opened by the share button, closed by
// its cancel button and by the share actions, through the router and the simulated clock.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/image.h"
#include "game/board/answer_model.h"
#include "game/board/board.h"
#include "game/board/input_field.h"
#include "game/board/keyboard.h"
#include "game/scene_wiring.h"
#include "platform/scripted_dialogs.h"
#include "platform/scripted_share_services.h"
#include "shell/scene_fixture.h"

namespace pikto::social {
namespace {

using shell::MainScene;
using shell::PRIORITIES;

class ShareSheetTest : public testing::Test {
 protected:
  // Declared before the game, so they outlive it.
  ScriptedDialogs dialogs;
  shell::test::SceneFixture f;
  ScriptedShareServices& scripted = f.tg.scripted.share;

  // The scene as the app builds it, at a level past the tutorial, with input open. With
  // `scriptedServices` the run's sharing services are all available; otherwise none is, as on
  // the desktop.
  MainScene& play(bool scriptedServices = false) {
    if (!scriptedServices) {
      scripted.sms.setAvailable(false);
      scripted.twitter.setAvailable(false);
      scripted.facebook.setAvailable(false);
      scripted.vk.setAvailable(false);
    }
    shell::SceneHooks hooks = makeSceneHooks(f.game(), f.te().engine());
    ShareSheet& share = *f.game().share;
    share.dialogs = &dialogs;
    f.game().notifications->dialogs = &dialogs;
    MainScene& s = f.openWith(3, std::move(hooks));
    for (int i = 0; i < 600 && !(s.board->isLevelLoaded && !s.session.allButtonsBlocked); ++i)
      f.te().advanceTicks(1);
    EXPECT_TRUE(s.board->isLevelLoaded);
    f.te().advance(1);  // the hint bar has risen
    return s;
  }
  ShareSheet& share() { return *f.game().share; }
  void tap(const DisplayObject& object) {
    const Point p = object.toWorld({object.width() / 2, object.height() / 2});
    f.te().tap(p.x, p.y);
  }
  void tap(const std::weak_ptr<Button>& button) { tap(*button.lock()); }
  // The cancel button: the sheet's one button that is not a network button.
  Button& cancelButton(MainScene& s) {
    for (const auto& child : s.GroupOfShare.group->children()) {
      auto* button = dynamic_cast<Button*>(child.get());
      if (!button) continue;
      const auto& nets = s.shareNetworkButtons;
      if (std::none_of(nets.begin(), nets.end(), [&](const auto& b) { return b.get() == button; }))
        return *button;
    }
    throw std::runtime_error("no cancel button");
  }
  MainScene& openByShareButton(MainScene& s) {
    tap(*s.shareButton);
    f.te().advance(0.4);
    return s;
  }
  board::KeyRef freeKey(MainScene& s) {
    for (const board::KeyRef& key : s.board->myKeyboard->allLetters)
      if (key->displayObject && !key->isMoved && !key->isFixed) return key;
    return nullptr;
  }
  bool visibleText(const std::string& text) {
    const auto texts = f.te().visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // The sheet has left: parked below the view, the dimmer hidden and back at its own order.
  void expectClosed(MainScene& s) {
    EXPECT_EQ(s.GroupOfShare.isIn, false);
    EXPECT_DOUBLE_EQ(s.GroupOfShare.group->y(), s.vh());
    EXPECT_EQ(s.emptyBg->priority(), PRIORITIES.emptybg);
    EXPECT_FALSE(s.emptyBg->visible());
    EXPECT_FALSE(s.isMainScreenBisy());
  }
  // Types a wrong answer (the answer's letters turned by one) and takes the letters back.
  void answerWrong(MainScene& s) {
    auto letters = board::DeleteExtraSymbols(*f.game().gameData.getLetters());
    std::rotate(letters.begin(), letters.begin() + 1, letters.end());
    for (const std::string& letter : letters) {
      for (const board::KeyRef& key : s.board->myKeyboard->allLetters) {
        if (key->letter == letter && key->displayObject && !key->isMoved && !key->isMovingNow) {
          tap(*key->displayObject);
          break;
        }
      }
      f.te().advance(0.15);
    }
    f.te().advance(0.1);
    for (auto& word : s.board->myInputField->lettersPlaced)
      for (auto& key : word)
        if (key && key->displayObject) tap(*key->displayObject);
    f.te().advance(0.3);
  }
  // The game goes on: a key tap takes the key to the answer field.
  void expectKeysWork(MainScene& s) {
    board::KeyRef key = freeKey(s);
    ASSERT_TRUE(key);
    tap(*key->displayObject);
    f.te().advance(0.5);
    EXPECT_TRUE(key->isMoved);
  }
};

TEST_F(ShareSheetTest, ShareButtonOpensTheSheetOverTheTopBarAndCancelClosesIt) {
  MainScene& s = play();
  EXPECT_FALSE(visibleText("ASK YOUR FRIENDS FOR HELP!"));
  EXPECT_DOUBLE_EQ(s.GroupOfShare.group->y(), s.vh());

  openByShareButton(s);
  EXPECT_EQ(s.GroupOfShare.isIn, true);
  EXPECT_NEAR(s.GroupOfShare.group->y(), s.vh() - 214.5 * s.vh() / 568, 1e-9);
  EXPECT_EQ(s.emptyBg->priority(), PRIORITIES.share - 5);
  EXPECT_EQ(s.session.times_share_closed_without_actions, -1);
  // The desktop lays the row out as iOS does: SMS, Facebook and Twitter for an English player.
  for (const char* text : {"Cancel", "SMS", "Facebook", "Twitter", "ASK YOUR FRIENDS FOR HELP!"})
    EXPECT_TRUE(visibleText(text)) << text;
  EXPECT_FALSE(visibleText("Вконтакте"));

  // The board behind takes no taps, neither through the dimmer nor through the sheet itself.
  board::KeyRef key = freeKey(s);
  tap(*key->displayObject);
  f.te().tap(s.vw() / 2, s.vh() - 10);
  f.te().advance(0.5);
  EXPECT_FALSE(key->isMoved);
  EXPECT_EQ(s.GroupOfShare.isIn, true);

  tap(cancelButton(s));
  EXPECT_TRUE(f.sent("sharing closed"));
  EXPECT_EQ(s.session.times_share_closed_without_actions, 0);
  f.te().advance(0.8);
  expectClosed(s);
  EXPECT_FALSE(visibleText("ASK YOUR FRIENDS FOR HELP!"));
  expectKeysWork(s);
}

TEST_F(ShareSheetTest, SecondWrongAnswerOpensTheSheetAndCancelGivesTheBoardBack) {
  MainScene& s = play();
  answerWrong(s);
  EXPECT_FALSE(s.GroupOfShare.in());
  answerWrong(s);
  f.te().advance(0.7);
  ASSERT_EQ(s.GroupOfShare.isIn, true);
  EXPECT_EQ(s.session.times_share_closed_without_actions, 1);
  EXPECT_TRUE(visibleText("Cancel"));
  tap(cancelButton(s));
  f.te().advance(0.8);
  EXPECT_EQ(s.session.times_share_closed_without_actions, 2);
  expectClosed(s);
  expectKeysWork(s);
}

TEST_F(ShareSheetTest, EveryCloseByCancelCountsOne) {
  MainScene& s = play();
  for (int close = 1; close <= 2; ++close) {
    s.ShareGoIn();  // as the idle rule opens it: the count stands
    f.te().advance(0.4);
    tap(cancelButton(s));
    f.te().advance(0.8);
    EXPECT_EQ(s.session.times_share_closed_without_actions, close);
  }
}

TEST_F(ShareSheetTest, OnTheDesktopEveryActionCountsAndLeavesTheSheetIn) {
  MainScene& s = play();
  openByShareButton(s);
  s.session.times_share_closed_without_actions = 3;
  for (const auto& button : {share().sms_image, share().fb_image, share().twi_image}) {
    tap(button);
    // Before the Facebook share the desktop asks to allow notifications; the answer lets it go on.
    if (dialogs.openCount() == 1) {
      EXPECT_EQ(dialogs.shown().back().dialog.message, f.game().localization.text("turn_on_pushes"));
      dialogs.answer(DialogResult::Negative);
    }
    f.te().advance(0.8);
    EXPECT_EQ(s.session.times_share_closed_without_actions, -1);
    EXPECT_EQ(s.GroupOfShare.isIn, true);
    EXPECT_FALSE(s.mySpinner->active());
  }
  // The services never ran; only the first steps' events went out.
  EXPECT_TRUE(f.sent("sms button pushed"));
  EXPECT_TRUE(f.sent("Ask Push Before FB Sharing"));
  EXPECT_TRUE(f.sent("Ask Push Negative"));
  EXPECT_TRUE(f.sent("Facebook Share: button pushed"));
  EXPECT_FALSE(f.sent("twitter button pushed"));
  EXPECT_FALSE(f.sent("sharing closed"));
  tap(cancelButton(s));
  f.te().advance(0.8);
  EXPECT_EQ(s.session.times_share_closed_without_actions, 0);
  expectClosed(s);
  expectKeysWork(s);
}

TEST_F(ShareSheetTest, SmsOnIosComposesThePuzzleAndClosesTheSheet) {
  f.tg.device.platformValue = Platform::Ios;
  f.tg.device.connectedValue = false;  // the SMS share needs no connection
  MainScene& s = play(true);
  openByShareButton(s);
  tap(share().sms_image);
  EXPECT_EQ(s.session.times_share_closed_without_actions, 0);  // -1, then the close
  ASSERT_EQ(scripted.sms.bodies.size(), 1u);
  const std::string& body = scripted.sms.bodies[0];
  EXPECT_TRUE(body.starts_with(f.game().localization.text("sms_share_text")));
  EXPECT_TRUE(body.ends_with(" " + s.LINK));
  EXPECT_NE(body.find(s.board->pattern.underscoredString), std::string::npos);
  EXPECT_NE(body.find(f.game().localization.text("fb_description")), std::string::npos);
  EXPECT_EQ(body.find(f.game().gameData.getString()), std::string::npos);  // never the answer
  const auto names = f.analytics().names();
  const std::vector<std::string> sharing(names.end() - 3, names.end());
  EXPECT_EQ(sharing, (std::vector<std::string>{"sms button pushed", "sharing closed", "sending sms"}));
  f.te().advance(0.35);
  EXPECT_EQ(s.emptyBg->priority(), PRIORITIES.emptybg);
  f.te().advance(0.5);
  expectClosed(s);
  expectKeysWork(s);
}

TEST_F(ShareSheetTest, TweetClosesTheSheetOnlyWhenSent) {
  f.tg.device.platformValue = Platform::Ios;
  MainScene& s = play(true);
  openByShareButton(s);
  tap(share().twi_image);
  ASSERT_EQ(scripted.twitter.texts.size(), 1u);
  EXPECT_TRUE(scripted.twitter.texts[0].starts_with(f.game().localization.text("twitter_share_text") + " "));
  EXPECT_TRUE(scripted.twitter.texts[0].ends_with(".png " + s.LINK));
  f.te().advance(1);
  EXPECT_EQ(s.GroupOfShare.isIn, true);  // the compose sheet is still open, or was cancelled
  EXPECT_FALSE(f.sent("asked on twitter"));

  ASSERT_TRUE(scripted.twitter.send());
  EXPECT_TRUE(f.sent("asked on twitter"));
  f.te().advance(0.8);
  EXPECT_EQ(s.session.times_share_closed_without_actions, 0);
  expectClosed(s);
}

struct FeedCase {
  std::optional<FeedDialogResult> dialog;  // none: the login fails
  const char* event;
  bool closes;
};

TEST_F(ShareSheetTest, FacebookShareEndsAsItsDialogAnswers) {
  const FeedCase cases[] = {
      {FeedDialogResult::CompletedWithSuccess, "Facebook Share: full success", true},
      {FeedDialogResult::CompletedWithoutSuccess, "Facebook Share: posted unsuccessfully", false},
      {FeedDialogResult::NotCompleted, "Facebook Share: dialog did not complete", true},
      {std::nullopt, "Facebook Share: login did not complete", false},
  };
  f.tg.device.platformValue = Platform::Ios;
  f.tg.game->gameData.setPushToken("tok");
  MainScene& s = play(true);
  for (const FeedCase& c : cases) {
    SCOPED_TRACE(c.event);
    if (!s.GroupOfShare.in()) openByShareButton(s);
    s.session.times_share_closed_without_actions = 5;
    tap(share().fb_image);
    EXPECT_EQ(s.session.times_share_closed_without_actions, -1);
    ASSERT_TRUE(scripted.facebook.answerLogin(c.dialog.has_value()));
    if (c.dialog) {
      const FeedPost& post = scripted.facebook.posts.back();
      EXPECT_NE(post.link.find("/piktoshare/?"), std::string::npos);
      EXPECT_NE(post.link.find("token=tok"), std::string::npos);
      EXPECT_TRUE(post.picture.ends_with(".png"));
      EXPECT_EQ(post.name, f.game().localization.text("fb_link"));
      ASSERT_TRUE(scripted.facebook.answerFeedDialog(*c.dialog));
    }
    EXPECT_EQ(f.count(c.event), 1);
    f.te().advance(0.8);
    EXPECT_EQ(s.GroupOfShare.isIn, !c.closes);
    EXPECT_EQ(s.session.times_share_closed_without_actions, c.closes ? 0 : -1);
  }
  EXPECT_EQ(f.count("Facebook Share: button pushed"), 4);
}

TEST_F(ShareSheetTest, RussianVkShareWaitsUnderTheSpinnerThenNotesAndCloses) {
  f.tg.device.platformValue = Platform::Ios;
  f.tg.device.languageValue = "ru";
  MainScene& s = play(true);
  openByShareButton(s);
  EXPECT_TRUE(visibleText("Вконтакте"));
  tap(share().vk_image);
  EXPECT_TRUE(s.mySpinner->active());
  ASSERT_EQ(scripted.vk.posts.size(), 1u);
  EXPECT_TRUE(scripted.vk.posts[0].message.starts_with(f.game().localization.text("fb_link") + " "));
  EXPECT_NE(scripted.vk.posts[0].message.find("слов"), std::string::npos);
  EXPECT_EQ(scripted.vk.posts[0].attachments, s.LINK);  // no VK photos of these pictures
  ASSERT_TRUE(scripted.vk.loadLoginPage());
  f.te().advance(0.6);  // the spinner's fade-out
  EXPECT_FALSE(s.mySpinner->active());
  EXPECT_EQ(s.GroupOfShare.isIn, true);

  ASSERT_TRUE(scripted.vk.complete(false));  // also without a post id
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].dialog.title, "Вконтакте");
  EXPECT_EQ(dialogs.shown()[0].dialog.positive, "OK");
  EXPECT_TRUE(f.sent("asked on vkontakte"));
  f.te().advance(1);
  expectClosed(s);
  dialogs.answer(DialogResult::Positive);
  expectKeysWork(s);
}

TEST_F(ShareSheetTest, OfflineTheNetworkSharesOnlyCount) {
  f.tg.device.platformValue = Platform::Ios;
  f.tg.device.languageValue = "ru";
  f.tg.device.connectedValue = false;
  MainScene& s = play(true);
  openByShareButton(s);
  const std::size_t before = f.analytics().events.size();
  for (const auto& button : {share().vk_image, share().fb_image, share().twi_image}) {
    s.session.times_share_closed_without_actions = 2;
    tap(button);
    EXPECT_EQ(s.session.times_share_closed_without_actions, -1);
  }
  EXPECT_EQ(f.analytics().events.size(), before);
  EXPECT_TRUE(scripted.vk.posts.empty());
  EXPECT_EQ(scripted.facebook.logins, 0);
  EXPECT_TRUE(scripted.twitter.texts.empty());
  EXPECT_FALSE(s.mySpinner->active());
  EXPECT_EQ(s.GroupOfShare.isIn, true);
}

TEST_F(ShareSheetTest, RebuiltSheetFollowsTheLanguageAndThePlatform) {
  MainScene& s = play();
  auto shown = [&] {
    std::vector<bool> out;
    for (const auto& button : {share().vk_image, share().sms_image, share().fb_image, share().twi_image})
      out.push_back(button.lock()->visible());
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
  auto rebuild = [&] {
    share().DestroyShareField();
    EXPECT_EQ(s.GroupOfShare.group->numChildren(), 0u);
    s.GroupOfShare.group = s.hooks.CreateShareField(s).group;
  };
  f.game().localization.setLanguage("ru");
  rebuild();
  EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
  f.game().localization.setLanguage("en");
  rebuild();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
  f.tg.device.platformValue = Platform::Android;
  rebuild();
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
  EXPECT_DOUBLE_EQ(share().fb_image.lock()->x(), s.vw() / 2);
  EXPECT_EQ(s.GroupOfShare.group->priority(), PRIORITIES.share);
  EXPECT_DOUBLE_EQ(s.GroupOfShare.group->y(), s.vh());
}

}  // namespace
}  // namespace pikto::social
