// The screenshot walk on a whole headless game screen with the shipped content. Progress lives
// in the scripted storage; the pictures go to a throwaway folder.
#include "game/screenshots/screenshot_mode.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/screenshots/screens_for_appstore.h"
#include "support/fixtures.h"
#include "support/run_harness.h"

namespace pikto::screenshots {
namespace {

using test::RunHarness;

class ScreenshotWalk : public testing::Test, public RunHarness {
 protected:
  test::TempDir dir;
  struct Capture {
    int level;
    std::string language;
    bool solved;
    int openSlots;
    bool winPanelShown;
    bool pictureTaken;  // written before the board was cleared
  };
  std::vector<Capture> captures;

  // Opens the scene in the mode, with the output paths starting `depth` folders below the
  // throwaway folder, and runs the walk to its end.
  void walk(const std::string& screenShots, std::vector<std::string> languages, int depth,
            std::optional<int> savedLevel = std::nullopt) {
    Game& g = game();
    g.startup.SCREEN_SHOTS = screenShotModeFrom(screenShots);
    g.startup.sizes["iphone5"] = {32, 57};  // small pictures: the test is about which and where
    if (!languages.empty()) g.config.AVAILABLE_LANGUAGES = {languages.begin(), languages.end()};
    std::filesystem::path base = dir.path();
    for (int i = 0; i < depth; ++i) base /= "d" + std::to_string(i);
    std::filesystem::create_directories(base);

    beforeScene = [this, base] { mode().deps.baseDir = base.string(); };
    open(savedLevel, "en", true);
    // What each picture shows, seen as the board is cleared after it.
    auto clear = scene().hooks.DeleteLetters;
    scene().hooks.DeleteLetters = [this, clear] {
      int open = 0;
      for (const auto& word : board().myInputField->lettersPlaced)
        for (const auto& key : word) open += key == nullptr;
      const bool taken = mode().written().size() == captures.size() + 1;
      captures.push_back({game().gameData.getCurrentLevel(), game().localization.curLanguage, open == 0, open,
                          winPanel().GroupOfWinObjects->visible(), taken});
      clear();
    };
    for (int i = 0; i < 20000 && !mode().finished(); ++i) te().advanceTicks(1);
    ASSERT_TRUE(mode().finished());
  }
  ScreenshotMode& mode() { return *game().screenShots; }
  bool onDisk(const std::string& relative, int depth) {
    std::filesystem::path base = dir.path();
    for (int i = 0; i < depth; ++i) base /= "d" + std::to_string(i);
    return std::filesystem::exists(base / relative);
  }
};

TEST_F(ScreenshotWalk, TranslatorsWritesEveryLevelOfALanguageSolved) {
  walk("translators", {"en"}, 4);
  Game& g = game();
  const int levels = g.gameData.getTotalLevels() - 1;  // the placeholder row is not shot
  ASSERT_EQ(static_cast<int>(mode().written().size()), levels);
  EXPECT_EQ(eng().clock().speed(), 100);
  EXPECT_FALSE(tutorial()) << "no tutorial in the screenshot mode";
  EXPECT_TRUE(mode().fixedSteps());

  g.gameData.setCurrentLevel(2);
  std::string ids;
  for (const auto& id : g.gameData.getImages()) ids += (ids.empty() ? "" : "-") + id;
  EXPECT_EQ(mode().written()[1], "../../../../screenshots/piktoterra/translators/en/" + ids + ".png");
  for (const auto& path : mode().written()) EXPECT_TRUE(onDisk(path, 4)) << path;
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/screenshots/piktoterra/translators/en/" + ids + ".png"));

  ASSERT_EQ(static_cast<int>(captures.size()), levels);
  for (int i = 0; i < levels; ++i) {
    EXPECT_EQ(captures[static_cast<std::size_t>(i)].level, i + 1);
    EXPECT_TRUE(captures[static_cast<std::size_t>(i)].solved) << "level " << i + 1;
    EXPECT_TRUE(captures[static_cast<std::size_t>(i)].pictureTaken) << "level " << i + 1;
  }
  EXPECT_EQ(scene().moneyLabel->text(), "1234");
  EXPECT_EQ(g.gameData.getMoney(), 1234);
}

TEST_F(ScreenshotWalk, FacebookWritesUnsolvedPuzzlesForEachLanguage) {
  walk("facebook", {"de", "sv"}, 4);
  std::size_t de = 0, sv = 0;
  for (const auto& c : captures) {
    EXPECT_FALSE(c.solved);
    (c.language == "de" ? de : sv) += 1;
  }
  EXPECT_EQ(de, 145u);
  EXPECT_EQ(sv, 145u);
  EXPECT_EQ(mode().written().front().rfind("../../../../screenshots/piktoterra/facebook/de/", 0), 0u);
  EXPECT_EQ(mode().written().back().rfind("../../../../screenshots/piktoterra/facebook/sv/", 0), 0u);
}

TEST_F(ScreenshotWalk, AppstoreWritesTheChosenAnswersAndTheFifthWithTheWinPanel) {
  walk("appstore", {}, 2);
  const std::size_t languages = SCREENS_FOR_APPSTORE().size();
  ASSERT_EQ(mode().written().size(), 5 * languages);
  EXPECT_EQ(mode().written()[0], "../../screens_for_appstore/" + mode().walkList()[0] + "/iphone5/1.png");
  EXPECT_EQ(mode().written()[4], "../../screens_for_appstore/" + mode().walkList()[0] + "/iphone5/5.png");
  for (std::size_t i = 0; i < captures.size(); ++i) {
    const bool fifth = i % 5 == 4;
    EXPECT_EQ(captures[i].solved, fifth) << i;
    EXPECT_EQ(captures[i].winPanelShown, fifth) << i;
    if (!fifth) {
      EXPECT_TRUE(captures[i].openSlots == 1 || captures[i].openSlots == 2) << i;
    }
  }
  // Thai answers are matched without their cluster bars.
  std::size_t thai = 0;
  for (const auto& c : captures) thai += c.language == "th";
  EXPECT_EQ(thai, 5u);
  for (const auto& path : mode().written()) EXPECT_TRUE(onDisk(path, 2)) << path;
}

TEST_F(ScreenshotWalk, ASavedLevelPastTheEndStartsTheWalkAgainFromLevelOne) {
  walk("translators", {"en"}, 4, 500);
  ASSERT_FALSE(captures.empty());
  EXPECT_EQ(captures.front().level, 1);
}

}  // namespace
}  // namespace pikto::screenshots
