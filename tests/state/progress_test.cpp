/*
 * Checks how a player's progress is stored, verified, upgraded and deleted. A file holds a
 * scrambled JSON object with the record under "data" and its hash under "update"; reading
 * unscrambles it, tests the hash for the version it finds, upgrades older records and falls back
 * to a new record when a step fails. The setters change the record in memory and write it out at
 * once. The tests plant files made by their own scrambler and read the game's files back with it,
 * so both directions are checked against a second implementation of the format.
 */
#include "game/state/progress.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "base/digest.h"
#include "support/test_game.h"

namespace pikto {
namespace {

using nlohmann::json;

constexpr const char* kEnFile = "docs/piktoen";

// A game playing English whose progress has been read.
struct ProgressGame {
  test::TestGame t;
  // Valid until restart() replaces the game; from then on only the reference returned by restart()
  // may be used.
  GameData& data;
  // Sets the language but leaves readProgress() to the test, which can first plant a file, set the
  // clock or change the config.
  explicit ProgressGame(bool hasDocuments = true) : t(hasDocuments), data(t->gameData) {
    t->localization.setLanguage("en");
  }
  json file(const std::string& path = kEnFile) {
    // The file must exist, as the optional is dereferenced unchecked, and parse() throws on text
    // that is not JSON, which fails the test.
    return json::parse(test::unscramble(*t.storage.read(path)));
  }
  json record(const std::string& path = kEnFile) { return file(path)["data"]; }
  // The next program run on the same files.
  GameData& restart() {
    // The language comes before the read because it decides which file is opened.
    t.restart().localization.setLanguage("en");
    t->gameData.readProgress();
    return t->gameData;
  }
};

// The digest input written out by hand from the file format: salt, "name" + value of each
// covered member in byte order, salt.
std::string handHash(const std::string& joined) {
  // The joined text is typed out in the tests, so computeHash() is not measured against itself. A
  // level of 12 contributes "level12".
  return sha1Hex(test::kSalt + joined + test::kSalt);
}

std::string fileFor(const json& record, const std::string& hash, int shift = 7) {
  // Record and hash are separate arguments so that a test can pair a record with a hash that does
  // not belong to it. With the default shift of 7 the first byte is 20 + 7 = 27.
  return test::scramble(json{{"data", record}, {"update", hash}}.dump(), shift);
}

TEST(Progress, TheHashCoversTheMembersOfTheRecordVersion) {
  const json v2 = {{"version", 2},
                   {"level", 12},
                   {"money", 200},
                   {"addUsed", 1},
                   {"removeUsed", 0},
                   {"pushHints", 0},
                   {"pushTimestamp", 1700000000},
                   {"imagesOpened", 4},
                   {"rated", false},
                   {"extra", "kept"}};
  EXPECT_EQ(
      computeHash(v2, 2, test::kSalt),
      handHash("addUsed1imagesOpened4level12money200pushHints0pushTimestamp1700000000removeUsed0version2"));
  // The version argument selects the covered members, not the record's own "version". The same
  // record is hashed here by the rules of version 1: imagesOpened drops out, but the text still
  // ends in "version2". "rated" and "extra" are covered by neither rule.
  EXPECT_EQ(computeHash(v2, 1, test::kSalt),
            handHash("addUsed1level12money200pushHints0pushTimestamp1700000000removeUsed0version2"));
  EXPECT_EQ(computeHash(v2, 0, test::kSalt), handHash("addUsed1level12money200removeUsed0"));
  // JSON numbers may come back as floating point, and 12.0 must hash as "12" or a valid record
  // would fail its check.
  const json floats = {{"level", 12.0}, {"money", 200.0}, {"addUsed", 1}, {"removeUsed", 0}};
  EXPECT_EQ(computeHash(floats, 0, test::kSalt), handHash("addUsed1level12money200removeUsed0"))
      << "whole numbers without a decimal point";
}

TEST(Progress, FirstStartMakesAndWritesANewRecord) {
  ProgressGame g;
  // Set before the read, because a new record takes its pushTimestamp from the clock at that
  // moment.
  g.t.device.utcSecondsValue = 1700000123;
  g.data.readProgress();
  EXPECT_EQ(g.data.getCurrentLevel(), 1);
  EXPECT_EQ(g.data.getMoney(), 200);
  EXPECT_EQ(g.data.getUsedAddHints(), 0);
  EXPECT_EQ(g.data.getUsedRemoveHints(), 0);
  EXPECT_EQ(g.data.getImagesOpened(), 4);
  const json expected = {{"version", 2},
                         {"level", 1},
                         {"money", 200},
                         {"addUsed", 0},
                         {"removeUsed", 0},
                         {"pushHints", 0},
                         {"pushTimestamp", 1700000123},
                         {"imagesOpened", 4}};
  json file = g.file();
  EXPECT_EQ(file["data"], expected);
  EXPECT_EQ(file["update"], computeHash(expected, 2, test::kSalt));
  EXPECT_EQ(file.size(), 2u);
}

TEST(Progress, ANewRecordStartsWithTheConfiguredCoins) {
  ProgressGame g;
  g.t->config.STARTING_MONEY = 300;
  g.data.readProgress();
  EXPECT_EQ(g.data.getMoney(), 300);
}

TEST(Progress, RoundTripThroughTheFile) {
  ProgressGame g;
  g.data.readProgress();
  // Moving to another level clears the hint counts, so the hints are used after this call. The
  // coins add up to 200 + 5 - 50 = 155.
  g.data.setCurrentLevel(12, 5);
  g.data.useAddHint();
  g.data.useAddHint(2);
  g.data.useRemoveHint();
  EXPECT_TRUE(g.data.addMoney(-50));
  GameData& next = g.restart();
  EXPECT_EQ(next.getCurrentLevel(), 12);
  EXPECT_EQ(next.getMoney(), 155);
  EXPECT_EQ(next.getUsedAddHints(), 3);
  EXPECT_EQ(next.getUsedRemoveHints(), 1);
  next.setAddHints(0);
  // This restart ends the game that "next" refers to, so "next" must not be used afterwards.
  EXPECT_EQ(g.restart().getUsedAddHints(), 0);
}

// Each write draws one random number for its shift. The count matters to anything that relies on a
// seeded sequence, since one extra write would move every later draw.
TEST(Progress, EveryWriteDrawsOnceAndScramblesAnew) {
  ProgressGame g;
  Random& random = g.t->random;
  g.data.readProgress();
  struct Step {
    const char* name;
    std::function<void()> run;
    std::uint64_t draws;
  };
  // The steps run in order on one record. The refused spend comes when 200 + 5 + 10 = 215 coins
  // are there, and it draws nothing because nothing is written.
  const Step steps[] = {
      {"setCurrentLevel", [&] { g.data.setCurrentLevel(3, 5); }, 1},
      {"addMoney", [&] { g.data.addMoney(10); }, 1},
      {"refused addMoney", [&] { g.data.addMoney(-1000000); }, 0},
      {"useAddHint", [&] { g.data.useAddHint(); }, 1},
      {"useRemoveHint", [&] { g.data.useRemoveHint(); }, 1},
      {"setAddHints", [&] { g.data.setAddHints(1); }, 1},
      {"addOpenedImage", [&] { g.data.addOpenedImage(); }, 1},
      {"writeProgress", [&] { g.data.writeProgress(); }, 1},
      {"readProgress of a good file", [&] { g.data.readProgress(); }, 0},
      {"getters", [&] { (void)(g.data.getMoney() + g.data.getCurrentLevel() + g.data.getImagesOpened()); },
       0},
  };
  for (const Step& step : steps) {
    // Only the difference counts, as the first readProgress() has already drawn for the new file.
    const std::uint64_t before = random.drawCount();
    step.run();
    EXPECT_EQ(random.drawCount() - before, step.draws) << step.name;
  }
  // Two writes of the same record: different bytes (shift 5, then 6), the same record.
  std::vector<std::string> files;
  for (int seed : {1, 2}) {
    random.seed(static_cast<std::uint64_t>(seed));
    g.data.writeProgress();
    files.push_back(*g.t.storage.read(kEnFile));
  }
  // The first byte is the key offset plus the shift, 25 and 26 for these seeds. Equal shifts would
  // give equal files and make the next check fail for the wrong reason.
  ASSERT_NE(files[0][0], files[1][0]) << "pick seeds whose first draws differ";
  EXPECT_NE(files[0], files[1]);
  EXPECT_EQ(json::parse(test::unscramble(files[0])), json::parse(test::unscramble(files[1])));
}

TEST(Progress, AccessorResults) {
  ProgressGame g;
  g.data.readProgress();
  // Taken after readProgress(), which itself writes the new record.
  const int writes = g.t.storage.writeCount();
  // The balance may reach 0 but not go below it: 200 - 201 is refused as a whole, while 200 - 200
  // is accepted.
  EXPECT_FALSE(g.data.addMoney(-201));
  EXPECT_EQ(g.t.storage.writeCount(), writes) << "a refused spend writes nothing";
  EXPECT_EQ(g.data.getMoney(), 200);
  EXPECT_TRUE(g.data.addMoney(-200));
  EXPECT_EQ(g.data.getMoney(), 0);
  EXPECT_TRUE(g.data.addMoney(1000000000));

  g.data.setCurrentLevel(7);
  g.data.useAddHint(3);
  g.data.useRemoveHint();
  // Going from level 7 back to 1 also clears the 3 add hints and the 1 remove hint set just above.
  g.data.setCurrentLevel();
  EXPECT_EQ(g.data.getCurrentLevel(), 1) << "no level sets level 1";
  EXPECT_EQ(g.data.getUsedAddHints(), 0);
  EXPECT_EQ(g.data.getUsedRemoveHints(), 0);
  EXPECT_EQ(g.data.getImagesOpened(), 4);
  const std::int64_t money = g.data.getMoney();
  g.data.setCurrentLevel(1, 5);
  EXPECT_EQ(g.data.getMoney(), money + 5) << "the award is paid on an unchanged level too";
}

// A rejected file is replaced, not repaired: level 1 and 200 coins take the place of level 40 and
// 900 coins, both in memory and on disk.
TEST(Progress, AFileThatFailsItsCheckGivesANewRecord) {
  const json good = {{"version", 2},
                     {"level", 40},
                     {"money", 900},
                     {"addUsed", 2},
                     {"removeUsed", 1},
                     {"pushHints", 0},
                     {"pushTimestamp", 1600000000},
                     {"imagesOpened", 4}};
  const std::string hash = computeHash(good, 2, test::kSalt);
  const std::string goodFile = fileFor(good, hash);
  json levelChanged = good;
  // Keeps the hash of level 40, so the file unscrambles and parses well and fails on the hash
  // alone.
  levelChanged["level"] = 41;
  std::string flipped = goodFile;
  flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] + 1);
  std::string wrongCase = hash;
  // The detour through unsigned char is needed because toupper() is undefined for negative values.
  for (char& c : wrongCase) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Case {
    const char* name;
    std::string content;
    bool kept;
  };
  // The shift is read from the file's first byte, so a shift of 60 is as good as 7. In the last
  // row the first byte is 20 + 40 = 60, which gives a shift of 40 within the allowed 3 to 90; the
  // byte 1 that follows cannot have been raised by 40, so the file is refused.
  const Case cases[] = {
      {"intact", goodFile, true},
      {"scrambled with another shift", fileFor(good, hash, 60), true},
      {"hashed member changed, scrambled again", fileFor(levelChanged, hash), false},
      {"one byte changed", flipped, false},
      {"hash missing", test::scramble(json{{"data", good}}.dump(), 7), false},
      {"hash in upper case", fileFor(good, wrongCase), false},
      {"empty file", "", false},
      {"cut short", goodFile.substr(0, goodFile.size() - 5), false},
      {"not JSON", test::scramble("{data:", 7), false},
      {"no data object", test::scramble(json{{"data", 5}, {"update", hash}}.dump(), 7), false},
      {"byte below the shift", std::string(1, static_cast<char>(test::kKeyOffset + 40)) + "\x01", false},
  };
  for (const Case& c : cases) {
    // A fresh game with its own storage for each row, so no row sees a file rewritten by the one
    // before.
    ProgressGame g;
    g.t.storage.put(kEnFile, c.content);
    g.data.readProgress();
    EXPECT_EQ(g.data.getCurrentLevel(), c.kept ? 40 : 1) << c.name;
    EXPECT_EQ(g.data.getMoney(), c.kept ? 900 : 200) << c.name;
    EXPECT_EQ(g.record()["level"], c.kept ? 40 : 1) << c.name << ": the file holds the record in play";
  }
}

