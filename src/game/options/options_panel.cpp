/*
 * Lays out the settings window and turns its taps into changes of language, saved progress and
 * board. The language button only moves the preview and relabels the panel; the switch itself
 * happens in SetNewLanguage, and DeleteProgress runs once the player agrees. Both re-run the
 * game-state start-up before they read the current level, then slide the panel out and, unless a
 * switch finds no level left, schedule the board's rebuild through ReloadLevel. CreateOptions must
 * come first, because it sets the scene and the preview that the handlers use.
 */
#include "game/options/options_panel.h"

#include "base/log.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/loop_timer.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "game/board/board.h"
#include "game/board/images.h"
#include "game/flow/win_panel.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/labels.h"
#include "game/shell/main_scene.h"
#include "game/shell/priorities.h"
#include "game/social/share_sheet.h"
#include "platform/dialogs.h"

namespace pikto::options {

namespace {

// The panel's places: x from the middle of the view, y from the panel's top. The window's top
// and the title follow the view's height, as far below 70 as 40 points are on a 568-point view.
constexpr double kDesignHeight = 568;
constexpr double kTopDrop = 40;
constexpr double kWindowTopY = 70;      // the top piece's centre
constexpr double kWindowBottomY = 400;  // the bottom piece's centre, below the dropped top
constexpr double kTitleSize = 27;
constexpr double kTitleWidth = 150;
constexpr double kTitleHeight = 50;
constexpr double kTitleLiftJapanese = 2;
constexpr double kCloseWidth = 44;
constexpr double kCloseHeight = 43.5;
constexpr double kCloseX = 112;
constexpr double kCloseY = 375;  // below the dropped top
constexpr double kSoundX = -110;
constexpr double kLanguageX = 21;
constexpr double kTopButtonsY = 135;
constexpr double kFlagSide = 60;
constexpr double kFlagX = 65;
constexpr double kFlagY = 161;
constexpr double kButtonLabelSize = 21;
constexpr double kButtonLabelWidth = 150;
constexpr double kButtonLabelHeight = 50;
constexpr double kSetLanguageY = 214;
constexpr double kSetLanguageShiftJapanese = 3;  // right and down
constexpr double kStartAgainY = 256;
constexpr double kStartAgainLabelY = 253;
constexpr double kStartAgainDropJapanese = 7;
constexpr double kLogoutX = 67;
constexpr double kLogoutY = 385;
// The credits block: three lines under the first logo, one beside the second.
constexpr std::array<const char*, 4> kCreditLines = {
    "PiktoTerra", "Pictures: Noto Color Emoji, SIL Open Font License",
    "Game, art and sounds made by the PiktoTerra team", "Thank you for playing!"};
constexpr double kLogoScale = 0.5;
constexpr double kLogoY = 300;
constexpr double kSecondLogoX = -60;
constexpr double kSecondLogoY = 385;
constexpr double kCreditsSize = 9;
constexpr std::array<double, 3> kCreditLineY = {317, 329, 341};
constexpr double kLastCreditLineY = 415;

// The code is the file name, so "ja" reads ./assets/flags/ja.png; a language added to the cycle
// needs a picture under its code.
std::string flagPath(const std::string& code) {
  return "./assets/flags/" + code + ".png";
}

void addCredits(Group& panel, double vw) {
  auto logo = panel.newImage("assets/credits_logo_1.png");
  logo->setScl(kLogoScale);
  logo->setLoc(vw / 2, kLogoY);
  auto secondLogo = panel.newImage("assets/credits_logo_2.png");
  secondLogo->setScl(kLogoScale);
  secondLogo->setLoc(vw / 2 + kSecondLogoX, kSecondLogoY);
  const TextStyle credits = textStyle(kRegularFont, kCreditsSize, kBlack);
  // Stops at three because kCreditLineY holds only the places under the first logo; the fourth
  // text has its own y.
  for (std::size_t i = 0; i < 3; ++i)
    panel.newText(kCreditLines[i], credits)->setLoc(vw / 2, kCreditLineY[i]);
  panel.newText(kCreditLines[3], credits)->setLoc(vw / 2, kLastCreditLineY);
}

}  // namespace

// Leaves scene_ and preview_ null until CreateOptions, so a handler that uses them, or preview(),
// must not be called before it.
Options::Options(GameCore& game, OptionsDeps dependencies) : deps(std::move(dependencies)), game_(game) {}

// lifetime_ is the last member declared and so the first destroyed: references taken from it
// expire before the panel's other members go.
Options::~Options() = default;

double Options::vw() const {
  return scene_->vw();
}
double Options::vh() const {
  return scene_->vh();
}

shell::OptionsParts Options::CreateOptions(shell::MainScene& scene) {
  scene_ = &scene;
  Layer& layer = *scene.layer;
  const Localization& localization = game_.localization;
  const std::string& playing = localization.curLanguage;
  const auto& ui = game_.startup.ui;
  const bool japanese = playing == "ja";
  // The cycle starts with the playing language and the position starts at 1, so the preview agrees
  // with the labels and flag built below.
  preview_ = std::make_unique<LanguagePreview>(languageCycle(playing, game_.config.AVAILABLE_LANGUAGES));

  GroupOfOptions = layer.newGroup();
  Group& panel = *GroupOfOptions;
  panel.setPriority(shell::PRIORITIES.options);
  // Scales the drop with the view: 40 on a 568-point view, about 33.8 on a 480-point one. That
  // puts the title at 110 or about 103.8 before the Japanese lift, and the close button at 415 or
  // about 408.8. The sound, language, label, credits and logout rows keep fixed y values.
  const double top = kTopDrop * vh() / kDesignHeight;
  addPanelWindow(panel, vw() / 2, kWindowTopY, top + kWindowBottomY);

  title = panel.newText(localization.text("settings"),
                        textStyle(game_.config.DEFAULT_FONT, kTitleSize, kBlack, kTitleWidth, kTitleHeight));
  title->setLoc(vw() / 2, kWindowTopY + top + (japanese ? kTitleLiftJapanese : 0));

  // The buttons' handlers capture this without a lifetime check, so Options has to exist for as
  // long as its buttons can be tapped.
  closeButton =
      panel.newButton(atlasButton(ui.CLOSE_BUTTON, ui.CLOSE_BUTTON_ACT, [this] { scene_->OptionsGoOut(); }));
  closeButton->background()->setSize(kCloseWidth, kCloseHeight);
  closeButton->setPos(vw() / 2 + kCloseX, top + kCloseY);

  ButtonOptions sound = atlasButton(ui.SOUND_ON_BUTTON, ui.SOUND_OFF_BUTTON);
  sound.toggle = true;
  soundButtonToggle = panel.newButton(sound);
  soundButtonToggle->setPos(vw() / 2 + kSoundX, kTopButtonsY);

  languageButton = panel.newButton(
      atlasButton("options_btn.png", "options_btn_active.png", [this] { onLangButtonClick(); }));
  languageButton->setPos(vw() / 2 + kLanguageX, kTopButtonsY);
  flag = panel.newImage(flagPath(playing));
  flag->setSize(kFlagSide, kFlagSide);
  flag->setLoc(vw() / 2 + kFlagX, kFlagY);

  const TextStyle buttonLabel =
      textStyle(game_.config.DEFAULT_FONT, kButtonLabelSize, kWhite, kButtonLabelWidth, kButtonLabelHeight);
  // One shift serves both axes: in Japanese the label sits 3 right of and 3 below its button's
  // centre, otherwise exactly on it.
  const double japaneseShift = japanese ? kSetLanguageShiftJapanese : 0;
  setLanguageButton = panel.newButton(
      atlasButton("set_lang_btn.png", "set_lang_btn_active.png", [this] { onSetLanguageClick(); }));
  setLanguageButton->setLoc(vw() / 2, kSetLanguageY);
  setLanguageLabel = panel.newText(localization.text("set language"), buttonLabel);
  setLanguageLabel->setLoc(vw() / 2 + japaneseShift, kSetLanguageY + japaneseShift);
  startAgainButton = panel.newButton(
      atlasButton("restart_btn.png", "restart_btn_active.png", [this] { onStartAgainClick(); }));
  startAgainButton->setLoc(vw() / 2, kStartAgainY);
  startAgainLabel = panel.newText(localization.text("start again"), buttonLabel);
  startAgainLabel->setLoc(vw() / 2, kStartAgainLabelY + (japanese ? kStartAgainDropJapanese : 0));

  addCredits(panel, vw());
  logoutButton = panel.newButton(atlasButton("fb_off.png", "fb_off_active.png", [this] { onLogoutClick(); }));
  logoutButton->setLoc(vw() / 2 + kLogoutX, kLogoutY);

  panel.setPriority(shell::PRIORITIES.options);
  return {GroupOfOptions, soundButtonToggle};
}

// ---- preview

void Options::UpdateOptionsLabel(const std::string& language) {
  // The localization still holds the playing language during a preview, so the language to show
  // travels in args.language and the Japanese offsets go by the parameter, not by curLanguage.
  const Localization& localization = game_.localization;
  const bool japanese = language == "ja";
  shell::UpdateLabelArgs args;
  args.language = language;
  args.width = 200;
  args.height = 50;
  args.bold = true;
  args.valign = VAlign::Center;

  args.key = "settings";
  args.x = vw() / 2;
  args.y = kWindowTopY + kTopDrop * vh() / kDesignHeight;
  args.fontSize = kTitleSize;
  args.color = kBlack;
  title = shell::UpdateLabel(title, args, *GroupOfOptions, localization);

  // args is reused for all three labels. Without this reset the title's black would carry over to
  // the two button labels; x and the box size carry over on purpose.
  args.color.reset();
  args.fontSize = kButtonLabelSize;
  args.key = "start again";
  args.y = kStartAgainLabelY + (japanese ? kStartAgainDropJapanese : 0);
  startAgainLabel = shell::UpdateLabel(startAgainLabel, args, *GroupOfOptions, localization);

  args.key = "set language";
  // For "ja" this label lands at 3 right of the middle and y 217, and the start-again label above
  // at y 260; for other languages they are at the middle, 214 and 253.
  args.x = vw() / 2 + (japanese ? kSetLanguageShiftJapanese : 0);
  args.y = kSetLanguageY + (japanese ? kSetLanguageShiftJapanese : 0);
  setLanguageLabel = shell::UpdateLabel(setLanguageLabel, args, *GroupOfOptions, localization);

  flag->setFile(flagPath(language));
  // Set again after the file changes, so that the flag stays 60 by 60 whatever the size of the new
  // picture.
  flag->setSize(kFlagSide, kFlagSide);
}

// Touches neither the localization nor the saved state, so closing the panel after a preview
// leaves the game in its playing language.
void Options::onLangButtonClick() {
  UpdateOptionsLabel(preview_->next());
}

// ---- language switch

void Options::onSetLanguageClick() {
  const std::string previewed = preview_->language();
  const std::string playing = game_.localization.curLanguage;
  // Cycling back to the playing language and applying it does nothing: no event, no start-up
  // re-run, and the panel stays open.
  if (previewed == playing) return;
  game_.analytics.SendFlurryEvent("Change language", {{"old_lang", playing}, {"new_lang", previewed}});
  SetNewLanguage(previewed);
}

// The language must change before init(), so that the start-up runs for the new one, and the level
// is read only after init(), which may have changed it. The overlay is rebuilt before it is turned
// on or off, so the switch acts on the new group and not on the removed one.
void Options::SetNewLanguage(const std::string& code) {
  game_.localization.setLanguage(code);
  game_.stateStartup.init();
  scene_->OptionsGoOut();
  game_.session.lastLevelPromoShowed = game_.gameData.getCurrentLevel();
  UpdateOptionsLabel(code);
  rebuildCloudLabel();
  rebuildOverScene();
  // With no level left the overlay is shown and the method ends here, so no reload is scheduled
  // and the board is not rebuilt.
  if (scene_->noRealLevelLeft()) {
    scene_->TurnOnOverScene();
    return;
  }
  scene_->TurnOffOverScene();
  ReloadLevel();
}

void Options::rebuildCloudLabel() {
  // Tests both the pointer to the sharing module's label and the label itself: either can be
  // absent, and without the cloud's group there is nothing to draw in.
  if (!deps.cloudLabel || !*deps.cloudLabel || !scene_->GroupOfCloudForSharing) return;
  // A reference to the module's own pointer, so the assignment below gives the module the new
  // label too. A copy would leave it holding the removed one.
  auto& label = *deps.cloudLabel;
  label->removeSelf();
  TextStyle style;
  style.font = game_.config.DEFAULT_FONT;
  style.size = 22;
  style.width = 200;
  style.align = HAlign::Center;
  label = scene_->GroupOfCloudForSharing->newText(social::cloudLabelText(game_.localization), style);
  label->setLoc(vw() / 2, 200);
  label->setPriority(scene_->GroupOfCloudForSharing->priority() + 2);
}

void Options::rebuildOverScene() {
  // The old overlay is taken off first; otherwise its texts in the former language would stay on
  // the layer beside the new ones.
  if (scene_->OverSceneGroup) scene_->OverSceneGroup->removeSelf();
  scene_->OverSceneGroup = scene_->hooks.CreateOverScene(*scene_);
}

// ---- start again

void Options::onStartAgainClick() {
  // Sent on the tap, before the answer, so it counts requests and not deletions.
  game_.analytics.SendFlurryEvent("Delete Progress");
  Dialogs* dialogs = deps.dialogs ? deps.dialogs() : nullptr;
  if (!dialogs || !dialogs->available()) {
    // Every language's progress goes with this button: never without the player's yes.
    log::warning("start again: no dialog to confirm with, nothing deleted");
    return;
  }
  const Localization& localization = game_.localization;
  AlertDialog dialog;
  dialog.message = localization.text("reset confirmation");
  dialog.positive = localization.text("ok");
  dialog.negative = localization.text("cancel");
  dialog.cancellable = false;
  std::weak_ptr<const void> alive = lifetime_.ref();
  dialogs->show(std::move(dialog), [this, alive](DialogResult result) {
    // The lifetime is tested first because the answer can arrive after the panel is destroyed,
    // when this may no longer be used. Any result other than Positive leaves the progress alone.
    if (alive.expired() || result != DialogResult::Positive) return;
    DeleteProgress();
  });
}

void Options::DeleteProgress() {
  GameData& data = game_.gameData;
  data.deleteAllProgress();
  game_.stateStartup.init();
  game_.session.lastLevelPromoShowed = data.getCurrentLevel();
  // The player may have previewed another language without applying it. With "en" playing and "es"
  // previewed, this takes the position back to "en" before the labels are redrawn.
  preview_->moveTo(game_.localization.curLanguage);
  UpdateOptionsLabel(preview_->language());
  scene_->OptionsGoOut();
  ReloadLevel();
  // Progress is gone, so the overlay is hidden at once; reloadNow tests for a remaining level
  // again when its timer fires.
  scene_->TurnOffOverScene();
}

void Options::onLogoutClick() {
  // Only where the platform has the Facebook service.
  social::FacebookHelper& helper = game_.facebookHelper;
  if (helper.sdk()) helper.logout();
}

// ---- reload

void Options::ReloadLevel() {
  // The wait is 0.4 s, and the timer is owned by lifetime_, since reloadNow works through this.
  scene_->engine().timers().after(
      kReloadWait, [this] { reloadNow(); }, Owner(lifetime_));
}

// Clears the old board, then builds the current level on a second timer. With a fly-off of 0.2 s
// for both waits, counted from the tap, clearing starts at 0.4 s, the letters are deleted at 0.6 s
// and the new level is built at 0.9 s.
void Options::reloadNow() {
  auto& hooks = scene_->hooks;
  auto& timers = scene_->engine().timers();
  GameData& data = game_.gameData;

  const double keysGoneIn = deps.fastTempLettersGoOut ? deps.fastTempLettersGoOut() : 0.2;
  // The scene may have no board yet, or a board without pictures; both are skipped.
  if (board::Board* board = scene_->board.get(); board && board->myImages) {
    for (const auto& picture : board->myImages->images) picture->removeSelf();
  }
  scene_->ButtonsGoOut();
  scene_->nextButtonClicked = true;
  game_.session.allButtonsBlocked = false;
  hooks.StopAnimations();
  // The keys are still flying off, so their deletion waits for the time that the fly-off answered.
  // The squares go at once.
  timers.after(
      keysGoneIn, [this] { scene_->hooks.DeleteLetters(); }, Owner(lifetime_));
  hooks.DeleteSquares();
  scene_->UpdateLevelNumber(data.getCurrentLevel());

  if (scene_->noRealLevelLeft()) {
    scene_->TurnOnOverScene();
    // Puts the current level at the total, which makes the test below false, so no local pushes
    // are set once the levels have run out.
    data.setCurrentLevel(data.getTotalLevels());
    data.setAddHints(0);
  } else {
    scene_->TurnOffOverScene();
  }
  if (data.getCurrentLevel() < data.getTotalLevels()) game_.pushNotifications->SetLocalPushesAndCancelOld();

  timers.after(
      hooks.timeToWait() + kBuildAfterKeysGone,
      [this] {
        // Level and used hints are read when the timer fires, not when it is set, so a change made
        // in between is respected.
        GameData& d = game_.gameData;
        scene_->hooks.InitLevel(d.getCurrentLevel(), d.getUsedAddHints());
      },
      Owner(lifetime_));

  rebuildShareField();
  scene_->UpdateMoneyLabel();
  rebuildWinMessage();
  // Either promotion timer may be absent, so each is tested before it is started.
  for (auto* timer : {scene_->stupidnessPromoTimer.get(), scene_->stupidnessShareTimer.get()}) {
    if (timer) timer->start();
  }
  if (scene_->timerForAnimateHints) scene_->timerForAnimateHints->start();
}

void Options::rebuildShareField() {
  // The old field is destroyed before its successor is made, and the scene is then given the new
  // group and buttons. Resetting isIn drops the in-or-out state recorded for the old group.
  scene_->hooks.DestroyShareField(*scene_);
  shell::ShareParts share = scene_->hooks.CreateShareField(*scene_);
  scene_->GroupOfShare.group = share.group;
  scene_->GroupOfShare.isIn.reset();
  scene_->shareNetworkButtons = share.networkButtons;
}

void Options::rebuildWinMessage() {
  flow::WinPanel* win = deps.winPanel ? deps.winPanel() : nullptr;
  // The win panel may be missing or not built yet; then there is no message to replace.
  if (!win || !win->GroupOfWinObjects) return;
  const std::string& language = game_.localization.curLanguage;
  shell::UpdateLabelArgs args;
  args.key = "win_message";
  args.width = 265;
  args.x = vw() / 2;
  args.y = win->nextLabelYLoc;
  args.fontSize = reloadWinMessageSize(language, game_.startup.DEVICE);
  args.bold = true;
  args.valign = VAlign::Center;
  win->nextLabel = shell::UpdateLabel(win->nextLabel, args, *win->GroupOfWinObjects, game_.localization);
  // The label was just replaced, so the button's priority is set again from the new one, 5 above
  // it.
  if (win->nextButton) win->nextButton->keepPriority(win->nextLabel->priority() + 5);
}

}  // namespace pikto::options
