// The board on the headless engine: builds, the level-start schedule, taps through the router,
// the answer check and the hints.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_harness.h"
#include "engine/engine.h"

namespace pikto::board {
namespace {

using test::BoardHarness;

// Plain values rather than key pointers, so a deal can still be compared after its keys are
// deleted. The defaulted operator compares the positions exactly, without tolerance.
struct KeyPlace {
  std::string letter;
  bool extra;
  double x, y;
  bool operator==(const KeyPlace&) const = default;
};

// Keeps the order of allLetters, so two deals are equal only when the keys also come in the same
// order.
std::vector<KeyPlace> dealOf(Keyboard& k) {
  std::vector<KeyPlace> out;
  for (const auto& key : k.allLetters)
    out.push_back({key->letter, key->isAdditional, key->initPositionX, key->initPositionY});
  return out;
}

TEST(BoardBuild, TheSameLevelDealsTheSameKeysInTheSamePlaces) {
  BoardHarness h("en", 12);
  h.build();
  const auto first = dealOf(h.keyboard());
  h.keyboard().DeleteLetters();
  h.field().DeleteSquares();
  // Moves the game's random generator on. The second deal must not depend on where that generator
  // stands, or a rebuilt level would show other keys.
  for (int i = 0; i < 9; ++i) h.game().random.range(1, 1000);  // other draws in between
  h.build();
  EXPECT_EQ(dealOf(h.keyboard()), first);

  BoardHarness fresh("en", 12);  // the next program run
  fresh.build();
  EXPECT_EQ(dealOf(fresh.keyboard()), first);
  // The extra letters are the language's.
  const auto& alphabet = h.game().localization.randomAlphabet.at("en");
  for (const auto& k : first) {
    if (k.extra) {
      EXPECT_NE(std::find(alphabet.begin(), alphabet.end(), k.letter), alphabet.end()) << k.letter;
    }
  }
}

TEST(BoardBuild, KeysFlyHomeOneAfterAnotherAndSlotsStandWhereTheLayoutSays) {
  BoardHarness h("en", 2);  // FRANCE: 6 letters and 4 extra keys
  h.build();
  ASSERT_EQ(h.keys(), 10);
  EXPECT_EQ(h.field().rightAnswer, "FRANCE");
  const auto start = keyStartPlace(h.board->space());
  for (const auto& key : h.keyboard().allLetters) EXPECT_EQ(h.placeOf(key), start);

  // The first flight takes 0.3 s and each key starts 0.06 s after the one before, so the tenth
  // starts at 0.54 s and lands at 0.84 s. The extra frame lets the landing be processed.
  h.te.advance(0.3 + 1.0 / 60);  // the first key has landed, the last has not started
  const auto& keys = h.keyboard().allLetters;
  EXPECT_EQ(h.placeOf(keys.front()), (Point{keys.front()->initPositionX, keys.front()->initPositionY}));
  EXPECT_EQ(h.placeOf(keys.back()), start);
  h.te.advance(0.06 * 9);
  for (const auto& key : keys) EXPECT_EQ(h.placeOf(key), (Point{key->initPositionX, key->initPositionY}));

  const auto homes = keyHomePlaces(h.keyboard().geometry, 320);
  // Ten keys make two rows of five, so index 7 is the third key of the second row.
  EXPECT_EQ(keys[7]->initPositionX, homes[7].x);
  EXPECT_DOUBLE_EQ(keys[0]->initPositionY, 0.68 * 568);
  // One word of six 30-point slots, half a slot below the start height.
  const auto& square = h.field().allSquares[0][0];
  EXPECT_DOUBLE_EQ(square->y(), 568.0 / 2 - 31 + 15.5);
  EXPECT_DOUBLE_EQ(square->xScale(), 30.0 / 26);
  EXPECT_DOUBLE_EQ(h.field().allSquares[0][5]->x() - square->x(), 5 * 32);
  // The coin counter is placed for the balance.
  EXPECT_EQ(h.host.counter, (std::vector<double>{250, 11.5, 43, 8.5}));
  // The picture row.
  ASSERT_EQ(h.board->myImages->images.size(), 3u);
  EXPECT_DOUBLE_EQ(h.board->myImages->images[0]->x(), 90);
  EXPECT_DOUBLE_EQ(h.board->myImages->images[0]->width(), 70);
  EXPECT_DOUBLE_EQ(h.board->myImages->images[0]->y(), 0.27 * 568);
}

// 14 keys: the deal runs to 1.08 s, the hint bar comes back at 1.4 s, taps work from 1.6 s and
// the bought hints come back at 1.8 s.
TEST(BoardBuild, LevelStartSchedule) {
  BoardHarness h("en", 2);
  // Records two bought hints before the build, so that the replay at the end of the schedule has
  // something to fix.
  h.game().gameData.useAddHint(2);
  h.build();
  // Level 2 deals ten keys, which puts the hint bar at 1.0 s, the taps at 1.2 s and the replayed
  // hints at 1.4 s.
  const int n = h.keys();
  const double tick = 1.0 / 60;
  EXPECT_TRUE(h.host.blocked);
  EXPECT_FALSE(h.board->isLevelLoaded);
  // Stops one frame before the step is due; the next advance ends one frame after it. The pair
  // pins the time without depending on which frame the callback falls in.
  h.te.advance(0.1 * n - tick);
  EXPECT_EQ(h.host.buttonsReturns, 0);
  h.te.advance(2 * tick);
  EXPECT_EQ(h.host.buttonsReturns, 1);
  EXPECT_EQ(h.host.shopParks, 1);
  EXPECT_TRUE(h.host.blocked);
  h.te.advance(0.2);
  EXPECT_FALSE(h.host.blocked);
  EXPECT_TRUE(h.board->isLevelLoaded);
  EXPECT_EQ(h.host.levelTimerRestarts, 1);
  EXPECT_EQ(h.flow().nextCleared, 1);
  // Shared by both counting loops below. The second can go on adding because the first is checked
  // to have found nothing.
  int fixed = 0;
  for (const auto& k : h.keyboard().allLetters) fixed += k->isFixed ? 1 : 0;
  EXPECT_EQ(fixed, 0);
  h.te.advance(0.2);
  for (const auto& k : h.keyboard().allLetters) fixed += k->isFixed ? 1 : 0;
  EXPECT_EQ(fixed, 2);
}

TEST(BoardBuild, StepsOfASolvedLevelOnlyClearTheNextButtonsGuard) {
  BoardHarness h("en", 2);
  h.game().gameData.useAddHint(1);
  h.build();
  // The steps are already scheduled for level 2. Each must notice that the current level has moved
  // on and leave input, timers and hints alone.
  h.game().gameData.setCurrentLevel(3);  // solved meanwhile (the help push, say)
  // That is 1.5 s for ten keys, past the last step at 1.4 s.
  h.te.advance(0.1 * h.keys() + 0.5);
  EXPECT_EQ(h.host.buttonsReturns, 0);
  EXPECT_TRUE(h.host.blocked);
  EXPECT_FALSE(h.board->isLevelLoaded);
  EXPECT_EQ(h.host.levelTimerRestarts, 0);
  EXPECT_EQ(h.flow().nextCleared, 1);
  for (const auto& k : h.keyboard().allLetters) EXPECT_FALSE(k->isFixed);
}

TEST(BoardBuild, ARebuildDropsTheStepsOfTheBuildBefore) {
  BoardHarness h("en", 2);
  h.build();
  // Rebuilds before the first step of the old schedule at 1.0 s. If the old steps survived, they
  // would come due during the second wait and the counts below would be 2.
  h.te.advance(0.5);
  h.keyboard().DeleteLetters();
  h.field().DeleteSquares();
  h.build();
  h.te.advance(0.1 * h.keys() + 0.5);
  EXPECT_EQ(h.host.buttonsReturns, 1);
  EXPECT_EQ(h.host.levelTimerRestarts, 1);
}

TEST(BoardTaps, AKeyFliesToTheFirstFreeSlotAndBackHome) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  const auto f = h.homeKey("F");
  const auto extra = h.keyboard().allLetters.front();
  h.tap(f);
  EXPECT_TRUE(f->isMovingNow);
  EXPECT_TRUE(f->isMoved);
  // The slot is taken at the moment of the tap, not on landing, so a second quick tap goes to the
  // next slot.
  EXPECT_EQ(h.field().placed({0, 0}), f);
  EXPECT_EQ(h.host.sounds, (std::vector<BoardSound>{BoardSound::LetterIn}));
  EXPECT_EQ(h.host.idleRestarts, 1);
  h.te.advance(0.1 + 1.0 / 60);
  EXPECT_FALSE(f->isMovingNow);
  const auto slot = h.field().allSquares[0][0];
  // A placed key rests 2 points below the centre of its slot.
  EXPECT_EQ(h.placeOf(f), (Point{slot->x(), slot->y() + 2}));
  EXPECT_DOUBLE_EQ(f->displayObject->background()->alpha(), 0);
  EXPECT_EQ(f->displayObject->label()->color(), (Color{1, 1, 1, 1}));
  // 0.8 is the letter scale the field layout gives for 30-point slots.
  EXPECT_DOUBLE_EQ(f->displayObject->label()->xScale(), 0.8);

