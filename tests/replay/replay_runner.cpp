/*
 * Plays a recorded run back through a real Game and compares a digest of its state tick by tick.
 * The HeadlessRun constructor builds the services from the record's header, stores the saved files
 * and makes the game; start() runs start-up on a ReplayHost, and tick() then advances one frame at
 * a time. All of them share one Parts, where the game reaches storage and analytics through the
 * ReplayWatch that makes the digests. Problems found before the first tick are kept as text in
 * Parts, so start() has to return true before engine(), input() or tick() is used.
 */
#include "replay/replay_runner.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "base/json_reader.h"
#include "engine/engine.h"
#include "engine/sdl/sdl_backend.h"
#include "game/board/images.h"
#include "game/game.h"
#include "game/scene_wiring.h"
#include "game/state/startup_sequence.h"
#include "platform/ad_networks.h"
#include "platform/facebook_sdk.h"
#include "platform/notifications.h"
#include "platform/remote_push.h"
#include "platform/scripted_analytics.h"
#include "platform/scripted_device.h"
#include "platform/scripted_file_storage.h"
#include "platform/scripted_http.h"
#include "platform/scripted_image_codec.h"
#include "platform/scripted_notifications.h"
#include "platform/scripted_url_opener.h"
#include "platform/settings.h"
#include "platform/share_services.h"
#include "platform/store_billing.h"
#include "platform/web_view.h"
#include "support/recording_sound_player.h"

namespace pikto::test {

namespace {

// The replay's own progress salt: a record keeps no salt, so its progress files are stored as
// their records and scrambled anew with this one.
constexpr const char* kReplaySalt = "ÄÖÜßabcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX";

// Opens the offscreen engine and the main scene as the desktop host opens its window and scene.
class ReplayHost final : public StartupHost {
 public:
  explicit ReplayHost(Game& game) : game_(game) {}
  // The scene was built on *engine, so the scene and the level flow are let go while the engine
  // still exists. Without an engine openScene made no scene, and dropScene is skipped.
  ~ReplayHost() override {
    if (engine) dropScene(game_);
    game_.levelFlow.reset();
    engine.reset();
  }

  void enableDiagnostics() override {}
  void openWindow(const std::string& title, PixelSize size) override {
    const std::string typeRoot = board::gameTypeArtRoot(game_.config.GAME_TYPE);
    backend = std::make_unique<SdlBackend>(SdlBackendOptions{
        .title = title, .size = size, .window = false, .software = true, .fitDisplay = false});
    // Returning here leaves engine null, which is how start() learns of the failure. The back end
    // itself is kept so that start() can still ask it for the reason.
    if (!backend->ok()) return;
    sound.setCheckFiles(false);
    engine = std::make_unique<Engine>(*backend, sound,
                                      EngineOptions{.firstResourceRoot = typeRoot, .viewFor = size});
  }
  void openScene(const std::string&) override {
    if (!engine) return;
    game_.mainMenu = std::make_unique<shell::MainScene>(game_, *engine, makeSceneHooks(game_, *engine));
    game_.mainMenu->onCreate();
  }

  // The engine is built on the back end and the sound player, so both are declared before it and
  // outlive it when members are destroyed in reverse order.
  std::unique_ptr<SdlBackend> backend;
  RecordingSoundPlayer sound;
  std::unique_ptr<Engine> engine;

