// The friend lists of the friends panel: short names, the ids taken from Graph answers, the
// playing and invitable friends with their groups and tags, and the placeholder pictures.
#include "game/social/friend_lists.h"

#include <gtest/gtest.h>

#include <set>

#include "support/test_game.h"

namespace pikto::social {
namespace {

using nlohmann::json;
using pikto::test::TestGame;

// The short name is the first word, the blanks after it, and the initial of the second word with a
// dot; further words are dropped. The initial needs at least one more character behind it: "Ann
// Bo" gives "Ann B.", but "Opq R" gives "Opq". Characters are counted, not bytes, so the two-byte
// "П" of "Петров" stays whole.
TEST(ConvertNameFormat, ShortNamesByCharacters) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Abcd Efgh Ijkl", "Abcd E."},
      {"Mn", "Mn"},
      {"Opq R", "Opq"},
      {"Ab  Cd", "Ab  C."},  // both blanks stay before the initial
      {"Иван Петров", "Иван П."},
      {"Élodie Ünal", "Élodie Ü."},
      {"Ann Bo", "Ann B."},
      {"Ann ", "Ann"},  // only blanks follow
      {" Ann", " A."},  // a leading blank ends its run at once
      {"Ann Lee ", "Ann L."},
      {"", ""},
      {"李 小龙", "李 小."},
  };
  for (const auto& [name, shortName] : cases) {
    EXPECT_EQ(ConvertNameFormat(name), shortName) << name;
  }
}

// An id may come as a JSON string or as a JSON number and leaves as text either way. A string
// keeps its leading zeros, as "0042" shows. The largest number taken is 18446744073709551615,
// which is 2^64 - 1; one more no longer fits an unsigned 64-bit integer.
TEST(GraphId, OnlyRunsOfDigitsAreIds) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {R"("123")", "123"},
      {"123", "123"},
      {"18446744073709551615", "18446744073709551615"},
      {R"("0042")", "0042"},
      {R"("12a")", std::nullopt},
      {R"("")", std::nullopt},
      {R"("../x")", std::nullopt},
      {R"(" 12")", std::nullopt},
      {"-5", std::nullopt},
      {"1.5", std::nullopt},
      {"18446744073709551616", std::nullopt},  // past 64 bits: read as a fraction
      {"true", std::nullopt},
      {"null", std::nullopt},
      {R"({"id": 1})", std::nullopt},
  };
  for (const auto& [text, id] : cases) {
    EXPECT_EQ(graphId(json::parse(text)), id) << text;
  }
}

// Builds the lists on a test game and replaces the check for a picture's existence with a lookup
// in a set, which also records each path asked for. The members' order matters: lists is built
// last, from the game in tg, and its callback uses pictures and asked.
class FriendListsTest : public testing::Test {
 protected:
  TestGame tg;
  std::set<std::string> pictures = {"pikto/5.png", "pikto/40.png"};
  std::vector<std::string> asked;
  FriendLists lists{*tg.game, [this](const std::string& path) {
                      asked.push_back(path);
                      return pictures.contains(path);
                    }};

  FriendListsTest() {
    tg->localization.init();
    tg->stateStartup.init();
  }

  // Without devices the entry has no "devices" key at all, which is a different input from an
  // empty array. The silhouette is json, so that a test can pass 0 and 1 as well as true and
  // false.
  static json friendEntry(const std::string& id, const std::string& name, json devices = nullptr,
                          json silhouette = false) {
    json entry = {
        {"id", id},
        {"name", name},
        {"picture", {{"data", {{"url", "https://pics.test/" + id}, {"is_silhouette", silhouette}}}}}};
    if (!devices.is_null()) entry["devices"] = devices;
    return entry;
  }
  static json ios() { return json::array({{{"os", "iOS"}}}); }
  static json android() { return json::array({{{"os", "Android"}}}); }
  // The value is json because a score may arrive as a number or as text.
  static json score(const std::string& id, const std::string& name, json value) {
    return {{"user", {{"id", id}, {"name", name}}}, {"score", value}};
  }