  // The transparent key over its slot still takes the tap that sends it home.
  h.tap(f);
  EXPECT_FALSE(f->isMoved);
  // The slot is free again as soon as the key leaves it, before the flight home has ended.
  EXPECT_FALSE(h.field().placed({0, 0}));
  EXPECT_EQ(h.host.sounds.back(), BoardSound::LetterBack);
  h.te.advance(0.1 + 1.0 / 60);
  EXPECT_EQ(h.placeOf(f), (Point{f->initPositionX, f->initPositionY}));
  EXPECT_DOUBLE_EQ(f->displayObject->background()->alpha(), 1);
  EXPECT_DOUBLE_EQ(f->displayObject->label()->xScale(), 1);
  (void)extra;
}

TEST(BoardTaps, IgnoredTapsChangeNothing) {
  BoardHarness h("en", 2);
  h.build();
  // At 1.1 s the last key has landed (0.84 s) but input opens only at 1.2 s, so a refused tap can
  // only be due to the block.
  h.te.advance(0.1 * h.keys() + 0.1);  // dealt, input still blocked
  const auto f = h.homeKey("F");
  h.tap(f);
  EXPECT_FALSE(f->isMoved);
  h.te.advance(0.2);
  h.host.panelIn = true;
  h.tap(f);
  EXPECT_FALSE(f->isMoved);
  h.host.panelIn = false;
  h.tap(f);  // flies
  ASSERT_TRUE(f->isMovingNow);
  // Taken after the one accepted tap. The calls that follow, including the direct fixing of the
  // key, must add neither a sound nor an idle restart.
  const auto sounds = h.host.sounds.size();
  const int restarts = h.host.idleRestarts;
  h.tap(f);  // while it flies
  EXPECT_TRUE(f->isMoved);
  h.te.advance(0.2);
  // Fixes the key in the slot it already occupies, so that the next tap meets a fixed key that is
  // otherwise at rest.
  h.board->myHints->MakeLetterFixedAndDisposeIt(f, {0, 0});
  h.te.advance(0.2);
  h.tap(f);  // fixed
  EXPECT_TRUE(f->isMoved);
  EXPECT_EQ(h.host.sounds.size(), sounds);
  EXPECT_EQ(h.host.idleRestarts, restarts);
}

TEST(BoardTaps, TheTutorialTapLeavesTheIdleTimerAlone) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  h.host.gameMode_ = GameMode::Tutorial;
  // Outside the tutorial this flag makes the board ignore a tap, as the ignored-taps test shows;
  // here the key must still reach its slot.
  h.host.panelIn = true;  // the busy test answers false in the tutorial
  h.tap(h.homeKey("F"));
  EXPECT_TRUE(h.field().placed({0, 0}));
  EXPECT_EQ(h.host.idleRestarts, 0);
}

