#pragma once
// What the main scene calls of the other subsystems: the puzzle board, the level flow, the
// tutorial, the options panel, the shop and ads, and the social side. Each subsystem fills its
// own fields before the scene opens (makeSceneHooks in game/scene_wiring.h); MainScene's
// constructor takes them and refuses a set with a field left empty. The board's fields are the
// exception: without InitLevel the scene builds its own puzzle board and fills them from it.
// A scene shown without some of its subsystems (the shell's tests, a preview) says so with
// standInHooks, whose stand-ins are written beside each field.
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
  // --- Puzzle board. Stand-ins: nothing is built and nothing happens.
  std::function<void(int levelNumber, int numberOfUsedHints)> InitLevel;
  std::function<void()> onInsertBtnClick;
  std::function<void()> onDeleteBtnClick;
  std::function<void()> onNextHintBtnClick;
  // `StopAnimations` and `DeleteSquares` of myInputField, `DeleteLetters` and `timeToWait` of
  // myKeyboard.
  std::function<void()> StopAnimations;
  std::function<void()> DeleteSquares;
  std::function<void()> DeleteLetters;
  std::function<double()> timeToWait;  // stand-in: 0

  // --- Level flow. Stand-ins: an empty win panel; an empty, hidden game-completed overlay.
  std::function<WinParts(MainScene&)> CreateWinField;
  // `CreateOverScene` of gameOverScene: the new, hidden `OverSceneGroup` on the scene's layer.
  std::function<std::shared_ptr<Group>(MainScene&)> CreateOverScene;

  // --- Tutorial: `initTutorial`, asked when a scene opens at level 1: starts the tutorial and
  // answers true, or answers false where the game type has none (tutorial::noTutorial), and play
  // starts at once, as at any other level. Stand-in: false.
  std::function<bool(MainScene&)> initTutorial;

  // --- Options panel: `CreateOptions`. Stand-in: an empty panel without a sound toggle.
  std::function<OptionsParts(MainScene&)> CreateOptions;

  // --- Developer screenshot mode: `GoThroughAllLevels`, called only in that mode (outside it the
  // wiring gives screenshots::noScreenshotWalk). Stand-in: nothing.
  std::function<void()> GoThroughAllLevels;

  // --- Shop, ads, cross-promotion.
  // `onPromoClick`, the between-levels, idle and share rules and the share button's handler are
  // the game's promoRules; the cross-promotion dialog and the list's fetch its crossPromotion seam.
  std::function<ShopParts(MainScene&)> CreateShop;  // stand-in: an empty shop panel

  // --- Social networks, sharing, notifications. Stand-ins: nothing; empty groups for the share
  // sheet (parked below the view) and its cloud hint. The friends panel (`onFacebookFriendsClick`
  // and the lists and panel of `facebookFriends`) and `SetLocalPushesAndCancelOld` are the game's
  // social and notification seams; `SendFacebookID` is the Facebook helper's.
  std::function<ShareParts(MainScene&)> CreateShareField;
  // Takes every child of the sheet off the layer; the next CreateShareField makes a new one.
  std::function<void(MainScene&)> DestroyShareField;
  std::function<std::shared_ptr<Group>(MainScene&)> CreateCloudForSharing;
};

// The given hooks with a stand-in in every field left empty but InitLevel, so that the scene
// builds its own board when none is given: for a scene shown without some of its subsystems.
SceneHooks standInHooks(SceneHooks given = {});

// Every field of a set of hooks with its name, in declaration order (the scene's check of a
// complete set, and the tests' look at one).
template <class Visit>
void forEachHook(SceneHooks& hooks, Visit&& visit) {
  visit("InitLevel", hooks.InitLevel);
  visit("onInsertBtnClick", hooks.onInsertBtnClick);
  visit("onDeleteBtnClick", hooks.onDeleteBtnClick);
  visit("onNextHintBtnClick", hooks.onNextHintBtnClick);
  visit("StopAnimations", hooks.StopAnimations);
  visit("DeleteSquares", hooks.DeleteSquares);
  visit("DeleteLetters", hooks.DeleteLetters);
  visit("timeToWait", hooks.timeToWait);
  visit("CreateWinField", hooks.CreateWinField);
  visit("CreateOverScene", hooks.CreateOverScene);
  visit("initTutorial", hooks.initTutorial);
  visit("CreateOptions", hooks.CreateOptions);
  visit("GoThroughAllLevels", hooks.GoThroughAllLevels);
  visit("CreateShop", hooks.CreateShop);
  visit("CreateShareField", hooks.CreateShareField);
  visit("DestroyShareField", hooks.DestroyShareField);
  visit("CreateCloudForSharing", hooks.CreateCloudForSharing);
}

}  // namespace pikto::shell
