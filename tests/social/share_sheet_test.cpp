// The share sheet on the main scene, as the app wires it: opened by the share button, closed by
// its cancel button and by the share actions, through the router and the simulated clock.
#include "platform/scripted_remote_push.h"
#include "social/share_harness.h"

namespace pikto::social {
namespace {

// Follows one full round of the sheet: parked below the view, slid in, blocking the board,
// cancelled, and parked again with the board usable.
TEST_F(ShareSheetTest, ShareButtonOpensTheSheetOverTheTopBarAndCancelClosesIt) {
  MainScene& s = play();
  EXPECT_FALSE(visibleText("ASK YOUR FRIENDS FOR HELP!"));
  EXPECT_DOUBLE_EQ(s.GroupOfShare.group->y(), s.vh());

  openByShareButton(s);
  EXPECT_EQ(s.GroupOfShare.isIn, true);
  // The sheet is 214.5 units high on a 568-unit view and scales with the view's height. On a view
  // 1136 high it would rise by 429.
  EXPECT_NEAR(s.GroupOfShare.group->y(), s.vh() - 214.5 * s.vh() / 568, 1e-9);
  // While the sheet is in, the dimmer is lifted to just below it, which puts it over the top bar.
  // Closing must give it its own order back.
  EXPECT_EQ(s.emptyBg->priority(), PRIORITIES.share - 5);
  // Opening by the share button sets the count to -1, so the cancel below brings it to 0 and such
  // a round leaves nothing counted against the player.
  EXPECT_EQ(s.session.times_share_closed_without_actions, -1);
  // The desktop lays the row out as iOS does: SMS, Facebook and Twitter for an English player.
  for (const char* text : {"Cancel", "SMS", "Facebook", "Twitter", "ASK YOUR FRIENDS FOR HELP!"})
    EXPECT_TRUE(visibleText(text)) << text;
  EXPECT_FALSE(visibleText("Вконтакте"));

  // The board behind takes no taps, neither through the dimmer nor through the sheet itself.
  board::KeyRef key = freeKey(s);
  tap(*key->displayObject);
  // A point near the bottom edge lies on the sheet itself, while the key tapped before it lies
  // behind the dimmer.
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

// One wrong answer is not enough; the second one opens the sheet without the share button.
TEST_F(ShareSheetTest, SecondWrongAnswerOpensTheSheetAndCancelGivesTheBoardBack) {
  MainScene& s = play();
  answerWrong(s);
  EXPECT_FALSE(s.GroupOfShare.in());
  answerWrong(s);
  f.te().advance(0.7);
  ASSERT_EQ(s.GroupOfShare.isIn, true);
  // Opening after wrong answers counts one by itself, from 0 to 1. The cancel then makes it 2, the
  // count at which the idle rule stops opening the sheet.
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
    // The count starts at 0 and ShareGoIn() leaves it alone, so it equals the number of cancels.
    EXPECT_EQ(s.session.times_share_closed_without_actions, close);
  }
}

TEST_F(ShareSheetTest, AfterTwoCancelsOnlyAnActionLetsTheIdleRuleOpenTheSheetAgain) {
  f.tg.device.platformValue = Platform::Ios;
  MainScene& s = play(true);
  for (int close = 1; close <= 2; ++close) {
    s.ShareGoIn();
    f.te().advance(0.4);
    tap(cancelButton(s));
    f.te().advance(0.8);
  }
  ASSERT_EQ(s.session.times_share_closed_without_actions, 2);
  // Longer than the 61 s after which the sheet opens at the end of this test, so a working idle
  // rule would have opened it by now.
  f.te().advance(70);
  EXPECT_FALSE(s.GroupOfShare.in()) << "two closes without an action: the idle rule rests";

  s.ShareGoIn();
  f.te().advance(0.4);
  tap(share().sms_image);  // the action, and its close
  // The action sets the count to -1 and the close it causes adds one, which puts it below the
  // limit of two again.
  EXPECT_EQ(s.session.times_share_closed_without_actions, 0);
  // The idle rule looks at every pulse of the hints (7.5 s); the first after 53 s opens the sheet.
  f.te().advance(59);
  EXPECT_FALSE(s.GroupOfShare.in());
  f.te().advance(2);
  EXPECT_TRUE(s.GroupOfShare.in());
}

TEST_F(ShareSheetTest, OnTheDesktopEveryActionCountsAndLeavesTheSheetIn) {
  MainScene& s = play();
  openByShareButton(s);
  // A value that no action leaves behind, so that the reset to -1 can be seen.
  s.session.times_share_closed_without_actions = 3;
  for (const auto& button : {share().sms_image, share().fb_image, share().twi_image}) {
    tap(button);
    // Before the Facebook share the desktop asks to allow notifications; the answer lets it go on.
    if (dialogs.openCount() == 1) {
      // Only the Facebook button brings up this question, as no push token is stored. Until it is
      // answered the share does not start.
      EXPECT_EQ(dialogs.shown().back().dialog.message, f.game().localization.text("turn_on_pushes"));
      dialogs.answer(DialogResult::Negative);
    }
    f.te().advance(0.8);
    // The action resets the count, and since nothing was shared no close follows to add one.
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
  // From -1, a single cancel gives 0, the same as if no action had been tried.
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
  // Read before any time passes: both the reset and the close are counted within the tap, not when
  // the sheet has finished moving.
  EXPECT_EQ(s.session.times_share_closed_without_actions, 0);  // -1, then the close
  ASSERT_EQ(scripted.sms.bodies.size(), 1u);
  const std::string& body = scripted.sms.bodies[0];
  EXPECT_TRUE(body.starts_with(f.game().localization.text("sms_share_text")));
  EXPECT_TRUE(body.ends_with(" " + s.LINK));
  EXPECT_NE(body.find(s.board->pattern.underscoredString), std::string::npos);
  EXPECT_NE(body.find(f.game().localization.text("fb_description")), std::string::npos);
  EXPECT_EQ(body.find(f.game().gameData.getString()), std::string::npos);  // never the answer
  const auto names = f.analytics().names();
  // Only the last three events matter here, since starting the level sends its own. Their order
  // shows that the close is reported before the message is sent.
  const std::vector<std::string> sharing(names.end() - 3, names.end());
  EXPECT_EQ(sharing, (std::vector<std::string>{"sms button pushed", "sharing closed", "sending sms"}));
  f.te().advance(0.35);
  // The dimmer returns to its own order early in the close; the complete closed state is checked
  // half a second later.
  EXPECT_EQ(s.emptyBg->priority(), PRIORITIES.emptybg);
  f.te().advance(0.5);
  expectClosed(s);
  expectKeysWork(s);
}

TEST_F(ShareSheetTest, SmsDuringTheSlideInKeepsTheSheetIn) {
  f.tg.device.platformValue = Platform::Ios;
  MainScene& s = play(true);
  tap(*s.shareButton);
  f.te().advance(0.1);  // the dimmer still fades in: the close is refused
  tap(share().sms_image);
  EXPECT_EQ(scripted.sms.bodies.size(), 1u);
  // The action's reset stands alone. A refused close adds nothing to the count and sends no event,
  // though the message itself still goes out.
  EXPECT_EQ(s.session.times_share_closed_without_actions, -1);
  EXPECT_TRUE(f.sent("sms button pushed"));
  EXPECT_TRUE(f.sent("sending sms"));
  EXPECT_FALSE(f.sent("sharing closed"));
  f.te().advance(1);
  // After the slide-in has ended the sheet is still there: the refused close is dropped, not
  // carried out later.
  EXPECT_EQ(s.GroupOfShare.isIn, true);
}

// The second round uses the same sheet and service. If the first tweet left its handler behind,
// the second send would be counted twice and the total would be 3, not 2.
TEST_F(ShareSheetTest, EveryTweetSentIsAskedOnce) {
  f.tg.device.platformValue = Platform::Ios;
  MainScene& s = play(true);
  for (int tweet = 1; tweet <= 2; ++tweet) {
    openByShareButton(s);
    tap(share().twi_image);
    ASSERT_TRUE(scripted.twitter.send());
    f.te().advance(0.8);
    EXPECT_EQ(f.count("asked on twitter"), tweet);
    expectClosed(s);
  }
}

TEST_F(ShareSheetTest, TweetClosesTheSheetOnlyWhenSent) {
  f.tg.device.platformValue = Platform::Ios;
  MainScene& s = play(true);
  openByShareButton(s);
  tap(share().twi_image);
  ASSERT_EQ(scripted.twitter.texts.size(), 1u);
  EXPECT_TRUE(scripted.twitter.texts[0].starts_with(f.game().localization.text("twitter_share_text") + " "));
  // The picture's address comes right before the store link, with one space between them.
  EXPECT_TRUE(scripted.twitter.texts[0].ends_with(".png " + s.LINK));
  f.te().advance(1);
  EXPECT_EQ(s.GroupOfShare.isIn, true);  // the compose sheet is still open, or was cancelled
  EXPECT_FALSE(f.sent("asked on twitter"));

  ASSERT_TRUE(scripted.twitter.send());
  // The event belongs to the sending; composing the tweet alone did not report it.
  EXPECT_TRUE(f.sent("asked on twitter"));
  f.te().advance(0.8);
  EXPECT_EQ(s.session.times_share_closed_without_actions, 0);
  expectClosed(s);
}

// How the SDK answers one share, the event that must follow, and whether the sheet then leaves.
struct FeedCase {
  std::optional<FeedDialogResult> dialog;  // none: the login fails
  const char* event;
  bool closes;
};

// An unsuccessful post and a failed login keep the sheet in, so the player can try again. A dialog
// that did not complete closes it just as a success does.
TEST_F(ShareSheetTest, FacebookShareEndsAsItsDialogAnswers) {
  const FeedCase cases[] = {
      {FeedDialogResult::CompletedWithSuccess, "Facebook Share: full success", true},
      {FeedDialogResult::CompletedWithoutSuccess, "Facebook Share: posted unsuccessfully", false},
      {FeedDialogResult::NotCompleted, "Facebook Share: dialog did not complete", true},
      {std::nullopt, "Facebook Share: login did not complete", false},
  };
  f.tg.device.platformValue = Platform::Ios;
  // With a token stored no question about notifications comes before the login, so the loop can
  // answer the SDK directly.
  f.tg.game->gameData.setPushToken("tok");
  f.tg.settings.set("facebook.canvas_url", "https://apps.facebook.test/pikto");
  MainScene& s = play(true);
  for (const FeedCase& c : cases) {
    SCOPED_TRACE(c.event);
    // The first and third cases close the sheet and the second leaves it in, so it is reopened
    // only for the second and fourth.
    if (!s.GroupOfShare.in()) openByShareButton(s);
    // Set afresh in each case, because the -1 of an earlier share would hide a reset that did not
    // happen.
    s.session.times_share_closed_without_actions = 5;
    tap(share().fb_image);
    EXPECT_EQ(s.session.times_share_closed_without_actions, -1);
    ASSERT_TRUE(answerFacebookLogin(c.dialog.has_value()));
    if (c.dialog) {
      const FeedPost& post = lastFeedPost();
      EXPECT_TRUE(post.link.starts_with("https://apps.facebook.test/pikto/piktoshare/?"));
      EXPECT_NE(post.link.find("token=tok"), std::string::npos);
      EXPECT_TRUE(post.picture.ends_with(".png"));
      EXPECT_EQ(post.name, f.game().localization.text("fb_link"));
      ASSERT_TRUE(answerFeedDialog(*c.dialog));
    }
    // Events add up over the loop, but each case has an event of its own, so one is the right
    // count every time.
    EXPECT_EQ(f.count(c.event), 1);
    f.te().advance(0.8);
    EXPECT_EQ(s.GroupOfShare.isIn, !c.closes);
    // A share that closes the sheet goes from -1 to 0; one that leaves it in stays at -1.
    EXPECT_EQ(s.session.times_share_closed_without_actions, c.closes ? 0 : -1);
  }
  EXPECT_EQ(f.count("Facebook Share: button pushed"), 4);
}

// The share logs in through the Facebook helper: its session steps, then the SDK's login without
// an interface flag, then the helper registers the player's Facebook id; the feed dialog's
// listeners are cleared by its first answer, so a second answer does nothing.
TEST_F(ShareSheetTest, TheSharesLoginIsTheHelpersAndItsDialogAnswersOnce) {
  f.tg.device.platformValue = Platform::Ios;
  f.tg.game->gameData.setPushToken("tok");
  MainScene& s = play(true);
  openByShareButton(s);
  tap(share().fb_image);
  ASSERT_EQ(facebookSdk.logins.size(), 1u);
  EXPECT_EQ(facebookSdk.logins[0].showInterface, std::nullopt);
  EXPECT_FALSE(f.sent("Sending facebook ID: start"));
  ASSERT_TRUE(answerFacebookLogin(true));
  const std::vector<std::string> names = f.analytics().names();
  const auto pushed = std::find(names.begin(), names.end(), "Facebook Share: button pushed");
  // Searched from the button's event onward, so that a registration reported before the share
  // could not satisfy it.
  EXPECT_NE(std::find(pushed, names.end(), "Sending facebook ID: start"), names.end());
  ASSERT_EQ(facebookSdk.feedDialogs.size(), 1u);
  // Copied before the answer, because answerLatest() moves the callback out of the request and
  // leaves it empty.
  const auto done = facebookSdk.feedDialogs[0].done;
  ASSERT_TRUE(answerFeedDialog(FeedDialogResult::CompletedWithoutSuccess));
  // Calls the copy directly, as an SDK that answers twice would. Neither a new event nor a close
  // may come from it.
  done(FeedDialogResult::NotCompleted);
  EXPECT_EQ(f.count("Facebook Share: posted unsuccessfully"), 1);
  EXPECT_FALSE(f.sent("Facebook Share: dialog did not complete"));
  f.te().advance(0.8);
  EXPECT_TRUE(s.GroupOfShare.isIn);
}

// Allowing notifications at the question before the share stores the new push token before the
// share starts: its events and its link carry that token.
TEST_F(ShareSheetTest, AFacebookShareRightAfterAllowingPushesCarriesTheNewToken) {
  f.tg.device.platformValue = Platform::Ios;
  f.tg.settings.set("facebook.canvas_url", "https://apps.facebook.test/pikto");
  f.tg.scripted.push.face = ScriptedRemotePush::Face::Registration;
  MainScene& s = play(true);
  // Without a token the question about notifications comes up, which the next steps depend on.
  ASSERT_FALSE(f.game().gameData.getPushToken());
  openByShareButton(s);
  tap(share().fb_image);
  ASSERT_TRUE(dialogs.answer(DialogResult::Positive));
  EXPECT_FALSE(f.sent("Facebook Share: button pushed"));  // it waits for the registration
  // Completing the registration delivers the token and lets the waiting share go on to the login.
  ASSERT_TRUE(f.tg.scripted.push.completeRegistration(true, "9f8e7d"));
  ASSERT_TRUE(answerFacebookLogin(true));
  ASSERT_EQ(facebookSdk.feedDialogs.size(), 1u);
  const std::string link = lastFeedPost().link;
  const std::string prefix = "https://apps.facebook.test/pikto/piktoshare/?";
  ASSERT_TRUE(link.starts_with(prefix)) << link;
  const auto pairs = decoded(link.substr(prefix.size()));
  // Exactly one token pair: a second one would be ambiguous, and with none the lookup below would
  // have nothing to point at.
  ASSERT_EQ(pairs.count("token"), 1u);
  EXPECT_EQ(pairs.find("token")->second, "9f8e7d");
  ASSERT_TRUE(answerFeedDialog(FeedDialogResult::CompletedWithSuccess));
  for (const char* event : {"Facebook Share: button pushed", "Facebook Share: full success"}) {
    SCOPED_TRACE(event);
    const auto& events = f.analytics().events;
    const auto it =
        std::find_if(events.begin(), events.end(), [&](const auto& e) { return e.name == event; });
    ASSERT_NE(it, events.end());
    // The events carry the token too, from the first step of the share to its success.
    EXPECT_EQ(it->params.at("token"), "9f8e7d");
  }
}

TEST_F(ShareSheetTest, WithoutCanvasPagesTheFeedPostHasNoLink) {
  f.tg.device.platformValue = Platform::Ios;
  MainScene& s = play(true);
  std::vector<std::string> lines;
  const log::Level startUpLevel = log::level();
  log::setLevel(log::Level::Info);
  log::setSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
  openByShareButton(s);
  // Two shares in one run, since the point is that the log mentions the lacking canvas pages once
  // and not at every share.
  for (int share = 0; share < 2; ++share) {
    // The loop variable hides the method of the same name, hence the explicit this.
    tap(this->share().fb_image);
    ASSERT_TRUE(dialogs.answer(DialogResult::Negative));  // the push question comes first on iOS
    ASSERT_TRUE(answerFacebookLogin(true));
    EXPECT_EQ(lastFeedPost().link, "");
    EXPECT_TRUE(lastFeedPost().picture.ends_with(".png"));
    // This answer keeps the sheet in, so the second share can be tapped without opening it again.
    ASSERT_TRUE(answerFeedDialog(FeedDialogResult::CompletedWithoutSuccess));
  }
  log::setSink({});
  log::setLevel(startUpLevel);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("canvas") != std::string::npos; }),
            1);
}

