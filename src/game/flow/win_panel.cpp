#include "game/flow/win_panel.h"

#include <utility>

#include "engine/button.h"
#include "engine/clip_rect.h"
#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/key_curve.h"
#include "engine/layer.h"
#include "engine/text.h"
#include "game/flow/flow_rules.h"

namespace pikto::flow {

namespace {

constexpr const char* kDialogAtlas = "interface/dialog_bg";
constexpr const char* kInterfaceAtlas = "interface/interface";
constexpr const char* NEXT_BUTTON = "btn_next.png";
constexpr const char* NEXT_BUTTON_ACT = "btn_next_active.png";
constexpr const char* COIN = "coin.png";
constexpr Color kWhite{1, 1, 1, 1};

std::shared_ptr<Text> messageLabel(Group& parent, const std::string& message, const std::string& language,
                                   DeviceClass device, const std::string& font, double x, double y) {
  TextStyle style;
  style.font = font;
  style.size = winMessageFontSize(language, device);
  style.color = kWhite;
  style.width = 280;
  style.height = 50;
  style.align = HAlign::Center;
  style.valign = VAlign::Center;
  auto label = parent.newText(message, style);
  label->setLoc(x, y);
  return label;
}

}  // namespace

WinPanel::WinPanel(Engine& engine, Layer& layer, std::function<void()> onNext)
    : engine_(engine), layer_(layer), onNext_(std::move(onNext)) {}

void WinPanel::CreateWinField(const WinPanelSetup& setup) {
  setup_ = setup;
  const double vw = engine_.viewWidth();
  const double vh = engine_.viewHeight();
  const bool iphone4 = setup.device == DeviceClass::Iphone4;
  const bool ipad = setup.device == DeviceClass::Ipad;
  sclX_ = ipad ? 0.857 : 1;
  sclY_ = iphone4 ? 0.63 : ipad ? 0.84 : 1;

  GroupOfWinObjects = layer_.newGroup();
  Group& panel = *GroupOfWinObjects;

  auto background = panel.newImage(kDialogAtlas, "win_bg.png");
  background->setScl(sclX_, sclY_);
  const double H = background->height() * sclY_;
  background->setLoc(vw / 2, vh - (H / 2 + 4));

  const double barY = iphone4 ? vh - 27.5 : ipad ? vh - 35.5 : vh - 41.5;
  progressBar = panel.newImage(kInterfaceAtlas, "progress_bar.png");
  progressBar->setScl(sclX_, sclY_);
  progressBar->setLoc(vw / 2, barY);
  fullProgressBarLength = 262 * sclX_;
  leftProgressBarPosition = vw / 2 - 131 * sclX_;
  // The clip is kept in the panel's coordinates, so it travels with the panel's slides.
  progressBarRect =
      std::make_shared<ClipRect>(Box{leftProgressBarPosition, vh - 600, leftProgressBarPosition, vh});
  progressBarRect->attachTo(GroupOfWinObjects);
  progressBar->setClip(progressBarRect);

  auto ropes = panel.newImage(kDialogAtlas, "win_ropes.png");
  ropes->setScl(sclX_, vh / 7.5);
  ropes->setLoc(vw / 2, vh / 2 - (H + 4));

  const double nextTop = vh - (iphone4 ? 0.365 : 0.35) * (H + 4) - 17.5;
  ButtonOptions next;
  next.look.atlas = kInterfaceAtlas;
  next.look.normalFrame = NEXT_BUTTON;
  next.look.pressedFrame = NEXT_BUTTON_ACT;
  next.look.pressedColor = kWhite;
  next.onClick = [this] {
    if (onNext_) onNext_();
  };
  nextButton = panel.newButton(next);
  nextButton->setPos(vw / 2 - 43.5 * vw / 320, nextTop);

  nextLabelYLoc = nextTop - 15;
  nextLabel =
      messageLabel(panel, setup.message, setup.language, setup.device, setup.font, vw / 2, nextLabelYLoc);

  TextStyle percent;
  percent.font = setup.font;
  percent.size = 16;
  percent.color = kWhite;
  percent.width = 240;
  percent.height = 50;
  progressLabel = panel.newText("0%", percent);
  progressLabel->setLoc(vw / 2, iphone4 ? barY - 2 : barY);

  coinsGroup = layer_.newGroup();
  CreateCoins();
  coinsGroup->setLoc(0, 0.3 * vh - 0.73 * (H + 4));
  panel.add(coinsGroup);

  panel.setPriority(setup.priority);
  nextButton->keepPriority(setup.priority + 5);
  panel.addTouchListener([](const TouchEvent& e) { return e.phase == TouchPhase::Down; });
}

void WinPanel::CreateCoins() {
  coins.clear();
  const double vw = engine_.viewWidth();
  const double vh = engine_.viewHeight();
  for (int column : {-1, 1}) {
    for (int i = 0; i < 5; ++i) {
      Coin coin;
      coin.sprite = coinsGroup->newImage(kInterfaceAtlas, COIN);
      coin.initialX = vw / 2 + 25 * column;
      coin.initialY = 0.7 * vh - 3 * i;
      coin.column = column;
      coin.sprite->setLoc(coin.initialX, coin.initialY);
      coin.sprite->setColor(kWhite);
      coins.push_back(coin);
    }
  }
}

void WinPanel::UpdateProgressBar(int levelNumber, int totalLevels) {
  const int percent = progressPercent(levelNumber, totalLevels);
  const double vh = engine_.viewHeight();
  progressBarRect->setBox({leftProgressBarPosition, vh - 600,
                           leftProgressBarPosition + percent * fullProgressBarLength / 100, vh});
  progressLabel->setText(std::to_string(percent) + "%");
}

void WinPanel::SetCoinsOnInitPlaces() {
  for (const Coin& coin : coins) {
    engine_.animations().stopAll(*coin.sprite);
    coin.sprite->setLoc(coin.initialX, coin.initialY);
    coin.sprite->setColor(kWhite);
  }
}

void WinPanel::AnimateCoins(Point target, std::function<void()> coinSound) {
  Scheduler& timers = engine_.timers();
  coinsGroup->setPriority(setup_.topPriority + 1);
  timers.after(
      kCoinsRaisedFor,
      [group = std::weak_ptr<Group>(coinsGroup), priority = setup_.priority] {
        if (auto g = group.lock()) g->setPriority(priority);
      },
      Owner(life_));
  timers.after(
      kCoinSoundAt,
      [sound = std::move(coinSound)] {
        if (sound) sound();
      },
      Owner(life_));
  for (std::size_t i = 0; i < coins.size(); ++i) {
    std::weak_ptr<Image> sprite = coins[i].sprite;
    timers.after(
        coinDeparture(static_cast<int>(i) + 1),
        [this, sprite, target] {
          auto coin = sprite.lock();
          if (!coin) return;
          // The panel may still be settling: aim at the counter from where the coins' group is now.
          const Point local = coinsGroup->toLocal(target);
          TweenTo move;
          move.x = local.x;
          move.y = local.y;
          move.time = kCoinFlight;
          engine_.animations().to(coin, move);
          TweenTo fade;
          fade.alpha = 0;
          fade.time = kCoinFade;
          engine_.animations().to(coin, fade);
        },
        Owner(life_));
  }
}

void WinPanel::slideIn() {
  const double y0 = GroupOfWinObjects->y();
  std::vector<CurveKey> keys;
  const auto slide = winSlideKeys(y0);
  for (std::size_t i = 0; i < slide.size(); ++i) {
    keys.push_back({slide[i].time, slide[i].y, i == 0 ? Ease::SharpOut : Ease::SoftSmooth});
  }
  CurvePlay play;
  play.speed = kWinSlideSpeed;
  slide_ = engine_.animations().play(GroupOfWinObjects, Property::Y, KeyCurve(std::move(keys)), play);
}

void WinPanel::slideOut() {
  TweenTo away;
  away.x = 0;
  away.y = kWinPanelLeaveY;
  away.time = kWinPanelLeaveTime;
  away.ease = Ease::SharpOut;
  slide_ = engine_.animations().to(GroupOfWinObjects, away);
}

void WinPanel::UpdateLabel(const std::string& message, const std::string& language, const std::string& font) {
  setup_.language = language;
  setup_.font = font;
  setup_.message = message;
  if (nextLabel) nextLabel->removeSelf();
  nextLabel = messageLabel(*GroupOfWinObjects, message, language, setup_.device, font,
                           engine_.viewWidth() / 2, nextLabelYLoc);
  GroupOfWinObjects->setPriority(setup_.priority);
  nextButton->keepPriority(setup_.priority + 5);
}

}  // namespace pikto::flow