TEST(BoardTaps, TheAnswerIsCheckedATenthOfASecondAfterTheLastSlotFills) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  // Fills five of the six slots, leaving the field one letter short of a check.
  h.typeAnswer(0.2, 5);
  EXPECT_EQ(h.flow().rights + h.flow().wrongs, 0);
  h.tap(h.homeKey("E"));
  // One frame before the check is due, then one frame after it.
  h.te.advance(0.1 - 1.0 / 60);
  EXPECT_EQ(h.flow().rights, 0);
  h.te.advance(2.0 / 60);
  EXPECT_EQ(h.flow().rights, 1);
  EXPECT_EQ(h.flow().wrongs, 0);
  EXPECT_EQ(*h.field().GetCurrentText(), "FRANCE");
  // A tap on a key at home with every slot filled restarts the idle timer, nothing else.
  h.host.blocked = false;
  const auto extra = h.homeKey(h.keyboard().allLetters.front()->letter, true);
  if (extra) {
    const int restarts = h.host.idleRestarts;
    const auto sounds = h.host.sounds.size();
    h.tap(extra);
    EXPECT_EQ(h.host.idleRestarts, restarts + 1);
    EXPECT_EQ(h.host.sounds.size(), sounds);
    EXPECT_FALSE(extra->isMoved);
  }
}

// Two quick taps each schedule a check; the right answer is judged once per fill.
TEST(BoardTaps, TwoQuickTapsJudgeTheAnswerOnce) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  h.typeAnswer(0.2, 4);
  h.tap(h.homeKey("C"));
  // E is tapped one frame after C and takes its slot at once. The check scheduled by C therefore
  // already finds FRANCE complete, and the one scheduled by E finds it again a frame later.
  h.te.advance(1.0 / 60);
  h.tap(h.homeKey("E"));
  h.te.advance(0.5);
  EXPECT_EQ(h.flow().rights, 1);
  // Moving on by exactly one level also shows that the win was handled once.
  EXPECT_EQ(h.game().gameData.getCurrentLevel(), 3);
}

