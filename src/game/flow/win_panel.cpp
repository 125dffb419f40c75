/*
 * Builds the win panel once and then animates it. CreateWinField has to run first, because the
 * other methods use the groups, bar, labels and coins it makes, mostly without testing them.
 * UpdateProgressBar and SetCoinsOnInitPlaces prepare the parts, while slideIn, AnimateCoins and
 * slideOut set them moving. The coins' group is a child of the panel's group, so it follows the
 * slides, and both slides share one animation handle.
 */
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
#include "game/shell/interface_kit.h"

namespace pikto::flow {

namespace {

constexpr const char* NEXT_BUTTON = "btn_next.png";
constexpr const char* NEXT_BUTTON_ACT = "btn_next_active.png";
constexpr const char* COIN = "coin.png";

// The panel's art is drawn for a 320-point-wide phone; the smaller and the wider device classes
// scale it.
constexpr double kDesignWidth = 320;
constexpr double kIpadScaleX = 0.857;
constexpr double kIpadScaleY = 0.84;
constexpr double kIphone4ScaleY = 0.63;
constexpr double kBottomGap = 4;  // between the panel and the view's bottom
// The progress bar: its centre above the view's bottom, its length, and how far up its clip reaches.
constexpr double kBarRise = 41.5;
constexpr double kBarRiseIphone4 = 27.5;
constexpr double kBarRiseIpad = 35.5;
constexpr double kBarLength = 262;
constexpr double kBarClipReach = 600;
constexpr double kRopeFrameHeight = 7.5;  // the ropes' frame, stretched over the view's height
// The next button: its top the share of the panel's height (with the gap) above the view's
// bottom, less a lift; its left edge left of the middle on the design width.
constexpr double kNextShare = 0.35;
constexpr double kNextShareIphone4 = 0.365;
constexpr double kNextLift = 17.5;
constexpr double kNextLeft = 43.5;
constexpr double kMessageAboveNext = 15;
constexpr double kMessageWidth = 280;
constexpr double kMessageHeight = 50;
constexpr double kPercentSize = 16;
constexpr double kPercentWidth = 240;
constexpr double kPercentHeight = 50;
constexpr double kPercentLiftIphone4 = 2;
// The coins start at this share of the view's height, less this share of the panel's.
constexpr double kCoinsViewShare = 0.3;
constexpr double kCoinsPanelShare = 0.73;

// Used for the first label and for its replacement in UpdateLabel, so both get the same box and
// alignment. The font size depends on the language and the device.
std::shared_ptr<Text> messageLabel(Group& parent, const std::string& message, const std::string& language,
                                   DeviceClass device, const std::string& font, double x, double y) {
  TextStyle style =
      textStyle(font, winMessageFontSize(language, device), kWhite, kMessageWidth, kMessageHeight);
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
  // Kept because AnimateCoins and UpdateLabel need the priorities and the device long after this
  // call.
  setup_ = setup;
  const double vw = engine_.viewWidth();
  const double vh = engine_.viewHeight();
  const bool iphone4 = setup.device == DeviceClass::Iphone4;
  const bool ipad = setup.device == DeviceClass::Ipad;
  sclX_ = ipad ? kIpadScaleX : 1;
  sclY_ = iphone4 ? kIphone4ScaleY : ipad ? kIpadScaleY : 1;

  GroupOfWinObjects = layer_.newGroup();
  Group& panel = *GroupOfWinObjects;

  auto background = panel.newImage(kDialogAtlas, "win_bg.png");
  background->setScl(sclX_, sclY_);
  // The picture's height is multiplied by the scale to get its height on screen, and the parts
  // below are placed from H. A picture 200 high on Iphone4 gives 126.
  const double H = background->height() * sclY_;
  background->setLoc(vw / 2, vh - (H / 2 + kBottomGap));

  const double barY = iphone4 ? vh - kBarRiseIphone4 : ipad ? vh - kBarRiseIpad : vh - kBarRise;
  progressBar = panel.newImage(kInterfaceAtlas, "progress_bar.png");
  progressBar->setScl(sclX_, sclY_);
  progressBar->setLoc(vw / 2, barY);
  // The bar's length and left end on screen, kept for UpdateProgressBar. At scale 1 in a view 320
  // wide they are 262 and 160 - 131 = 29.
  fullProgressBarLength = kBarLength * sclX_;
  leftProgressBarPosition = vw / 2 - kBarLength / 2 * sclX_;
  // The clip is kept in the panel's coordinates, so it travels with the panel's slides.
  progressBarRect = std::make_shared<ClipRect>(
      Box{leftProgressBarPosition, vh - kBarClipReach, leftProgressBarPosition, vh});
  progressBarRect->attachTo(GroupOfWinObjects);
  // The clip starts with its left and right edges equal, so nothing of the bar shows until
  // UpdateProgressBar widens it, in step with the 0% label.
  progressBar->setClip(progressBarRect);

  auto ropes = panel.newImage(kDialogAtlas, "win_ropes.png");
  ropes->setScl(sclX_, vh / kRopeFrameHeight);
  // Stretched to the view's height and lifted by H plus the gap, the ropes end exactly at the
  // background's top edge, vh - (H + 4).
  ropes->setLoc(vw / 2, vh / 2 - (H + kBottomGap));

  // With a view 568 high and H at 196, the default share gives 568 - 0.35 * 200 - 17.5 = 480.5,
  // and the message centre lies 15 higher, at 465.5.
  const double nextTop = vh - (iphone4 ? kNextShareIphone4 : kNextShare) * (H + kBottomGap) - kNextLift;
  ButtonOptions next = atlasButton(NEXT_BUTTON, NEXT_BUTTON_ACT, [this] {
    if (onNext_) onNext_();
  });
  next.look.pressedColor = kWhite;
  nextButton = panel.newButton(next);
  nextButton->setPos(vw / 2 - kNextLeft * vw / kDesignWidth, nextTop);

  // Stored so that UpdateLabel can put a new label in the same place.
  nextLabelYLoc = nextTop - kMessageAboveNext;
  nextLabel =
      messageLabel(panel, setup.message, setup.language, setup.device, setup.font, vw / 2, nextLabelYLoc);

  progressLabel =
      panel.newText("0%", textStyle(setup.font, kPercentSize, kWhite, kPercentWidth, kPercentHeight));
  progressLabel->setLoc(vw / 2, iphone4 ? barY - kPercentLiftIphone4 : barY);

  coinsGroup = layer_.newGroup();
  CreateCoins();
  // Coins start at 0.7 * vh inside their group, so the shares add up to vh - 0.73 * (H + 4) in the
  // panel. For vh 568 and H 196 the offset is 24.4 and the lowest coin stands at 422.
  coinsGroup->setLoc(0, kCoinsViewShare * vh - kCoinsPanelShare * (H + kBottomGap));
  panel.add(coinsGroup);

  panel.setPriority(setup.priority);
  // Five above the panel, whose own listener stops touch-downs, so that the button is offered its
  // press first.
  nextButton->keepPriority(setup.priority + 5);
  panel.addTouchListener([](const TouchEvent& e) { return e.phase == TouchPhase::Down; });
}

void WinPanel::CreateCoins() {
  coins.clear();
  const double vw = engine_.viewWidth();
  const double vh = engine_.viewHeight();
  // The left column fills indices 0 to 4 and the right one 5 to 9; AnimateCoins uses this order
  // for the departures. Within a column each coin stands 3 points above the one before it.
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
  // Only the right edge moves. With a left end of 29 and a length of 262, 25 percent puts it at 29
  // + 65.5 = 94.5.
  progressBarRect->setBox({leftProgressBarPosition, vh - kBarClipReach,
                           leftProgressBarPosition + percent * fullProgressBarLength / 100, vh});
  progressLabel->setText(std::to_string(percent) + "%");
}

void WinPanel::SetCoinsOnInitPlaces() {
  for (const Coin& coin : coins) {
    // Running tweens are stopped first, or they would go on moving and fading the coin after its
    // reset. Setting white again also undoes the fade to alpha 0.
    engine_.animations().stopAll(*coin.sprite);
    coin.sprite->setLoc(coin.initialX, coin.initialY);
    coin.sprite->setColor(kWhite);
  }
}

void WinPanel::AnimateCoins(Point target, std::function<void()> coinSound) {
  Scheduler& timers = engine_.timers();
  // The coins rise above the top priority for their flight and later return to the panel's own:
  // 801 and then 500 with the default setup.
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
    // The timer holds the sprite weakly, so a pending departure does not keep a coin alive, and a
    // coin that is gone is skipped.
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
          // The fade is a tween of its own because it has a different duration from the flight.
          TweenTo fade;
          fade.alpha = 0;
          fade.time = kCoinFade;
          engine_.animations().to(coin, fade);
        },
        Owner(life_));
  }
}

void WinPanel::slideIn() {
  // The curve is built from the panel's present height, so the bounce starts where the panel
  // stands, without a jump.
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
  // Replaces the handle of the slide in, so sliding() reports on whichever slide was started last.
  slide_ = engine_.animations().to(GroupOfWinObjects, away);
}

void WinPanel::UpdateLabel(const std::string& message, const std::string& language, const std::string& font) {
  setup_.language = language;
  setup_.font = font;
  setup_.message = message;
  // The old label leaves the group first; otherwise both messages would show on top of each other.
  if (nextLabel) nextLabel->removeSelf();
  nextLabel = messageLabel(*GroupOfWinObjects, message, language, setup_.device, font,
                           engine_.viewWidth() / 2, nextLabelYLoc);
  // Applied again now that the group has a new child, panel first and button second, as in
  // CreateWinField, so the button stays five above.
  GroupOfWinObjects->setPriority(setup_.priority);
  nextButton->keepPriority(setup_.priority + 5);
}

}  // namespace pikto::flow
