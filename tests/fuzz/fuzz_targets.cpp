/*
 * Feeds arbitrary bytes to the game's parsers and stored-file readers and aborts the process when
 * a result breaks a stated rule. Targets that need game state share one TestGame, built on first
 * use, and lay the input in its scripted storage or HTTP answer before calling the reader; the
 * others call a parser directly. What one input leaves in that storage is still there for the
 * next, so a rule has to hold whatever earlier inputs wrote. targets() ties a name to a function,
 * and findTarget() looks the name up.
 */
#include "fuzz/fuzz_targets.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/json_reader.h"
#include "base/log.h"
#include "base/urlencode.h"
#include "base/utf8.h"
#include "engine/atlas.h"
#include "game/state/content_sync.h"
#include "game/state/level_entry.h"
#include "game/state/localization.h"
#include "game/state/monetization.h"
#include "support/test_game.h"

namespace pikto::fuzz {

namespace {

// A broken rule: the fuzzer reports the input, the replay test fails.
void require(bool holds, const char* rule) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: rule broken: %s\n", rule);
  // abort() does not unwind the stack, so no catch block, such as the one in settings, can swallow
  // a broken rule.
  std::abort();
}

// The length is passed along, so zero bytes inside the input are kept instead of ending the
// string.
std::string text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// One game on scripted services, made once: every input is laid in its storage as the file
// the game would find.
struct Fixture {
  Fixture() {
    log::setLevel(log::Level::None);
    game.restart();
    // progress builds its path from localization.curLanguage, so the localization is set up before
    // a target can use the game.
    game->localization.init();
  }
  test::TestGame game;
};

// Built on the first call, so a run of a target that never asks for it, such as utf8Text, makes no
// game.
Fixture& fixture() {
  static Fixture f;
  return f;
}

// The bytes as the stored progress file, then as its unscrambled text: the read must never
// fail, and what it leaves in memory is what the file now holds.
void progress(const std::uint8_t* data, std::size_t size) {
  Fixture& f = fixture();
  GameData& gameData = f.game->gameData;
  const std::string path = f.game->documents.progress(f.game->localization.curLanguage);
  // Raw bytes have to pass the unscrambling first; encrypting them lets the same bytes reach the
  // parsing behind it.
  for (const std::string& stored : {text(data, size), gameData.encrypt(text(data, size), 7)}) {
    f.game.storage.put(path, stored);
    gameData.readProgress();
    const int level = gameData.getCurrentLevel();
    const std::int64_t money = gameData.getMoney();
    // The first read may replace the stored file. Reading again shows whether a repair was written
    // back: one held only in memory would return with another level or other coins.
    gameData.readProgress();
    require(gameData.getCurrentLevel() == level && gameData.getMoney() == money,
            "a progress read leaves the record its file holds");
    // These calls run on whatever values the read let through, extremes included. Their results
    // are not checked; they only have to return.
    gameData.addMoney(5);
    gameData.useAddHint();
    gameData.setCurrentLevel(level, 5);
  }
}

// Checks that progressSettingsFault and Config::fromSettings agree: an empty fault text must go
// with a Config that has the same salt, any other text with a ConfigError. A ConfigError in the
// first branch is not caught here and leaves the function.
void settings(const std::uint8_t* data, std::size_t size) {
  // No Fixture is needed here, so the log level its constructor would set is set on each run.
  log::setLevel(log::Level::None);
  const Settings parsed = Settings::fromJson(text(data, size));
  ProgressIntegrity integrity;
  if (progressSettingsFault(parsed, &integrity).empty()) {
    require(Config::fromSettings(parsed).progressIntegrity.salt == integrity.salt,
            "settings without a fault make a configuration");
  } else {
    try {
      Config::fromSettings(parsed);
      require(false, "settings with a fault make no configuration");
    } catch (const ConfigError&) {
    }
  }
}

// The bytes in every flag file that holds more than a word, and every getter over them.
void flags(const std::uint8_t* data, std::size_t size) {
  Fixture& f = fixture();
  GameData& gameData = f.game->gameData;
  DocumentFiles& files = f.game->documents;
  for (const char* name : {"monetization", "invited_friends", "local_push_times", "local_pushes_count",
                           "ads_enabled", "last_in_app_time"}) {
    f.game.storage.put(files.flag(name), text(data, size));
  }
  gameData.getLocalPushTimes();
  gameData.getLocalPushesCountReceived();
  gameData.getAdsEnabled();
  gameData.getLastInAppTime();
  if (const auto settings = gameData.getMonetization()) {
    // The settings are applied to a copy, so the shared game's config stays unchanged for later
    // inputs.
    Config config = f.game->config;
    SetBalancePreferences(config, settings);
  }
  // Read before the add to make the check relative: if the bytes yield two friends, three must
  // come back. A refused add is not checked.
  const auto before = gameData.getInvitedFriendsList();
  const bool added = gameData.addInvitedFriend("1000000000000001");
  if (added) {
    require(gameData.getInvitedFriendsList().size() == before.size() + 1, "an added friend is read back");
  }
}

// The bytes as a content pack: as an answer to the content server and as the cached file.
void contentPack(const std::uint8_t* data, std::size_t size) {
  Fixture& f = fixture();
  const std::optional<nlohmann::json> pack = readJson(text(data, size), JsonKind::ContentPack);
  if (!pack || !packUsable(*pack, "en")) return;
  // at() throws on a missing key, so packUsable has to accept the pack before this chain of
  // lookups.
  const LevelTable table = levelTableFromJson(pack->at("locales").at("en").at("levels"));
  require(!table.empty(), "an accepted pack has levels");
  for (const LevelEntry& entry : table) {
    for (const std::string& id : entry.images)
      require(isPictureId(id), "an accepted pack names only pictures");
  }
  ContentFiles content(f.game->documents);
  if (content.writePack("en", *pack)) {
    const auto back = content.readPack("en");
    require(back && packUsable(*back, "en"), "a kept pack reads back usable");
  }
}

void contentVersions(const std::uint8_t* data, std::size_t size) {
  Fixture& f = fixture();
  ContentFiles content(f.game->documents);
  f.game.storage.put(f.game->documents.file(kContentVersionsFile), text(data, size));
  const std::optional<std::string> stored = content.getContentVersion("en");
  // With no stored version the comparisons still run, on "-1". Both argument orders are tried
  // because the input may stand on either side.
  const std::string version = stored.value_or("-1");
  isVersionLess("1.6", version);
  isVersionLess(version, "1.6");
  getVersionNumber(version);
  versionNumberIsNumeric(version);
  if (content.setContentVersion("de", "1.6.3")) {
    require(content.getContentVersion("de") == "1.6.3", "a stored content version reads back");
  }
}

void monetizationAnswer(const std::uint8_t* data, std::size_t size) {
  Fixture& f = fixture();
  // The scripted HTTP service outlives each input, so answers and requests from earlier runs are
  // dropped first.
  f.game.http.clearRules();
  f.game.http.clearRequests();
  f.game.http.answer("/monetization", 200, text(data, size));
  Config config = f.game->config;
  config.MONETIZATION_URL = "https://services.test/app/piktoterra/monetization?";
  std::vector<std::string> notes;
  const std::optional<bool> accepted =
      InitMonetizationExp(&f.game.http, f.game->gameData, config, "en", Platform::Ios, notes);
  require(accepted.has_value(), "an answer is judged");
  if (*accepted) {
    require(f.game->gameData.getMonetization().has_value(), "an accepted answer is stored");
    SetBalancePreferences(config, f.game->gameData.getMonetization());
  }
}

void atlasDescriptor(const std::uint8_t* data, std::size_t size) {
  log::setLevel(log::Level::None);
  const auto descriptor = parseAtlasDescriptor(text(data, size));
  if (!descriptor) return;
  for (const AtlasFrame& frame : descriptor->frames) {
    frameGeometry(frame, 1);
    frameGeometry(frame, 2);
  }
}

void levelTable(const std::uint8_t* data, std::size_t size) {
  log::setLevel(log::Level::None);
  const auto rows = readJson(text(data, size), JsonKind::LevelRows);
  if (!rows) return;
  // Unlike in contentPack, only readJson has judged the rows before they are converted;
  // pictureIdsUsable comes afterwards.
  for (LevelEntry& entry : levelTableFromJson(*rows)) {
    entry.answer = utf8::upper(entry.answer);
    utf8::length(entry.answer);
  }
  pictureIdsUsable(*rows);
}

void texts(const std::uint8_t* data, std::size_t size) {
  log::setLevel(log::Level::None);
  parseTextTable(text(data, size));
}

void utf8Text(const std::uint8_t* data, std::size_t size) {
  const std::string s = text(data, size);
  const std::size_t length = utf8::length(s);
  require(utf8::chars(s).size() == length, "length counts the characters");
  utf8::upper(s);
  utf8::lower(s);
  // These fixed positions lie outside short inputs, the empty one included.
  utf8::sub(s, 2, -2);
  utf8::sub(s, -3);
  std::string out;
  if (size >= 4) {
    // Builds a code point from four bytes, lowest first: 41 00 00 00 gives 0x41. The mask keeps
    // the shift within a 32-bit int and still allows values up to 0x1FFFFFFF, far above the
    // Unicode limit of 0x10FFFF.
    utf8::append(out, static_cast<char32_t>(data[0] | data[1] << 8 | data[2] << 16 | (data[3] & 0x1f) << 24));
  }
}

void urlencodeText(const std::uint8_t* data, std::size_t size) {
  const std::string s = text(data, size);
  const std::string encoded = urlencode::string(s);
  for (const char c : encoded) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '+' || c == '%';
    require(plain, "form encoding leaves only unreserved characters, '+' and '%'");
  }
  urlencode::table({{s, s}, {"n", 12}});
}

}  // namespace

// The vector is static and const, so a Target pointer from findTarget stays good until the program
// ends; fuzz_main.cpp keeps one across runs.
const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"progress", progress},
      {"settings", settings},
      {"flags", flags},
      {"content_pack", contentPack},
      {"content_versions", contentVersions},
      {"monetization", monetizationAnswer},
      {"atlas", atlasDescriptor},
      {"level_table", levelTable},
      {"texts", texts},
      {"utf8", utf8Text},
      {"urlencode", urlencodeText},
  };
  return all;
}

// Matches the whole name and returns null when there is none, which the replay test asserts
// against before running a case.
const Target* findTarget(std::string_view name) {
  for (const Target& target : targets()) {
    if (target.name == name) return &target;
  }
  return nullptr;
}

}  // namespace pikto::fuzz
