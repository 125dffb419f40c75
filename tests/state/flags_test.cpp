/*
 * Checks the small persistent flags, each kept as text in a file of its own, through the Flags
 * part of a test game's gameData and its scripted storage. A table describes each flag by its
 * path, a getter that renders the value as text, sample file contents and a setter, and one test
 * walks that table. The other tests cover refused duplicates, hosts without a document directory,
 * the icon directory and failed writes.
 */
#include "game/state/flags.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/file_storage.h"
#include "support/test_game.h"

namespace pikto {
namespace {

// The marker keeps a missing value apart from a stored empty string, which several getters return
// as it is.
std::string text(const std::optional<std::string>& value) {
  return value ? *value : "<none>";
}
// A bare string literal would land in this overload, since pointer to bool is a standard
// conversion and beats building an optional; pass a std::string instead.
std::string text(bool value) {
  return value ? "true" : "false";
}

struct Stored {
  const char* content;
  const char* reads;
};

struct FlagCase {
  const char* path;  // in the document directory
  std::function<std::string(const Flags&)> get;
  const char* whenMissing;
  std::vector<Stored> stored;
  std::function<void(Flags&)> set;
  // Compared with the file and again with the getter's text, so a row needs a setter value that
  // looks the same in both; the JSON rows therefore expect compact text.
  const char* written;
};

// Every flag: the default of a missing file, how stored texts read, and what the setter writes.
std::vector<FlagCase> flagCases() {
  // Builds the row of a flag that is off by default: just the exact text "true" turns it on, and
  // even a trailing newline reads as false.
  auto boolean = [](const char* file, bool (Flags::*get)() const, void (Flags::*set)(bool)) {
    return FlagCase{file,
                    [get](const Flags& f) { return text((f.*get)()); },
                    "false",
                    {{"true", "true"},
                     {"TRUE", "false"},
                     {"True", "false"},
                     {"1", "false"},
                     {"", "false"},
                     {"true\n", "false"}},
                    [set](Flags& f) { (f.*set)(true); },
                    "true"};
  };
  // ads_enabled is the reverse of the boolean rows: it is on unless the file holds exactly
  // "false", so an empty or odd file leaves ads on.
  return {
      {"docs/local_params",
       [](const Flags& f) { return text(f.readSoundState()); },
       "<none>",
       {{"off", "off"}, {"on", "on"}, {"", ""}},
       [](Flags& f) { f.changeSoundState("off"); },
       "off"},
      {"docs/piktoterralocal_push_times",
       [](const Flags& f) {
         // There are three slots whatever the file holds. Empty fields are skipped, not read as
         // zero, and extra ones are dropped: "1,,2,3,4" gives 1,2,3, while "100,200" leaves the
         // last slot at 0.
         auto t = f.getLocalPushTimes();
         return std::to_string(t[0]) + "," + std::to_string(t[1]) + "," + std::to_string(t[2]);
       },
       "0,0,0",
       {{"100,200", "100,200,0"}, {"a,b,c", "0,0,0"}, {"1,,2,3,4", "1,2,3"}, {"", "0,0,0"}},
       [](Flags& f) { f.setLocalPushTimes(1700000000, 1700086400, 1700604800); },
       "1700000000,1700086400,1700604800"},
      {"docs/piktoterralocal_pushes_count",
       [](const Flags& f) { return std::to_string(f.getLocalPushesCountReceived()); },
       "0",
       {{"2", "2"}, {"two", "0"}, {"", "0"}},
       [](Flags& f) { f.setLocalPushesCountReceived(3); },
       "3"},
      boolean("docs/piktoterrafbrated", &Flags::getFbRated, &Flags::setFbRated),
      boolean("docs/piktoterraappstore_rated", &Flags::getAppstoreRated, &Flags::setAppstoreRated),
      boolean("docs/piktoterrais_donator", &Flags::getIsDonator, &Flags::setIsDonator),
      boolean("docs/piktoterrafb_id_sent", &Flags::getFacebookIDSent, &Flags::setFacebookIDSent),
      boolean("docs/piktoterramonetization_enabled", &Flags::getMonetizationExpEnabled,
              &Flags::setMonetizationExpEnabled),
      {"docs/piktoterraads_enabled",
       [](const Flags& f) { return text(f.getAdsEnabled()); },
       "true",
       {{"false", "false"}, {"False", "true"}, {"0", "true"}, {"", "true"}, {"true", "true"}},
       [](Flags& f) { f.setAdsEnabled(false); },
       "false"},
      {"docs/piktoterralast_in_app_time",
       [](const Flags& f) { return text(f.getLastInAppTime()); },
       "<none>",
       {{"1700000000", "1700000000"}, {"", ""}},
       [](Flags& f) { f.setLastInAppTime(1700000123); },
       "1700000123"},
      {"docs/piktoterrasale_state",
       [](const Flags& f) { return text(f.getSaleState()); },
       "<none>",
       {{"sale_end", "sale_end"}, {"", ""}},
       [](Flags& f) { f.setSaleState("sale"); },
       "sale"},
      {"docs/piktoterrafacebook_id",
       [](const Flags& f) { return f.getFacebookID(); },
       "unknown",
       {{"100001", "100001"}, {"", ""}},
       [](Flags& f) { f.setFacebookID("100002"); },
       "100002"},
      {"docs/piktoterrapush_token",
       [](const Flags& f) { return text(f.getPushToken()); },
       "<none>",
       {{"abc123", "abc123"}, {"", ""}, {"0", "0"}},
       [](Flags& f) { f.setPushToken("tok-1"); },
       "tok-1"},
      {"docs/piktoterramonetization",
       [](const Flags& f) {
         // dump writes sorted keys without spaces, which is why start comes before version in the
         // expected text. Unparsable text gives no value instead of an exception.
         auto m = f.getMonetization();
         return m ? m->dump() : "<none>";
       },
       "<none>",
       {{R"({"version": "7", "start": 300})", R"({"start":300,"version":"7"})"},
        {"{broken", "<none>"},
        {"", "<none>"}},
       [](Flags& f) {
         // A list of pairs that start with a string becomes a JSON object, not an array.
         f.setMonetization({{"version", "8"}});
       },
       R"({"version":"8"})"},
      {"docs/piktoterrainvited_friends",
       [](const Flags& f) { return nlohmann::json(f.getInvitedFriendsList()).dump(); },
       "[]",
       {{R"(["11","22"])", R"(["11","22"])"}, {"not json", "[]"}, {R"({"a":1})", "[]"}},
       [](Flags& f) { f.addInvitedFriend("33"); },
       R"(["33"])"},
  };
}

TEST(Flags, EveryFlagReadsItsDefaultItsStoredTextAndRoundTrips) {
  for (const FlagCase& c : flagCases()) {
    SCOPED_TRACE(c.path);
    // A new game for each row, because the first check needs storage without the flag's file.
    test::TestGame t;
    Flags& flags = t->gameData;
    EXPECT_EQ(c.get(flags), c.whenMissing) << "missing file";
    for (const Stored& s : c.stored) {
      // The file changes behind the same Flags object, so a getter that remembered its last value
      // would fail here.
      t.storage.put(c.path, s.content);
      EXPECT_EQ(c.get(flags), s.reads) << "stored \"" << s.content << "\"";
    }
    // Old text shows up a setter that appends. For the invited friends it is not valid JSON, so
    // the list counts as empty and the result holds "33" alone.
    t.storage.put(c.path, "previous");
    c.set(flags);
    EXPECT_EQ(text(t.storage.read(c.path)), c.written) << "the setter replaces the whole file";
    EXPECT_EQ(c.get(flags), c.written) << "round trip";
  }
}

TEST(Flags, InvitedFriendsRefuseADuplicate) {
  test::TestGame t;
  Flags& flags = t->gameData;
  EXPECT_TRUE(flags.addInvitedFriend("11"));
  EXPECT_TRUE(flags.addInvitedFriend("22"));
  const auto before = t.storage.read("docs/piktoterrainvited_friends");
  // Comparing contents alone would miss a rewrite of the same bytes; the write count shows it.
  const int writes = t.storage.writeCount();
  EXPECT_FALSE(flags.addInvitedFriend("11"));
  EXPECT_EQ(t.storage.writeCount(), writes) << "a refused id writes nothing";
  EXPECT_EQ(t.storage.read("docs/piktoterrainvited_friends"), before);
  EXPECT_EQ(flags.getInvitedFriendsList(), (std::vector<std::string>{"11", "22"}));
  EXPECT_EQ(nlohmann::json::parse(*before), nlohmann::json::parse(R"(["11","22"])"));
}

TEST(Flags, ADevelopmentHostKeepsFlagsBesideTheWorkingDirectoryWithoutPrefix) {
  test::TestGame t(/*hasDocuments=*/false);
  Flags& flags = t->gameData;
  flags.setFbRated(true);
  flags.changeSoundState("off");
  flags.setPushToken("tok");
  // Without documents the name loses the piktoterra prefix and gains .txt: docs/piktoterrafbrated
  // becomes ../fbrated.txt.
  EXPECT_EQ(text(t.storage.read("../fbrated.txt")), "true");
  EXPECT_EQ(text(t.storage.read("../local_params.txt")), "off");
  EXPECT_EQ(text(t.storage.read("../push_token.txt")), "tok");
  EXPECT_TRUE(flags.getFbRated());
}

TEST(Flags, TheIconDirectoryIsAbsolute) {
  const std::string cwd = std::filesystem::current_path().string();
  test::TestGame withDocuments;
  // The scripted storage has a relative path, so the working directory goes in front. The trailing
  // slash lets a file name be appended directly.
  EXPECT_EQ(withDocuments->documents.iconDirectory(),
            cwd + "/" + withDocuments.storage.path(StorageDir::Documents, ""));
  test::TestGame development(/*hasDocuments=*/false);
  EXPECT_EQ(development->documents.iconDirectory(), cwd + "/Items/");
  DesktopFileStorage desktop("/var/lib/pikto", "/var/cache/pikto");
  // A path that is already absolute gets no working directory in front, only the closing slash.
  EXPECT_EQ(DocumentFiles(desktop, "piktoterra", "pikto").iconDirectory(), "/var/lib/pikto/");
}

TEST(Flags, AFailedWriteKeepsThePreviousValue) {
  test::TestGame t;
  Flags& flags = t->gameData;
  flags.setFacebookID("first");
  t.storage.setFailWrites(true);
  flags.setFacebookID("second");
  // The setter does not throw when the write fails, and the getter reads what storage still holds.
  EXPECT_EQ(flags.getFacebookID(), "first");
}

}  // namespace
}  // namespace pikto