TEST(Progress, MembersOutsideTheHashSurviveAndMayChange) {
  // The "ü" is stored as two UTF-8 bytes above 127, which takes such bytes through the scrambling
  // in both directions.
  json record = {{"version", 2},
                 {"level", 5},
                 {"money", 250},
                 {"addUsed", 0},
                 {"removeUsed", 0},
                 {"pushHints", 0},
                 {"pushTimestamp", 1600000000},
                 {"imagesOpened", 4},
                 {"rated", false},
                 {"futureMember", {{"nested", 1}}},
                 {"city", "Zürich"}};
  // Computed before the two changes below. The file still passes because neither member is
  // covered, even though futureMember turns from an object into a string.
  const std::string hash = computeHash(record, 2, test::kSalt);
  record["rated"] = true;
  record["futureMember"] = "changed by hand";
  ProgressGame g;
  g.t.storage.put(kEnFile, fileFor(record, hash));
  g.data.readProgress();
  EXPECT_EQ(g.data.getCurrentLevel(), 5);
  // Forces a write, so that the record examined next comes from the game and not from the planted
  // file.
  g.data.addMoney(1);
  json written = g.record();
  EXPECT_EQ(written["futureMember"], "changed by hand");
  EXPECT_EQ(written["rated"], true);
  EXPECT_EQ(written["city"], "Zürich");
  EXPECT_EQ(g.file()["update"], computeHash(written, 2, test::kSalt));
}