TEST(BoardTaps, AWrongFullFieldIsJudgedOnceAndAFlashStopsWhenAKeyGoesHome) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  h.typeAnswer(0.2, 5);
  // Fill the last slot with an extra key (or a wrong answer key when there is none).
  KeyRef wrong;
  for (const auto& k : h.keyboard().allLetters)
    if (!k->isMoved && k->letter != "E") wrong = k;
  ASSERT_TRUE(wrong);
  h.tap(wrong);
  h.te.advance(0.3);
  EXPECT_EQ(h.flow().wrongs, 1);
  EXPECT_EQ(h.tg.analytics.events.back().name, "unsuccessful attempt");
  // The event carries the right answer, a space and then the typed text, in that order.
  EXPECT_EQ(h.tg.analytics.events.back().params.at("wrongAnswer"), "FRANCE " + *h.field().GetCurrentText());

  // The flow's red flash runs on the keys in the field.
  for (const auto& word : h.field().lettersPlaced)
    for (const auto& k : word) {
      // The flash is started here by the test and stored in the key's action, the handle through
      // which the board can stop it.
      TweenTo red;
      red.color = Color{1, 0, 0, 1};
      red.time = 0.7;
      k->action = h.te.engine().animations().to(k->displayObject->label(), red);
    }
  h.te.advance(0.2);
  const auto first = h.field().placed({0, 0});
  // Taking one key home must stop the flash on the others too and put their letters back to white
  // at once.
  h.tap(wrong);
  for (const auto& word : h.field().lettersPlaced)
    for (const auto& k : word) {
      if (!k) continue;
      EXPECT_FALSE(k->action.isBusy());
      EXPECT_EQ(k->displayObject->label()->color(), (Color{1, 1, 1, 1}));
    }
  // Runs past the end of the 0.7 s flash. A tween that was still alive would have turned the
  // letters red by now.
  h.te.advance(0.5);
  EXPECT_EQ(first->displayObject->label()->color(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(h.flow().wrongs, 1);
}

TEST(BoardTaps, DeletedKeysLeaveNoFlightOrCheckBehind) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  h.typeAnswer(0.2, 5);
  h.tap(h.homeKey("E"));  // a flight and a check on their way
  // Keys and slots go first, then the objects that held them, while the flight and the check are
  // still pending. Neither may run afterwards: the field had been filled with the right answer, so
  // a leftover check would count as a right one.
  h.keyboard().DeleteLetters();
  h.field().DeleteSquares();
  h.board->myInputField.reset();
  h.board->myKeyboard.reset();
  h.te.advance(0.5);
  EXPECT_EQ(h.flow().rights, 0);
}

TEST(BoardTaps, ATapAndACompletingHintJudgeTheAnswerOnce) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  h.typeAnswer(0.2, 4);
  h.tap(h.homeKey("C"));  // its check comes 0.1 s later
  // One flag per letter of the first word. With the first five set, the hint has to choose the
  // sixth slot, which makes the outcome certain.
  h.board->myHints->wasAlreadyHinted[0] = {true, true, true, true, true, false};
  h.board->myHints->GetNewHint();  // fixes E into the last slot and judges the full field
  // The hint judges the field within the call, without any time passing, so the check pending from
  // C comes second and must not count again.
  EXPECT_EQ(h.flow().rights, 1);
  h.te.advance(0.5);
  EXPECT_EQ(h.flow().rights, 1);
}

TEST(BoardTaps, ANewFlightOfAKeyReplacesItsRunningOne) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  const auto f = h.homeKey("F");
  h.tap(f);  // towards slot 1, 0.1 s
  h.te.advance(2.0 / 60);
  h.board->myHints->MakeLetterFixedAndDisposeIt(f, {0, 5});  // now towards slot 6
  // This is 0.1 s after the first flight began. The second began two frames later and still has
  // two frames to go; if the old one had not been cancelled, its ending would have cleared
  // isMovingNow here.
  h.te.advance(0.1 - 2.0 / 60);                              // the first flight would have ended here
  EXPECT_TRUE(f->isMovingNow);
  h.te.advance(3.0 / 60);
  EXPECT_FALSE(f->isMovingNow);
  const auto& square = h.field().allSquares[0][5];
  EXPECT_EQ(h.placeOf(f), (Point{square->x(), square->y() + 2}));
  // Moving the key to another slot must also free the one it was heading for, or it would be
  // placed twice.
  EXPECT_FALSE(h.field().placed({0, 0}));
}

// Removed extra keys are marked fixed as well, so keys that are out are left out of the count to
// get the revealed letters alone.
int fixedCount(Keyboard& k) {
  int n = 0;
  for (const auto& key : k.allLetters) n += key->isFixed && !key->isOut ? 1 : 0;
  return n;
}

// What a key in a slot looks like: its tile (hidden in a slot), its scale and its letter.
struct SlotLook {
  std::string frame;
  Color tile;
  double xScale, yScale;
  Color letter;
  friend bool operator==(const SlotLook&, const SlotLook&) = default;
};
void PrintTo(const SlotLook& l, std::ostream* os) {
  *os << l.frame << " tile alpha " << l.tile.a << " scale " << l.xScale << " letter " << l.letter.r << ","
      << l.letter.g << "," << l.letter.b;
}
// Returns copies, so a look taken earlier can be compared with the same key after later changes.
SlotLook slotLook(const KeyRef& key) {
  const auto& b = *key->displayObject;
  return {b.background()->frameName(), b.background()->color(), b.xScale(), b.yScale(), b.label()->color()};
}

