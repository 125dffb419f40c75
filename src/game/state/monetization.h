#pragma once
// The maker's economy settings: the first-run request that may place the player in the
// monetization experiment, the test of its answer, and applying stored settings to the
// configuration's economy constants.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace pikto {

struct Config;
class Flags;
class HttpClient;
enum class Platform;

// Blocking requests of the game-state start-up never wait longer than this.
inline constexpr double kStartupRequestTimeoutSeconds = 5.0;

// Economy values from the server are whole numbers from 0 up to this; anything else counts as
// no number and leaves the constant as it was.
inline constexpr double kMaxEconomyValue = 1000000.0;

// The request's test: a JSON object holding `version`, `hints`, `start`, `level_award` and
// `coins_shop`, each present and neither false nor null.
bool monetizationAnswerAccepted(const nlohmann::json& answer);

// The query of the request: `locale`, `v` and `os` ("ios" on iOS, else "android"), form encoded.
std::string monetizationQuery(const std::string& deviceLanguage, const std::string& contentVersion,
                              Platform platform);

// Sends the request (blocking, 5 s at most) and stores the outcome: an accepted answer is stored
// in the flag "monetization" and the experiment flag set true; anything else sets the flag
// false and stores nothing. The answer code is not looked at. Queues its start-up notes.
// True when accepted, false when refused, nothing (no note, no flag) without an HTTP client.
std::optional<bool> InitMonetizationExp(HttpClient* http, Flags& flags, const Config& config,
                                        const std::string& deviceLanguage, Platform platform,
                                        std::vector<std::string>& notes);

// Applies stored settings to the economy constants of `config`. False, changing nothing, when
// the settings or a required field (`version`, `hints.insert`, `hints.remove`, `start`,
// `level_award`, `coins_shop.friends`) is missing. A value that is no whole number from 0 to
// kMaxEconomyValue leaves its constant as it was; the other fields still apply.
bool SetBalancePreferences(Config& config, const std::optional<nlohmann::json>& settings);

}  // namespace pikto
