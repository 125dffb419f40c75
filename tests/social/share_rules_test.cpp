// The share sheet's row layout and the share texts, on their own.
#include <gtest/gtest.h>

#include "base/digest.h"
#include "game/social/share_layout.h"
#include "game/social/share_sheet.h"
#include "game/social/share_texts.h"
#include "game/state/config.h"
#include "game/state/localization.h"
#include "support/form_pairs.h"
#include "support/test_game.h"

namespace pikto::social {
namespace {

// Marks a button that the row leaves out.
constexpr auto kNone = std::nullopt;

// The inputs of the layout and the expected centres, in the order VK, SMS, Facebook, Twitter.
struct RowCase {
  Platform platform;
  GameType gameType;
  const char* language;
  const char* twApp;
  ShareRow row;
};

// Android shows Facebook alone. Elsewhere VK needs Russian, and in the four-photo game also the
// 4x1terra app rather than 4x1lexis; SMS appears only in the Pikto rows.
TEST(ShareRow, ButtonsByPlatformGameTypeAndLanguage) {
  // With this width four buttons stand at 49, 123, 197 and 271, a step of 74; three at 69, 160 and
  // 251, a step of 91; two at 100 and 220. Each row is symmetric about 160.
  const double w = 320;
  const RowCase cases[] = {
      {Platform::Android, GameType::Pikto, "ru", "piktoterra", {kNone, kNone, w / 2, kNone}},
      {Platform::Android, GameType::FourPics, "ru", "4x1terra", {kNone, kNone, w / 2, kNone}},
      {Platform::Ios, GameType::FourPics, "ru", "4x1terra", {69, kNone, w / 2, 251}},
      {Platform::Ios, GameType::FourPics, "ru", "4x1lexis", {kNone, kNone, w / 2 - 60, w / 2 + 60}},
      {Platform::Ios, GameType::FourPics, "en", "4x1terra", {kNone, kNone, w / 2 - 60, w / 2 + 60}},
      {Platform::Ios, GameType::Pikto, "ru", "piktoterra", {49, w / 2 - 37, w / 2 + 37, 271}},
      {Platform::Ios, GameType::Pikto, "de", "piktoterra", {kNone, 69, w / 2, 251}},
      {Platform::Desktop, GameType::Pikto, "ru", "piktoterra", {49, w / 2 - 37, w / 2 + 37, 271}},
      {Platform::Desktop, GameType::Pikto, "en", "piktoterra", {kNone, 69, w / 2, 251}},
  };
  for (const RowCase& c : cases) {
    SCOPED_TRACE(std::string(platformName(c.platform)) + " " + std::string(gameTypeName(c.gameType)) + " " +
                 c.language + " " + c.twApp);
    EXPECT_EQ(shareButtonCentres({c.platform, c.gameType, c.language, c.twApp, w}), c.row);
  }
  // Centres scale with the view's width.
  EXPECT_EQ(shareButtonCentres({Platform::Ios, GameType::Pikto, "en", "piktoterra", 640}),
            (ShareRow{kNone, 138, 320, 502}));
}

// A game only for its language module: the interface texts of the real content.
class ShareTexts : public testing::Test {
 protected:
  pikto::test::TestGame tg;
  Localization& localization() { return tg.game->localization; }
  // Switches the language by writing the field directly, which is enough for the text functions
  // tested here.
  void speak(const std::string& language) { localization().curLanguage = language; }
  // A puzzle filled by hand, with no board behind it. Its keys hold N twice and the extras Z and
  // A, so a list that dropped duplicates or extras would show.
  static SharePuzzle newYork() {
    SharePuzzle p;
    p.images = {"836", "495"};
    p.answer = "NEW YORK";
    p.keyLetters = {"K", "N", "Z", "E", "W", "O", "Y", "R", "N", "A"};
    p.answerLettersNumber = 7;
    p.wordsLengths = {3, 4};
    p.underscoredString = "___ ____";
    return p;
  }
};

// One takes the singular, 2 to 4 the second form, and the other counts here the third. The last
// digit plays no part: 21 and 22 take the same form as 5 and 11.
TEST_F(ShareTexts, CountsTakeRussianPluralsByTheCountAlone) {
  speak("ru");
  struct Case {
    int words, letters;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, "1 слово, 1 буква. "}, {2, 3, "2 слова, 3 буквы. "},   {4, 5, "4 слова, 5 букв. "},
      {5, 11, "5 слов, 11 букв. "}, {21, 22, "21 слов, 22 букв. "},
  };
  for (const Case& c : cases) {
    SharePuzzle p;
    // The number of words is the size of this list and the number of letters is a field of its
    // own. The lengths are not added up, which is why 5 words of length 1 can go with 11 letters.
    p.wordsLengths.assign(c.words, 1);
    p.answerLettersNumber = c.letters;
    EXPECT_EQ(MakeStringForWordsAndLettersNumber(p, localization()), c.text);
  }
}

// English and German have two forms, and each count picks its own: "1 word, 5 letters" mixes them
// in one text.
TEST_F(ShareTexts, CountsElsewhereTakeTheLanguagesOneAndManyForms) {
  struct Case {
    const char* language;
    int words, letters;
    const char* text;
  };
  const Case cases[] = {
      {"en", 1, 1, "1 word, 1 letter. "},       {"en", 1, 5, "1 word, 5 letters. "},
      {"en", 2, 7, "2 words, 7 letters. "},     {"de", 1, 1, "1 Wort, 1 Buchstabe. "},
      {"de", 3, 2, "3 Wörter, 2 Buchstaben. "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.text);
    speak(c.language);
    SharePuzzle p;
    p.wordsLengths.assign(c.words, 1);
    p.answerLettersNumber = c.letters;
    EXPECT_EQ(MakeStringForWordsAndLettersNumber(p, localization()), c.text);
  }
}

// The letters are separated by spaces and the text ends with one, which callers have to allow for
// when they append to it. The repeated N stays.
TEST_F(ShareTexts, LettersListEveryKeyInOrderAfterTheLanguagesHeading) {
  speak("en");
  EXPECT_EQ(MakeStringForAvailableLetters(newYork(), localization()),
            "Available letters: K N Z E W O Y R N A ");
  speak("sv");  // no text of its own: the English one
  EXPECT_TRUE(MakeStringForAvailableLetters(newYork(), localization()).starts_with("Available letters: "));
}

TEST_F(ShareTexts, CloudLabelRaisesOnlyTheLettersAToZ) {
  speak("de");
  // Replaces the real label with one that mixes plain letters with ß, é and ÿ.
  localization().strings["cloud_share"]["de"] = "Frag Straße, été ÿ!";
  // Only the t between the two é is raised in "été"; letters outside A to Z pass through
  // unchanged, so the UTF-8 text stays valid.
  EXPECT_EQ(cloudLabelText(localization()), "FRAG STRAßE, éTé ÿ!");
}

// The address is the target's base from the configuration, the language, and the picture ids
// joined by a hyphen: "crop/" + "en/" + "836-495" + ".png". The bases end in a slash, as none is
// added after them.
TEST_F(ShareTexts, PictureAddressCarriesTheLanguageAndThePictures) {
  Config& config = tg.game->config;
  config.SHARE_FB_IMAGES = "https://img.example/pikto/terra/crop/";
  config.SHARE_TWITTER_IMAGES = "https://img.example/pikto/terra/full/";
  EXPECT_EQ(MakeImageURL("facebook", newYork(), config, "en"),
            "https://img.example/pikto/terra/crop/en/836-495.png");
  EXPECT_EQ(MakeImageURL("twitter", newYork(), config, "de"),
            "https://img.example/pikto/terra/full/de/836-495.png");
  // One target, the same pictures, two languages: two addresses.
  EXPECT_EQ(MakeImageURL("facebook", newYork(), config, "ru"),
            "https://img.example/pikto/terra/crop/ru/836-495.png");
  EXPECT_EQ(MakeImageURL("twitter", newYork(), config, "en"),
            "https://img.example/pikto/terra/full/en/836-495.png");
  config.GAME_TYPE = GameType::Scratch;
  // The scratch game has no picture to show, and callers get nullopt instead of an address.
  EXPECT_EQ(MakeImageURL("facebook", newYork(), config, "en"), std::nullopt);
}

// One puzzle and the query it must give. The encoded list may name just some of the pairs, while
// the decoded map must name them all.
struct LinkCase {
  const char* name;
  SharePuzzle puzzle;
  const char* language;
  std::optional<std::string> token;
  std::vector<std::string> encoded;               // pairs as they travel
  std::multimap<std::string, std::string> pairs;  // the same, decoded
};

// The first case has no token and still sends the pair, as token=0. The digest is taken of the
// answer exactly as stored, with its space, cluster marks or hyphen, so any normalising before it
// would change the link.
TEST(ShareLink, QueryCarriesThePuzzleTheDigestOfTheStoredAnswerAndTheToken) {
  const LinkCase cases[] = {
      {"NEW YORK",
       {{"836", "495"}, "NEW YORK", {"K", "N", "E", "W", "O", "Y", "R", "Z"}, 7, {3, 4}, "", {}},
       "en",
       std::nullopt,
       {"puzzle=836%2C495", "setup=3%2C4", "letters=K%2CN%2CE%2CW%2CO%2CY%2CR%2CZ",
        "answer=beb54b8d2d26af2bc1f3791c0b41156c", "token=0"},
       {{"answer", "beb54b8d2d26af2bc1f3791c0b41156c"},
        {"game_name", "piktoterra"},
        {"letters", "K,N,E,W,O,Y,R,Z"},
        {"locale", "en"},
        {"puzzle", "836,495"},
        {"setup", "3,4"},
        {"token", "0"}}},
      // One word: a setup without a comma; the digest takes the "|" between the clusters.
      {"Thai",
       {{"1", "168", "320"}, "ไ|ท|ย", {"ท", "ไ", "ก", "ย"}, 3, {3}, "", {}},
       "th",
       "abc:1",
       {"setup=3", "letters=%E0%B8%97%2C%E0%B9%84%2C%E0%B8%81%2C%E0%B8%A2",
        "answer=61424e7719a05a3230e04c2e38ca2939", "token=abc%3A1"},
       {{"answer", "61424e7719a05a3230e04c2e38ca2939"},
        {"game_name", "piktoterra"},
        {"letters", "ท,ไ,ก,ย"},
        {"locale", "th"},
        {"puzzle", "1,168,320"},
        {"setup", "3"},
        {"token", "abc:1"}}},
      // The hyphen stays in the digested text.
      {"НЬЮ-ЙОРК",
       {{"836", "495"}, "НЬЮ-ЙОРК", {"Н", "Ь", "Ю", "Й"}, 7, {3, 4}, "", {}},
       "ru",
       "tok",
       {"letters=%D0%9D%2C%D0%AC%2C%D0%AE%2C%D0%99", "answer=94493b4f0be6952690956cfe06618cf0"},
       {{"answer", "94493b4f0be6952690956cfe06618cf0"},
        {"game_name", "piktoterra"},
        {"letters", "Н,Ь,Ю,Й"},
        {"locale", "ru"},
        {"puzzle", "836,495"},
        {"setup", "3,4"},
        {"token", "tok"}}},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string query = MakePiktoShareLink(c.puzzle, c.language, c.token, "piktoterra");
    const std::vector<std::string> sent = test::splitPairs(query);
    // Looks at the raw pairs, because decoding would hide whether a comma travelled as %2C or a
    // colon as %3A.
    for (const std::string& pair : c.encoded)
      EXPECT_NE(std::find(sent.begin(), sent.end(), pair), sent.end()) << pair << " in " << query;
    // Looks at the complete set, so a pair too many fails as well as a missing one.
    EXPECT_EQ(test::formPairs(query), c.pairs);
  }
}

TEST(Pictographs, OneCharacterPerPictureFromThePictureTable) {
  const PictographTable table = loadPictographTable(PIKTO_DATA_DIR "/pictures.tsv");
  EXPECT_EQ(table.at("0"), "\U0001F604");
  // A repeated picture gives its character twice, and an id without a row is skipped without a
  // placeholder.
  EXPECT_EQ(pictographText({"0", "0", "no such id"}, table), "\U0001F604\U0001F604");
  // A missing file gives an empty table, not an error.
  EXPECT_TRUE(loadPictographTable(PIKTO_DATA_DIR "/absent.tsv").empty());
}

TEST(VkAttachments, EachPhotoThenTheStoreLink) {
  SharePuzzle p;
  p.images = {"1", "2", "3"};
  const PictographTable photos = {{"1", "photo-5_10"}, {"2", "photo-5_11"}, {"3", "photo-5_12"}};
  EXPECT_EQ(vkAttachments(p, GameType::Pikto, photos, "LINK"), "photo-5_10,photo-5_11,photo-5_12,LINK");
  // The scratch game attaches no photos even when the table has rows for the picture ids.
  EXPECT_EQ(vkAttachments(p, GameType::Scratch, photos, "LINK"), "LINK");
}

TEST(VkAttachments, PhotoTablesAreReadAsDataForTheGameType) {
  const std::string fixtures = PIKTO_SOCIAL_FIXTURES;
  SharePuzzle p;
  p.images = {"1", "2", "3"};
  // The four-photo game looks up this one value instead of the picture ids, so its post gets a
  // single photo for the whole set.
  p.heroku = "7";
  const PictographTable pikto =
      loadVkPhotos(vkPhotoTablePath(fixtures, GameType::Pikto, "piktoterra"), "61234");
  // The community id becomes part of each stored photo name, so the table is tied to the community
  // it was loaded for.
  EXPECT_EQ(pikto,
            (PictographTable{{"1", "photo-61234_456239017"},
                             {"2", "photo-61234_456239018"},
                             {"3", "photo-61234_456239019"}}));  // the rows that are not numbers are left out
  EXPECT_EQ(vkAttachments(p, GameType::Pikto, pikto, "LINK"),
            "photo-61234_456239017,photo-61234_456239018,photo-61234_456239019,LINK");
  const PictographTable sets =
      loadVkPhotos(vkPhotoTablePath(fixtures, GameType::FourPics, "4x1terra"), "61234");
  EXPECT_EQ(vkAttachments(p, GameType::FourPics, sets, "LINK"), "photo-61234_457000007,LINK");
  p.heroku = "8";
  // No row for "8": the post falls back to the store link, with no empty item or stray comma
  // before it.
  EXPECT_EQ(vkAttachments(p, GameType::FourPics, sets, "LINK"), "LINK");
  // No community, no table for the game type, or the shipped table without rows: no photos.
  EXPECT_TRUE(loadVkPhotos(vkPhotoTablePath(fixtures, GameType::Pikto, "piktoterra"), "").empty());
  EXPECT_TRUE(loadVkPhotos(vkPhotoTablePath(fixtures, GameType::Scratch, "piktoterra"), "61234").empty());
  EXPECT_TRUE(loadVkPhotos(vkPhotoTablePath(PIKTO_DATA_DIR, GameType::Pikto, "piktoterra"), "61234").empty());
}

}  // namespace
}  // namespace pikto::social
