/*
 * Builds the game screen and ties its controls to the rest of the game through a set of hooks. The
 * constructor completes and checks the hooks and registers the scene with the game; onCreate then
 * makes the layer and, through InitializeScene, the background, bars, panels and dimmer. Clicks go
 * from the buttons to the hooks, the promo rules or the social network, and the shared session
 * carries the input gate and the game mode. The order of the build steps matters, since later ones
 * use objects, scales and timers made by earlier ones. The destructor takes the scene out of the
 * game's registrations again.
 */
#include "game/shell/main_scene.h"

#include <stdexcept>

#include "base/log.h"
#include "game/board/board.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/store_links.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace pikto::shell {

namespace {

// Design sizes: x places are given on a 320-point-wide view and scaled to the view's width; the
// top bar's heights on a 568-point-tall one.
constexpr double kDesignWidth = 320;
constexpr double kDesignHeight = 568;

// The hint bar: each button's left edge on the design width, its price right-aligned in it.
constexpr double kInsertX = 11;
constexpr double kDeleteX = 100;
constexpr double kDeleteXAlone = 150;  // when there is no next-level hint
constexpr double kNextHintX = 189;
constexpr double kShareX = 279;
constexpr double kPriceSize = 14;
constexpr double kPriceInset = 6;
constexpr double kPriceInsetFourPhotos = 4;

// The top bar.
constexpr double kCoinFromRight = 70;  // the coin's left edge, from the right on the design width
constexpr double kCoinTop = 12;
constexpr double kBalanceSize = 21;
constexpr double kBalanceWidth = 90;
constexpr double kBalanceHeight = 45;
constexpr double kBalanceX = 43;   // in the coin
constexpr double kBalanceY = 8.5;  // in the coin, on the design height
constexpr double kCoinTapFromRight = 54;
constexpr double kCoinTapTop = 10;
constexpr double kCoinTapScale = 12.5;
constexpr double kOptionsX = 8;
constexpr double kOptionsY = 6;
constexpr double kLevelWidth = 100;
constexpr double kLevelHeight = 40;
constexpr double kLevelLeftShift = 1;  // the level number sits this far left of the middle
constexpr double kLevelY = 25;
constexpr double kSaleSignFromRight = 65;
constexpr double kSaleSignY = 39;
constexpr double kSaleSignYIphone4 = 34;
constexpr double kFriendsX = 64;
constexpr double kFriendsY = 7;
constexpr double kBarDrop = 27;  // the bar moves down by this share of the design height's growth

// A tap area: the pixel's top-left corner and its scale, in the icon's own coordinates.
struct TapPlace {
  double left, top, xScale, yScale;
};
constexpr TapPlace kOptionsTap{-8, 10, 12.5, 6.25};
constexpr TapPlace kFriendsTap{17, 12, 8.75, 6.25};

}  // namespace

// The promo rules, the open-scene seam and the button handlers keep this object's address, so the
// scene must stay in place for as long as it lives.
MainScene::MainScene(GameCore& game, Engine& engine, SceneHooks sceneHooks)
    : layerRelease_{&engine},
      hooks(std::move(sceneHooks)),
      session(game.session),
      sounds(engine.sound(), game.gameData),
      game_(game),
      engine_(engine) {
  session.allButtonsBlocked = true;
  // A missing InitLevel hook means that the scene makes its own board, and makeBoard then replaces
  // all eight board hooks, including any the caller gave. It must run before the check on the next
  // line.
  if (!hooks.InitLevel) makeBoard();
  // This may throw, and a destructor does not run for an object whose constructor threw. It
  // therefore comes before the scene registers with promoRules and openScene, which would
  // otherwise keep a dangling address.
  requireEveryHook();
  for (Panel* p : {&GroupOfShop, &GroupOfOptions, &GroupOfFacebookFriends, &GroupOfPromo, &GroupOfShare}) {
    p->animation = std::make_unique<CompoundAnimation>(engine_.animations());
  }
  game_.promoRules.attach(*this);
  game_.openScene.bind(*this);
  game_.vkHelper.init(game_.config.VK_APP, {0, 0, vw(), vh()}, engine_.timers());
  const Device& device = game_.services.device;
  APPLE_URL = appleUrl(game_.config, game_.services.settings.get("store.itunes_base_url"), device.platform(),
                       device.osVersion());
  LINK = storeLink(game_.config, device.platform());
  game_.pushNotifications->onSceneModuleLoad();
}