TEST(Progress, OlderRecordsAreUpgradedAndWrittenWithTheNewHash) {
  ProgressGame g;
  // A decoy for the version 1 record, which has a pushTimestamp of its own and must keep
  // 1500000000.
  g.t.device.utcSecondsValue = 1711111111;
  // Version 1: hashed on all but imagesOpened.
  const json v1 = {{"version", 1},
                   {"level", 7},
                   {"money", 300},
                   {"addUsed", 1},
                   {"removeUsed", 0},
                   {"pushHints", 0},
                   {"pushTimestamp", 1500000000},
                   {"unknown", 9}};
  g.t.storage.put(kEnFile,
                  fileFor(v1, handHash("addUsed1level7money300pushHints0pushTimestamp1500000000removeUsed0"
                                       "version1")));
  g.data.readProgress();
  // The upgrade raises the version and adds imagesOpened, and leaves the unknown member alone. The
  // added value is 1, not the 4 of a new record.
  json expected = v1;
  expected["version"] = 2;
  expected["imagesOpened"] = 1;
  EXPECT_EQ(g.record(), expected);
  EXPECT_EQ(g.file()["update"], computeHash(expected, 2, test::kSalt));
  EXPECT_EQ(g.data.getImagesOpened(), 1);
  EXPECT_EQ(g.restart().getCurrentLevel(), 7) << "the upgraded file passes its check";

  // Version 0: no version member, hashed on money, level, removeUsed and addUsed.
  ProgressGame g0;
  // Used this time: a version 0 record has no pushTimestamp, so the upgrade fills in the clock's
  // value.
  g0.t.device.utcSecondsValue = 1722222222;
  const json v0 = {{"level", 3}, {"money", 250}, {"addUsed", 0}, {"removeUsed", 1}};
  g0.t.storage.put(kEnFile, fileFor(v0, handHash("addUsed0level3money250removeUsed1")));
  g0.data.readProgress();
  // The four old members stay and five are added. "rated" appears here but not after an upgrade
  // from version 1, so the result depends on the version the record started from.
  const json expected0 = {{"version", 2},
                          {"level", 3},
                          {"money", 250},
                          {"addUsed", 0},
                          {"removeUsed", 1},
                          {"pushHints", 0},
                          {"pushTimestamp", 1722222222},
                          {"rated", false},
                          {"imagesOpened", 1}};
  EXPECT_EQ(g0.record(), expected0);
  EXPECT_EQ(g0.restart().getMoney(), 250);
}

