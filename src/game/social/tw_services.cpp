/*
 * Registers the device for pushes, reports its token to the push service and acts on the messages
 * that come in. Registration has two entries, init and initAndroidPushes; in both, the reply
 * passes through takeToken, which sets the shared token, and then makePost, whose body is composed
 * from that token. Replies arrive later, so their handlers hold an Owner of this object's life and
 * do nothing once it has ended. Incoming messages take a separate path, onMessage, which checks
 * them against the level being played.
 */
#include "game/social/tw_services.h"

#include <utility>

#include "base/log.h"
#include "game/board/board.h"
#include "game/game_core.h"
#include "game/shop/makers_services.h"
#include "game/social/push_rules.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace pikto::social {

namespace {

constexpr const char* kUserKey = "push.basic_auth_user";
constexpr const char* kPasswordKey = "push.basic_auth_password";

}  // namespace

TwServices::TwServices(GameCore& game, RemotePush& push) : game_(game), push_(push) {}

// The token is replaced even by a missing one or "0", while the game data keeps its earlier token
// in those cases. The result tells whether a usable token was stored.
bool TwServices::takeToken(const std::optional<std::string>& delivered) {
  token = delivered;
  if (!delivered || *delivered == "0") return false;
  game_.gameData.setPushToken(*delivered);
  return true;
}

void TwServices::init(std::function<void()> callback) {
  game_.analytics.SendFlurryEvent("IOS registration for pushes");
  if (!push_.offersRegistration()) {
    // The callback runs at once here, before init returns, and nothing is posted.
    if (callback) callback();
    return;
  }
  push_.registerForRemote([this, alive = Owner(life_), callback = std::move(callback)](
                              bool registered, std::optional<std::string> delivered) {
    // Once this object is gone the callback is not called either, so a caller can't count on it
    // always running.
    if (!alive.alive()) return;
    if (!registered) {
      game_.analytics.SendFlurryEvent("IOS registration for pushes negative");
      if (callback) callback();
      return;
    }
    const bool stored = takeToken(delivered);
    game_.analytics.SendFlurryEvent(stored ? "IOS registration for pushes positive"
                                           : "IOS registration for pushes negative");
    // The token is taken first because makePost reads it. The post follows even when no usable
    // token came, but not after a refused registration.
    if (callback) callback();
    makePost();
  });
}

void TwServices::initAndroidPushes() {
  if (game_.services.device.platform() != Platform::Android || !push_.offersCloudMessaging()) return;
  const Owner alive(life_);
  CloudMessagingEvents events;
  events.registered = [this, alive](const std::string& delivered) {
    if (!alive.alive()) return;
    const bool stored = takeToken(delivered);
    game_.analytics.SendFlurryEvent(stored ? "Android registration for pushes positive"
                                           : "Android registration for pushes negative");
    makePost();
  };
  // An unregistration or an error changes nothing here: the token stays as it was.
  events.unregistered = [] {};
  events.error = [](const std::string&) {};
  events.message = [this, alive](const PushData& data) {
    if (alive.alive()) onMessage(data);
  };
  // The handlers are set before registering, so that a quick reply already finds them in place.
  push_.setCloudMessagingEvents(std::move(events));
  push_.registerCloudMessaging();
}

// This also changes state: an unset brand is settled as "android", and a missing token becomes "1"
// and stays so until takeToken replaces it.
std::string TwServices::composePostBody() {
  GameCore& game = game_;
  const Device& device = game.services.device;
  if (game.osBrand().empty()) game.settleOsBrand("android");
  if (!token) token = "1";
  shop::PushRegistration registration;
  registration.os = game.osBrand();
  registration.token = *token;
  registration.locale = game.localization.getLocalLanguage();
  registration.playingLang = game.localization.curLanguage;
  // The offset is asked for the present moment, since a zone's offset can change during the year.
  registration.time_zone = timeZoneText(device.utcOffsetSeconds(device.utcSeconds()));
  return shop::pushRegistrationBody(registration);
}

void TwServices::makePost() {
  const std::string& base = game_.config.SERVICES_BASE_URL;
  const Settings& settings = game_.services.settings;
  const std::string user = settings.get(kUserKey);
  if (base.empty() || user.empty()) {
    // Logged on the first such call only, since each registration reply may come through here.
    if (!reportedNotConfigured_) log::info("push registration: not configured, nothing sent");
    reportedNotConfigured_ = true;
    return;
  }
  if (push_.madeUpTokens() && !isLoopbackUrl(base)) {
    // The sandbox's tokens reach no device: a real push service never hears of them.
    log::info("push registration: a sandbox token is reported only to a service on this machine");
    return;
  }
  auto request = shop::pushRegistrationRequest(base, game_.config.TW_APP, composePostBody(), user,
                                               settings.get(kPasswordKey));
  // The handler captures nothing of this object, so an answer may arrive after its end. The
  // outcome is only logged, with no retry.
  shop::send(game_.services.http, std::move(request), [](const HttpResponse& response) {
    log::info(response.answered ? "push registration: response " + std::to_string(response.code)
                                : std::string("push registration: no answer"));
  });
}

void TwServices::onMessage(const PushData& data) {
  shell::OpenScene& scene = *game_.openScene;
  board::Board* board = scene.sceneBoard();
  if (!board) return;
  // During the tutorial the board's keyboard is the sample puzzle's, and past the last real level
  // only the placeholder lies under the overlay: a push helps with neither.
  if (game_.session.GAME_MODE == GameMode::Tutorial || scene.noRealLevelLeft()) return;
  // The answer is read when the message arrives, so a push is matched against the level current at
  // that time.
  const std::string rightAnswer = board::DeleteExtraSymbolsExceptSpaces(*game_.gameData.getLetters());
  if (helpPushMatches(data, rightAnswer)) board->helpedByPush(0);
}

}  // namespace pikto::social
