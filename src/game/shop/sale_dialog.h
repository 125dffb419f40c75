#pragma once
// The sale dialog `GroupOfSale`: a modal window over everything but the spinner that offers pack
// 1 while a sale runs, with its own one-second countdown. Built anew at every sale start
// (`CreateSaleDialog`, by the coin shop); what its close and buy buttons do is the shop's.
// The dimmer under it swallows every touch-down, so nothing beneath takes a tap while it shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/owner.h"

namespace pikto {
class Button;
class Engine;
class GameCore;
class Group;
class Image;
class Layer;
class LoopTimer;
class Text;
}  // namespace pikto

namespace pikto::shop {

struct SaleDialogActions {
  std::function<void()> onClose;
  std::function<void()> onBuy;
  std::function<std::int64_t()> remaining;  // r of the sale clock, read at every tick
};

class SaleDialog {
 public:
  static constexpr double kFadeIn = 1;
  static constexpr double kFadeOut = 0.5;
  // The window's top line below the view's top, and its height.
  static constexpr double kTop = 100;
  static constexpr double kHeight = 300;

  // Builds the group on `layer` at PRIORITIES sale_dialog, transparent; `priceText` labels the
  // buy button.
  SaleDialog(GameCore& game, Engine& engine, Layer& layer, const std::string& priceText,
             SaleDialogActions actions);
  ~SaleDialog();
  SaleDialog(const SaleDialog&) = delete;
  SaleDialog& operator=(const SaleDialog&) = delete;

  // Fades in over 1 s and starts the countdown loop.
  void show();
  // Fades out over 0.5 s, then hides and runs `hidden` (at once when already closing it does
  // nothing more than the running fade).
  void fadeOut(std::function<void()> hidden);
  bool closing() const { return closing_; }

  std::shared_ptr<Group> GroupOfSale;
  std::shared_ptr<Image> dimmer;
  std::shared_ptr<Text> caption;
  std::shared_ptr<Button> closeButton;
  std::shared_ptr<Image> icon, badge;
  std::shared_ptr<Text> number, bonusLine;
  std::shared_ptr<Button> buyButton;
  std::shared_ptr<Text> buyLabel;
  std::shared_ptr<Text> countdown;
  std::shared_ptr<Text> description;
  std::unique_ptr<LoopTimer> loopTimer;

 private:
  GameCore& game_;
  Engine& engine_;
  SaleDialogActions actions_;
  AnimationHandle fade_;
  bool closing_ = false;
  Lifetime life_;
};

}  // namespace pikto::shop