TEST_F(ShareSheetTest, RussianVkShareWaitsUnderTheSpinnerThenNotesAndCloses) {
  f.tg.device.platformValue = Platform::Ios;
  f.tg.device.languageValue = "ru";
  MainScene& s = play(true);
  openByShareButton(s);
  EXPECT_TRUE(visibleText("Вконтакте"));
  f.tg.http.answer("/method/wall.post", 200, R"({"response":{}})");  // also without a post id
  tap(share().vk_image);
  // The spinner covers the wait between the tap and the login page, and fades once the page has
  // loaded.
  EXPECT_TRUE(s.mySpinner->active());
  ASSERT_EQ(webView.loaded.size(), 1u);
  EXPECT_TRUE(webView.loaded[0].starts_with(std::string(kVkAuth) + "/oauth/authorize?"));
  // True lets the view load the page. The redirects to blank.html below get false: they are read
  // for their result and never shown.
  ASSERT_TRUE(webView.navigate(webView.loaded[0]));
  EXPECT_TRUE(webView.visible);
  f.te().advance(0.6);  // the spinner's fade-out
  EXPECT_FALSE(s.mySpinner->active());
  EXPECT_EQ(s.GroupOfShare.isIn, true);
  // The player refuses first: the view hides and nothing follows.
  EXPECT_FALSE(
      webView.navigate(std::string(kVkApi) + "/blank.html#error=access_denied&error_reason=user_denied"));
  EXPECT_FALSE(webView.visible);
  f.te().advance(1);
  EXPECT_TRUE(wallPosts().empty());
  EXPECT_TRUE(dialogs.shown().empty());
  EXPECT_EQ(s.GroupOfShare.isIn, true);

  // The refusal stored no token, so this tap loads the login page a second time, and vkLogin()
  // answers that latest page.
  tap(share().vk_image);
  vkLogin();
  ASSERT_EQ(wallPosts().size(), 1u);
  EXPECT_EQ(wallPosts()[0].find("attachments")->second, s.LINK);  // no VK photos: no community
  EXPECT_TRUE(dialogs.shown().empty());
  // The note is not shown in the same step as the post's answer but a moment later, so time has to
  // pass between the two checks.
  f.te().advance(0.05);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].dialog.title, "Вконтакте");
  // The server answered 200, yet without a post id the share is noted as failed. The event is sent
  // and the sheet closes all the same.
  EXPECT_EQ(dialogs.shown()[0].dialog.message, f.game().localization.text("vk_share_fail"));
  EXPECT_EQ(dialogs.shown()[0].dialog.positive, "OK");
  EXPECT_TRUE(f.sent("asked on vkontakte"));
  f.te().advance(1);
  // The sheet leaves while the note is still open; it does not wait for the player's OK.
  expectClosed(s);
  dialogs.answer(DialogResult::Positive);
  expectKeysWork(s);

  // A post that went through says so.
  // The next post reuses the token: no page, no login.
  f.tg.http.clearRules();
  f.tg.http.answer("/method/wall.post", 200, R"({"response":{"post_id":5}})");
  openByShareButton(s);
  tap(share().vk_image);
  f.te().advance(0.05);
  // Two pages in all, one for the refused login and one for the allowed one; the third share added
  // none.
  EXPECT_EQ(webView.loaded.size(), 2u);
  ASSERT_EQ(wallPosts().size(), 2u);
  ASSERT_EQ(dialogs.shown().size(), 2u);
  EXPECT_EQ(dialogs.shown()[1].dialog.message, f.game().localization.text("vk_share_success"));
  EXPECT_EQ(f.count("asked on vkontakte"), 2);
  f.te().advance(1);
  expectClosed(s);
}

