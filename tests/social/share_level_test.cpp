// Every share text of one known level, character by character: the fixture's level 3, "NEW YORK"
// (Russian "НЬЮ-ЙОРК") on the pictures 1 (elephant) and 2 (panda), with its keys dealt by the
// fixed seed of the scripted device.
#include <map>

#include "base/digest.h"
#include "social/share_harness.h"

namespace pikto::social {
namespace {

// Checks complete share texts rather than fragments, so a changed space or separator fails. Each
// test calls configure() first, which restarts the game with the addresses, then play(), then taps
// the sheet's buttons and reads what the scripted services received. The dealt keys are asserted
// before the texts, because the letter lists depend on that order.
class ShareLevelTest : public ShareSheetTest {
 protected:
  // An iOS game with every address the share texts use, restarted so its configuration reads them.
  void configure(const std::string& gameType = "pikto") {
    Settings& settings = f.tg.settings;
    settings.set("store.itunes_base_url", "https://apps.apple.test");
    settings.set("store.itunes_app_id", "123456789");
    settings.set("images.base_url", "https://img.test");
    settings.set("facebook.canvas_url", "https://apps.facebook.test/pikto");
    settings.set("vk.community_id", "61234");
    settings.set(kGameTypeKey, gameType);
    f.tg.device.platformValue = Platform::Ios;
    f.tg.restart();
    // Set on the game after the restart. The token comes back as token=tok in the feed post's
    // link, and with a token stored the Facebook share goes to the login without first asking
    // about notifications.
    f.tg.game->gameData.setPushToken("tok");
  }
  // The letters in dealt order, whether a key is still on the board, moved or taken out.
  std::string keys(MainScene& s) {
    std::string out;
    for (const board::KeyRef& key : s.board->myKeyboard->allLetters) out += key->letter;
    return out;
  }
};

// The store base address, then "/app/id" and the app id set in configure().
constexpr const char* kLink = "https://apps.apple.test/app/id123456789";
constexpr const char* kPattern = "|_|_|_|  |_|_|_|_|";  // the board's answer pattern of "NEW YORK"

TEST_F(ShareLevelTest, EnglishSmsTweetAndFeedPostOfTheLevel) {
  configure();
  MainScene& s = play(true);
  // Ten keys: the seven letters of "NEW YORK" and the extras L, O and I.
  ASSERT_EQ(keys(s), "NKRLOEIOYW");
  ASSERT_EQ(s.board->pattern.underscoredString, kPattern);
  ASSERT_EQ(s.LINK, kLink);
  openByShareButton(s);

  tap(share().sms_image);
  ASSERT_EQ(scripted.sms.bodies.size(), 1u);
  EXPECT_EQ(scripted.sms.bodies[0],
            "Help me guess this place: \U0001F418\U0001F43C 2 words, 7 letters. |_|_|_|  |_|_|_|_|;  "
            "Available letters: N K R L O E I O Y W  https://apps.apple.test/app/id123456789");
  // The SMS share closes the sheet, so it has to slide out before the share button can open it
  // again.
  f.te().advance(1);

  openByShareButton(s);
  tap(share().twi_image);
  ASSERT_EQ(scripted.twitter.texts.size(), 1u);
  EXPECT_EQ(scripted.twitter.texts[0],
            "Can you guess this place? Help me out! https://img.test/pikto/terra/full/en/1-2.png "
            "https://apps.apple.test/app/id123456789");

  // The tweet was composed but not sent, so the sheet is still in and needs no reopening.
  tap(share().fb_image);
  ASSERT_TRUE(answerFacebookLogin(true));
  ASSERT_EQ(facebookSdk.feedDialogs.size(), 1u);
  const FeedPost& post = facebookSdk.feedDialogs[0].post;
  EXPECT_EQ(post.name, "Help me guess this place!");
  EXPECT_EQ(post.caption, "Open the puzzle and send me your answer!");
  EXPECT_EQ(post.picture, "https://img.test/pikto/terra/crop/en/1-2.png");
  // For this game type the puzzle travels in the link's query, and the description stays empty.
  EXPECT_EQ(post.description, "");
  const std::string prefix = "https://apps.facebook.test/pikto/piktoshare/?";
  ASSERT_TRUE(post.link.starts_with(prefix)) << post.link;
  // Comparing the whole multimap ignores the order of the pairs but fails on a missing, extra or
  // repeated one. The answer goes out only as its MD5 digest.
  EXPECT_EQ(decoded(post.link.substr(prefix.size())),
            (std::multimap<std::string, std::string>{{"answer", md5Hex("NEW YORK")},
                                                     {"game_name", "piktoterra"},
                                                     {"letters", "N,K,R,L,O,E,I,O,Y,W"},
                                                     {"locale", "en"},
                                                     {"puzzle", "1,2"},
                                                     {"setup", "3,4"},
                                                     {"token", "tok"}}));
}

TEST_F(ShareLevelTest, AfterTheRemoveLettersHintTheLettersStillListTheExtras) {
  configure();
  MainScene& s = play(true);
  f.game().gameData.addMoney(500);
  s.board->onDeleteBtnClick();
  f.te().advance(0.5);
  std::string out;
  for (const board::KeyRef& key : s.board->myKeyboard->allLetters)
    if (key->isOut) out += key->letter;
  // Collected in dealt order: of the two O keys, one is out and the other stays for the answer.
  ASSERT_EQ(out, "LOI");  // the extra keys are off the board
  openByShareButton(s);
  tap(share().sms_image);
  ASSERT_EQ(scripted.sms.bodies.size(), 1u);
  // The heading and the start of the link are part of the searched text, so a letter lost or added
  // at either end fails too.
  EXPECT_NE(scripted.sms.bodies[0].find(";  Available letters: N K R L O E I O Y W  https://"),
            std::string::npos)
      << scripted.sms.bodies[0];
}

TEST_F(ShareLevelTest, RussianVkMessageAndItsPhotos) {
  configure();
  // Set after the restart in configure() and before play(), so that the level opens with the
  // Russian answer and keys.
  f.tg.device.languageValue = "ru";
  MainScene& s = play(true);
  ASSERT_EQ(keys(s), "НКРМСЬЦОЙЮ");
  openByShareButton(s);
  tap(share().vk_image);
  vkLogin();
  // One post is expected, with exactly these pairs. Pictures 1 and 2 become photos of community
  // 61234, and the store link is an attachment instead of part of the message. The hyphen shows in
  // the pattern but is not counted: 3 + 4 = 7 letters.
  ASSERT_EQ(wallPosts(),
            (std::vector<std::multimap<std::string, std::string>>{
                {{"access_token", "T0K"},
                 {"attachments",
                  "photo-61234_456239017,photo-61234_456239018,https://apps.apple.test/app/id123456789"},
                 {"message",
                  "Помогите угадать это место! 2 слова, 7 букв. |_|_|_|  -|_|_|_|_|;   "
                  "Возможные буквы: Н К Р М С Ь Ц О Й Ю "}}}));
}

// What one game type is expected to share; an empty picture means the post has none.
struct TypeCase {
  const char* gameType;
  const char* tweet;
  const char* picture;
  const char* description;
};

TEST_F(ShareLevelTest, FourPhotoAndScratchTweetsAndPosts) {
  const TypeCase cases[] = {
      {"4x1",
       "Can you guess this place? Help me out! 2 words, 7 letters.  https://img.test/4x1/terra/new_york.jpg "
       "https://apps.apple.test/app/id123456789",
       "https://img.test/4x1/terra/new_york.jpg",
       "2 words, 7 letters. |_|_|_|  |_|_|_|_| ;  Available letters: N K R L O E I O Y W "},
      {"scratch", "Can you guess this place? Help me out! https://apps.apple.test/app/id123456789", "",
       "Available letters: N K R L O E I O Y W "},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.gameType);
    configure(c.gameType);
    // The checks below expect exactly one tweet, login and dialog, so the records of the previous
    // case must go. The Facebook SDK is a separate object and is cleared on its own.
    scripted = {};
    facebookSdk.logins.clear();
    facebookSdk.feedDialogs.clear();
    MainScene& s = play(true, 2);  // "NEW YORK" of the demo content
    ASSERT_EQ(keys(s), "NKRLOEIOYW");
    openByShareButton(s);
    tap(share().twi_image);
    ASSERT_EQ(scripted.twitter.texts.size(), 1u);
    EXPECT_EQ(scripted.twitter.texts[0], c.tweet);
    tap(share().fb_image);
    ASSERT_TRUE(answerFacebookLogin(true));
    ASSERT_EQ(facebookSdk.feedDialogs.size(), 1u);
    const FeedPost& post = facebookSdk.feedDialogs[0].post;
    EXPECT_EQ(post.name, "Help me guess this place!");
    EXPECT_EQ(post.caption, "Open the puzzle and send me your answer!");
    EXPECT_EQ(post.picture, c.picture);
    // These types link to the store, not to the canvas page with the puzzle's query.
    EXPECT_EQ(post.link, kLink);
    EXPECT_EQ(post.description, c.description);
    // Clears this case's main menu before the next case restarts the game as another type.
    f.game().mainMenu.reset();
  }
}

}  // namespace
}  // namespace pikto::social
