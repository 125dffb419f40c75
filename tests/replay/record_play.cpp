// record_play SCENARIO OUT: plays a scripted game headless on the desktop's services (a first
// start, English, 640 x 1136) and writes what it did as a record; the touches of such a record
// can be played again on the real game under Xvfb (tools/replay/play_on_xvfb.py). Scenarios:
//   levels    the tutorial, then levels 1 to 5: a wrong answer on level 3, both hints on level 2
//   language  the tutorial, level 1, then the options panel's language switch to the next language
//   shop      the tutorial, level 1, then the coin shop opened, a pack tapped, closed; level 2
//   again     (record_play again OUT RECORD) the next launch after RECORD's run, an hour later on
//             the files it left: the shop, a pack tapped, closed, the level solved
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "engine/button.h"
#include "engine/engine.h"
#include "game/board/answer_model.h"
#include "game/board/board.h"
#include "game/board/input_field.h"
#include "game/board/keyboard.h"
#include "game/flow/win_panel.h"
#include "game/game.h"
#include "game/options/options_panel.h"
#include "game/shop/coin_shop.h"
#include "game/tutorial/game_tutorial.h"
#include "replay/replay_runner.h"
#include "support/board_keys.h"
#include "support/test_engine.h"

namespace {

using namespace pikto;
using test::HeadlessRun;

struct Player {
  HeadlessRun& run;