TEST_F(ShareSheetTest, OfflineTheNetworkSharesOnlyCount) {
  f.tg.device.platformValue = Platform::Ios;
  f.tg.device.languageValue = "ru";
  f.tg.device.connectedValue = false;
  MainScene& s = play(true);
  openByShareButton(s);
  // Taken after the sheet has opened, so that only events of the taps below could change the
  // number.
  const std::size_t before = f.analytics().events.size();
  for (const auto& button : {share().vk_image, share().fb_image, share().twi_image}) {
    // Set before each tap, so every button has to show its own reset. SMS is not in the list
    // because it works without a connection.
    s.session.times_share_closed_without_actions = 2;
    tap(button);
    EXPECT_EQ(s.session.times_share_closed_without_actions, -1);
  }
  // Offline a tap on a network button ends right after the reset: no event, no login, no spinner
  // and no close.
  EXPECT_EQ(f.analytics().events.size(), before);
  EXPECT_TRUE(webView.loaded.empty());
  EXPECT_TRUE(facebookSdk.logins.empty());
  EXPECT_TRUE(scripted.twitter.texts.empty());
  EXPECT_FALSE(s.mySpinner->active());
  EXPECT_EQ(s.GroupOfShare.isIn, true);
}

TEST_F(ShareSheetTest, RebuiltSheetFollowsTheLanguageAndThePlatform) {
  MainScene& s = play();
  // Visibility in the order VK, SMS, Facebook, Twitter. The buttons are fetched from the sheet at
  // each call, because a rebuild replaces them.
  auto shown = [&] {
    std::vector<bool> out;
    for (const auto& button : {share().vk_image, share().sms_image, share().fb_image, share().twi_image})
      out.push_back(button.lock()->visible());
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, true, true}));
  auto rebuild = [&] {
    s.hooks.DestroyShareField(s);
    // Destroying must empty the old group before a new one is made, or buttons of the former
    // language would stay behind.
    EXPECT_EQ(s.GroupOfShare.group->numChildren(), 0u);
    // The scene keeps the sheet through this group, so the new one has to be stored here for later
    // openings to move it.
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
  // On Android Facebook is the only button left, and the row centres it.
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
  EXPECT_DOUBLE_EQ(share().fb_image.lock()->x(), s.vw() / 2);
  // A rebuilt sheet starts like the first one, with its own order and parked below the view.
  EXPECT_EQ(s.GroupOfShare.group->priority(), PRIORITIES.share);
  EXPECT_DOUBLE_EQ(s.GroupOfShare.group->y(), s.vh());
}

}  // namespace
}  // namespace pikto::social