MainScene::~MainScene() {
  game_.promoRules.detach(*this);
  if (game_.openScene.boundTo(*this)) game_.openScene.bind(game_.noOpenScene);
}

void MainScene::onSessionStartTimers() {
  // makeTimers creates the hint timer last, so when it exists the two timers below exist as well.
  // Before the panels are built this call does nothing.
  if (!timerForAnimateHints) return;
  timerForAnimateHints->start();
  stupidnessPromoTimer->resume();
  stupidnessShareTimer->resume();
}

MainScene::LayerRelease::~LayerRelease() {
  // There is no layer to release when onCreate never ran.
  if (!layer) return;
  // Its objects leave the layer first, so that one still held elsewhere keeps no parent.
  layer->root().removeAll();
  engine->scene().removeLayer(*layer);
}

// The hooks hold the board by reference. It lives on the heap under `board`, so the reference
// stays good until that pointer is reset or replaced. The host is made first because the board's
// constructor takes it.
void MainScene::makeBoard() {
  boardHost = std::make_unique<SceneBoardHost>(*this);
  board = std::make_unique<board::Board>(game_, engine_, *boardHost, boardHost.get());
  board::Board& b = *board;
  hooks.InitLevel = [&b](int level, int hints) { b.InitLevel(level, hints); };
  hooks.onInsertBtnClick = [&b] { b.onInsertBtnClick(); };
  hooks.onDeleteBtnClick = [&b] { b.onDeleteBtnClick(); };
  hooks.onNextHintBtnClick = [&b] { b.onNextHintBtnClick(); };
  hooks.StopAnimations = [&b] {
    // The input field and the keyboard can still be null when a hook is called, so each of these
    // hooks checks first and otherwise does nothing; timeToWait answers 0.
    if (b.myInputField) b.myInputField->StopAnimations();
  };
  hooks.DeleteSquares = [&b] {
    if (b.myInputField) b.myInputField->DeleteSquares();
  };
  hooks.DeleteLetters = [&b] {
    if (b.myKeyboard) b.myKeyboard->DeleteLetters();
  };
  hooks.timeToWait = [&b] { return b.myKeyboard ? b.myKeyboard->timeToWait : 0.0; };
}

namespace {

// forEachHook visits every field: a field added to SceneHooks without it changes the size.
constexpr int kHookCount = 17;
// This rests on std::function having one size whatever its signature. An eighteenth hook makes the
// sizes differ and stops the build until kHookCount is raised, which is the moment to extend
// forEachHook too.
static_assert(sizeof(SceneHooks) == kHookCount * sizeof(std::function<void()>),
              "forEachHook (scene_hooks.h) must visit every field of SceneHooks");

}  // namespace

SceneHooks standInHooks(SceneHooks hooks) {
  auto nothing = [](std::function<void()>& f) {
    if (!f) f = [] {};
  };
  for (auto* f :
       {&hooks.onInsertBtnClick, &hooks.onDeleteBtnClick, &hooks.onNextHintBtnClick, &hooks.StopAnimations,
        &hooks.DeleteSquares, &hooks.DeleteLetters, &hooks.GoThroughAllLevels}) {
    nothing(*f);
  }
  if (!hooks.timeToWait) hooks.timeToWait = [] { return 0.0; };
  if (!hooks.CreateWinField)
    hooks.CreateWinField = [](MainScene& s) { return WinParts{s.layer->newGroup(), {}}; };
  if (!hooks.CreateOverScene) {
    hooks.CreateOverScene = [](MainScene& s) {
      auto group = s.layer->newGroup();
      group->setPriority(PRIORITIES.gameoverscene);
      group->setVisible(false);
      return group;
    };
  }
  // Answering false means that no tutorial started, so onCreate goes straight on to
  // CallBackAfterTutorial.
  if (!hooks.initTutorial) hooks.initTutorial = [](MainScene&) { return false; };
  if (!hooks.CreateOptions)
    hooks.CreateOptions = [](MainScene& s) { return OptionsParts{s.layer->newGroup(), {}}; };
  if (!hooks.CreateShop)
    hooks.CreateShop = [](MainScene& s) { return ShopParts{s.layer->newGroup(), [] {}}; };
  if (!hooks.CreateShareField) {
    hooks.CreateShareField = [](MainScene& s) {
      ShareParts parts{s.layer->newGroup(), {}};
      // The empty share sheet waits one view height down, just below the visible area.
      parts.group->setLoc(0, s.vh());
      parts.group->setPriority(PRIORITIES.share);
      return parts;
    };
  }
  if (!hooks.DestroyShareField) {
    hooks.DestroyShareField = [](MainScene& s) {
      if (s.GroupOfShare.group) s.GroupOfShare.group->removeSelf();
    };
  }
  if (!hooks.CreateCloudForSharing)
    hooks.CreateCloudForSharing = [](MainScene& s) { return s.layer->newGroup(); };
  return hooks;
}

