#pragma once
// The share sheet of the main scene and its actions. The sheet rises from the bottom with one
// button per social network and a cancel button, under a cloud-shaped hint; each action shares
// the puzzle on the board, never its answer, through the run's sharing services. A service
// the host lacks ends its action early and leaves the sheet in; the player's cancel closes it.
//
// install() gives the scene its CreateShareField and CreateCloudForSharing; the sheet then works
// with that scene. The module lives for the run; it keeps no display object alive past the scene
// but the cloud's label, which the options panel may replace (cloudLabel).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/button.h"
#include "engine/group.h"
#include "engine/owner.h"
#include "engine/text.h"
#include "game/shell/scene_hooks.h"
#include "game/social/share_texts.h"
#include "platform/share_services.h"

namespace pikto {
class Dialogs;
class GameCore;
class Localization;
}  // namespace pikto

namespace pikto::social {

// The cloud's text: `cloud_share` with its ASCII letters a to z in upper case, every other
// character unchanged; the same when the cloud is built and when a language change relabels it.
std::string cloudLabelText(const Localization& localization);

class ShareSheet {
 public:
  // On the run's sharing services (Services::share).
  explicit ShareSheet(GameCore& game);
  ~ShareSheet();
  ShareSheet(const ShareSheet&) = delete;
  ShareSheet& operator=(const ShareSheet&) = delete;

  void install(shell::SceneHooks& hooks);

  // A new `GroupOfShare` on the scene's layer, parked just below the view at draw order share.
  shell::ShareParts CreateShareField(shell::MainScene& scene);
  // Takes every child of the current sheet off the layer; the next CreateShareField makes anew.
  void DestroyShareField();
  // `GroupOfCloudForSharing`: the cloud picture and `cloudLabel` on the scene's layer.
  std::shared_ptr<Group> CreateCloudForSharing(shell::MainScene& scene);

  // The network buttons' taps.
  void onVKClick();
  void onTwitterClick();
  void onSMSClick();
  void onFacebookButtonClick();  // asks for pushes first, then onFacebookClick
  void onFacebookClick();

  // The alert dialogs of the VK share's success note; none: no note.
  Dialogs* dialogs = nullptr;

  // The sheet's network buttons `vk_image`, `sms_image`, `fb_image`, `twi_image` (the scene holds
  // them) and the cloud's text label.
  std::weak_ptr<Button> vk_image, sms_image, fb_image, twi_image;
  std::shared_ptr<Text> cloudLabel;

 private:
  // An action's first step: sets the close count to -1. Null when the scene is gone.
  shell::MainScene* startAction();
  SharePuzzle currentPuzzle() const;
  const ShareServices& services() const;
  std::string pushToken() const;
  // The feed dialog of the run's Facebook SDK, after the share's login.
  void openFeedDialog(const FeedPost& post);
  void sendWithToken(const std::string& event);
  // A service's callback that does nothing once this module is gone (the scene was dropped while
  // a service still had to answer).
  template <class... Args, class Fn>
  auto whileAlive(Fn fn) {
    return [alive = lifetime_.ref(), fn = std::move(fn)](Args... args) {
      if (!alive.expired()) fn(args...);
    };
  }
  // Runs fn when the scene the sheet was built for still stands.
  void withScene(const std::function<void(shell::MainScene&)>& fn);
  std::shared_ptr<Button> networkButton(Group& sheet, const std::string& frame, const std::string& label,
                                        const std::string& font, std::function<void()> onClick);

  GameCore& game_;
  std::string canvasUrl_;  // Facebook's canvas pages, "facebook.canvas_url"
  bool noCanvasLogged_ = false;
  std::optional<PictographTable> conversion_;
  std::optional<PictographTable> vkPhotos_;
  // The feed dialog's pair of one-shot listeners: completed (with its success flag) and not
  // completed.
  std::function<void(bool success)> feedCompleted_;
  std::function<void()> feedNotCompleted_;  // the game type's VK photo table, read at the first VK share
  shell::MainScene* scene_ = nullptr;
  std::weak_ptr<const void> sceneAlive_;
  std::weak_ptr<Group> sheet_;
  Lifetime lifetime_;
};

}  // namespace pikto::social