// The check has to run before the upgrade. In the other order this file would match its hash and
// load level 7 with 300 coins instead of a new record.
TEST(Progress, TheHashIsTestedWithTheVersionAsRead) {
  // A version-1 file carrying the hash its version-2 upgrade would have: it fails.
  json v1 = {{"version", 1},
             {"level", 7},
             {"money", 300},
             {"addUsed", 1},
             {"removeUsed", 0},
             {"pushHints", 0},
             {"pushTimestamp", 1500000000}};
  json upgraded = v1;
  upgraded["version"] = 2;
  upgraded["imagesOpened"] = 1;
  ProgressGame g;
  g.t.storage.put(kEnFile, fileFor(v1, computeHash(upgraded, 2, test::kSalt)));
  g.data.readProgress();
  EXPECT_EQ(g.data.getCurrentLevel(), 1);
  EXPECT_EQ(g.data.getMoney(), 200);
}

TEST(Progress, ARecordAboveTheCurrentVersionIsWrittenBackUnchanged) {
  const json v3 = {{"version", 3},
                   {"level", 9},
                   {"money", 120},
                   {"addUsed", 0},
                   {"removeUsed", 0},
                   {"pushHints", 0},
                   {"pushTimestamp", 1600000000},
                   {"imagesOpened", 2},
                   {"gems", 4}};
  ProgressGame g;
  // Hashed for version 3, the version in the record, since that is the one the reader tests with.
  g.t.storage.put(kEnFile, fileFor(v3, computeHash(v3, 3, test::kSalt)));
  // Taken after the file is planted, so the difference below is the work of readProgress() alone.
  const int writes = g.t.storage.writeCount();
  g.data.readProgress();
  EXPECT_EQ(g.t.storage.writeCount(), writes + 1) << "written back";
  EXPECT_EQ(g.record(), v3);
  EXPECT_EQ(g.data.getCurrentLevel(), 9);
  EXPECT_EQ(g.data.getImagesOpened(), 2);
}