// All missing names are gathered before the throw, so one run reports the whole list, separated by
// commas.
void MainScene::requireEveryHook() {
  std::string missing;
  forEachHook(hooks, [&missing](const char* name, const auto& hook) {
    if (!hook) missing += std::string(missing.empty() ? "" : ", ") + name;
  });
  if (!missing.empty()) {
    throw std::invalid_argument("main scene: no hook given for " + missing +
                                " (makeSceneHooks gives every one; standInHooks stands in)");
  }
}

bool MainScene::screenShotMode() const {
  return screenShotModeOn(game_.startup.SCREEN_SHOTS);
}

bool MainScene::noRealLevelLeft() const {
  // The last number in the total does not count as a real level: with a total of 100, level 99 is
  // still playable and level 100 gives true.
  return game_.gameData.getCurrentLevel() > game_.gameData.getTotalLevels() - 1;
}

bool MainScene::overlayVisible() const {
  // The group is null until InitializeScene has created it, and that counts as not visible.
  return OverSceneGroup && OverSceneGroup->visible();
}

void MainScene::onCreate() {
  layer = &engine_.scene().newLayer();
  // The release helper learns of the layer at once, so the layer is removed even if a later build
  // step throws.
  layerRelease_.layer = layer;
  layer->setTouchEnabled(true);
  InitializeScene();
  // The level is read after InitializeScene, which may have deleted the progress. The tutorial
  // hook comes last in the condition, so it is called only on level 1 outside screenshot mode.
  if (game_.gameData.getCurrentLevel() == 1 && !screenShotMode() && hooks.initTutorial(*this)) {
    game_.pushNotifications->SetLocalPushesAndCancelOld();
    // While the tutorial runs, the main group stands one view width to the left, out of sight.
    // CallBackAfterTutorial is not called on this path.
    MainSceneGroup->setX(MainSceneGroup->x() - vw());
  } else {
    CallBackAfterTutorial();
  }
}

void MainScene::InitializeScene() {
  // The background, both bars and the debug button are children of this group, so it has to exist
  // before any of them.
  MainSceneGroup = layer->newGroup();
  session.GAME_MODE = GameMode::Unset;
  const Device& device = game_.services.device;
  // The advertising id is asked for on iOS only; elsewhere, or when the device gives none, the
  // analytics identifier is "unknown".
  const auto advertisingId = device.platform() == Platform::Ios ? device.advertisingId() : std::nullopt;
  game_.analytics.IDENTIFIER = advertisingId.value_or("unknown");
  sendFacebookIdAtOpen();
  OverSceneGroup = hooks.CreateOverScene(*this);
  mySpinner = Spinner::create(*layer);
  mySpinner->setPriority(PRIORITIES.spinner);
  makeBackground();
  makeHintBar();
  makeTopBar();
  makePanels();
  makeDimmer();
  // This check waits until the end overlay, the panels and the dimmer have been made, so that
  // TurnOnOverScene runs on a built scene.
  if (noRealLevelLeft()) {
    const std::string mode = game_.startup.SCREEN_SHOTS.value_or("");
    if (mode == "facebook" || mode == "translators" || mode == "appstore") {
      // These screenshot modes start again from cleared progress instead of showing the end
      // overlay, and the startup state is set up anew after the deletion.
      game_.gameData.deleteAllProgress();
      game_.stateStartup.init();
    } else {
      TurnOnOverScene();
    }
  }
  makeDebugButton();
}

void MainScene::sendFacebookIdAtOpen() {
  const std::string id = game_.gameData.getFacebookID();
  // "unknown" is the stored value for having no id. Both cases send an analytics event, but only a
  // real id is passed on to the Facebook helper.
  if (id != "unknown") {
    game_.analytics.SendFlurryEvent("Sending Facebook ID: start from initialize scene", {{"fb_id", id}});
    game_.facebookHelper.SendFacebookID();
  } else {
    game_.analytics.SendFlurryEvent("Sending Facebook ID: start from initialize scene - don't have id",
                                    {{"fb_id", "unknown"}});
  }
}

