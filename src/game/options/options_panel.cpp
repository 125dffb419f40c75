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
#include "game/shell/labels.h"
#include "game/shell/main_scene.h"
#include "game/shell/priorities.h"
#include "game/social/share_sheet.h"
#include "platform/dialogs.h"

namespace pikto::options {

namespace {

constexpr const char* kInterfaceAtlas = "interface/interface";
constexpr const char* kDialogAtlas = "interface/dialog_bg";
constexpr const char* kCreditsFont = "assets/proxima_nova.otf";

// The credits block: three lines under the first logo, one beside the second.
constexpr std::array<const char*, 4> kCreditLines = {
    "PiktoTerra", "Pictures: Noto Color Emoji, SIL Open Font License",
    "Game, art and sounds made by the PiktoTerra team", "Thank you for playing!"};

std::string flagPath(const std::string& code) {
  return "./assets/flags/" + code + ".png";
}

}  // namespace

Options::Options(GameCore& game, OptionsDeps dependencies) : deps(std::move(dependencies)), game_(game) {}

Options::~Options() = default;

double Options::vw() const {
  return scene_->vw();
}
double Options::vh() const {
  return scene_->vh();
}

std::shared_ptr<Button> Options::frameButton(Group& parent, const std::string& frame,
                                             const std::string& activeFrame, std::function<void()> onClick) {
  ButtonOptions options;
  options.look.atlas = kInterfaceAtlas;
  options.look.normalFrame = frame;
  options.look.pressedFrame = activeFrame;
  options.onClick = std::move(onClick);
  return parent.newButton(options);
}

shell::OptionsParts Options::CreateOptions(shell::MainScene& scene) {
  scene_ = &scene;
  Layer& layer = *scene.layer;
  const Localization& localization = game_.localization;
  const std::string& playing = localization.curLanguage;
  const auto& ui = game_.startup.ui;
  const bool japanese = playing == "ja";
  preview_ = std::make_unique<LanguagePreview>(languageCycle(playing, game_.config.AVAILABLE_LANGUAGES));

  GroupOfOptions = layer.newGroup();
  Group& panel = *GroupOfOptions;
  panel.setPriority(shell::PRIORITIES.options);
  const double top = 40 * vh() / 568;

  // Background: top and bottom pieces, the middle one stretched between them.
  auto bgTop = panel.newImage(kDialogAtlas, "friends_bg_top.png");
  bgTop->setLoc(vw() / 2, 70);
  auto bgBottom = panel.newImage(kDialogAtlas, "friends_bg_bottom.png");
  bgBottom->setLoc(vw() / 2, top + 400);
  const double stretchTop = 70 + 45;
  const double stretchBottom = top + 400 - 28.25;
  auto bgMiddle = panel.newImage(kDialogAtlas, "friends_bg.png");
  bgMiddle->setLoc(vw() / 2, (stretchTop + stretchBottom) / 2);
  bgMiddle->setScl(1, (stretchBottom - stretchTop) / 7.5);

  TextStyle titleStyle;
  titleStyle.font = game_.config.DEFAULT_FONT;
  titleStyle.size = 27;
  titleStyle.color = Color{0, 0, 0, 1};
  titleStyle.width = 150;
  titleStyle.height = 50;
  title = panel.newText(localization.text("settings"), titleStyle);
  title->setLoc(vw() / 2, 70 + top + (japanese ? 2 : 0));

  closeButton = frameButton(panel, ui.CLOSE_BUTTON, ui.CLOSE_BUTTON_ACT, [this] { scene_->OptionsGoOut(); });
  closeButton->background()->setSize(44, 43.5);
  closeButton->setPos(vw() / 2 + 112, top + 375);

  ButtonOptions sound;
  sound.look.atlas = kInterfaceAtlas;
  sound.look.normalFrame = ui.SOUND_ON_BUTTON;
  sound.look.pressedFrame = ui.SOUND_OFF_BUTTON;
  sound.toggle = true;
  soundButtonToggle = panel.newButton(sound);
  soundButtonToggle->setPos(vw() / 2 - 110, 135);

  languageButton =
      frameButton(panel, "options_btn.png", "options_btn_active.png", [this] { onLangButtonClick(); });
  languageButton->setPos(vw() / 2 + 21, 135);
  flag = panel.newImage(flagPath(playing));
  flag->setSize(60, 60);
  flag->setLoc(vw() / 2 + 65, 161);

  TextStyle buttonLabel;
  buttonLabel.font = game_.config.DEFAULT_FONT;
  buttonLabel.size = 21;
  buttonLabel.width = 150;
  buttonLabel.height = 50;
  setLanguageButton =
      frameButton(panel, "set_lang_btn.png", "set_lang_btn_active.png", [this] { onSetLanguageClick(); });
  setLanguageButton->setLoc(vw() / 2, 214);
  setLanguageLabel = panel.newText(localization.text("set language"), buttonLabel);
  setLanguageLabel->setLoc(vw() / 2 + (japanese ? 3 : 0), 214 + (japanese ? 3 : 0));
  startAgainButton =
      frameButton(panel, "restart_btn.png", "restart_btn_active.png", [this] { onStartAgainClick(); });
  startAgainButton->setLoc(vw() / 2, 256);
  startAgainLabel = panel.newText(localization.text("start again"), buttonLabel);
  startAgainLabel->setLoc(vw() / 2, 253 + (japanese ? 7 : 0));

  // Credits.
  auto logo = panel.newImage("assets/credits_logo_1.png");
  logo->setScl(0.5);
  logo->setLoc(vw() / 2, 300);
  auto secondLogo = panel.newImage("assets/credits_logo_2.png");
  secondLogo->setScl(0.5);
  secondLogo->setLoc(vw() / 2 - 60, 385);
  TextStyle credits;
  credits.font = kCreditsFont;
  credits.size = 9;
  credits.color = Color{0, 0, 0, 1};
  const double lineY[] = {317, 329, 341};
  for (std::size_t i = 0; i < 3; ++i) panel.newText(kCreditLines[i], credits)->setLoc(vw() / 2, lineY[i]);
  panel.newText(kCreditLines[3], credits)->setLoc(vw() / 2, 415);

  logoutButton = frameButton(panel, "fb_off.png", "fb_off_active.png", [this] { onLogoutClick(); });
  logoutButton->setLoc(vw() / 2 + 67, 385);

  panel.setPriority(shell::PRIORITIES.options);
  return {GroupOfOptions, soundButtonToggle};
}

// ---- preview

void Options::UpdateOptionsLabel(const std::string& language) {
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
  args.y = 70 + 40 * vh() / 568;
  args.fontSize = 27;
  args.color = Color{0, 0, 0, 1};
  title = shell::UpdateLabel(title, args, *GroupOfOptions, localization);

  args.color.reset();
  args.fontSize = 21;
  args.key = "start again";
  args.y = 253 + (japanese ? 7 : 0);
  startAgainLabel = shell::UpdateLabel(startAgainLabel, args, *GroupOfOptions, localization);

  args.key = "set language";
  args.x = vw() / 2 + (japanese ? 3 : 0);
  args.y = 214 + (japanese ? 3 : 0);
  setLanguageLabel = shell::UpdateLabel(setLanguageLabel, args, *GroupOfOptions, localization);

  flag->setFile(flagPath(language));
  flag->setSize(60, 60);
}

void Options::onLangButtonClick() {
  UpdateOptionsLabel(preview_->next());
}

// ---- language switch

void Options::onSetLanguageClick() {
  const std::string previewed = preview_->language();
  const std::string playing = game_.localization.curLanguage;
  if (previewed == playing) return;
  game_.analytics.SendFlurryEvent("Change language", {{"old_lang", playing}, {"new_lang", previewed}});
  SetNewLanguage(previewed);
}

void Options::SetNewLanguage(const std::string& code) {
  game_.localization.setLanguage(code);
  game_.stateStartup.init();
  scene_->OptionsGoOut();
  game_.session.lastLevelPromoShowed = game_.gameData.getCurrentLevel();
  UpdateOptionsLabel(code);
  rebuildCloudLabel();
  rebuildOverScene();
  if (scene_->noRealLevelLeft()) {
    scene_->TurnOnOverScene();
    return;
  }
  scene_->TurnOffOverScene();
  ReloadLevel();
}

void Options::rebuildCloudLabel() {
  if (!deps.cloudLabel || !*deps.cloudLabel || !scene_->GroupOfCloudForSharing) return;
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
  if (scene_->OverSceneGroup) scene_->OverSceneGroup->removeSelf();
  scene_->OverSceneGroup = scene_->hooks.CreateOverScene(*scene_);
}

// ---- start again

void Options::onStartAgainClick() {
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
    if (alive.expired() || result != DialogResult::Positive) return;
    DeleteProgress();
  });
}

