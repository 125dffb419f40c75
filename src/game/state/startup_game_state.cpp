/*
 * Runs the start-up sequence that leaves config, progress and level tables ready for play. init
 * settles the progress file, then the monetization settings, then reads the record, and last
 * chooses the levels: first the built-in table or the stored pack, then whatever the two network
 * requests bring. Levels land in staticData under the current language, their version goes through
 * setContentVersion, and new_version_ carries the latest new content to the closing analytics
 * call. The requests block, so init waits for each one it sends.
 */
#include "game/state/startup_game_state.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "base/json_reader.h"
#include "base/log.h"
#include "game/game_core.h"
#include "game/state/json_text.h"
#include "game/state/monetization.h"
#include "game/state/startup_text.h"
#include "platform/device.h"
#include "platform/http_client.h"

namespace pikto {

namespace {

// The `data` record of a progress file read without its integrity check; none when unusable.
std::optional<nlohmann::json> unverifiedRecord(const GameData& gameData,
                                               const std::optional<std::string>& stored) {
  if (!stored) {
    return std::nullopt;
  }
  const auto text = gameData.decrypt(*stored);
  if (!text) {
    return std::nullopt;
  }
  nlohmann::json file = readJson(*text, JsonKind::ProgressFile).value_or(nlohmann::json());
  if (!file.is_object() || !file.contains("data") || !file["data"].is_object()) {
    return std::nullopt;
  }
  return file["data"];
}

// The larger of the members' values as whole numbers; the fallback when neither has one. The
// files are read without their check, so a value too large for a whole number counts as none.
std::int64_t largerMember(const nlohmann::json& a, const nlohmann::json& b, const char* name,
                          std::int64_t fallback) {
  constexpr double kLargestWhole = 9.2e18;  // below the largest 64-bit whole number
  std::optional<std::int64_t> best;
  for (const nlohmann::json* record : {&a, &b}) {
    if (!record->contains(name)) {
      continue;
    }
    // The comparison also drops NaN, so the cast below stays within range. With 150 in one file
    // and 90 in the other the result is 150; a member that only one file has is taken from that
    // file.
    if (const auto value = readNumber((*record)[name]); value && std::fabs(*value) < kLargestWhole) {
      const auto whole = static_cast<std::int64_t>(*value);
      best = best ? std::max(*best, whole) : whole;
    }
  }
  return best.value_or(fallback);
}

// The pack's version text for a language: build "." version; none when it cannot be formed.
std::optional<std::string> packVersion(const nlohmann::json& pack, const std::string& language) {
  // The const operator[] inserts nothing and needs both keys to exist, so the callers run
  // packUsable before coming here. Build 12 with language version 3 gives "12.3".
  const nlohmann::json& locale = pack["locales"][language];
  if (!isSet(pack, "build") || !isSet(locale, "version")) {
    return std::nullopt;
  }
  return jsonText(pack["build"]) + "." + jsonText(locale["version"]);
}

}  // namespace

GameStateStartup::GameStateStartup(GameCore& game) : game_(game), content_(game.documents) {}

std::optional<std::string> GameStateStartup::getContentVersion(const std::string& language) const {
  return content_.getContentVersion(language);
}

void GameStateStartup::setContentVersion(const std::string& language, const std::string& version) {
  if (!content_.setContentVersion(language, version)) {
    log::error("content: cannot write the content versions; play goes on with the choice in memory");
  }
}

void GameStateStartup::init() {
  Config& config = game_.config;
  // Cleared so that a repeated init cannot report the content of an earlier run.
  new_version_.reset();

  game_.crashReport.InitErrorReport();

  // An empty URL is the off switch for the network: experimentRequest and contentUpdateRequest
  // both return early on it.
  if (config.TW_APP != config.UMBRELLA_APP) {
    config.DATA_URL.clear();
    config.EXPERIMENT_URL.clear();
  }

  // This has to come before readProgress, which answers a missing current file by writing a new
  // record under that name; the former file could then no longer simply be moved into place.
  if (game_.documents.hasDocumentDirectory()) {
    takeOverFormerProgress();
  }

  // The draw can change the enabled flag that applyStoredMonetization reads next, so it has to
  // come first.
  if (game_.localization.first) {
    game_.analytics.FlurryEventsBeforeVersionInit.emplace_back("Experiments: first app launch");
    monetizationDraw();
  }

  // Applied before readProgress, because a new record takes its coins from the config at the
  // moment it is made.
  applyStoredMonetization();

  game_.gameData.readProgress();
  game_.crashReport.progressLoaded = true;

  // Other game types use built-in levels only: tables for all available languages are loaded here,
  // and the steps that handle packs and requests are skipped.
  if (config.GAME_TYPE != GameType::Pikto) {
    game_.analytics.SetFlurryVersionAndSendNewContentEvent(std::nullopt);
    for (const std::string& code : config.AVAILABLE_LANGUAGES) {
      game_.staticData[code] = game_.content.levelTable(code);
    }
    return;
  }

  // The order decides who wins, as each step may replace the levels and the version left by the
  // one before.
  chooseContent();
  experimentRequest();
  contentUpdateRequest();

  game_.analytics.SetFlurryVersionAndSendNewContentEvent(new_version_);
}

void GameStateStartup::takeOverFormerProgress() {
  const std::string& language = game_.localization.curLanguage;
  const auto former = game_.documents.formerProgress(language);
  if (!former || !game_.documents.file_exists(*former)) {
    return;
  }
  const std::string current = game_.documents.progress(language);
  if (!game_.documents.file_exists(current)) {
    // Nothing is loaded here; the moved file gets its hash test when init calls readProgress.
    if (!game_.documents.rename(*former, current)) {
      log::error("progress: cannot move the progress file to its current name");
    }
    return;
  }

  const auto a =
      unverifiedRecord(game_.gameData, game_.documents.readJsonFile(current, JsonKind::ProgressFile, 1));
  const auto b =
      unverifiedRecord(game_.gameData, game_.documents.readJsonFile(*former, JsonKind::ProgressFile, 1));
  if (!a && !b) {
    log::warning("progress: neither progress file can be read; both are left as they are");
    return;
  }
  // An empty object takes the place of an unreadable file, so each value comes from the readable
  // one or from its fallback.
  const nlohmann::json none = nlohmann::json::object();
  const nlohmann::json& first = a ? *a : none;
  const nlohmann::json& second = b ? *b : none;
  // Taking the larger value instead of the sum means that merging the same two files again, after
  // a failed write or removal, adds no coins.
  nlohmann::json merged = {
      {"money", largerMember(first, second, "money", game_.config.STARTING_MONEY)},
      {"level", largerMember(first, second, "level", 1)},
      {"addUsed", largerMember(first, second, "addUsed", 0)},
      {"removeUsed", 0},
      {"version", Progress::curVersion},
      {"rated", false},
      {"pushHints", 0},
      {"pushTimestamp", game_.services.device.utcSeconds()},
      {"imagesOpened", 4},
  };
  game_.gameData.setRecord(std::move(merged));
  // The former file is removed only once the merged record is on disk. If the write fails, the
  // readProgress call in init replaces the merged record in memory by what it gets from the
  // current file.
  if (game_.gameData.writeProgress()) {
    game_.documents.remove(*former);
  } else {
    log::error("progress: the merged progress could not be written; the former file is kept");
  }
}

void GameStateStartup::monetizationDraw() {
  auto& notes = game_.analytics.FlurryEventsBeforeVersionInit;
  Random& random = game_.random;
  random.seed(static_cast<std::uint64_t>(game_.services.device.utcSeconds()));
  // Four draws are dropped and the fifth decides, with 4 meaning no experiment. The number of
  // draws is part of the result: dropping more or fewer would read a different place in the seeded
  // sequence.
  for (int i = 0; i < 4; ++i) {
    random.range(1, 5);
  }
  if (random.range(1, 5) == 4) {
    notes.emplace_back("Experiments: no monetization exp");
    game_.gameData.setMonetizationExpEnabled(false);
    return;
  }
  notes.emplace_back("Experiments: trying to get monetization exp");
  InitMonetizationExp(&game_.services.http, game_.gameData, game_.config,
                      game_.localization.getLocalLanguage(), game_.services.device.platform(), notes);
}

void GameStateStartup::applyStoredMonetization() {
  auto& notes = game_.analytics.FlurryEventsBeforeVersionInit;
  notes.emplace_back("Experiments: app launch");
  if (!game_.gameData.getMonetizationExpEnabled()) {
    notes.emplace_back("Experiments: app launch - monetization exp disabled");
    return;
  }
  notes.emplace_back("Experiments: app launch - monetization exp enabled");
  if (!SetBalancePreferences(game_.config, game_.gameData.getMonetization())) {
    notes.emplace_back("Experiments: problem with monetization params");
    // Clearing the flag also opens the first condition of experimentRequest, which runs only while
    // the monetization experiment is off.
    game_.gameData.setMonetizationExpEnabled(false);
  }
}

void GameStateStartup::useLevels(const nlohmann::json& pack) {
  const std::string& language = game_.localization.curLanguage;
  // The entry gets a newly built table instead of a change to the old one. The pack must have
  // passed packUsable, since the levels are reached through const lookups that need every key to
  // exist.
  game_.staticData[language] =
      std::make_shared<const LevelTable>(levelTableFromJson(pack["locales"][language]["levels"]));
}

void GameStateStartup::useBuiltIn() {
  const std::string& language = game_.localization.curLanguage;
  game_.staticData[language] = game_.content.levelTable(language);
}

void GameStateStartup::chooseContent() {
  const std::string& language = game_.localization.curLanguage;
  const std::string& builtIn = game_.config.CONTENT_VERSION;
  const std::optional<std::string> stored = getContentVersion(language);

  // An equal version is not less, so the built-in levels win over a stored pack of the same
  // version. With nothing stored, "-1" takes part in the comparison, and only in that case is the
  // built-in content noted as new.
  if (!isVersionLess(builtIn, stored.value_or("-1"))) {
    if (!stored) {
      new_version_ = language + "." + builtIn;
    }
    setContentVersion(language, builtIn);
    useBuiltIn();
    return;
  }

  const auto pack = content_.readPack(language);
  // A stored version is worth nothing without its pack, so the built-in version is stored again;
  // contentUpdateRequest then asks on the basis of the levels really in use.
  if (!pack || !packUsable(*pack, language)) {
    useBuiltIn();
    setContentVersion(language, builtIn);
    return;
  }
  useLevels(*pack);
  // The version is formed anew from the pack only when the stored one counts as numeric; another
  // kind stays as stored, as does a numeric one when the pack cannot name its version.
  if (versionNumberIsNumeric(*stored)) {
    if (const auto version = packVersion(*pack, language)) {
      setContentVersion(language, *version);
    }
  }
}

void GameStateStartup::experimentRequest() {
  const Config& config = game_.config;
  const std::string& language = game_.localization.curLanguage;
  // All conditions must hold: monetization experiment off, first launch, a connection, a URL and
  // an iOS host. The cheap local tests come before the connection check.
  if (game_.gameData.getMonetizationExpEnabled() || !game_.localization.first ||
      !game_.analytics.CheckInternet() || config.EXPERIMENT_URL.empty() ||
      game_.services.device.platform() != Platform::Ios) {
    return;
  }
  const HttpResponse response = game_.services.http.getBlocking(
      config.EXPERIMENT_URL + experimentsQuery(config.CONTENT_VERSION, language),
      kStartupRequestTimeoutSeconds, jsonByteLimit(JsonKind::ContentPack));
  // The body alone decides. One that cannot be read becomes a null value and is left to
  // packUsable, so a failed request needs no branch of its own.
  const nlohmann::json pack = readJson(response.body, JsonKind::ContentPack).value_or(nlohmann::json());
  // A pack without its experiment id cannot name its version: it is not used.
  if (!packUsable(pack, language) || !isSet(pack, "experiment")) {
    return;
  }
  // The pack is written before its version is stored, so a failed write leaves the earlier version
  // and levels in use.
  if (!content_.writePack(language, pack)) {
    return;
  }
  // Content version 1.5 with experiment 7 gives "1.5.exp7".
  const std::string version = config.CONTENT_VERSION + ".exp" + jsonText(pack["experiment"]);
  setContentVersion(language, version);
  useLevels(pack);
  new_version_ = language + "." + version;
}

void GameStateStartup::contentUpdateRequest() {
  const Config& config = game_.config;
  const std::string& language = game_.localization.curLanguage;
  // Read again here because experimentRequest may just have stored an experiment version; if that
  // does not count as numeric, the update ends at the next test and the experiment's levels stay.
  const std::string stored = getContentVersion(language).value_or("-1");
  if (!versionNumberIsNumeric(stored) || !game_.analytics.CheckInternet() || config.DATA_URL.empty()) {
    return;
  }
  // The query carries the player's level, which is why init reads the progress before it comes
  // here.
  const HttpResponse response = game_.services.http.getBlocking(
      config.DATA_URL + buildsQuery(config.CONTENT_VERSION, language, game_.gameData.getCurrentLevel(),
                                    getVersionNumber(stored)),
      kStartupRequestTimeoutSeconds, jsonByteLimit(JsonKind::ContentPack));
  const nlohmann::json pack = readJson(response.body, JsonKind::ContentPack).value_or(nlohmann::json());
  if (!packUsable(pack, language)) {
    return;
  }
  // A pack whose build or language version is missing cannot name its version: it is not used.
  const auto version = packVersion(pack, language);
  // The version is tested first, so a pack that cannot be named never overwrites the stored one.
  if (!version || !content_.writePack(language, pack)) {
    return;
  }
  setContentVersion(language, *version);
  useLevels(pack);
  // This replaces any value from chooseContent or experimentRequest, so the analytics call gets
  // only the last content taken.
  new_version_ = language + "." + *version;
}

}  // namespace pikto