void MainScene::makeBackground() {
  const DeviceClass device = game_.startup.DEVICE;
  if (device == DeviceClass::Iphone4) {
    background = MainSceneGroup->newImage(kBackgroundAtlasIphone4, "game_bg_iphone4.png");
  } else if (device == DeviceClass::Ipad) {
    background = MainSceneGroup->newImage(kBackgroundAtlasIpad, "game_bg_ipad.png");
  } else {
    background = MainSceneGroup->newImage(kBackgroundAtlas, "game_bg_iphone5.png");
  }
  background->setSize(vw(), vh());
  background->setPos(0, 0);
  background->setPriority(PRIORITIES.bg);
  // Only this game type has the strip, so `hintsBackingStrip` stays unset in the others. On a 320
  // x 568 view its scale is 1; on 768 x 1024 it is 2.4 by about 1.8.
  if (game_.config.GAME_TYPE == GameType::Pikto) {
    hintsBackingStrip = MainSceneGroup->newImage(kDialogAtlas, "share_bg.png");
    hintsBackingStrip->setPivot(0, 0);
    hintsBackingStrip->setLoc(0, vh() - 60);
    hintsBackingStrip->setScl(vw() / kDesignWidth, vh() / kDesignHeight);
    hintsBackingStrip->setPriority(PRIORITIES.bg + 1);
  }
}

void MainScene::makeHintBar() {
  const InterfaceConstants& ui = game_.startup.ui;
  const Config& config = game_.config;
  buttonsGroup = MainSceneGroup->newGroup();
  buttonsGroup->setPriority(PRIORITIES.hintsbuttons);
  const double priceInset = config.GAME_TYPE == GameType::FourPics ? kPriceInsetFourPhotos : kPriceInset;
  auto make = [&](const std::string& frame, const std::string& pressed, double xDesign,
                  std::optional<int> price, std::function<void()> onClick) {
    ButtonOptions options = atlasButton(frame, pressed, std::move(onClick));
    options.look.pressedColor = kWhite;
    if (price) {
      setLabel(options, std::to_string(*price), kBoldFont, kPriceSize);
      options.look.labelAlign = HAlign::Right;
      options.look.labelInset = Insets{0, 0, priceInset, 0};
    }
    auto button = buttonsGroup->newButton(options);
    // The place is scaled but the button is not: the next-level hint at 189 lands at 453.6 on a
    // 768-point-wide view.
    button->setPos(xDesign * vw() / kDesignWidth, 0);
    return button;
  };
  // The handlers look the hook up at the moment of the click, so a hook replaced later takes
  // effect without rebuilding the button.
  insertButton = make(ui.INSERT_BUTTON, ui.INSERT_BUTTON_ACT, kInsertX, config.HINT_ADD_COST,
                      [this] { hooks.onInsertBtnClick(); });
  deleteButton =
      make(ui.DELETE_BUTTON, ui.DELETE_BUTTON_ACT, config.NEXT_LEVEL_HINT_ENABLED ? kDeleteX : kDeleteXAlone,
           config.HINT_REMOVE_COST, [this] { hooks.onDeleteBtnClick(); });
  nextHintButton = make(ui.NEXT_HINT_BUTTON, ui.NEXT_HINT_BUTTON_ACT, kNextHintX, config.NEXT_LEVEL_HINT_COST,
                        [this] { hooks.onNextHintBtnClick(); });
  // The button is made even when the hint is turned off and is then only hidden, so other code can
  // use the pointer without a check.
  nextHintButton->setVisible(config.NEXT_LEVEL_HINT_ENABLED);
  shareButton = make(ui.SHARE_BUTTON, ui.SHARE_BUTTON_ACT, kShareX, std::nullopt, [this] {
    session.times_share_closed_without_actions = -1;
    game_.promoRules.onShareClick();
  });
  // The bar starts hidden below the view until ButtonsReturn raises it. The offset needs the
  // insert button's height, so this comes after the buttons are made.
  buttonsGroup->setLoc(0, vh() + insertButton->height());
}

std::shared_ptr<Button> MainScene::tapArea(Group& parent, double left, double top, double xScale,
                                           double yScale, std::function<void()> onClick) {
  auto area = parent.newButton(frameButton(kInterfaceAtlas, kEmptyPixelFrame, kClear, std::move(onClick)));
  // The pixel's own box has its top-left corner at (left, top) and the area grows about the
  // pixel's middle, so that it lies over the whole icon: a tap on or around the icon is its.
  area->setPos(left, top);
  area->setScl(xScale, yScale);
  return area;
}

