#pragma once
// `tw_services`: remote-push registration. iOS registers after the player agrees in the game's
// prompt (`init`); Android registers at every start-up (`initAndroidPushes`), where a friend's
// answer that arrives as a push while the game runs fills in the current level. Each delivered
// registration is reported once to the maker's push service (`makePost`).
//
// Made by start-up once the window is open (the module load); it lives for the run.
#include <functional>
#include <optional>
#include <string>

#include "engine/owner.h"
#include "platform/remote_push.h"

namespace pikto {
class GameCore;
}

namespace pikto::social {

class TwServices {
 public:
  TwServices(GameCore& game, RemotePush& push);
  TwServices(const TwServices&) = delete;
  TwServices& operator=(const TwServices&) = delete;

  // iOS registration: "IOS registration for pushes", then, where the platform offers it, the
  // registration for the badge and alert kinds; `callback` (may be empty) runs once when it is
  // settled, also without the service.
  void init(std::function<void()> callback = {});
  // Android registration: where Google Cloud Messaging exists, its four handlers and the
  // register call; returns at once.
  void initAndroidPushes();
  // The registration report: POST of composePostBody() to the push service with the settings'
  // credentials; only the response code is logged. Not configured (no base address or no user):
  // nothing is sent, and the run says so once. A stand-in's made-up token goes only to a base
  // address on this machine.
  void makePost();
  // The `PushRegistration` text; sets `token` to "1" when none was delivered, and settles the run's
  // OS brand on "android" when the device reports none.
  std::string composePostBody();

  // The last token a registration delivered; "1" once a body was made without one.
  std::optional<std::string> token;

 private:
  // A registration that delivered: keeps the token, stores one that is present and not "0";
  // answers whether it was such a token.
  bool takeToken(const std::optional<std::string>& delivered);
  // The live help push (a cloud message): a friend's answer for the level in play.
  void onMessage(const PushData& data);

  GameCore& game_;
  RemotePush& push_;
  bool reportedNotConfigured_ = false;
  Lifetime life_;  // registration answers that come after the module are dropped
};

}  // namespace pikto::social