TEST(BoardHints, ARevealedLetterIsFixedInPlaceAndGreenAndTakesNoTap) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  const auto money = h.game().gameData.getMoney();
  h.board->onInsertBtnClick();
  // A reveal costs 50. The use is counted as well, because a rebuilt level replays hints from that
  // counter.
  EXPECT_EQ(h.game().gameData.getMoney(), money - 50);
  EXPECT_EQ(h.game().gameData.getUsedAddHints(), 1);
  EXPECT_EQ(h.host.counterPops, (std::vector<double>{0.8}));
  EXPECT_EQ(h.host.sounds.back(), BoardSound::Key);
  EXPECT_EQ(h.tg.analytics.events.back().name, "used add hint");
  h.te.advance(0.2);
  // The search below needs exactly one fixed key, and the slot is then read from the key itself
  // because the hint may pick any letter.
  ASSERT_EQ(fixedCount(h.keyboard()), 1);
  KeyRef fixed;
  for (const auto& key : h.keyboard().allLetters)
    if (key->isFixed) fixed = key;
  const Slot slot{*fixed->wordNumber, *fixed->positionInWord};
  EXPECT_EQ(h.field().placed(slot), fixed);
  EXPECT_EQ(fixed->letter, h.board->myHints->answerLetters[0][static_cast<size_t>(slot.position)]);
  const auto& square = h.field().allSquares[0][static_cast<size_t>(slot.position)];
  EXPECT_EQ(h.placeOf(fixed), (Point{square->x(), square->y() + 2}));
  const SlotLook look = slotLook(fixed);
  EXPECT_EQ(look.letter, (Color{0, 1, 0, 1}));
  EXPECT_EQ(look.tile.a, 0);

  // Held down, released: nothing moves and the slot keeps its look (no key tile comes back).
  const auto sounds = h.host.sounds.size();
  // A key's x and y are relative to its parent, while touches are given in world coordinates.
  const Point p =
      fixed->displayObject->parent()->toWorld({fixed->displayObject->x(), fixed->displayObject->y()});
  // Down and up are sent separately so that the look can be checked while the key is held.
  h.te.touchDown(p.x, p.y);
  EXPECT_EQ(slotLook(fixed), look);
  h.te.touchUp(p.x, p.y);
  h.te.advance(0.2);
  EXPECT_TRUE(fixed->isMoved);
  EXPECT_EQ(h.host.sounds.size(), sounds);
  EXPECT_EQ(slotLook(fixed), look);

  // The rest typed in: the right answer leaves the fixed letter as it was.
  const auto& letters = h.board->myHints->answerLetters[0];
  // Each tap fills the first free slot, so typing the remaining letters from left to right puts
  // them in their places around the fixed one.
  for (size_t i = 0; i < letters.size(); ++i) {
    if (static_cast<int>(i) == slot.position) continue;
    h.tap(h.homeKey(letters[i]));
    h.te.advance(0.2);
  }
  ASSERT_EQ(h.flow().rights, 1);
  h.te.advance(3);
  EXPECT_EQ(slotLook(fixed), look);
}

TEST(BoardHints, AHintOnAFilledSlotSendsThatKeyHomeAndTakesItsPlace) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  // Every slot but the last filled with wrong keys where possible.
  for (int i = 0; i < 6; ++i) {
    KeyRef pick;
    for (const auto& k : h.keyboard().allLetters)
      if (!k->isMoved && k->isAdditional) pick = k;
    if (!pick) pick = h.homeKey(h.board->myHints->answerLetters[0][static_cast<size_t>(i)]);
    h.tap(pick);
    h.te.advance(0.2);
  }
  // Read after the last wait of 0.2 s, by which time the check of the full field has already run
  // and been counted.
  const int wrongs = h.flow().wrongs;
  const auto before = h.field().placed({0, 0});
  // Leaves the first slot as the one letter still to reveal.
  h.board->myHints->wasAlreadyHinted[0] = {false, true, true, true, true, true};
  h.board->myHints->GetNewHint();
  const auto now = h.field().placed({0, 0});
  EXPECT_EQ(now->letter, "F");
  EXPECT_TRUE(now->isFixed);
  if (before != now) {
    EXPECT_FALSE(before->isMoved);
    h.te.advance(0.2);
    EXPECT_EQ(h.placeOf(before), (Point{before->initPositionX, before->initPositionY}));
  }
  // The field is full again and still wrong after the hint, so this is the case where a tap would
  // have been judged as a wrong answer.
  EXPECT_EQ(h.flow().wrongs, wrongs) << "a hint's check does not flash";
}

TEST(BoardHints, RemoveLettersTakesTheExtraKeysOff) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  // Two extra keys into the field first.
  int placed = 0;
  for (const auto& k : h.keyboard().allLetters)
    if (k->isAdditional && placed < 2) {
      // Each tapped key goes to the first free slot, so the two extras end up in the first two
      // slots, checked as empty further down.
      h.tap(k);
      ++placed;
      h.te.advance(0.2);
    }
  const auto money = h.game().gameData.getMoney();
  h.board->onDeleteBtnClick();
  EXPECT_EQ(h.game().gameData.getMoney(), money - 90);
  EXPECT_EQ(h.game().gameData.getUsedRemoveHints(), 1);
  h.te.advance(0.3);
  for (const auto& k : h.keyboard().allLetters) {
    // Tests both directions: the extra keys are off the board and the answer's keys are still on
    // it.
    EXPECT_EQ(k->isOut, k->isAdditional);
    if (k->isAdditional) {
      EXPECT_TRUE(k->isFixed);
      EXPECT_FALSE(k->isMoved);
      // Removed keys go back to the place below the view from which the deal started.
      EXPECT_EQ(h.placeOf(k), keyStartPlace(h.board->space()));
    }
  }
  EXPECT_FALSE(h.field().placed({0, 0}));
  EXPECT_FALSE(h.field().placed({0, 1}));
  // A second press does nothing, not even the shop.
  h.board->onDeleteBtnClick();
  EXPECT_EQ(h.game().gameData.getMoney(), money - 90);
  EXPECT_EQ(h.host.shopGoIns, 0);
}

