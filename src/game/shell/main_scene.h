#pragma once
// The main scene "scenes.mainMenu": the one live scene of a run. onCreate builds the whole game
// screen once on one layer sorted by PRIORITIES (background, hint bar, top bar, the parked
// panels, the win panel, the dimmer, the busy spinner, the hidden game-completed overlay) and
// starts play. The same objects serve every level; only the puzzle board is rebuilt, by the
// board's InitLevel.
//
// The scene's shared names are the game's own and are public members here: the panels built on
// the scene read and change them through the scene they are given; the run-long modules ask of it
// through the game's openScene seam (open_scene.h), which the scene fills while it lives. The
// scene is made when start-up opens it (the constructor is the module load) and must be dropped
// before the engine it was given.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/loop_timer.h"
#include "engine/spinner.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "game/session_state.h"
#include "game/shell/open_scene.h"
#include "game/shell/panel_places.h"
#include "game/shell/priorities.h"
#include "game/shell/scene_board_host.h"
#include "game/shell/scene_hooks.h"
#include "game/shell/scene_sounds.h"

namespace pikto {
class GameCore;
namespace board {
class Board;
}
}  // namespace pikto

namespace pikto::shell {

// An overlay panel: a display group parked out of sight with its `isIn` flag (absent counts as
// false; true from the start of a slide-in until a slide-out has completely ended) and its one
// reusable slide animation, whose main child is the dimmer fade of the panel's latest slide.
struct Panel {
  explicit Panel(PanelKind k) : kind(k) {}
  PanelKind kind;
  std::shared_ptr<Group> group;  // absent: the panel does not exist (friends, promo)
  std::optional<bool> isIn;
  std::unique_ptr<CompoundAnimation> animation;
  bool dimmerWanted = false;  // its latest slide was a slide-in
  std::function<void()> endStep;
  bool in() const { return group && isIn.value_or(false); }
};

class MainScene final : public OpenScene {
  // Takes the scene's layer off the engine when the scene goes. Declared first, so it goes last:
  // the board and the panels still take their own objects off a live layer, and nothing of a
  // dropped scene is drawn or answers a touch afterwards (its buttons call into the scene).
  struct LayerRelease {
    Engine* engine = nullptr;
    Layer* layer = nullptr;
    ~LayerRelease();
  } layerRelease_;

 public:
  // Module load: the store links, the VK client's init, the scene-wide values at their first
  // values (the input gate blocked). Builds nothing on screen; without InitLevel among the hooks
  // it makes its own puzzle board. Throws std::invalid_argument when another hook is empty.
  MainScene(GameCore& game, Engine& engine, SceneHooks hooks);
  ~MainScene();
  MainScene(const MainScene&) = delete;
  MainScene& operator=(const MainScene&) = delete;

  // --- the game's openScene seam, filled from construction to destruction
  Engine* sceneEngine() override { return &engine_; }
  Spinner* spinner() override { return mySpinner.get(); }
  board::Board* sceneBoard() override { return board.get(); }
  std::weak_ptr<const void> screenAlive() override { return MainSceneGroup; }
  void onSessionStartTimers() override;

  // The scene handler: makes the layer, builds the game screen (InitializeScene), then starts
  // the tutorial at level 1, else play.
  void onCreate();
  void InitializeScene();

  // --- play start, next level, game-completed overlay
  void CallBackAfterTutorial();
  void onNextButtonClick();
  void TurnOnOverScene();
  void TurnOffOverScene();
  // No real level is left: the current level is above the level count minus 1.
  bool noRealLevelLeft() const override;
  bool overlayVisible() const;

  // --- panels and the busy test
  void ShopGoIn();
  void ShopGoOut();
  void OptionsGoIn();
  void OptionsGoOut();
  void FacebookFriendsGoIn();
  void FacebookFriendsGoOut();
  void PromoGoIn(int priority);
  void PromoGoOut();
  void ShareGoIn();
  void ShareGoOut();
  bool isMainScreenBisy() const;
  void onMoneyButtonClick();
  void onOptionsClick();
  // The friends button's handler calls this as it sends a batch of three requests, and
  // CreateFacebookFriends after each reply that succeeds; the panel is built at the third.
  void startFacebookFriendsBatch() { facebookFriendsReplies_ = 0; }
  void CreateFacebookFriends();

  // --- top bar, hint bar
  void ButtonsGoOut();
  void ButtonsReturn();
  void UpdateMoneyLabel();
  void UpdateMoneyLabelByTen(long long current);
  void UpdateLevelNumber(int newLevel);
  // Places the coin counter and its text by the balance's digit count (no pop, text unchanged).
  void placeMoneyButton();
  // Shows a balance on the counter with a pop of the given time (no re-placing).
  void popMoneyLabel(long long balance, double popTime);
  // Shows the balance with the counter's text at `labelScale` times its rest scale, eased back
  // in 0.1 s and set exactly to it 0.1 s later (the hint buttons shrink it to 0.8).
  void showBalanceOnCounter(double labelScale);
  void AddToMoneyAndUpdateLabel(long long money) override;