 private:
  Game& game_;
};

// Any name other than ios or android counts as the desktop.
Platform platformNamed(const std::string& name) {
  if (name == "ios") return Platform::Ios;
  if (name == "android") return Platform::Android;
  return Platform::Desktop;
}

// The storage path of a record's file name.
std::optional<std::string> storagePath(const FileStorage& storage, const std::string& name) {
  // The prefixes are cut by length, 10 characters for documents/ and 7 for caches/, so
  // documents/piktopt becomes piktopt in the documents folder. A name with neither prefix gives no
  // path, and the constructor turns that into a failure.
  if (name.starts_with("documents/")) return storage.path(StorageDir::Documents, name.substr(10));
  if (name.starts_with("caches/")) return storage.path(StorageDir::Caches, name.substr(7));
  return std::nullopt;
}

// A progress record scrambled and hashed as the game writes it, with the replay's constants.
std::optional<std::string> progressFile(Game& game, const std::string& recordText) {
  const auto record = readJson(recordText, JsonKind::ProgressFile);
  if (!record || !record->is_object()) return std::nullopt;
  // A record without a version is hashed as version 0.
  const int version = record->value("version", 0);
  // The hash uses the same salt that settingsOf() gives the game as progress.salt. The two must
  // stay the same constant, or the stored hash would not fit the game's settings.
  const auto text = writeJson({{"data", *record}, {"update", computeHash(*record, version, kReplaySalt)}},
                              JsonKind::ProgressFile, true);
  if (!text) return std::nullopt;
  return game.gameData.encrypt(*text, game.config.progressIntegrity.shiftMin);
}

}  // namespace

// The order of the members matters. The watch wraps storage and analytics and comes after them;
// the game is built on the services above it, and the host on the game, so destruction in reverse
// order takes the users down before what they use.
struct HeadlessRun::Parts {
  explicit Parts(const ReplayRecord& h)
      : header(h),
        storage(!settingsOf(h).getBool("storage.no_document_directory")),
        settings(settingsOf(h)),
        watch(storage, analytics) {
    device.platformValue = platformNamed(h.device.platform);
    device.osNameValue = h.device.osName;
    device.osVersionValue = h.device.osVersion;
    device.appVersionValue = h.device.appVersion;
    device.languageValue = h.device.language;
    device.connectedValue = h.device.connected;
    device.resolutionValue = h.device.resolution;
    device.utcOffsetValue = h.device.utcOffset;
    device.utcSecondsValue = replayCalendar(h.start, 0);
  }
  // Static because the storage, declared before the settings member, already needs one setting in
  // its own initialiser. The settings are therefore built twice, with the same result.
  static Settings settingsOf(const ReplayRecord& h) {
    Settings settings;
    for (const auto& [key, value] : h.settings) settings.set(key, value);
    // Set after the header's values, so it replaces any salt among them.
    settings.set("progress.salt", kReplaySalt);
    return settings;
  }
  // Needs the notifications, which exist only once the constructor has got through its checks.
  // HTTP is not pumped here; tick() does that itself, so start-up runs without HTTP answers from a
  // pump.
  void pumpServices() {
    store.pump();
    push.pump();
    notifications->pump();
  }