TEST(BoardHints, AShortBalanceOpensTheShop) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  GameData& data = h.game().gameData;
  // Adding the difference sets the balance to exactly 40, less than either hint costs (50 and 90).
  data.addMoney(40 - data.getMoney());
  h.board->onInsertBtnClick();
  h.board->onDeleteBtnClick();
  EXPECT_EQ(h.host.shopGoIns, 2);
  EXPECT_EQ(data.getMoney(), 40);
  EXPECT_EQ(data.getUsedAddHints(), 0);
  EXPECT_EQ(data.getUsedRemoveHints(), 0);
  EXPECT_EQ(fixedCount(h.keyboard()), 0);
  // While the main screen is busy the buttons do nothing at all.
  h.host.panelIn = true;
  // With too little money this press would open the shop, so an unchanged count of 2 shows that it
  // was ignored earlier than the price check.
  h.board->onInsertBtnClick();
  EXPECT_EQ(h.host.shopGoIns, 2);
}

TEST(BoardHints, ARebuiltLevelReplaysTheBoughtHints) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  const auto deal = dealOf(h.keyboard());
  h.board->onInsertBtnClick();
  h.board->onInsertBtnClick();
  h.board->onDeleteBtnClick();
  h.te.advance(0.5);

  // The hint counters must outlive the restart, since the new build has nothing else to tell it
  // which hints were bought.
  h.restartGame();
  EXPECT_EQ(h.game().gameData.getUsedAddHints(), 2);
  EXPECT_EQ(h.game().gameData.getUsedRemoveHints(), 1);
  h.build();
  EXPECT_EQ(dealOf(h.keyboard()), deal);
  // With ten keys this is 1.3 s, just before the replay at 1.4 s; the next wait ends just after
  // it.
  h.te.advance(0.1 * h.keys() + 0.3);
  EXPECT_EQ(fixedCount(h.keyboard()), 0);
  h.te.advance(0.2);
  EXPECT_EQ(fixedCount(h.keyboard()), 2);
  for (const auto& k : h.keyboard().allLetters) EXPECT_EQ(k->isOut, k->isAdditional);
}

TEST(BoardHints, ReplayedHintsThatSolveTheLevelStop) {
  BoardHarness h("en", 2);
  // More hints than the six letters of FRANCE. The replay must stop at the solving one and not
  // carry on into the next level.
  h.game().gameData.useAddHint(20);
  h.buildAndOpen();
  h.te.advance(0.3);
  EXPECT_EQ(h.flow().rights, 1);
  EXPECT_EQ(h.game().gameData.getCurrentLevel(), 3);
}

// FIJI at level 114 has 16 keys: the pushed answer is complete at 1.6 s, before the board would
// open at 1.8 s, so it stays closed under the win panel.
TEST(BoardHints, AHelpPushRevealsTheAnswerLetterByLetter) {
  BoardHarness h("en", 114);
  h.host.push = nlohmann::json{{"answer", "FIJI"}};
  h.build();
  ASSERT_EQ(h.keys(), 16);
  // A push that matches the level's answer is consumed by the build. The second half of the test
  // shows that one for another answer stays in the host.
  EXPECT_FALSE(h.host.push.has_value());
  EXPECT_EQ(h.tg.analytics.events.back().name, "Helped by push");
  h.te.advance(1.0 - 1.0 / 60);
  EXPECT_EQ(fixedCount(h.keyboard()), 0);
  h.te.advance(2.0 / 60);
  EXPECT_EQ(fixedCount(h.keyboard()), 1);
  EXPECT_EQ(h.host.sounds.back(), BoardSound::Key);
  // The four letters come at 1.0, 1.2, 1.4 and 1.6 s, so this wait ends one frame after the last.
  h.te.advance(0.6);
  EXPECT_EQ(h.flow().rights, 1);
  EXPECT_EQ(h.game().gameData.getCurrentLevel(), 115);
  // Runs past the times at which the board would have opened and the bought hints come back.
  h.te.advance(1);
  EXPECT_TRUE(h.host.blocked);
  EXPECT_FALSE(h.board->isLevelLoaded);
  EXPECT_EQ(h.host.levelTimerRestarts, 0);
  EXPECT_EQ(h.flow().nextCleared, 1);

  BoardHarness other("en", 2);
  other.host.push = nlohmann::json{{"answer", "SPAIN"}};
  other.build();
  EXPECT_TRUE(other.host.push.has_value());
  other.te.advance(3);
  EXPECT_EQ(fixedCount(other.keyboard()), 0);
}

