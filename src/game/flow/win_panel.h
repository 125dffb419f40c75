#pragma once
// The win panel (`GroupOfWinObjects`): background with ropes, the message `win_message`, the
// progress bar with its percentage, ten coins and the next button. Built once when the main
// scene builds the game screen, parked above the view and reused for every level. Its children
// are laid out for the panel's shown place, offset (0, 0); the panel stops every touch-down that
// reaches it, so nothing beneath is pressed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/game_kinds.h"
#include "engine/animator.h"
#include "engine/geometry.h"
#include "engine/owner.h"

namespace pikto {
class Button;
class ClipRect;
class Engine;
class Group;
class Image;
class Layer;
class Text;
}  // namespace pikto

namespace pikto::flow {

struct WinPanelSetup {
  DeviceClass device = DeviceClass::Iphone5;  // DEVICE
  std::string language = "en";                // the playing language
  std::string font;                           // DEFAULT_FONT
  std::string message;                        // the text of win_message
  int priority = 500;                         // PRIORITIES "win"
  int topPriority = 800;                      // PRIORITIES "top"
};

class WinPanel {
 public:
  // The next button calls onNext on click.
  WinPanel(Engine& engine, Layer& layer, std::function<void()> onNext);
  WinPanel(const WinPanel&) = delete;
  WinPanel& operator=(const WinPanel&) = delete;

  // Builds the panel on the layer at the offset (0, 0); the scene then parks it.
  void CreateWinField(const WinPanelSetup& setup);
  void CreateCoins();
  // The bar and its label for the level just solved, among the table's rows (placeholder counted).
  void UpdateProgressBar(int levelNumber, int totalLevels);
  void SetCoinsOnInitPlaces();
  // Flies the coins to `target` (the coin counter's place); `coinSound` plays 0.2 s after the start.
  void AnimateCoins(Point target, std::function<void()> coinSound);
  // The bounce from where the panel stands to its place (about 1.18 s).
  void slideIn();
  // Away to (0, -700) in 0.5 s with a sharp ease-out (the next button's step).
  void slideOut();
  bool sliding() const { return slide_.isBusy(); }
  // Relabels the message in a new language at `nextLabelYLoc` (the options panel's language switch).
  void UpdateLabel(const std::string& message, const std::string& language, const std::string& font);

  std::shared_ptr<Group> GroupOfWinObjects;
  std::shared_ptr<Button> nextButton;
  std::shared_ptr<Text> nextLabel;
  double nextLabelYLoc = 0;
  std::shared_ptr<Image> progressBar;
  std::shared_ptr<ClipRect> progressBarRect;
  std::shared_ptr<Text> progressLabel;
  double fullProgressBarLength = 0;
  double leftProgressBarPosition = 0;
  std::shared_ptr<Group> coinsGroup;

  struct Coin {
    std::shared_ptr<Image> sprite;
    double initialX = 0;
    double initialY = 0;
    int column = 0;  // -1 left, +1 right
  };
  std::vector<Coin> coins;

 private:
  Engine& engine_;
  Layer& layer_;
  std::function<void()> onNext_;
  WinPanelSetup setup_;
  double sclX_ = 1;
  double sclY_ = 1;
  AnimationHandle slide_;
  Lifetime life_;
};

}  // namespace pikto::flow