  // Joins id and device tag in list order, so one comparison checks the grouping, the sorting and
  // the tags together.
  std::vector<std::string> newIds() const {
    std::vector<std::string> ids;
    for (const FriendEntry& e : lists.facebookFriendsNew) ids.push_back(e.id + ":" + e.os);
    return ids;
  }
};

TEST_F(FriendListsTest, PlayingFriendsInScoreOrderWithoutScoreZero) {
  tg->gameData.addInvitedFriend("30");
  tg->gameData.addInvitedFriend("20");
  lists.MakeOldFriendsListFromFacebookAnswer({{"data", json::array({score("10", "Zoe Adams", 88),
                                                                    score("20", "Bob Stone", "0"),
                                                                    {{"score", 5}},
                                                                    score("30", "Ann Lee", "41"),
                                                                    score("1.5", "Bad Id", 9)})}});
  // Two of the five entries remain. "20" has score 0, here as text, the third has no user, and
  // "1.5" is not an id. The rest keep the order of the answer: 10 with 88, then 30 with 41.
  ASSERT_EQ(lists.GetOldFriendsNumber(), 2);
  EXPECT_EQ(lists.facebookFriendsOld[0].id, "10");
  EXPECT_EQ(lists.facebookFriendsOld[0].name, "Zoe A.");
  EXPECT_EQ(lists.facebookFriendsOld[0].level, "88");
  EXPECT_EQ(lists.facebookFriendsOld[1].level, "41");
  // Invited friends found in the list, score 0 or not.
  std::vector<std::string> found;
  for (const auto& e : tg.analytics.events) {
    if (e.name == "Facebook Friends: invited user playing now") {
      EXPECT_EQ(e.params.at("invited"), "2");
      found.push_back(e.params.at("friend_id"));
    }
  }
  // The order is that of the scores answer, not that of the invitations, which were 30 and then
  // 20. Friend 20 is reported although its score of 0 keeps it out of the list.
  EXPECT_EQ(found, (std::vector<std::string>{"20", "30"}));

  // Pictures from the friends list, silhouettes (1 or true) left out.
  lists.SetNewFriendsTable({{"data", json::array({friendEntry("10", "Zoe Adams", nullptr, 0),
                                                  friendEntry("30", "Ann Lee", nullptr, true)})}});
  // The pictures are looked up by id in the friends table, so both the playing friends and that
  // table have to be set before this call.
  lists.GetPicturesUrlForOldFriends();
  EXPECT_EQ(lists.facebookFriendsOld[0].url, "https://pics.test/10");
  EXPECT_FALSE(lists.facebookFriendsOld[1].url);
}