TEST(BoardHints, TheFirstFreeKeyOfTheLetterMovesEvenFromAnotherSlot) {
  BoardHarness h("en", 57);  // OSLO: O in the first and the last slot
  h.buildAndOpen();
  const auto firstO = h.keyboard().FindNotFixedAndNotAdditionalLetterOnKeyboard("O");
  KeyRef extra;
  for (const auto& k : h.keyboard().allLetters)
    if (k->isAdditional && k->letter != "O") extra = k;
  ASSERT_TRUE(firstO && extra);
  // The list is built before the first tap, so S and L are looked up while still at home. The taps
  // then give extra, S, L, O, which leaves a wrong key in the first slot and the O in the last.
  for (const auto& k : {extra, h.homeKey("S"), h.homeKey("L"), firstO}) {
    h.tap(k);
    h.te.advance(0.2);
  }
  ASSERT_EQ(h.field().placed({0, 3}), firstO);
  h.board->myHints->GetNewHint(true);
  // The O is pulled out of a slot where it was right, so the last slot becomes empty and the extra
  // key in the first is sent home.
  EXPECT_EQ(h.field().placed({0, 0}), firstO);
  EXPECT_TRUE(firstO->isFixed);
  EXPECT_FALSE(h.field().placed({0, 3}));
  EXPECT_FALSE(extra->isMoved);
  h.te.advance(0.2);
  EXPECT_EQ(h.placeOf(extra), (Point{extra->initPositionX, extra->initPositionY}));
}

TEST(BoardHints, RemoveLettersClearsTheRedOfAWrongField) {
  BoardHarness h("en", 2);
  h.buildAndOpen();
  KeyRef extra;
  for (const auto& k : h.keyboard().allLetters)
    if (k->isAdditional) extra = k;
  // The extra key takes the first slot and the five letters typed next fill the rest, so the full
  // field is wrong whatever the extra letter is, F aside.
  h.tap(extra);
  h.te.advance(0.2);
  for (const auto& l : {"R", "A", "N", "C", "E"}) {
    h.tap(h.homeKey(l));
    h.te.advance(0.2);
  }
  ASSERT_EQ(h.flow().wrongs, 1);
  for (const auto& word : h.field().lettersPlaced)
    for (const auto& k : word) k->displayObject->label()->setColor(Color{1, 0, 0, 1});  // the flash's red
  h.board->onDeleteBtnClick();
  for (const auto& word : h.field().lettersPlaced) {
    for (const auto& k : word) {
      // The slot of the removed extra key is empty now; the keys that stayed must be white again.
      if (k) {
        EXPECT_EQ(k->displayObject->label()->color(), (Color{1, 1, 1, 1}));
      }
    }
  }
  EXPECT_FALSE(h.field().placed({0, 0}));
}

TEST(BoardHints, TheSolveLevelHintRevealsTheRestFifthOfASecondApart) {
  BoardHarness h("en", 2);
  h.game().config.NEXT_LEVEL_HINT_ENABLED = true;
  h.buildAndOpen();
  GameData& data = h.game().gameData;
  // Sets the balance to the hint's price. The two reveals made directly below charge nothing,
  // which is why the balance ends at exactly 0.
  data.addMoney(200 - data.getMoney());
  h.board->myHints->GetNewHint();
  h.board->myHints->GetNewHint();
  h.te.advance(0.2);
  h.board->onNextHintBtnClick();
  EXPECT_EQ(data.getMoney(), 0);
  EXPECT_TRUE(h.host.blocked);
  EXPECT_EQ(h.tg.analytics.events.back().name, "used next level hint");
  h.te.advance(1.0 / 60);
  // Two letters were fixed beforehand and the first of the remaining four comes without delay.
  EXPECT_EQ(fixedCount(h.keyboard()), 3);
  h.te.advance(0.6);  // FRANCE: the four letters left come at 0, 0.2, 0.4 and 0.6 s
  EXPECT_EQ(h.flow().rights, 1);
  const auto keySounds = std::count(h.host.sounds.begin(), h.host.sounds.end(), BoardSound::Key);
  h.te.advance(1);
  // No further key sound means the sequence ended with the last letter.
  EXPECT_EQ(std::count(h.host.sounds.begin(), h.host.sounds.end(), BoardSound::Key), keySounds);
  EXPECT_EQ(h.game().gameData.getCurrentLevel(), 3);
}

TEST(BoardScreenShotMode, KeysHomeAtOnceHintsAtOnceInGreenAndNoTimers) {
  BoardHarness h("en", 2);
  h.game().startup.SCREEN_SHOTS = "translators";
  // A negative count leaves that many letters hidden: six letters less two gives the four fixed
  // keys checked below. No time is advanced before those checks, so everything must already be in
  // place.
  h.board->InitLevel(2, -2);  // all letters but two revealed
  EXPECT_FALSE(h.host.blocked);
  EXPECT_EQ(h.flow().nextCleared, 1);
  EXPECT_EQ(h.host.buttonsReturns, 1);
  EXPECT_FALSE(h.board->isLevelLoaded);
  EXPECT_EQ(fixedCount(h.keyboard()), 4);
  for (const auto& k : h.keyboard().allLetters) {
    if (k->isFixed) {
      const auto& square = h.field().allSquares[0][static_cast<size_t>(*k->positionInWord)];
      EXPECT_EQ(h.placeOf(k), (Point{square->x(), square->y() + 2}));
      EXPECT_EQ(k->displayObject->label()->color(), (Color{0, 1, 0, 1}));
    } else {
      EXPECT_EQ(h.placeOf(k), (Point{k->initPositionX, k->initPositionY}));
    }
  }
  // Long enough for all the steps of a normal level start, so the unchanged counts show that none
  // were scheduled.
  h.te.advance(3);
  EXPECT_EQ(h.host.levelTimerRestarts, 0);
  EXPECT_EQ(h.host.buttonsReturns, 1);

  BoardHarness fb("en", 2);
  fb.game().startup.SCREEN_SHOTS = "facebook";
  fb.board->InitLevel(2, 0);
  // The normal 268.5 less the 25 points by which this mode moves the field up, which gives 243.5.
  EXPECT_DOUBLE_EQ(fb.field().allSquares[0][0]->y(), 568.0 / 2 - 31 - 25 + 15.5);
}

