/*
 * Carries out what follows a full answer field: some work at once, the rest as timed steps on the
 * engine clock. A right answer takes the tutorial, screenshot or normal path, and only the normal
 * one moves the level on. It does so before its timed steps run, since these read the new level
 * and the balance back from the game data. Each delayed step has an owner, the flow itself or the
 * field, label or keyboard group it works on, and dialog callbacks check the flow's lifetime
 * themselves. Outside the tutorial a right answer does nothing until setWinPanel has supplied a
 * panel.
 */
#include "game/flow/answer_flow.h"

#include <utility>
#include <vector>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/key_curve.h"
#include "engine/text.h"
#include "game/board/board.h"
#include "game/board/images.h"
#include "game/flow/flow_rules.h"
#include "game/flow/win_panel.h"
#include "game/game_core.h"
#include "platform/dialogs.h"
#include "platform/settings.h"

namespace pikto::flow {

namespace {

constexpr Color kFlashRed{1, 0, 0, 1};

Color engineColor(const Rgba& c) {
  return {c.r, c.g, c.b, c.a};
}

// Step `step` of a key's red flash; each step starts the next one when it has run to its end.
void flashStep(Animator& animator, const std::weak_ptr<board::KeyboardLetter>& weakKey, int step,
               Color white) {
  // The chain holds its key weakly, so a deleted key ends the flash instead of being kept alive by
  // it. Steps 0, 2, 4 and 6 are red and 1, 3 and 5 white; step 7 stops here, leaving the label
  // red.
  auto key = weakKey.lock();
  if (!key || !key->displayObject || step >= kFlashSteps) return;
  TweenTo to;
  to.color = flashStepIsRed(step) ? kFlashRed : white;
  to.time = kFlashStep;
  to.ease = Ease::Default;
  // The handle is stored anew at each step, so key->action refers to the step now running and
  // AnimateWrongLetters can stop it.
  key->action = animator.to(key->displayObject->label(), to, [&animator, weakKey, step, white] {
    flashStep(animator, weakKey, step + 1, white);
  });
}

}  // namespace

AnswerFlow::AnswerFlow(GameCore& game, Engine& engine, FlowHost& host, Dialogs& dialogs)
    : game_(game), engine_(engine), host_(host), dialogs_(dialogs) {}

std::string AnswerFlow::text(const std::string& key) const {
  return game_.localization.text(key);
}

// The tutorial is tested first, so it wins over screenshot mode. In normal play the level solved
// is read before the data moves on, because the progress bar needs the old number and the preload
// the new one.
void AnswerFlow::RightAnswer(board::InputField& field) {
  if (host_.gameMode() == GameMode::Tutorial) {
    rightAnswerInTutorial(field);
    return;
  }
  if (screenShotModeOn(game_.startup.SCREEN_SHOTS)) {
    rightAnswerForScreenshots();
    return;
  }
  GameData& data = game_.gameData;
  const int award = game_.config.MONEY_PER_LEVEL_INCREMENT;
  const int solved = data.getCurrentLevel();

  // Leaves before anything is reported or awarded, so a missing panel costs no half-finished level
  // change.
  if (!winPanel_) return;
  if (board_ && board_->myImages) board_->myImages->MakeOverPicsInvisible();
  game_.analytics.SendFlurryEvent("level complete", {{"imagesOpened", data.getImagesOpened()}});
  host_.playSound(FlowSound::Win);
  winPanel_->UpdateProgressBar(solved, data.getTotalLevels());
  data.setCurrentLevel(solved + 1, award);
  // After the last level there are no further pictures to load: with 100 levels, solving level 99
  // preloads for 100, and solving 100 skips this.
  if (solved + 1 <= data.getTotalLevels()) board::preloadPictures(engine_, data.getImages());
  host_.setAllButtonsBlocked(true);
  winPanel_->slideIn();
  host_.ButtonsGoOut();
  winPanel_->SetCoinsOnInitPlaces();

  Scheduler& timers = engine_.timers();
  // The callback holds the field by reference, so the field's own lifetime owns the timer; with
  // life_ as owner it could run on a field already deleted.
  timers.after(
      kLettersWhiteAt,
      [this, &field] {
        field.makeLettersColorInField();
        animateLetters(field);
      },
      Owner(field.lifetime()));
  timers.after(
      kPromoAt,
      [this] {
        if (host_.ToTurnPromoBetweenLevels()) host_.onPromoClick();
      },
      Owner(life_));
  timers.after(
      kPromptsAt, [this] { promptsForNewLevel(); }, Owner(life_));
  timers.after(
      kCoinsFlyAt,
      [this] {
        winPanel_->AnimateCoins(host_.coinCounterPlace(), [this] { host_.playSound(FlowSound::Coin); });
      },
      Owner(life_));
  timers.after(
      kCountUpAt,
      [this] {
        // The award is already in the balance, so the count starts one increment below it: with a
        // balance of 104 and an increment of 4, it starts from 100.
        host_.UpdateMoneyLabelByTen(game_.gameData.getMoney() - game_.config.MONEY_PER_LEVEL_INCREMENT);
      },
      Owner(life_));
}

// Nothing is scored, awarded or saved here. The next button loses its handler first, so that a tap
// during the wait cannot turn the page as well as the timer.
void AnswerFlow::rightAnswerInTutorial(board::InputField& field) {
  host_.setAllButtonsBlocked(true);
  host_.clearTutorialNextButton();
  engine_.timers().after(
      kLettersWhiteAt,
      [this, &field] {
        field.makeLettersColorInField();
        animateLetters(field);
      },
      Owner(field.lifetime()));
  engine_.timers().after(
      kTutorialPageTurnAt, [this] { host_.nextTutorialButtonOnClick(); }, Owner(life_));
}

// Puts the panel straight into its final place for a still picture: no level change, no award and
// no timed steps. Animations still running on the group are stopped first, as they would move it
// away from 0, 0 again.
void AnswerFlow::rightAnswerForScreenshots() {
  if (!winPanel_) return;
  GameData& data = game_.gameData;
  game_.analytics.SendFlurryEvent("level complete", {{"imagesOpened", data.getImagesOpened()}});
  host_.playSound(FlowSound::Win);
  winPanel_->UpdateProgressBar(data.getCurrentLevel(), data.getTotalLevels());
  host_.setAllButtonsBlocked(true);
  engine_.animations().stopAll(*winPanel_->GroupOfWinObjects);
  winPanel_->GroupOfWinObjects->setLoc(0, 0);
}

// Runs after the level has moved on, so the level read here is the new one. On the last level, or
// past it, reminders are cleared instead of scheduled, and the stored push counters are reset only
// where the platform has a notification service.
void AnswerFlow::promptsForNewLevel() {
  GameData& data = game_.gameData;
  const Config& config = game_.config;
  const int level = data.getCurrentLevel();

  host_.PostScores(scorePostAsksLogin(level));
  if (asksForPushes(level)) host_.AskForPushes();
  if (level < data.getTotalLevels()) {
    host_.SetLocalPushesAndCancelOld();
  } else if (host_.clearBadgeAndCancelLocalNotifications()) {
    data.setLocalPushesCountReceived(0);
    data.setLocalPushTimes(0, 0, 0);
  }
  const bool online = game_.analytics.CheckInternet();
  if (levelListPlace(level, config.RATE_DIALOG_LEVELS) && !data.getAppstoreRated() && online &&
      dialogs_.available()) {
    showRateDialog();
  }
  if (const auto place = levelListPlace(level, config.FACEBOOK_FREE_COINS);
      place && !data.getFbRated() && online && dialogs_.available()) {
    // A level may stand in both lists. The rating dialog is then shown first and this one is asked
    // for a frame later, with the place copied into the callback.
    engine_.timers().afterFrames(
        1, [this, p = *place] { showFreeCoinsDialog(p); }, Owner(life_));
  }
}

// The dialog arrives holding text keys, which are swapped for localized text here. The three
// buttons are read without a check because rateDialogKeys fills them all.
void AnswerFlow::showRateDialog() {
  AlertDialog dialog = rateDialogKeys(game_.services.device.platform());
  dialog.title = text(dialog.title);
  dialog.message = text(dialog.message);
  dialog.positive = text(*dialog.positive);
  dialog.neutral = text(*dialog.neutral);
  dialog.negative = text(*dialog.negative);
  dialogs_.show(std::move(dialog), [this, life = life_.ref()](DialogResult result) {
    // The answer may come after the flow is gone, so this test must stand before any use of
    // members.
    if (life.expired()) return;
    game_.analytics.SendFlurryEvent(kRateDialogStarted);
    if (const auto event = rateDialogEvent(result)) game_.analytics.SendFlurryEvent(*event);
    // Cancel and Other leave the stored flag as it was. Neutral and Negative store false, so a
    // later level of the list can ask again.
    if (const auto rated = rateDialogStores(result)) game_.gameData.setAppstoreRated(*rated);
    if (result == DialogResult::Positive) {
      if (const auto page = host_.ratingPage()) host_.openUrl(*page);
    }
  });
}

void AnswerFlow::showFreeCoinsDialog(int place) {
  AlertDialog dialog = freeCoinsDialogKeys(place);
  dialog.title = text(dialog.title);
  dialog.message = text(dialog.message);
  dialog.positive = text(*dialog.positive);
  dialog.negative = text(*dialog.negative);
  dialogs_.show(std::move(dialog), [this, life = life_.ref()](DialogResult result) {
    if (life.expired()) return;
    game_.analytics.SendFlurryEvent(kFreeCoinsDialogStarted);
    game_.analytics.SendFlurryEvent(freeCoinsDialogEvent(result));
    if (result != DialogResult::Positive) return;
    // The maker's page: the Facebook app's own address on iOS when it can be opened, else the
    // web address.
    const Settings& settings = game_.services.settings;
    const std::string web = settings.get("facebook.page_url");
    const std::string app = settings.get("facebook.page_app_url");
    if (game_.services.device.platform() == Platform::Ios && !app.empty() && host_.canOpenUrl(app)) {
      host_.openUrl(app);
    } else if (!web.empty()) {
      host_.openUrl(web);
    }
    // Set along with the reward, whichever page was opened, so that promptsForNewLevel stops
    // offering the coins.
    game_.gameData.setFbRated(true);
    game_.gameData.addMoney(kFreeCoinsReward);
    host_.showBalanceOnCounter(1.5);
  });
}

// The tutorial gets the flash and the sound but counts no wrong answers. The test is for equality,
// so a third or fourth wrong answer schedules no further sheet.
void AnswerFlow::WrongAnswer(board::InputField& field) {
  if (host_.gameMode() != GameMode::Tutorial) {
    field.wrongAnswers += 1;
    if (field.wrongAnswers == kWrongAnswerThatShares) {
      engine_.timers().after(
          kShareAfterWrongAt,
          [this] {
            // The count is read when the timer comes due, not when it is set, so a change made
            // during the wait is respected.
            const int closed = host_.timesShareClosedWithoutActions();
            if (!shareAfterWrongAnswer(closed, game_.config.TIMES_TO_SHOW_SHARE_PER_ONE_SESSION)) return;
            host_.setTimesShareClosedWithoutActions(closed + 1);
            host_.ShareGoIn();
          },
          Owner(life_));
    }
  }
  AnimateWrongLetters(field);
  host_.playSound(FlowSound::Error);
}

void AnswerFlow::AnimateWrongLetters(board::InputField& field) {
  const Color white = engineColor(game_.startup.ui.LETTER_COLOR_IN_FIELD);
  for (const auto& word : field.lettersPlaced) {
    for (const board::KeyRef& key : word) {
      if (!key || key->isFixed) continue;
      // Ends a flash still running from an earlier wrong answer, so that two chains do not
      // recolour the same label.
      key->action.stop();
      flashStep(engine_.animations(), key, 0, white);
    }
  }
}

void AnswerFlow::animateLetters(board::InputField& field) {
  const auto& ui = game_.startup.ui;
  // Both scales apply to a letter in the field, so the pulse swings around their product: 1.0 and
  // 0.8 give a rest scale of 0.8 and a peak of 0.96.
  const double s = ui.LETTER_SCALE.x * ui.LETTER_SCALE_IN_FIELD.x;
  std::vector<CurveKey> keys;
  for (const PulseKey& k : kPulseKeys) keys.push_back({k.time, k.factor * s, Ease::Linear});
  const KeyCurve curve(std::move(keys));
  CurvePlay loop;
  loop.loop = true;

  int k = 0;
  for (const auto& word : field.lettersPlaced) {
    for (const board::KeyRef& key : word) {
      // Empty slots are counted too, so the delay follows the position in the answer and the wave
      // keeps its pace across gaps: index 3 waits 0.12 s.
      const int index = k++;
      if (!key || !key->displayObject) continue;
      std::shared_ptr<Text> label = key->displayObject->label();
      if (!label) continue;
      label->setScl(s, s);
      std::weak_ptr<Text> weak = label;
      engine_.timers().after(
          pulseDelay(index),
          [this, weak, curve, loop] {
            auto l = weak.lock();
            if (!l) return;
            engine_.animations().play(l, Property::XScale, curve, loop);
            engine_.animations().play(l, Property::YScale, curve, loop);
          },
          Owner(label));
    }
  }
}

// Returns 0.2 even with no keyboard, so the caller waits equally long in either case.
double AnswerFlow::fastTempLettersGoOut() {
  if (!board_ || !board_->myKeyboard) return 0.2;
  board::Keyboard* keyboard = board_->myKeyboard.get();
  std::vector<std::weak_ptr<board::KeyboardLetter>> leaving;
  for (const board::KeyRef& key : keyboard->allLetters) {
    if (key && !key->isMoved) leaving.push_back(key);
  }
  engine_.timers().afterFrames(
      1,
      [this, keyboard, leaving] {
        // The board may have been given another keyboard during that frame. The raw pointer is
        // therefore only compared here, and used once it is known to be the current one.
        if (!board_ || board_->myKeyboard.get() != keyboard) return;
        const double count = static_cast<double>(leaving.size());
        double place = 1;
        for (const auto& weak : leaving) {
          if (auto key = weak.lock()) keyboard->LetterGoOut(key);
          // Set after each key for the one that follows, falling to zero: three keys leave 0.2,
          // 0.1 and then 0. A key that has expired still takes its place in the count.
          keyboard->timeToWait = 0.1 * (count - place);
          place += 1;
        }
      },
      keyboard->group ? Owner(keyboard->group) : Owner(life_));
  return 0.2;
}

}  // namespace pikto::flow