  ReplayRecord header;
  ScriptedFileStorage storage;
  Settings settings;
  ScriptedHttp http;
  ScriptedDevice device;
  ScriptedAnalytics analytics;
  ReplayWatch watch;
  // The desktop's services where it has none; scripted ones where its real counterpart reaches
  // outside (links, image files); its own notification schedule, on the storage.
  NoStoreBilling store;
  NoSmsComposer sms;
  NoTweetComposer twitter;
  ScriptedImageCodec images;
  ScriptedUrlOpener urls;
  // Made once the saved files are in the storage: it reads its schedule when made.
  std::unique_ptr<DesktopNotifications> notifications;
  WindowAppSession session;
  NoAdNetworks ads;
  NoFacebookSdk facebook;
  NoRemotePush push;
  NoWebView webView;
  std::unique_ptr<Game> game;
  std::unique_ptr<ReplayHost> host;
  // Empty as long as the run can go on. The constructor and start() set it, and start() refuses to
  // run when it is set.
  std::string failure;
  std::vector<ReplayInput> inputs;
  // Pairs of a tick and its digest, added only when the digest changes.
  std::vector<std::pair<int, std::string>> digests;
  int ticks = 0;
};

// A constructor that stops early leaves the failure text set and the game null. Only start(),
// failure(), ticks(), record() and outcome() make sense then.
HeadlessRun::HeadlessRun(const ReplayRecord& header, const ReplayOptions& options)
    : parts_(std::make_unique<Parts>(header)) {
  Parts& p = *parts_;
  for (const std::string& service : header.services) {
    if (service.ends_with("sandbox stand-in")) {
      p.failure = "the record ran with a sandbox stand-in (" + service + "), which replays do not run";
      return;
    }
  }
  // Only the calendar is handed to the game and the header's seed is not, so a record where the
  // two differ could not repeat its random choices.
  if (header.seed != static_cast<std::uint64_t>(header.start)) {
    p.failure = "the record's seed is not its calendar second, from which start-up seeds the game";
    return;
  }
  // Two games are built from this: a short-lived one on scratch storage and the run's own on the
  // watched storage. Just the storage and the notifications differ; the other services are shared.
  auto services = [&](FileStorage& storage, Notifications& notifications) {
    return Services{storage,
                    p.http,
                    p.device,
                    p.settings,
                    p.watch.analytics(),
                    p.store,
                    ShareServices{p.sms, p.twitter},
                    p.images,
                    p.urls,
                    notifications,
                    p.session,
                    p.ads,
                    p.facebook,
                    p.push,
                    p.webView};
  };
  {
    // The saved files go in first, progress files scrambled as a game with these settings
    // writes them.
    ScriptedFileStorage scratch;
    ScriptedNotifications none;
    // This game exists only to scramble progress files, since encrypt() belongs to a game's data.
    // Its scratch storage keeps anything it writes out of the run's saved files.
    Game encoder(services(scratch, none), GameOptions{"data"});
    for (const auto& file : header.files) {
      const auto path = storagePath(p.storage, file.name);
      const auto content = file.progress ? progressFile(encoder, file.content) : std::optional(file.content);
      if (!path || !content) {
        p.failure = "the record's file " + file.name + " cannot be stored";
        return;
      }
      // Put into the storage itself and not through the watch, so that it does not count as a
      // write of the run.
      p.storage.put(*path, *content);
    }
  }
  p.notifications = std::make_unique<DesktopNotifications>(p.watch.storage(), p.device);
  p.game = std::make_unique<Game>(services(p.watch.storage(), *p.notifications), GameOptions{"data"});
  p.watch.watch(*p.game);
  if (options.change) options.change(*p.game);
}

HeadlessRun::~HeadlessRun() {
  // The host's destructor works on the game, so the host has to go while the game is still alive.
  parts_->host.reset();
}

bool HeadlessRun::start() {
  Parts& p = *parts_;
  if (!p.failure.empty()) return false;
  p.pumpServices();
  p.host = std::make_unique<ReplayHost>(*p.game);
  // Only a ConfigError becomes a failure text; other exceptions pass on to the caller.
  try {
    runStartup(*p.game, *p.host);
  } catch (const ConfigError& e) {
    p.failure = std::string("start-up stopped: ") + e.what();
    return false;
  }
  if (!p.host->engine) {
    p.failure = "no engine: " +
                (p.host->backend ? p.host->backend->failure() : std::string("no window was asked for"));
    return false;
  }
  // Keeps the state right after start-up as the digest of tick 0.
  digest();
  return true;
}

const std::string& HeadlessRun::failure() const {
  return parts_->failure;
}

Game& HeadlessRun::game() {
  return *parts_->game;
}

Engine& HeadlessRun::engine() {
  return *parts_->host->engine;
}

int HeadlessRun::ticks() const {
  return parts_->ticks;
}

void HeadlessRun::input(const ReplayInput& input) {
  Parts& p = *parts_;
  ReplayInput in = input;
  // The caller's tick is overwritten with the one about to run: after 4 ticks, an input is noted
  // for tick 5. The run's own record thus replays the input at the same point.
  in.tick = p.ticks + 1;
  p.inputs.push_back(in);
  p.game->crashReport.guard("input", [&] {
    if (input.window) {
      p.session.windowChanged(input.change);
    } else {
      engine().dispatchTouch(input.touch);
    }
  });
}

void HeadlessRun::touch(TouchPhase phase, double x, double y, int finger) {
  input({.tick = 0, .window = false, .touch = {phase, finger, x, y}, .change = {}});
}

std::string HeadlessRun::tick() {
  Parts& p = *parts_;
  // Counted before the work, so the first frame is tick 1 and the calendar below is already that
  // tick's.
  ++p.ticks;
  p.device.utcSecondsValue = replayCalendar(p.header.start, p.ticks);
  p.game->crashReport.guard("frame", [&] {
    // HTTP answers and services come before the engine's tick, so their effects show in this
    // tick's digest. Another order would move effects to other ticks and make existing records
    // differ.
    p.http.pump();
    p.pumpServices();
    engine().tick();
  });
  return digest();
}

std::string HeadlessRun::digest() {
  Parts& p = *parts_;
  std::string d = p.watch.digest();
  // Unchanged ticks add nothing: digests A, A, A, B for ticks 0 to 3 are kept as (0, A) and (3,
  // B). Asking again without a change in between is therefore harmless to the list.
  if (p.digests.empty() || p.digests.back().second != d) p.digests.emplace_back(p.ticks, d);
  return d;
}

std::vector<ReplayRecord::StartFile> HeadlessRun::filesForNextRun() const {
  return parts_->watch.filesForNextRun();
}

ReplayRecord HeadlessRun::record() const {
  const Parts& p = *parts_;
  // The start, device, settings, services and files stay the header's; what the run itself did
  // replaces the rest.
  ReplayRecord r = p.header;
  r.inputs = p.inputs;
  r.digests = p.digests;
  r.endTick = p.ticks;
  return r;
}

ReplayOutcome HeadlessRun::outcome() const {
  const Parts& p = *parts_;
  ReplayOutcome o;
  o.ticks = p.ticks;
  if (!p.game) return o;
  o.coins = p.game->gameData.getMoney();
  o.level = p.game->gameData.getCurrentLevel();
  // Taken before the second game below is made, so nothing that game does shows in the list.
  o.files = p.watch.files();
  Game reread(p.game->services, GameOptions{"data"});
  // Progress is kept per language, so the language has to be known before the progress is read.
  reread.localization.init();
  reread.gameData.readProgress();
  o.savedLevel = reread.gameData.getCurrentLevel();
  o.savedCoins = reread.gameData.getMoney();
  return o;
}

ReplayOutcome replayRecord(const ReplayRecord& record, const ReplayOptions& options) {
  HeadlessRun run(record, options);
  ReplayOutcome outcome;
  if (!run.start()) {
    outcome.failure = run.failure();
    return outcome;
  }
  std::size_t nextDigest = 0;
  std::string expected;
  // False when the digest after `tick` differs from the record's.
  auto matches = [&](int tick, const std::string& replayed) {
    // Carries the last recorded digest forward. With digests for ticks 0 and 7, ticks 1 to 6 are
    // all compared with the one of tick 0, so a change that comes too early fails just like one
    // that is missing.
    for (; nextDigest < record.digests.size() && record.digests[nextDigest].first <= tick; ++nextDigest)
      expected = record.digests[nextDigest].second;
    if (replayed == expected) return true;
    // The whole outcome is assigned first, as it would otherwise wipe the failed tick and the text
    // set below.
    outcome = run.outcome();
    outcome.failedTick = tick;
    outcome.failure =
        "tick " + std::to_string(tick) + " differs: recorded " + expected + ", replayed " + replayed;
    return false;
  };
  if (!matches(0, run.digest())) return outcome;
  std::size_t nextInput = 0;
  for (int tick = 1; tick <= record.endTick; ++tick) {
    // Inputs are handed in before their tick runs, several for one tick in the record's order.
    for (; nextInput < record.inputs.size() && record.inputs[nextInput].tick <= tick; ++nextInput)
      run.input(record.inputs[nextInput]);
    if (!matches(tick, run.tick())) return outcome;
  }
  outcome = run.outcome();
  outcome.passed = true;
  return outcome;
}

std::optional<ReplayRecord> readRecordFile(const std::string& path, std::string& error) {
  // Binary mode keeps the bytes as they are, without line-end translation.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto record = readReplayRecord(text.str(), error);
  if (!record) error = path + ": " + error;
  return record;
}

ReplayOutcome replayFile(const std::string& path, const ReplayOptions& options) {
  std::string error;
  const auto record = readRecordFile(path, error);
  if (!record) {
    ReplayOutcome unread;
    unread.failure = error;
    return unread;
  }
  return replayRecord(*record, options);
}

}  // namespace pikto::test