  void wait(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) run.tick();
  }
  void tapAt(double x, double y) {
    run.touch(TouchPhase::Down, x, y);
    wait(0.1);
    run.touch(TouchPhase::Up, x, y);
    wait(0.1);
  }
  void tap(const DisplayObject& object) {
    const Point p = test::centreOf(object);
    tapAt(p.x, p.y);
  }
  shell::MainScene& scene() { return *run.game().mainMenu; }
  bool waitForInput(double limit = 15) {
    for (double waited = 0; waited < limit; waited += 1.0 / 60) {
      if (scene().board->isLevelLoaded && !scene().session.allButtonsBlocked) return true;
      run.tick();
    }
    return false;
  }
  std::vector<std::string> answer() { return board::DeleteExtraSymbols(*run.game().gameData.getLetters()); }
  void type(const std::vector<std::string>& letters) {
    test::typeLetters(
        *scene().board, letters, [this](const DisplayObject& key) { tap(key); }, [this] { wait(0.3); });
    wait(0.5);
  }
  // Types what is still missing of the answer (hints may have placed letters).
  void solve() { type(missing(answer())); }
  void next() {
    wait(2.5);
    tap(*run.game().levelFlow->winPanel().nextButton);
    wait(1);
  }
  // Letters of `answer` that the field does not hold yet.
  std::vector<std::string> missing(std::vector<std::string> letters) {
    for (const auto& word : scene().board->myInputField->lettersPlaced) {
      for (const auto& key : word) {
        if (!key) continue;
        const auto at = std::find(letters.begin(), letters.end(), key->letter);
        if (at != letters.end()) letters.erase(at);
      }
    }
    return letters;
  }
  // Opens the coin shop, taps a pack's buy button (the desktop has no store) and closes it.
  void visitShop(int pack) {
    tap(*scene().moneyButton);
    wait(1.5);
    tap(*run.game().shop->buyButtons[pack]);
    wait(1);
    tap(*run.game().shop->closeButton);
    wait(1.5);
  }
  // Page one types itself but its last key; then next, next, start.
  void tutorial() {
    wait(7);
    type(missing({"E", "G", "Y", "P", "T"}));
    wait(2);
    auto& t = *run.game().tutorial;
    if (t.CURRENT_STATE == tutorial::PageState::First) tap(*t.nextTutorialButton);
    wait(1.5);
    tap(*t.nextTutorialButton);
    wait(1.5);
    tap(*t.startGameTutorialButton);
    wait(2);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: record_play levels|language|shop OUT | record_play again OUT RECORD\n");
    return 2;
  }
  const std::string scenario = argv[1];
  ReplayRecord header;
  header.start = 1799100000;
  header.seed = 1799100000;
  header.device = {.platform = "desktop",
                   .osName = "Linux",
                   .osVersion = "6.1",
                   .appVersion = "1.0.0",
                   .language = "en",
                   .connected = true,
                   .resolution = std::pair{640, 1136},
                   .utcOffset = 0};
  header.settings = {{"device.screen_resolution", "640x1136"},
                     {"progress.key_offset", "21"},
                     {"progress.shift_max", "30"},
                     {"progress.shift_min", "10"}};
  if (argc == 4) {
    // The next launch after RECORD's run, an hour later, on the files it left.
    std::string error;
    const auto before = test::readRecordFile(argv[3], error);
    if (!before) {
      std::fprintf(stderr, "record_play: %s\n", error.c_str());
      return 1;
    }
    HeadlessRun previous(*before);
    if (!previous.start()) return 1;
    for (const ReplayInput& input : before->inputs) {
      while (previous.ticks() + 1 < input.tick) previous.tick();
      previous.input(input);
    }
    while (previous.ticks() < before->endTick) previous.tick();
    header.files = previous.filesForNextRun();
    header.start = header.seed = before->start + 3600;
  }
  HeadlessRun run(header);
  if (!run.start()) {
    std::fprintf(stderr, "record_play: %s\n", run.failure().c_str());
    return 1;
  }
  Player p{run};
  auto say = [&](const std::string& what) {
    std::printf("tick %d: %s, level %d, %lld coins\n", run.ticks(), what.c_str(),
                run.game().gameData.getCurrentLevel(),
                static_cast<long long>(run.game().gameData.getMoney()));
  };
  if (scenario == "again") {
    // A later launch: no tutorial; the shop, then the level.
    if (!p.waitForInput()) say("no input");
    p.wait(1);
    say("started again");
    p.visitShop(1);
    p.solve();
    say("solved after the shop");
    p.next();
    std::ofstream(argv[2]) << writeReplayRecord(run.record());
    return 0;
  }
  p.tutorial();
  say("tutorial done");
  if (!p.waitForInput()) say("no input");
  p.solve();
  say("level 1 solved");
  p.next();
  if (scenario == "levels") {
    for (int level = 2; level <= 5; ++level) {
      if (!p.waitForInput()) say("no input");
      if (level == 2) {
        p.wait(2);
        p.tap(*p.scene().insertButton);
        p.wait(1.5);
        say("a letter bought");
        p.tap(*p.scene().deleteButton);
        p.wait(1.5);
        say("letters removed");
      }
      if (level == 3) {
        auto letters = p.answer();
        std::rotate(letters.begin(), letters.begin() + 1, letters.end());
        p.type(letters);
        say("a wrong answer");
        p.wait(1);
        for (auto& word : p.scene().board->myInputField->lettersPlaced)
          for (auto& key : word)
            if (key && key->displayObject) p.tap(*key->displayObject);
        p.wait(0.5);
      }
      p.solve();
      say("level " + std::to_string(level) + " solved");
      p.next();
    }
  }
  if (scenario == "language") {
    p.waitForInput();
    p.wait(1);
    p.tap(*p.scene().optionsButton);
    p.wait(1.5);
    auto& options = *run.game().optionsPanel;
    p.tap(*options.languageButton);
    p.wait(1);
    say("language shown: " + options.title->text());
    p.tap(*options.setLanguageButton);
    p.wait(3);
    say("language set: " + run.game().localization.curLanguage);
    if (!p.waitForInput()) say("no input");
    p.solve();
    say("solved in the new language");
    p.next();
  }
  if (scenario == "shop") {
    p.waitForInput();
    p.wait(1);
    p.visitShop(0);
    say("the shop visited");
    p.solve();
    say("level 2 solved after the shop");
    p.next();
  }
  std::ofstream(argv[2]) << writeReplayRecord(run.record());
  return 0;
}
