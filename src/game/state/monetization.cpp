/*
 * Asks the server for economy settings, records the outcome in Flags, and separately copies
 * settings into the economy fields of Config. InitMonetizationExp only stores the answer; the
 * fields change when SetBalancePreferences is called with the settings. Testing has two levels:
 * settings that lack a required field are refused whole, while a single bad number is skipped and
 * its field keeps its value.
 */
#include "game/state/monetization.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/json_reader.h"
#include "base/log.h"
#include "base/urlencode.h"
#include "game/state/config.h"
#include "game/state/flags.h"
#include "game/state/startup_text.h"
#include "platform/device.h"
#include "platform/http_client.h"

namespace pikto {

namespace {

// The economy reading of a value: a number or a text that reads as one, whole and in range.
std::optional<int> economyValue(const nlohmann::json& value) {
  const auto number = readNumber(value);
  // Range and wholeness are settled before the cast, as converting an out-of-range double to int
  // is undefined. 150 passes, 12.5 and -1 do not, and NaN fails because it never equals its own
  // floor.
  if (!number || *number < 0 || *number > kMaxEconomyValue || *number != std::floor(*number)) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

void applyIfSane(int& constant, const nlohmann::json& object, const char* key) {
  // An absent key is passed over silently. The test also guards the lookup below, since operator[]
  // on a const object needs the key to exist.
  if (!object.is_object() || !object.contains(key)) {
    return;
  }
  if (const auto value = economyValue(object[key])) {
    constant = *value;
  } else {
    log::warning(std::string("monetization: ") + key + " is no usable number; the constant keeps its value");
  }
}

}  // namespace

bool monetizationAnswerAccepted(const nlohmann::json& answer) {
  // Looks at the top level only. SetBalancePreferences also asks for nested fields, so an accepted
  // answer can still leave the configuration unchanged.
  return answer.is_object() && isSet(answer, "version") && isSet(answer, "hints") && isSet(answer, "start") &&
         isSet(answer, "level_award") && isSet(answer, "coins_shop");
}

std::string monetizationQuery(const std::string& deviceLanguage, const std::string& contentVersion,
                              Platform platform) {
  return urlencode::table({{"locale", deviceLanguage.empty() ? std::string("en") : deviceLanguage},
                           {"v", contentVersion},
                           {"os", platform == Platform::Ios ? "ios" : "android"}});
}

std::optional<bool> InitMonetizationExp(HttpClient* http, Flags& flags, const Config& config,
                                        const std::string& deviceLanguage, Platform platform,
                                        std::vector<std::string>& notes) {
  if (http == nullptr) {
    return std::nullopt;
  }
  notes.emplace_back("Experiments: init monetization exp start");
  const HttpResponse response = http->getBlocking(
      config.MONETIZATION_URL + monetizationQuery(deviceLanguage, config.CONTENT_VERSION, platform),
      kStartupRequestTimeoutSeconds, jsonByteLimit(JsonKind::Monetization));
  const nlohmann::json answer = readJson(response.body, JsonKind::Monetization).value_or(nlohmann::json());
  // The settings are stored first, and the experiment flag is set true only if setMonetization
  // reports success.
  if (monetizationAnswerAccepted(answer) && flags.setMonetization(answer)) {
    flags.setMonetizationExpEnabled(true);
    notes.emplace_back("Experiments: init monetization exp success");
    return true;
  }
  flags.setMonetizationExpEnabled(false);
  notes.emplace_back("Experiments: init monetization exp fail");
  return false;
}

bool SetBalancePreferences(Config& config, const std::optional<nlohmann::json>& settings) {
  if (!settings || !settings->is_object()) {
    return false;
  }
  const nlohmann::json& t = *settings;
  // All tests come before the first assignment, so a refusal leaves config as it was. The "next"
  // hint cost is not among them: without it NEXT_LEVEL_HINT_COST keeps its value.
  const bool complete = isSet(t, "version") && isSet(t, "hints") && isSet(t["hints"], "insert") &&
                        isSet(t["hints"], "remove") && isSet(t, "start") && isSet(t, "level_award") &&
                        isSet(t, "coins_shop") && isSet(t["coins_shop"], "friends");
  if (!complete) {
    return false;
  }
  applyIfSane(config.MONEY_PER_LEVEL_INCREMENT, t, "level_award");
  applyIfSane(config.HINT_ADD_COST, t["hints"], "insert");
  applyIfSane(config.HINT_REMOVE_COST, t["hints"], "remove");
  applyIfSane(config.NEXT_LEVEL_HINT_COST, t["hints"], "next");
  applyIfSane(config.STARTING_MONEY, t, "start");

  const nlohmann::json& shop = t["coins_shop"];
  // Suffix and value are paired by index: the amount found under suffix 0 goes to
  // MONEY_PACK_VALUE[0]. MONEY_PACK_VALUE therefore needs at least as many elements as the suffix
  // list.
  for (std::size_t pack = 0; pack < config.MONEY_PRODUCT_ID_SUFFIX.size(); ++pack) {
    applyIfSane(config.MONEY_PACK_VALUE[pack], shop, config.MONEY_PRODUCT_ID_SUFFIX[pack].c_str());
  }
  applyIfSane(config.MONEY_FOR_FRIENDS_INVITING, shop, "friends");
  return true;
}

}  // namespace pikto
