#pragma once
// The share sheet on the main scene, as the app wires it, on the real board and level flow with
// the share tests' content (tests/social/fixtures/levels: a two-word level 3 on two known
// pictures, in English and Russian).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "base/log.h"
#include "engine/image.h"
#include "game/board/answer_model.h"
#include "game/board/board.h"
#include "game/board/input_field.h"
#include "game/board/keyboard.h"
#include "game/scene_wiring.h"
#include "platform/scripted_dialogs.h"
#include "platform/scripted_facebook_sdk.h"
#include "platform/scripted_share_services.h"
#include "platform/scripted_web_view.h"
#include "support/board_keys.h"
#include "support/form_pairs.h"
#include "support/scene_harness.h"

namespace pikto::social {

using shell::MainScene;
using shell::PRIORITIES;

class ShareSheetTest : public testing::Test {
 protected:
  // Declared before the game, so they outlive it.
  ScriptedDialogs dialogs;
  pikto::test::SceneHarness f;
  ScriptedShareServices& scripted = f.tg.scripted.share;
  ScriptedWebView& webView = f.tg.scripted.webView;
  ScriptedFacebookSdk& facebookSdk = f.tg.scripted.facebook;
  static constexpr const char* kVkAuth = "https://oauth.vk.test";
  static constexpr const char* kVkApi = "https://api.vk.test";

  // A game whose VK client has its id and addresses; HTTP is answered at every tick.
  ShareSheetTest() {
    f.tg.settings.set("vk.app_id", "1234567");
    f.tg.settings.set("vk.auth_url", kVkAuth);
    f.tg.settings.set("vk.api_url", kVkApi);
    f.tg.restart();
    f.te().setServicePump([this] { f.tg.http.pump(); });
  }

  // The scene as the app builds it, at a level past the tutorial, with input open. With
  // `scriptedServices` the run's sharing services are all available; otherwise none is, as on
  // the desktop.
  MainScene& play(bool scriptedServices = false, int level = 3) {
    if (!scriptedServices) {
      scripted.sms.setAvailable(false);
      scripted.twitter.setAvailable(false);
      facebookSdk.availableValue = false;
      webView.availableValue = false;
    }
    shell::SceneHooks hooks = makeSceneHooks(f.game(), f.te().engine());
    ShareSheet& share = *f.game().share;
    share.dialogs = &dialogs;
    f.game().notifications->dialogs = &dialogs;
    MainScene& s = f.openWith(level, std::move(hooks));
    for (int i = 0; i < 600 && !(s.board->isLevelLoaded && !s.session.allButtonsBlocked); ++i)
      f.te().advanceTicks(1);
    EXPECT_TRUE(s.board->isLevelLoaded);
    f.te().advance(1);  // the hint bar has risen
    return s;
  }
  ShareSheet& share() { return *f.game().share; }
  // The SDK answers its latest login, or its latest feed dialog (false when none waits).
  bool answerFacebookLogin(bool loggedIn) { return answerLatest(facebookSdk.logins, loggedIn); }
  bool answerFeedDialog(FeedDialogResult result) { return answerLatest(facebookSdk.feedDialogs, result); }
  template <class Requests, class Answer>
  static bool answerLatest(Requests& requests, Answer answer) {
    if (requests.empty() || !requests.back().done) return false;
    auto done = std::exchange(requests.back().done, nullptr);
    done(answer);
    return true;
  }
  const FeedPost& lastFeedPost() const { return facebookSdk.feedDialogs.back().post; }
  // The VK login page loads; then VK redirects with a token (the player allowed the app).
  void vkLogin() {
    ASSERT_FALSE(webView.loaded.empty());
    ASSERT_TRUE(webView.navigate(webView.loaded.back()));
    ASSERT_FALSE(
        webView.navigate(std::string(kVkApi) + "/blank.html#access_token=T0K&expires_in=0&user_id=42"));
  }
  // The wall posts sent, as the decoded pairs of their queries.
  std::vector<std::multimap<std::string, std::string>> wallPosts() {
    std::vector<std::multimap<std::string, std::string>> out;
    for (const HttpRequest& r : f.tg.http.requestsTo("/method/wall.post"))
      out.push_back(decoded(r.url.substr(r.url.find('?') + 1)));
    return out;
  }
  // The pairs of a form-encoded query, decoded.
  static std::multimap<std::string, std::string> decoded(const std::string& query) {
    return test::formPairs(query);
  }
  void tap(const DisplayObject& object) { f.tap(object); }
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
    test::typeLetters(
        *s.board, letters, [this](const DisplayObject& key) { tap(key); }, [this] { f.te().advance(0.15); });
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

}  // namespace pikto::social