  // --- sounds
  void LoadSounds() { sounds.LoadSounds(); }
  void playSound(const std::shared_ptr<SoundClip>& sound) { sounds.playSound(sound); }
  // The sound toggle's change handler: _onSoundClick at the first press after a silent start
  // (the state "off" stored), onSoundClick at every other press. Answers true.
  bool onSoundToggle();

  // The screenshot mode is on: SCREEN_SHOTS is present and not "no".
  bool screenShotMode() const;
  double vw() const { return engine_.viewWidth(); }
  double vh() const { return engine_.viewHeight(); }
  GameCore& game() { return game_; }
  Engine& engine() { return engine_; }
  SceneHooks hooks;
  // The puzzle board, made by the scene unless a stand-in was given for InitLevel; the level
  // flow joins it with board->setLevelFlow.
  std::unique_ptr<SceneBoardHost> boardHost;
  std::unique_ptr<board::Board> board;

  // --- the scene's shared names
  Layer* layer = nullptr;  // every display object of the game but the tutorial's
  Group& view() { return layer->root(); }
  std::shared_ptr<Group> MainSceneGroup;
  // The run's session values (`GAME_MODE`, `allButtonsBlocked`, the close counts,
  // `lastLevelPromoShowed`); they live on the game (Game::session), this is the scene's way to them.
  SessionState& session;
  std::optional<bool> nextButtonClicked;
  std::optional<std::string> APPLE_URL;
  std::string LINK;
  int langIndex = 0;  // the screenshot mode's language walk

  std::unique_ptr<Timer> stupidnessPromoTimer;
  std::unique_ptr<Timer> stupidnessShareTimer;
  std::unique_ptr<Timer> fromLastPromoTimer;
  std::unique_ptr<LoopTimer> timerForAnimateHints;
  std::shared_ptr<Spinner> mySpinner;
  std::shared_ptr<Image> emptyBg;  // the dimmer

  std::shared_ptr<Image> background;
  std::shared_ptr<Image> hintsBackingStrip;
  std::shared_ptr<Group> buttonsGroup;
  std::shared_ptr<Button> insertButton, deleteButton, nextHintButton, shareButton;

  std::shared_ptr<Group> GroupOfTopObjects;
  std::shared_ptr<Image> topBg;
  std::shared_ptr<Button> moneyButton;
  std::shared_ptr<Text> moneyLabel;  // the counter's text
  double moneyLabel_xScl = 1, moneyLabel_yScl = 1;
  double moneyButtonY = 11.5;
  std::shared_ptr<Button> moneyButtonBgForClick;
  std::shared_ptr<Button> optionsButton, optionsButtonBgForClick;
  std::shared_ptr<Button> facebookFriendsButton, facebookFriendsButtonBgForClick;
  std::shared_ptr<Text> levelLabel;
  bool levelLabelSmall = false;
  std::shared_ptr<Image> saleSign;
  std::shared_ptr<Button> loadExpButton;  // the debug button

  Panel GroupOfShop{PanelKind::Shop};
  Panel GroupOfOptions{PanelKind::Options};
  Panel GroupOfFacebookFriends{PanelKind::FacebookFriends};
  Panel GroupOfPromo{PanelKind::Promo};
  Panel GroupOfShare{PanelKind::Share};
  std::function<void()> shopUpdateLabels;
  std::array<std::shared_ptr<DisplayObject>, 4> shareNetworkButtons;
  std::shared_ptr<Group> GroupOfCloudForSharing;
  std::shared_ptr<Group> facebookFriendsList;  // scrollView of the friends panel
  std::shared_ptr<Group> GroupOfWinObjects;
  std::shared_ptr<Button> nextButton;
  std::shared_ptr<Group> OverSceneGroup;

  std::optional<std::string> soundState;
  std::shared_ptr<Button> soundButtonToggle;
  SceneSounds sounds;

 private:
  // Throws std::invalid_argument naming the fields left empty.
  void requireEveryHook();
  void sendFacebookIdAtOpen();
  void makeBackground();
  void makeHintBar();
  void makeTopBar();
  void makePanels();
  void applySoundState();
  void makeTimers();
  void makeDimmer();
  void makeDebugButton();
  std::shared_ptr<Button> tapArea(Group& parent, double left, double top, double xScale, double yScale,
                                  std::function<void()> onClick);

  PanelSpace panelSpace() const;
  bool guarded(const Panel& p) const;
  void ConstructInAnim(Panel& p, double y, double time);
  void ConstructOutAnim(Panel& p, double y, double time);
  // One slide of panel p, refused (false) while the guard of its latest slide runs: the dimmer
  // and the panel's move, then `extras` with the slide time to add the panel's own parts before
  // the slide starts, the `isIn` flag on a slide-in and the idle timers as idleTimersOnSlide says.
  using SlideExtras = std::function<void(double time)>;
  bool slideIn(Panel& p, const SlideExtras& extras = {});
  bool slideOut(Panel& p, const SlideExtras& extras = {});
  void applyIdleTimers(const IdleTimerSteps& steps);
  void sendShopEvent(const char* name);
  void popLabel(const std::shared_ptr<Text>& label, double scale, double popTime);
  void makeBoard();

  GameCore& game_;
  Engine& engine_;
  int facebookFriendsReplies_ = 0;
  bool silentStart_ = false;  // started with "off" and not switched on since
  Lifetime life_;
};

}  // namespace pikto::shell