void MainScene::makeTopBar() {
  const InterfaceConstants& ui = game_.startup.ui;
  const double sx = vw() / kDesignWidth;
  GroupOfTopObjects = MainSceneGroup->newGroup();
  GroupOfTopObjects->setPriority(PRIORITIES.top);

  topBg = GroupOfTopObjects->newImage(kInterfaceAtlas, ui.TOP_BG);
  topBg->setPivot(0, 0);
  topBg->setLoc(0, 0);
  topBg->setScl(sx, vh() / kDesignHeight);

  ButtonOptions coin = atlasButton("coin_icon.png", "coin_icon.png");
  coin.look.pressedColor = kWhite;
  moneyButton = GroupOfTopObjects->newButton(coin);
  moneyLabel =
      moneyButton->newText(std::to_string(game_.gameData.getMoney()),
                           textStyle(kBoldFont, kBalanceSize, kWhite, kBalanceWidth, kBalanceHeight));
  moneyButton->setPos(vw() - kCoinFromRight * sx, kCoinTop);
  // The label is a child of the coin button, so its place is relative to the button and it moves
  // along with it.
  moneyLabel->setLoc(kBalanceX, kBalanceY * vh() / kDesignHeight);
  // The base scales are recorded before any pop has changed them. popLabel uses them for both
  // labels, including the pop that UpdateLevelNumber starts at the end of this method.
  moneyLabel_xScl = moneyLabel->xScale();
  moneyLabel_yScl = moneyLabel->yScale();

  optionsButton = GroupOfTopObjects->newButton(atlasButton("options_icon.png", "options_icon.png"));
  optionsButton->setPos(kOptionsX, kOptionsY);
  optionsButtonBgForClick = tapArea(*optionsButton, kOptionsTap.left, kOptionsTap.top, kOptionsTap.xScale,
                                    kOptionsTap.yScale, [this] { onOptionsClick(); });

  levelLabel = GroupOfTopObjects->newText(
      "", textStyle(kBoldFont, ui.LEVEL_FONT_SIZE, kWhite, kLevelWidth, kLevelHeight));
  levelLabel->setLoc(vw() / 2 - kLevelLeftShift, kLevelY);

  saleSign = GroupOfTopObjects->newImage(kInterfaceAtlas, "sale_sign.png");
  saleSign->setLoc(vw() - kSaleSignFromRight,
                   game_.startup.DEVICE == DeviceClass::Iphone4 ? kSaleSignYIphone4 : kSaleSignY);
  saleSign->setVisible(false);

  // Unlike the options and friends areas, this one belongs to the bar and not to its icon, so it
  // does not follow when placeMoneyButton moves the coin.
  moneyButtonBgForClick = tapArea(*GroupOfTopObjects, vw() - kCoinTapFromRight * sx, kCoinTapTop,
                                  kCoinTapScale, kCoinTapScale, [this] { onMoneyButtonClick(); });

  facebookFriendsButton = GroupOfTopObjects->newButton(atlasButton("friends_btn.png", "friends_btn.png"));
  facebookFriendsButton->setPos(kFriendsX, kFriendsY);
  facebookFriendsButtonBgForClick =
      tapArea(*facebookFriendsButton, kFriendsTap.left, kFriendsTap.top, kFriendsTap.xScale,
              kFriendsTap.yScale, [this] { game_.socialNetwork->onFacebookFriendsClick(); });

  // The shift is 0 on a 568-point-tall view, about 4.2 points up on a 480-point one and about 21.7
  // points down on a 1024-point one.
  GroupOfTopObjects->setLoc(0, -kBarDrop + kBarDrop * vh() / kDesignHeight);
  // The level label was made empty and gets its first text here, once the label and the base
  // scales exist.
  UpdateLevelNumber(game_.gameData.getCurrentLevel());
}

