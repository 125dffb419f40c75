/*
 * Gathers the parameters of an event and hands them to the analytics service, under the event's
 * own name once the session start has set flurryOn. The session start works out the app version,
 * opens the session and then sends the notes queued until then through SendFlurryEvent. The
 * standard parameters are read from the game afresh for each event that asks for them.
 */
#include "game/state/analytics_entry.h"

#include "base/log.h"
#include "game/game_core.h"
#include "game/state/content_sync.h"
#include "game/state/json_text.h"
#include "game/state/startup_text.h"
#include "platform/device.h"

namespace pikto {

std::string MakeStringForServer(const AnalyticsParams& params) {
  std::string text;
  // A single entry level = 3 gives "&level=3"; no entries give an empty text.
  for (const auto& [key, value] : params) {
    text += "&" + key + "=" + value;
  }
  return text;
}

AnalyticsParams AnalyticsEntry::standardParams() const {
  AnalyticsParams params;
  if (IDENTIFIER) {
    params["identifier"] = *IDENTIFIER;
  }
  params["region"] = game_.localization.getLocalLanguage();
  params["localization"] = game_.localization.curLanguage;
  params["level"] = game_.gameData.getString();
  params["levelNumber"] = std::to_string(game_.gameData.getCurrentLevel());
  params["money"] = std::to_string(game_.gameData.getMoney());
  // Without a puzzle the key stays in the event with the text "nil", unlike the identifier, which
  // is left out.
  params["puzzleId"] = game_.gameData.getPuzzleID().value_or("nil");
  return params;
}

void AnalyticsEntry::SendFlurryEvent(const std::string& name, const EventParams& additionalParamsTable,
                                     bool toSendFullSetOfParams) {
  AnalyticsParams params = toSendFullSetOfParams ? standardParams() : AnalyticsParams{};
  for (const auto& [key, value] : additionalParamsTable) {
    params[key] = jsonText(value);
  }
  Analytics& service = game_.services.analytics;
  // The parameters still go out, but the event's real name is lost. The return also skips the log
  // line and the purchase report below.
  if (!flurryOn) {
    service.logEvent("trash", params);
    return;
  }
  service.logEvent(name, params);
  // The service has received the full set; the log gets what loggableParams lets through.
  log::info("analytics event " + name + MakeStringForServer(loggableParams(params)));

  if (name == "in-app done" && game_.services.device.platform() == Platform::Ios) {
    const auto size = additionalParamsTable.find("purchaseSize");
    // A purchase without a size is still reported, with the amount 0.
    if (size == additionalParamsTable.end()) {
      game_.facebookHelper.logPurchase(0.0, "0");
    } else {
      game_.facebookHelper.logPurchase(readNumber(size->second), jsonText(size->second));
    }
  }
}

void AnalyticsEntry::SetFlurryVersionAndSendNewContentEvent(const std::optional<std::string>& new_version) {
  // Must be set before the queued notes are sent below, or they would go out as "trash".
  flurryOn = true;
  Analytics& service = game_.services.analytics;
  const std::string& language = game_.localization.curLanguage;

  std::optional<std::string> appVersion;
  if (game_.gameData.getMonetizationExpEnabled()) {
    // The contains test also guards the read below it: on a constant JSON object, [] requires that
    // the key exists.
    if (const auto settings = game_.gameData.getMonetization(); settings && settings->contains("version")) {
      appVersion = jsonText((*settings)["version"]);
    }
  }
  // The fallback joins language and content version: "en" with version "7" gives "en.7", and a
  // Pikto game without a known version gives "en.-1".
  if (!appVersion) {
    if (game_.config.GAME_TYPE == GameType::Pikto) {
      appVersion = language + "." + ContentFiles(game_.documents).getContentVersion(language).value_or("-1");
    } else {
      appVersion = language + "." + game_.config.CONTENT_VERSION;
    }
  }
  service.setAppVersion(*appVersion);
  service.startSession(game_.startup.platformIds.FLURRY_APP);

  // The queue is emptied before the sending starts, so a second session start does not send the
  // same notes again.
  const std::vector<std::string> notes = std::move(FlurryEventsBeforeVersionInit);
  FlurryEventsBeforeVersionInit.clear();
  for (const std::string& note : notes) {
    SendFlurryEvent(note, {}, false);
  }
  if (new_version) {
    SendFlurryEvent("update content", {{"new_version", *new_version}});
  }
  if (game_.localization.first) {
    AnalyticsParams params;
    if (new_version) {
      params["new_version"] = *new_version;
    }
    // Sent past SendFlurryEvent, so it carries no standard parameters, just new_version when there
    // is one.
    service.logEvent("new player", params);
  }
  service.setCrashTracking(true);
}

bool AnalyticsEntry::CheckInternet() const {
  return game_.services.device.connected();
}

}  // namespace pikto