TEST(Progress, AFailedWriteLeavesTheOldFileAndPlayGoesOn) {
  ProgressGame g;
  g.data.readProgress();
  g.data.setCurrentLevel(4);
  // Level 4 with 200 coins. The later changes to level 5 and 230 coins reach only the memory.
  const std::string before = *g.t.storage.read(kEnFile);
  g.t.storage.setFailRenames(true);
  EXPECT_TRUE(g.data.addMoney(30)) << "the result does not depend on the write";
  g.data.setCurrentLevel(5);
  EXPECT_FALSE(g.data.writeProgress());
  EXPECT_EQ(g.data.getMoney(), 230);
  EXPECT_EQ(g.data.getCurrentLevel(), 5);
  EXPECT_EQ(*g.t.storage.read(kEnFile), before);
  // Renames work again before the restart, which shows that the lost changes are not made up for
  // later: the next run starts from level 4.
  g.t.storage.setFailRenames(false);
  EXPECT_EQ(g.restart().getCurrentLevel(), 4) << "the old file is still readable";
}

TEST(Progress, DeletingAllProgressKeepsFlagsAndTheRecordInMemory) {
  ProgressGame g;
  g.data.readProgress();
  g.data.setCurrentLevel(20);
  g.t->localization.setLanguage("de");
  g.data.readProgress();
  g.data.setCurrentLevel(3);
  // An older naming pattern with the prefix twice. Its content is no valid record, so the deletion
  // must go by the name.
  g.t.storage.put("docs/piktopiktoterrafr", "old name");
  g.data.changeSoundState("off");
  g.data.deleteAllProgress();
  for (const char* path : {"docs/piktoen", "docs/piktode", "docs/piktopiktoterrafr"}) {
    EXPECT_FALSE(g.t.storage.exists(path)) << path;
  }
  EXPECT_EQ(g.data.getCurrentLevel(), 3) << "the record in memory is unchanged";
  EXPECT_EQ(g.data.readSoundState(), "off");
  EXPECT_EQ(g.t.storage.read("docs/piktoterracurLang"), "de");
  // Until this read the game keeps level 3 in memory, and any setter would write it out again.
  // Reading finds no file and starts a new record.
  g.data.readProgress();
  EXPECT_EQ(g.data.getCurrentLevel(), 1);
}

TEST(Progress, EachLanguageHasItsOwnFile) {
  ProgressGame g;
  g.data.readProgress();
  g.data.setCurrentLevel(10);
  const std::string english = *g.t.storage.read(kEnFile);
  g.t->localization.setLanguage("th");
  g.data.readProgress();
  // setLanguage() alone does not load the other record; the readProgress() after it does, and Thai
  // has no file yet.
  EXPECT_EQ(g.data.getCurrentLevel(), 1);
  g.data.setCurrentLevel(2);
  EXPECT_EQ(*g.t.storage.read(kEnFile), english) << "the old language's file stays as last written";
  g.t->localization.setLanguage("en");
  g.data.readProgress();
  EXPECT_EQ(g.data.getCurrentLevel(), 10);
}

TEST(Progress, ADevelopmentHostKeepsProgressBesideTheWorkingDirectory) {
  ProgressGame g(/*hasDocuments=*/false);
  g.data.readProgress();
  g.data.setCurrentLevel(6);
  // Without a document directory the path has another pattern, so it is passed explicitly instead
  // of using the default.
  EXPECT_EQ(g.record("../progressen.dat")["level"], 6);
  g.data.deleteAllProgress();
  EXPECT_FALSE(g.t.storage.exists("../progressen.dat"));
}

}  // namespace
}  // namespace pikto
