#pragma once
// What the main scene calls of the other subsystems: the puzzle board, the level flow, the
// tutorial, the options panel, the shop and ads, and the social side. Each subsystem fills its
// own fields before the scene opens (MainScene's constructor takes them); a field left empty gets
// the default written beside it, which does nothing or the least the scene needs to stand (an
// empty group where a panel must exist), so the screen works before the subsystem lands.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"

namespace pikto {
class Button;
class DisplayObject;
class Group;
}  // namespace pikto

namespace pikto::shell {

class MainScene;

// The coin shop `GroupOfShop` (built on the scene's layer) and its `updateLabels`.
struct ShopParts {
  std::shared_ptr<Group> group;
  std::function<void()> updateLabels;
};

// The options panel `GroupOfOptions` and its sound toggle "soundButtonToggle" (may be absent).
struct OptionsParts {
  std::shared_ptr<Group> group;
  std::shared_ptr<Button> soundButtonToggle;
};

// The share sheet `GroupOfShare`, parked by its maker, and its four network buttons `vk_image`,
// `sms_image`, `fb_image` and `twi_image` (any may be absent).
struct ShareParts {
  std::shared_ptr<Group> group;
  std::array<std::shared_ptr<DisplayObject>, 4> networkButtons;
};

// The win panel `GroupOfWinObjects` and its `nextButton`, whose click is the scene's
// onNextButtonClick.
struct WinParts {
  std::shared_ptr<Group> group;
  std::shared_ptr<Button> nextButton;
};

// A new friends panel (`init` of `facebookFriends`) on the scene's layer, its list `scrollView`
// and the setter of the list's clip rectangle and touch area (in the list's own coordinates);
// the social seam makes it.
struct FriendsPanelParts {
  std::shared_ptr<Group> group;
  std::shared_ptr<Group> scrollView;
  std::function<void(const Box& bounds)> setListBounds;
};

struct SceneHooks {
  // --- Puzzle board. Defaults: nothing is built and nothing happens.
  std::function<void(int levelNumber, int numberOfUsedHints)> InitLevel;
  std::function<void()> onInsertBtnClick;
  std::function<void()> onDeleteBtnClick;
  std::function<void()> onNextHintBtnClick;
  // `StopAnimations` and `DeleteSquares` of myInputField, `DeleteLetters` and `timeToWait` of
  // myKeyboard.
  std::function<void()> StopAnimations;
  std::function<void()> DeleteSquares;
  std::function<void()> DeleteLetters;
  std::function<double()> timeToWait;  // default 0

  // --- Level flow. Defaults: an empty win panel; an empty, hidden game-completed overlay.
  std::function<WinParts(MainScene&)> CreateWinField;
  // `CreateOverScene` of gameOverScene: the new, hidden `OverSceneGroup` on the scene's layer.
  std::function<std::shared_ptr<Group>(MainScene&)> CreateOverScene;

  // --- Tutorial: `initTutorial`. When none is given, a scene that opens at level 1 starts play at
  // once, as at any other level.
  std::function<void(MainScene&)> initTutorial;

  // --- Options panel: `CreateOptions`. Default: an empty panel without a sound toggle.
  std::function<OptionsParts(MainScene&)> CreateOptions;

  // --- Developer screenshot mode: `GoThroughAllLevels`. Default: nothing.
  std::function<void()> GoThroughAllLevels;

  // --- Shop, ads, cross-promotion.
  // `onPromoClick`, the between-levels, idle and share rules and the share button's handler are
  // the game's promoRules; the cross-promotion dialog and the list's fetch its crossPromotion seam.
  std::function<ShopParts(MainScene&)> CreateShop;  // default: an empty shop panel

  // --- Social networks, sharing, notifications. Defaults: nothing; empty groups for the share
  // sheet (parked below the view) and its cloud hint. The friends panel (`onFacebookFriendsClick`
  // and the lists and panel of `facebookFriends`) and `SetLocalPushesAndCancelOld` are the game's
  // social and notification seams; `SendFacebookID` is the Facebook helper's.
  std::function<ShareParts(MainScene&)> CreateShareField;
  // Takes every child of the sheet off the layer; the next CreateShareField makes a new one.
  std::function<void(MainScene&)> DestroyShareField;
  std::function<std::shared_ptr<Group>(MainScene&)> CreateCloudForSharing;
};

}  // namespace pikto::shell
