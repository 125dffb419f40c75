// The level flow played as a player plays it: taps through the router on the simulated clock,
// on the real scene, board and flow, with the generated art and the shipped English levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/button.h"
#include "engine/group.h"
#include "engine/text.h"
#include "support/play_harness.h"

namespace pikto::test {
namespace {

TEST(PlayThrough, LevelsOneToFiveWithAWrongAnswerOnTheWay) {
  PlayHarness h;
  h.start();
  ASSERT_EQ(h.data().getCurrentLevel(), 1);
  const int award = h.game->config.MONEY_PER_LEVEL_INCREMENT;
  for (int level = 1; level <= 5; ++level) {
    ASSERT_TRUE(h.waitForInput()) << level;
    const long long before = h.data().getMoney();
    if (level == 3) {
      // A wrong answer: the letters of the answer in the wrong order.
      auto letters = h.answerLetters();
      std::rotate(letters.begin(), letters.begin() + 1, letters.end());
      h.type(letters);
      EXPECT_EQ(h.data().getCurrentLevel(), 3);
      EXPECT_EQ(h.data().getMoney(), before);
      EXPECT_EQ(h.board->myInputField->wrongAnswers, 1);
      EXPECT_EQ(h.eventNames().back(), "unsuccessful attempt");
      // The red flash: seven steps of 0.1 s, ending red.
      h.advance(0.7);
      for (auto& word : h.board->myInputField->lettersPlaced) {
        for (auto& key : word) {
          EXPECT_EQ(key->displayObject->label()->color(), (Color{1, 0, 0, 1})) << key->letter;
        }
      }
      // Every key back home, one tap each, then the right answer.
      for (auto& word : h.board->myInputField->lettersPlaced) {
        for (auto& key : word) {
          if (key && key->displayObject) h.tapObject(*key->displayObject);
        }
      }
      h.advance(0.3);
    }
    h.solve();
    EXPECT_EQ(h.data().getCurrentLevel(), level + 1);
    EXPECT_EQ(h.data().getMoney(), before + award);
    const auto disk = h.reread();
    EXPECT_EQ(disk->gameData.getCurrentLevel(), level + 1) << "saved with the right answer";
    EXPECT_EQ(disk->gameData.getMoney(), before + award);
    h.next();
  }
  ASSERT_TRUE(h.waitForInput());
  EXPECT_EQ(h.scene->levelLabel->text(), "6");
}

TEST(PlayThrough, RightAnswerTimeline) {
  PlayHarness h;
  h.start();
  ASSERT_TRUE(h.waitForInput());
  const long long balance = h.data().getMoney();
  auto letters = h.answerLetters();
  const std::string last = letters.back();
  letters.pop_back();
  h.type(letters);

  // The last key: from its tap the check comes 0.1 s later; time 0 is the right answer.
  std::vector<std::pair<double, std::string>> seen;
  const std::size_t eventsBefore = h.analytics.events.size();
  std::string counter = h.counterText();
  double t0 = -1;
  bool pulsing = false, coinsOff = false, coinHeard = false;
  const std::size_t soundsBefore = h.te->sound().played().size();
  for (const auto& key : h.board->myKeyboard->allLetters) {
    if (key->letter == last && !key->isMoved) {
      h.tapObject(*key->displayObject);
      break;
    }
  }
  for (int tick = 0; tick < 180; ++tick) {
    h.te->advanceTicks(1);
    const double now = h.now();
    if (t0 < 0 && h.analytics.events.size() > eventsBefore) {
      t0 = now;
      for (std::size_t i = eventsBefore; i < h.analytics.events.size(); ++i) {
        seen.emplace_back(0, "event " + h.analytics.events[i].name);
      }
      seen.emplace_back(0, "saved level " + std::to_string(h.reread()->gameData.getCurrentLevel()));
    }
    if (t0 < 0) continue;
    const double t = now - t0;
    const auto& ui = h.game->startup.ui;
    const auto& placed = h.board->myInputField->lettersPlaced;
    if (!placed.empty() && placed[0][0]) {
      auto label = placed[0][0]->displayObject->label();
      if (!pulsing && label->xScale() > ui.LETTER_SCALE.x * ui.LETTER_SCALE_IN_FIELD.x + 1e-6) {
        pulsing = true;
        seen.emplace_back(t, "pulse");
      }
    }
    if (!coinsOff) {
      for (const auto& coin : h.flow->winPanel().coins) {
        if (coin.sprite->x() != coin.initialX || coin.sprite->y() != coin.initialY) {
          coinsOff = true;
          seen.emplace_back(t, "coins fly");
          break;
        }
      }
    }
    if (!coinHeard) {
      const auto& played = h.te->sound().played();
      for (std::size_t i = soundsBefore; i < played.size(); ++i) {
        if (played[i].path.find("coin.wav") != std::string::npos) {
          coinHeard = true;
          seen.emplace_back(t, "coin sound");
        }
      }
    }
    if (h.counterText() != counter) {
      counter = h.counterText();
      seen.emplace_back(t, "counter " + counter);
    }
  }
  const std::vector<std::pair<double, std::string>> expected = {
      {0, "event level complete"},
      {0, "saved level 2"},
      {0.2, "pulse"},
      {1.0, "coins fly"},
      {1.2, "counter " + std::to_string(balance + 1)},
      {1.2, "coin sound"},
      {1.38, "counter " + std::to_string(balance + 2)},
      {1.56, "counter " + std::to_string(balance + 3)},
      {1.74, "counter " + std::to_string(balance + 4)},
      {1.92, "counter " + std::to_string(balance + 5)},
  };
  // Steps due at the same moment have no order among themselves.
  auto byTime = [](auto& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
      const long ta = std::lround(a.first * 50), tb = std::lround(b.first * 50);
      return ta != tb ? ta < tb : a.second < b.second;
    });
  };
  byTime(seen);
  auto sortedExpected = expected;
  byTime(sortedExpected);
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(seen[i].second, sortedExpected[i].second) << i;
    // Each step lands on the first tick at or after its time (and the pulse shows one tick later).
    EXPECT_NEAR(seen[i].first, sortedExpected[i].first, 2.0 / 60 + 1e-9) << seen[i].second;
  }
  EXPECT_TRUE(h.scene->session.allButtonsBlocked);
}

}  // namespace
}  // namespace pikto::test
