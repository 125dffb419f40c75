#include "game/shell/main_scene.h"

#include <stdexcept>

#include "base/log.h"
#include "game/board/board.h"
#include "game/game_core.h"
#include "game/shell/store_links.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace pikto::shell {

namespace {

constexpr const char* kInterfaceAtlas = "interface/interface";
constexpr const char* kPriceFont = "assets/proxima_nova_bold.otf";
constexpr const char* kEmptyPixelFile = "assets/empty_pixel.png";
constexpr const char* kEmptyPixelFrame = "empty_pixel.png";
constexpr Color kTransparent{0, 0, 0, 0};
constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

MainScene::MainScene(GameCore& game, Engine& engine, SceneHooks sceneHooks)
    : layerRelease_{&engine},
      hooks(std::move(sceneHooks)),
      session(game.session),
      sounds(engine.sound(), game.gameData),
      game_(game),
      engine_(engine) {
  session.allButtonsBlocked = true;
  if (!hooks.InitLevel) makeBoard();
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
  if (!timerForAnimateHints) return;
  timerForAnimateHints->start();
  stupidnessPromoTimer->resume();
  stupidnessShareTimer->resume();
}

MainScene::LayerRelease::~LayerRelease() {
  if (!layer) return;
  // Its objects leave the layer first, so that one still held elsewhere keeps no parent.
  layer->root().removeAll();
  engine->scene().removeLayer(*layer);
}

void MainScene::makeBoard() {
  boardHost = std::make_unique<SceneBoardHost>(*this);
  board = std::make_unique<board::Board>(game_, engine_, *boardHost, boardHost.get());
  board::Board& b = *board;
  hooks.InitLevel = [&b](int level, int hints) { b.InitLevel(level, hints); };
  hooks.onInsertBtnClick = [&b] { b.onInsertBtnClick(); };
  hooks.onDeleteBtnClick = [&b] { b.onDeleteBtnClick(); };
  hooks.onNextHintBtnClick = [&b] { b.onNextHintBtnClick(); };
  hooks.StopAnimations = [&b] {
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
  if (!hooks.initTutorial) hooks.initTutorial = [](MainScene&) { return false; };
  if (!hooks.CreateOptions)
    hooks.CreateOptions = [](MainScene& s) { return OptionsParts{s.layer->newGroup(), {}}; };
  if (!hooks.CreateShop)
    hooks.CreateShop = [](MainScene& s) { return ShopParts{s.layer->newGroup(), [] {}}; };
  if (!hooks.CreateShareField) {
    hooks.CreateShareField = [](MainScene& s) {
      ShareParts parts{s.layer->newGroup(), {}};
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
  return game_.gameData.getCurrentLevel() > game_.gameData.getTotalLevels() - 1;
}

bool MainScene::overlayVisible() const {
  return OverSceneGroup && OverSceneGroup->visible();
}

void MainScene::onCreate() {
  layer = &engine_.scene().newLayer();
  layerRelease_.layer = layer;
  layer->setTouchEnabled(true);
  InitializeScene();
  if (game_.gameData.getCurrentLevel() == 1 && !screenShotMode() && hooks.initTutorial(*this)) {
    game_.pushNotifications->SetLocalPushesAndCancelOld();
    MainSceneGroup->setX(MainSceneGroup->x() - vw());
  } else {
    CallBackAfterTutorial();
  }
}

void MainScene::InitializeScene() {
  MainSceneGroup = layer->newGroup();
  session.GAME_MODE = "";
  const Device& device = game_.services.device;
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
  if (noRealLevelLeft()) {
    const std::string mode = game_.startup.SCREEN_SHOTS.value_or("");
    if (mode == "facebook" || mode == "translators" || mode == "appstore") {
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
  if (id != "unknown") {
    game_.analytics.SendFlurryEvent("Sending Facebook ID: start from initialize scene", {{"fb_id", id}});
    game_.facebookHelper.SendFacebookID();
  } else {
    game_.analytics.SendFlurryEvent("Sending Facebook ID: start from initialize scene - don't have id",
                                    {{"fb_id", "unknown"}});
  }
}

void MainScene::makeBackground() {
  const std::string& device = game_.startup.DEVICE;
  if (device == "iphone4") {
    background = MainSceneGroup->newImage("interface/bg4", "game_bg_iphone4.png");
  } else if (device == "ipad") {
    background = MainSceneGroup->newImage("interface/bg_ipad", "game_bg_ipad.png");
  } else {
    background = MainSceneGroup->newImage("interface/bg", "game_bg_iphone5.png");
  }
  background->setSize(vw(), vh());
  background->setPos(0, 0);
  background->setPriority(PRIORITIES.bg);
  if (game_.config.GAME_TYPE == "pikto") {
    hintsBackingStrip = MainSceneGroup->newImage("interface/dialog_bg", "share_bg.png");
    hintsBackingStrip->setPivot(0, 0);
    hintsBackingStrip->setLoc(0, vh() - 60);
    hintsBackingStrip->setScl(vw() / 320, vh() / 568);
    hintsBackingStrip->setPriority(PRIORITIES.bg + 1);
  }
}

void MainScene::makeHintBar() {
  const InterfaceConstants& ui = game_.startup.ui;
  const Config& config = game_.config;
  buttonsGroup = MainSceneGroup->newGroup();
  buttonsGroup->setPriority(PRIORITIES.hintsbuttons);
  auto make = [&](const std::string& frame, const std::string& pressed, double xDesign,
                  std::optional<int> price, std::function<void()> onClick) {
    ButtonOptions options;
    options.look.atlas = kInterfaceAtlas;
    options.look.normalFrame = frame;
    options.look.pressedFrame = pressed;
    options.look.pressedColor = kWhite;
    if (price) {
      options.label = std::to_string(*price);
      options.look.font = kPriceFont;
      options.look.fontSize = 14;
      options.look.labelColor = kWhite;
      options.look.labelAlign = HAlign::Right;
      options.look.labelInset = Insets{0, 0, config.GAME_TYPE == "4x1" ? 4.0 : 6.0, 0};
    }
    options.onClick = std::move(onClick);
    auto button = buttonsGroup->newButton(options);
    button->setPos(xDesign * vw() / 320, 0);
    return button;
  };
  insertButton = make(ui.INSERT_BUTTON, ui.INSERT_BUTTON_ACT, 11, config.HINT_ADD_COST,
                      [this] { hooks.onInsertBtnClick(); });
  deleteButton = make(ui.DELETE_BUTTON, ui.DELETE_BUTTON_ACT, config.NEXT_LEVEL_HINT_ENABLED ? 100 : 150,
                      config.HINT_REMOVE_COST, [this] { hooks.onDeleteBtnClick(); });
  nextHintButton = make(ui.NEXT_HINT_BUTTON, ui.NEXT_HINT_BUTTON_ACT, 189, config.NEXT_LEVEL_HINT_COST,
                        [this] { hooks.onNextHintBtnClick(); });
  nextHintButton->setVisible(config.NEXT_LEVEL_HINT_ENABLED);
  shareButton = make(ui.SHARE_BUTTON, ui.SHARE_BUTTON_ACT, 279, std::nullopt, [this] {
    session.times_share_closed_without_actions = -1;
    game_.promoRules.onShareClick();
  });
  buttonsGroup->setLoc(0, vh() + insertButton->height());
}

std::shared_ptr<Button> MainScene::tapArea(Group& parent, double left, double top, double xScale,
                                           double yScale, std::function<void()> onClick) {
  auto area =
      parent.newButton(frameButton(kInterfaceAtlas, kEmptyPixelFrame, kTransparent, std::move(onClick)));
  // The pixel's own box has its top-left corner at (left, top) and the area grows about the
  // pixel's middle, so that it lies over the whole icon: a tap on or around the icon is its.
  area->setPos(left, top);
  area->setScl(xScale, yScale);
  return area;
}

void MainScene::makeTopBar() {
  const InterfaceConstants& ui = game_.startup.ui;
  const double sx = vw() / 320;
  GroupOfTopObjects = MainSceneGroup->newGroup();
  GroupOfTopObjects->setPriority(PRIORITIES.top);

  topBg = GroupOfTopObjects->newImage(kInterfaceAtlas, ui.TOP_BG);
  topBg->setPivot(0, 0);
  topBg->setLoc(0, 0);
  topBg->setScl(sx, vh() / 568);

  ButtonOptions coin;
  coin.look.atlas = kInterfaceAtlas;
  coin.look.normalFrame = "coin_icon.png";
  coin.look.pressedFrame = "coin_icon.png";
  coin.look.pressedColor = kWhite;
  moneyButton = GroupOfTopObjects->newButton(coin);
  TextStyle balance;
  balance.font = kPriceFont;
  balance.size = 21;
  balance.color = kWhite;
  balance.width = 90;
  balance.height = 45;
  moneyLabel = moneyButton->newText(std::to_string(game_.gameData.getMoney()), balance);
  moneyButton->setPos(vw() - 70 * sx, 12);
  moneyLabel->setLoc(43, 8.5 * vh() / 568);
  moneyLabel_xScl = moneyLabel->xScale();
  moneyLabel_yScl = moneyLabel->yScale();

  ButtonOptions options;
  options.look.atlas = kInterfaceAtlas;
  options.look.normalFrame = "options_icon.png";
  options.look.pressedFrame = "options_icon.png";
  optionsButton = GroupOfTopObjects->newButton(options);
  optionsButton->setPos(8, 6);
  optionsButtonBgForClick = tapArea(*optionsButton, -8, 10, 12.5, 6.25, [this] { onOptionsClick(); });

  TextStyle level;
  level.font = kPriceFont;
  level.size = ui.LEVEL_FONT_SIZE;
  level.color = kWhite;
  level.width = 100;
  level.height = 40;
  levelLabel = GroupOfTopObjects->newText("", level);
  levelLabel->setLoc(vw() / 2 - 1, 25);

  saleSign = GroupOfTopObjects->newImage(kInterfaceAtlas, "sale_sign.png");
  saleSign->setLoc(vw() - 65, game_.startup.DEVICE == "iphone4" ? 34 : 39);
  saleSign->setVisible(false);

  moneyButtonBgForClick =
      tapArea(*GroupOfTopObjects, vw() - 54 * sx, 10, 12.5, 12.5, [this] { onMoneyButtonClick(); });

  ButtonOptions friends;
  friends.look.atlas = kInterfaceAtlas;
  friends.look.normalFrame = "friends_btn.png";
  friends.look.pressedFrame = "friends_btn.png";
  facebookFriendsButton = GroupOfTopObjects->newButton(friends);
  facebookFriendsButton->setPos(64, 7);
  facebookFriendsButtonBgForClick = tapArea(*facebookFriendsButton, 17, 12, 8.75, 6.25,
                                            [this] { game_.socialNetwork->onFacebookFriendsClick(); });

  GroupOfTopObjects->setLoc(0, -27 + 27 * vh() / 568);
  UpdateLevelNumber(game_.gameData.getCurrentLevel());
}

void MainScene::makePanels() {
  ShopParts shop = hooks.CreateShop(*this);
  GroupOfShop.group = shop.group;
  shopUpdateLabels = shop.updateLabels ? shop.updateLabels : [] {};
  GroupOfShop.group->setLoc(0, panelOutY(PanelKind::Shop, panelSpace()));
  GroupOfShop.group->setPriority(PRIORITIES.shop);

  OptionsParts options = hooks.CreateOptions(*this);
  GroupOfOptions.group = options.group;
  soundButtonToggle = options.soundButtonToggle;
  GroupOfOptions.group->setLoc(0, -450);
  GroupOfOptions.group->setPriority(PRIORITIES.options);

  applySoundState();
  makeTimers();

  ShareParts share = hooks.CreateShareField(*this);
  GroupOfShare.group = share.group;
  shareNetworkButtons = share.networkButtons;
  GroupOfCloudForSharing = hooks.CreateCloudForSharing(*this);
  GroupOfCloudForSharing->setPriority(PRIORITIES.share);
  GroupOfCloudForSharing->setColor(kTransparent);

  WinParts win = hooks.CreateWinField(*this);
  GroupOfWinObjects = win.group;
  nextButton = win.nextButton;
  GroupOfWinObjects->setLoc(0, -600);
  GroupOfWinObjects->setPriority(PRIORITIES.win);
}

void MainScene::applySoundState() {
  soundState = game_.gameData.readSoundState();
  silentStart_ = soundState && *soundState != "on";
  if (!silentStart_) sounds.LoadSounds();
  if (soundButtonToggle) {
    soundButtonToggle->setSelected(silentStart_);
    soundButtonToggle->setOnSelectionChange([this](bool) { onSoundToggle(); });
  }
}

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
  fromLastPromoTimer->start();
  timerForAnimateHints = engine_.newLoopTimer(config.TIME_FOR_ANIMATE_HINTS,
                                              [this] { game_.promoRules.callBackForAnimateHintsTimer(); });
}

void MainScene::makeDimmer() {
  emptyBg = layer->newImage(kEmptyPixelFile);
  emptyBg->setSize(vw(), vh());
  emptyBg->setPos(0, 0);
  emptyBg->setColor(kTransparent);
  emptyBg->setVisible(false);
  emptyBg->setPriority(PRIORITIES.emptybg);
  emptyBg->addTouchListener([](const TouchEvent& e) { return e.phase == TouchPhase::Down; });
}

void MainScene::makeDebugButton() {
  ButtonOptions options;
  options.look.atlas = kInterfaceAtlas;
  options.look.normalFrame = kEmptyPixelFrame;
  options.look.pressedFrame = kEmptyPixelFrame;
  options.look.normalColor = Color{0, 0, 1, 1};
  options.look.pressedColor = Color{0, 0, 1, 1};
  options.onClick = [this] {
    game_.gameData.setAdsEnabled(true);
    TurnOnOverScene();
  };
  loadExpButton = MainSceneGroup->newButton(options);
  loadExpButton->setPivot(0, 0);
  loadExpButton->setLoc(54 * vw() / 320, 70);
  loadExpButton->setScl(12.5, 5.625);
  loadExpButton->setPriority(PRIORITIES.bg + 1);
  loadExpButton->setVisible(game_.config.DEBUG_MODE);
}

}  // namespace pikto::shell