void MainScene::makePanels() {
  ShopParts shop = hooks.CreateShop(*this);
  GroupOfShop.group = shop.group;
  // A shop without an update function gets one that does nothing, so `shopUpdateLabels` can be
  // called without a check.
  shopUpdateLabels = shop.updateLabels ? shop.updateLabels : [] {};
  GroupOfShop.group->setLoc(0, panelOutY(PanelKind::Shop, panelSpace()));
  GroupOfShop.group->setPriority(PRIORITIES.shop);

  OptionsParts options = hooks.CreateOptions(*this);
  GroupOfOptions.group = options.group;
  soundButtonToggle = options.soundButtonToggle;
  GroupOfOptions.group->setLoc(0, -450);
  GroupOfOptions.group->setPriority(PRIORITIES.options);

  // This needs the toggle that the options panel has just handed over, so it cannot move above
  // that block.
  applySoundState();
  makeTimers();

  ShareParts share = hooks.CreateShareField(*this);
  GroupOfShare.group = share.group;
  shareNetworkButtons = share.networkButtons;
  GroupOfCloudForSharing = hooks.CreateCloudForSharing(*this);
  GroupOfCloudForSharing->setPriority(PRIORITIES.share);
  GroupOfCloudForSharing->setColor(kClear);

  WinParts win = hooks.CreateWinField(*this);
  GroupOfWinObjects = win.group;
  nextButton = win.nextButton;
  // The win group is parked 600 points above its resting origin, as the options panel is at 450.
  GroupOfWinObjects->setLoc(0, -600);
  GroupOfWinObjects->setPriority(PRIORITIES.win);
}

void MainScene::applySoundState() {
  soundState = game_.gameData.readSoundState();
  // With no stored state the game starts with sound, the same as with "on"; any other stored value
  // starts it silent, and the sounds are not loaded here.
  silentStart_ = soundState && *soundState != "on";
  if (!silentStart_) sounds.LoadSounds();
  if (soundButtonToggle) {
    // The toggle gets its first state before the handler is attached, so setting it up does not
    // count as a click by the player.
    soundButtonToggle->setSelected(silentStart_);
    soundButtonToggle->setOnSelectionChange([this](bool) { onSoundToggle(); });
  }
}

// After a silent start the first toggle takes a different path, through _onSoundClick; the flag is
// cleared there, so each later toggle goes to onSoundClick.
bool MainScene::onSoundToggle() {
  if (silentStart_) {
    silentStart_ = false;
    return sounds._onSoundClick();
  }
  return sounds.onSoundClick();
}

void MainScene::makeTimers() {
  const Config& config = game_.config;
  stupidnessPromoTimer = std::make_unique<Timer>(engine_, config.TIME_FOR_PROMO, "stupidnessPromoTimer");
  stupidnessShareTimer = std::make_unique<Timer>(engine_, config.TIME_FOR_SHARING, "stupidnessShareTimer");
  fromLastPromoTimer = std::make_unique<Timer>(engine_, config.SECOND_TIME_FOR_PROMO, "fromLastPromoTimer");
  // Of the three Timer objects only this one starts here; onSessionStartTimers resumes the other
  // two and starts the hint loop. The hint loop is created last, because that method takes its
  // presence as the sign that the rest are ready.
  fromLastPromoTimer->start();
  timerForAnimateHints = engine_.newLoopTimer(config.TIME_FOR_ANIMATE_HINTS,
                                              [this] { game_.promoRules.callBackForAnimateHintsTimer(); });
}

void MainScene::makeDimmer() {
  // The dimmer sits on the layer itself and not in the main group, so it still covers the view
  // when that group is shifted aside. It starts hidden and clear.
  emptyBg = layer->newImage(kEmptyPixelFile);
  emptyBg->setSize(vw(), vh());
  emptyBg->setPos(0, 0);
  emptyBg->setColor(kClear);
  emptyBg->setVisible(false);
  emptyBg->setPriority(PRIORITIES.emptybg);
  // The listener answers true for the start of a touch only and false for the other phases.
  emptyBg->addTouchListener([](const TouchEvent& e) { return e.phase == TouchPhase::Down; });
}

void MainScene::makeDebugButton() {
  loadExpButton =
      MainSceneGroup->newButton(frameButton(kInterfaceAtlas, kEmptyPixelFrame, Color{0, 0, 1, 1}, [this] {
        game_.gameData.setAdsEnabled(true);
        TurnOnOverScene();
      }));
  loadExpButton->setPivot(0, 0);
  loadExpButton->setLoc(54 * vw() / 320, 70);
  loadExpButton->setScl(12.5, 5.625);
  loadExpButton->setPriority(PRIORITIES.bg + 1);
  // The button exists in every build of the scene, but it shows only when the configuration turns
  // debug mode on. Its tap switches the ads on before it opens the end overlay.
  loadExpButton->setVisible(game_.config.DEBUG_MODE);
}

}  // namespace pikto::shell