TEST(BoardBuild, OnTheSmallPhoneKeysAreNarrowerAndRowsCloser) {
  BoardHarness h("en", 2, {640, 960}, DeviceClass::Iphone4);
  h.build();
  EXPECT_DOUBLE_EQ(h.keyboard().geometry.letterWidth, 36);
  const auto& keys = h.keyboard().allLetters;
  EXPECT_DOUBLE_EQ(keys.front()->initPositionY, 352.8);
  EXPECT_DOUBLE_EQ(keys.back()->initPositionY, 352.8 + 43);
  // Narrower keys are made by scaling, 36 / 40 = 0.9, rather than by other artwork sizes.
  EXPECT_DOUBLE_EQ(keys.front()->displayObject->xScale(), 36.0 / 40);
}

TEST(BoardBuild, TheLetterSizeFollowsTheLanguageOfEachLevel) {
  BoardHarness h("ko", 1);
  h.build();
  EXPECT_EQ(h.game().startup.ui.LETTER_FONT_SIZE, 23);
  EXPECT_EQ(h.keyboard().allLetters.front()->displayObject->label()->style().size, 23);
  h.keyboard().DeleteLetters();
  h.field().DeleteSquares();
  // Switches language as three steps that must precede the build: choose it, load its level table,
  // then read the progress again. The font size is held in shared settings, so a build that did
  // not set it would keep the Korean 23.
  Game& g = h.game();
  g.localization.setLanguage("en");
  g.staticData["en"] = g.content.levelTable("en");
  g.gameData.readProgress();
  h.build();
  EXPECT_EQ(g.startup.ui.LETTER_FONT_SIZE, 28);
}

TEST(BoardBuild, AThaiLevelDealsClustersAndTypesThemTogether) {
  BoardHarness h("th", 2);  // อิ|น|เ|ดี|ย
  h.buildAndOpen();
  EXPECT_EQ(h.field().rightAnswer, "อินเดีย");
  // A consonant and its vowel sign share one key, so the word needs five keys although it has
  // seven code points.
  EXPECT_TRUE(h.homeKey("ดี"));
  h.typeAnswer();
  EXPECT_EQ(*h.field().GetCurrentText(), "อินเดีย");
  EXPECT_EQ(h.flow().rights, 1);
}

TEST(BoardBuild, ATwoLineAnswerWithPunctuation) {
  BoardHarness h("fr", 98);  // NOUVELLE-ZÉLANDE
  h.build();
  // The stored answer has a space where the dash stands; the dash is drawn as a label of its own
  // and takes no slot.
  EXPECT_EQ(h.field().rightAnswer, "NOUVELLE ZÉLANDE");
  ASSERT_EQ(h.field().extraLabels.size(), 1u);
  EXPECT_EQ(h.field().extraLabels[0]->text(), "-");
  EXPECT_EQ(h.field().extraLabels[0]->style().size, 24);
  // Eight and seven letters at 32 points each would need 480, so the words are split over two
  // rows.
  const double y0 = h.field().allSquares[0][0]->y();
  const double y1 = h.field().allSquares[1][0]->y();
  EXPECT_DOUBLE_EQ(y1, y0 + 38) << "the second word on the row below the first";
  EXPECT_DOUBLE_EQ(h.field().extraLabels[0]->y(), y0);
}

TEST(PictureRow, RebuildsInPlaceAndTakesNoTouches) {
  BoardHarness h("en", 2);
  h.build();
  Images& row = *h.board->myImages;
  row.destroy();
  // The second call meets an empty row and must leave it empty.
  row.destroy();
  EXPECT_TRUE(row.images.empty());
  row.init(270, std::nullopt, 4);  // the tutorial's fixed row
  ASSERT_EQ(row.images.size(), 4u);
  EXPECT_EQ(row.images[0]->source(), "pikto/11.png");
  EXPECT_EQ(row.images[3]->source(), "pikto/15.png");
  // Four pictures share the 270 points, 67.5 each, just under the cap of 70.
  EXPECT_DOUBLE_EQ(row.images[0]->width(), 67.5);
  EXPECT_FALSE(row.images[0]->hasTouchListeners());
  EXPECT_EQ(row.images[0]->priority(), 150);
}

}  // namespace
}  // namespace pikto::board