void Options::DeleteProgress() {
  GameData& data = game_.gameData;
  data.deleteAllProgress();
  game_.stateStartup.init();
  game_.session.lastLevelPromoShowed = data.getCurrentLevel();
  preview_->moveTo(game_.localization.curLanguage);
  UpdateOptionsLabel(preview_->language());
  scene_->OptionsGoOut();
  ReloadLevel();
  scene_->TurnOffOverScene();
}

void Options::onLogoutClick() {
  // Only where the platform has the Facebook service.
  social::FacebookHelper& helper = game_.facebookHelper;
  if (helper.sdk()) helper.logout();
}

// ---- reload

void Options::ReloadLevel() {
  scene_->engine().timers().after(
      kReloadWait, [this] { reloadNow(); }, Owner(lifetime_));
}

void Options::reloadNow() {
  auto& hooks = scene_->hooks;
  auto& timers = scene_->engine().timers();
  GameData& data = game_.gameData;

  const double keysGoneIn = deps.fastTempLettersGoOut ? deps.fastTempLettersGoOut() : 0.2;
  if (board::Board* board = scene_->board.get(); board && board->myImages) {
    for (const auto& picture : board->myImages->images) picture->removeSelf();
  }
  scene_->ButtonsGoOut();
  scene_->nextButtonClicked = true;
  game_.session.allButtonsBlocked = false;
  hooks.StopAnimations();
  timers.after(
      keysGoneIn, [this] { scene_->hooks.DeleteLetters(); }, Owner(lifetime_));
  hooks.DeleteSquares();
  scene_->UpdateLevelNumber(data.getCurrentLevel());

  if (scene_->noRealLevelLeft()) {
    scene_->TurnOnOverScene();
    data.setCurrentLevel(data.getTotalLevels());
    data.setAddHints(0);
  } else {
    scene_->TurnOffOverScene();
  }
  if (data.getCurrentLevel() < data.getTotalLevels()) game_.pushNotifications->SetLocalPushesAndCancelOld();

  timers.after(
      hooks.timeToWait() + kBuildAfterKeysGone,
      [this] {
        GameData& d = game_.gameData;
        scene_->hooks.InitLevel(d.getCurrentLevel(), d.getUsedAddHints());
      },
      Owner(lifetime_));

  rebuildShareField();
  scene_->UpdateMoneyLabel();
  rebuildWinMessage();
  for (auto* timer : {scene_->stupidnessPromoTimer.get(), scene_->stupidnessShareTimer.get()}) {
    if (timer) timer->start();
  }
  if (scene_->timerForAnimateHints) scene_->timerForAnimateHints->start();
}

void Options::rebuildShareField() {
  scene_->hooks.DestroyShareField(*scene_);
  shell::ShareParts share = scene_->hooks.CreateShareField(*scene_);
  scene_->GroupOfShare.group = share.group;
  scene_->GroupOfShare.isIn.reset();
  scene_->shareNetworkButtons = share.networkButtons;
}

void Options::rebuildWinMessage() {
  flow::WinPanel* win = deps.winPanel ? deps.winPanel() : nullptr;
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
  if (win->nextButton) win->nextButton->keepPriority(win->nextLabel->priority() + 5);
}

}  // namespace pikto::options