TEST_F(FriendListsTest, InvitableFriendsInFourGroupsByName) {
  lists.familyList = lists.MakeFamilyListFromFacebookAnswer(
      {{"id", "1"}, {"family", {{"data", json::array({{{"id", "6"}}, {{"id", "x"}}, {{"id", 9}}})}}}});
  // "x" is skipped and the number 9 becomes the text "9", so that it can match the ids of the
  // friends table.
  EXPECT_EQ(lists.familyList, (std::vector<std::string>{"6", "9"}));
  EXPECT_TRUE(lists.MakeFamilyListFromFacebookAnswer({{"id", "1"}}).empty());

  lists.MakeOldFriendsListFromFacebookAnswer(
      {{"data", json::array({score("2", "Pia Play", 12), score("3", "Zed Zero", 0)})}});
  const json both = json::array({{{"os", "Android"}}, {{"os", "iOS"}}});
  lists.SetNewFriendsTable({{"data", json::array({
                                         friendEntry("1", "Tom Ios", ios()),
                                         friendEntry("2", "Pia Play", ios()),  // playing: left out
                                         friendEntry("3", "Zed Zero"),         // score 0: invitable
                                         friendEntry("4", "Ben Android", android()),
                                         friendEntry("5", "Amy Both", both),
                                         friendEntry("6", "Zoe Family", ios()),
                                         friendEntry("7", "Al None", json::array()),
                                         friendEntry("8", "Cy Other", json::array({{{"os", "Windows"}}})),
                                         friendEntry("9", "Fay Family", android()),
                                         friendEntry("x7", "Bad Id", ios()),
                                         friendEntry("10", "Ann Ios", ios(), 1),
                                     })}});
  // Sorts by what was set before it: the family list, the playing friends and the friends table.
  lists.MakeSortedFriendsList();
  // The groups are family with iOS (6), others with iOS (5, 10, 1), Android (4, 9) and no known
  // device (7, 8, 3), each sorted by name. Family counts just within iOS: 9 is family too, but
  // stands among the Android friends behind Ben. A friend with both systems is tagged ios, and one
  // with Windows alone is tagged no.
  EXPECT_EQ(newIds(), (std::vector<std::string>{"6:ios", "5:ios", "10:ios", "1:ios", "4:android", "9:android",
                                                "7:no", "8:no", "3:no"}));
  EXPECT_EQ(lists.facebookFriendsNew[0].name, "Zoe F.");
  EXPECT_EQ(lists.facebookFriendsNew[1].url, "https://pics.test/5");
  EXPECT_FALSE(lists.facebookFriendsNew[2].url) << "a silhouette";

  lists.toShowAndroidFriends = false;
  // Each call builds the list anew from the table with the switches as they stand now, so nothing
  // from the previous list remains or appears twice.
  lists.MakeSortedFriendsList();
  EXPECT_EQ(newIds(),
            (std::vector<std::string>{"6:ios", "5:ios", "10:ios", "1:ios", "7:no", "8:no", "3:no"}));
  lists.toShowAndroidFriends = true;
  lists.toShowFriendsWithNoDevices = false;
  lists.MakeSortedFriendsList();
  EXPECT_EQ(newIds(),
            (std::vector<std::string>{"6:ios", "5:ios", "10:ios", "1:ios", "4:android", "9:android"}));

  // Names sort by their bytes: upper case before lower case, "É" after "z".
  lists.toShowFriendsWithNoDevices = true;
  lists.SetNewFriendsTable({{"data", json::array({friendEntry("21", "Émile"), friendEntry("22", "zack"),
                                                  friendEntry("23", "Zack")})}});
  lists.MakeSortedFriendsList();
  // The first bytes decide: "Z" is 0x5A, "z" is 0x7A, and "É" begins with 0xC3 in UTF-8.
  EXPECT_EQ(newIds(), (std::vector<std::string>{"23:no", "22:no", "21:no"}));

  // No friends answer: nobody to invite.
  lists.newFriendsTable.reset();
  lists.MakeSortedFriendsList();
  // The three friends of the previous call are gone as well; a missing table empties the list.
  EXPECT_EQ(lists.GetNewFriendsNumber(), 0);
}

TEST_F(FriendListsTest, PlaceholdersAreDrawnPicturesThatExist) {
  // Two of the 89 numbers have a picture, so with even draws a hundred tries would miss both about
  // one time in ten. The fixed seed keeps the outcome the same in each run.
  tg->random.seed(7);
  const std::string first = lists.placeholderPicture();
  EXPECT_TRUE(pictures.contains(first));
  EXPECT_LE(asked.size(), 100u);
  for (const std::string& path : asked) {
    // Skips the six characters of "pikto/"; stoi then stops at the dot.
    const int n = std::stoi(path.substr(6));
    EXPECT_TRUE(n >= 1 && n <= 89) << path;
    EXPECT_EQ(path, "pikto/" + std::to_string(n) + ".png");
  }

  // The same draws pick the same picture.
  tg->random.seed(7);
  asked.clear();
  EXPECT_EQ(lists.placeholderPicture(), first);

  // No picture found in 100 draws: the Facebook avatar.
  pictures.clear();
  asked.clear();
  EXPECT_EQ(lists.placeholderPicture(), FriendLists::kFallbackAvatar);
  EXPECT_EQ(asked.size(), 100u);

  // The four-photo game always shows the avatar, without a draw.
  pictures = {"pikto/5.png"};
  tg->config.GAME_TYPE = GameType::FourPics;
  asked.clear();
  const auto draws = tg->random.drawCount();
  EXPECT_EQ(lists.placeholderPicture(), FriendLists::kFallbackAvatar);
  EXPECT_TRUE(asked.empty());
  // Leaving the generator untouched means that the later draws of the game do not shift.
  EXPECT_EQ(tg->random.drawCount(), draws);
}

}  // namespace
}  // namespace pikto::social
