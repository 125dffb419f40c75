/*
 * Writes a played run as text and parses it back, and supplies the wrappers through which a run is
 * observed. TickCalendarDevice replaces the clock with one driven by ticks, while ReplayWatch
 * hands out a storage and an analytics object that forward calls to the given ones and note what
 * passes. Its digest() condenses those notes, with the game's coins and level, into one short line
 * that can be compared between runs. Writer and reader share the escapes and the name tables, so a
 * format change has to reach both. The wrappers keep references, so the wrapped objects must
 * outlive them.
 */
#include "app/replay_record.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/digest.h"
#include "base/json_reader.h"
#include "game/game.h"
#include "platform/settings.h"

namespace pikto {

namespace {

// `word`: a space is escaped too, for values among others on one line.
std::string escaped(std::string_view bytes, bool word = false) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) {
    // Where plain char is signed, a byte such as 0xe9 would be negative and print as ffffffe9,
    // which the five-byte buffer would cut to "\xff". The cast keeps it at 233, printed as "\xe9".
    const auto b = static_cast<unsigned char>(c);
    // Escaping the backslash itself keeps the text unambiguous, and escaping control bytes turns a
    // newline into "\x0a", so a value can't break its item into two lines.
    if (b < 0x20 || b >= 0x7f || c == '\\' || (word && c == ' ')) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      out += hex;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    unsigned value = 0;
    // A backslash must be followed by x and two hex digits. In "ab\x4" the backslash is at 2 and
    // the size is 5, so 2 + 3 reaches the end and the text is refused before anything past it is
    // read.
    if (i + 3 >= text.size() || text[i + 1] != 'x') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data() + i + 2, text.data() + i + 4, value, 16);
    // from_chars also succeeds on a shorter number: for "\x4g" it stops after the 4. Comparing the
    // end pointer refuses that.
    if (ec != std::errc() || end != text.data() + i + 4) return std::nullopt;
    out += static_cast<char>(value);
    i += 3;
  }
  return out;
}

// The shortest text that reads back as the same number.
std::string number(double value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

// Accepts only text that is a number from first to last character, so "12x" and "" both fail. On
// failure the value may already have been overwritten ("12x" leaves 12), so callers must drop the
// result, as the reader does by giving up the whole record.
template <typename T>
bool parseNumber(std::string_view text, T& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// Runs of spaces count as one separator and yield no empty words, so "5  d" gives "5" and "d". The
// views point into the line and are valid only as long as its text is.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    const std::size_t end = std::min(line.find(' ', i), line.size());
    if (end > i) out.push_back(line.substr(i, end - i));
    i = end + 1;
  }
  return out;
}

// Both tables serve the writer and the reader. A new phase or window change needs a row here: the
// writer emits no line for a value it can't find, and the reader refuses a name it can't find.
constexpr std::pair<TouchPhase, char> kPhases[] = {
    {TouchPhase::Down, 'd'}, {TouchPhase::Move, 'm'}, {TouchPhase::Up, 'u'}, {TouchPhase::Cancel, 'c'}};
constexpr std::pair<WindowChange, std::string_view> kChanges[] = {{WindowChange::FocusGained, "focus_gained"},
                                                                  {WindowChange::FocusLost, "focus_lost"},
                                                                  {WindowChange::Minimized, "minimized"},
                                                                  {WindowChange::Restored, "restored"}};

// Names under "documents/" and "caches/" for the storage's paths in those folders.
std::optional<std::string> savedName(const FileStorage& storage, const std::string& path) {
  // Asking the storage for an empty name yields the folder's prefix. If that is "/p/docs/", then
  // "/p/docs/a.sav" becomes "documents/a.sav", which no longer depends on where the installation
  // keeps its files. The prefix alone, or a path outside both folders, gives no name, and such a
  // path isn't tracked.
  for (const auto& [dir, name] :
       {std::pair{StorageDir::Documents, "documents/"}, {StorageDir::Caches, "caches/"}}) {
    const std::string prefix = storage.path(dir, "");
    if (path.size() > prefix.size() && path.starts_with(prefix)) return name + path.substr(prefix.size());
  }
  return std::nullopt;
}

}  // namespace

std::string writeReplayRecord(const ReplayRecord& r) {
  std::ostringstream out;
  out << "pikto-record 1\n";
  out << "start " << r.start << "\nseed " << r.seed << "\n";
  const ReplayDevice& d = r.device;
  out << "device platform=" << escaped(d.platform, true) << " os=" << escaped(d.osName, true)
      << " os_version=" << escaped(d.osVersion, true) << " app=" << escaped(d.appVersion, true)
      << " language=" << escaped(d.language, true) << " connected=" << (d.connected ? "true" : "false")
      << " resolution="
      << (d.resolution ? std::to_string(d.resolution->first) + "x" + std::to_string(d.resolution->second)
                       : "none")
      << " utc_offset=" << d.utcOffset << "\n";
  for (const auto& [key, value] : r.settings)
    out << "setting " << escaped(key, true) << " " << escaped(value) << "\n";
  for (const std::string& service : r.services) out << "service " << escaped(service) << "\n";
  for (const auto& file : r.files)
    out << (file.progress ? "progress " : "file ") << escaped(file.name, true) << " " << escaped(file.content)
        << "\n";
  // Inputs and digests by tick; a tick's inputs come before its digest.
  std::size_t digest = 0;
  // The index is shared by all calls, so each digest is written once. With digests at 0, 4 and 5,
  // an input of tick 5 first brings out 0 and 4; 5 waits, because it describes the state after
  // that input. This relies on inputs and digests both being in tick order.
  auto digestsUpTo = [&](int tick) {
    for (; digest < r.digests.size() && r.digests[digest].first < tick; ++digest)
      out << "d " << r.digests[digest].first << " " << r.digests[digest].second << "\n";
  };
  for (const ReplayInput& input : r.inputs) {
    digestsUpTo(input.tick);
    if (input.window) {
      for (const auto& [change, name] : kChanges)
        if (change == input.change) out << "w " << input.tick << " " << name << "\n";
      continue;
    }
    for (const auto& [phase, letter] : kPhases)
      if (phase == input.touch.phase)
        out << "t " << input.tick << " " << letter << " " << input.touch.finger << " "
            << number(input.touch.x) << " " << number(input.touch.y) << "\n";
  }
  // The bound is exclusive, so the + 1 lets the digest of the last tick through.
  digestsUpTo(r.endTick + 1);
  out << "end " << r.endTick << "\n";
  return out.str();
}

std::optional<ReplayRecord> readReplayRecord(std::string_view text, std::string& error) {
  ReplayRecord r;
  int lineNumber = 0;
  bool ended = false;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    // The last line may lack its newline: find then gives npos, the line runs to the end of the
    // text, and the next position lies past it, which ends the loop.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++lineNumber;
    // Blank lines are skipped only after being counted, so an error still names the line's true
    // position in the text.
    if (line.empty()) continue;
    if (lineNumber == 1) {
      if (line != "pikto-record 1") return fail("not a record of this version");
      continue;
    }
    const std::size_t space = line.find(' ');
    const std::string_view kind = line.substr(0, space);
    const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    const std::vector<std::string_view> w = words(rest);
    if (kind == "start" || kind == "seed" || kind == "end") {
      bool ok = w.size() == 1;
      if (kind == "start") ok = ok && parseNumber(w[0], r.start);
      if (kind == "seed") ok = ok && parseNumber(w[0], r.seed);
      if (kind == "end") ok = ok && parseNumber(w[0], r.endTick), ended = true;
      if (!ok) return fail("bad number");
    } else if (kind == "device") {
      // Keys that aren't known here are ignored, and a field that is absent keeps its default from
      // ReplayDevice. Splitting at spaces works because the writer escapes any space inside a
      // value.
      for (const std::string_view field : w) {
        const std::size_t eq = field.find('=');
        const std::string_view key = field.substr(0, eq);
        const auto value = unescaped(eq == std::string_view::npos ? "" : field.substr(eq + 1));
        if (!value) return fail("bad device value");
        if (key == "platform") r.device.platform = *value;
        if (key == "os") r.device.osName = *value;
        if (key == "os_version") r.device.osVersion = *value;
        if (key == "app") r.device.appVersion = *value;
        if (key == "language") r.device.language = *value;
        if (key == "connected") r.device.connected = *value == "true";
        if (key == "resolution") r.device.resolution = parseResolution(*value);
        if (key == "utc_offset" && !parseNumber(std::string_view(*value), r.device.utcOffset))
          return fail("bad utc_offset");
      }
    } else if (kind == "setting" || kind == "file" || kind == "progress") {
      // Only the first space separates key from value, since values are written with their spaces
      // as they are. With "a.b two words" the key is "a.b" and the value "two words"; with no
      // space at all the value is empty.
      const std::size_t gap = rest.find(' ');
      const auto key = unescaped(rest.substr(0, gap));
      const auto value = unescaped(gap == std::string_view::npos ? "" : rest.substr(gap + 1));
      if (!key || !value) return fail("bad escape");
      if (kind == "setting") {
        r.settings.emplace_back(*key, *value);
      } else {
        r.files.push_back({*key, *value, kind == "progress"});
      }
    } else if (kind == "service") {
      const auto service = unescaped(rest);
      if (!service) return fail("bad escape");
      r.services.push_back(*service);
    } else if (kind == "t" || kind == "w" || kind == "d") {
      ReplayInput input;
      if (w.empty() || !parseNumber(w[0], input.tick)) return fail("bad tick");
      if (kind == "d") {
        // Digests must rise strictly, one per tick, while the inputs below may repeat a tick,
        // because several touches can arrive between two ticks.
        if (!r.digests.empty() && r.digests.back().first >= input.tick) return fail("digests out of order");
        const std::size_t gap = rest.find(' ');
        r.digests.emplace_back(input.tick,
                               gap == std::string_view::npos ? "" : std::string(rest.substr(gap + 1)));
        continue;
      }
      if (!r.inputs.empty() && r.inputs.back().tick > input.tick) return fail("inputs out of order");
      if (kind == "w") {
        bool known = false;
        for (const auto& [change, name] : kChanges)
          if (w.size() == 2 && w[1] == name) input.change = change, known = true;
        if (!known) return fail("bad window change");
        input.window = true;
      } else {
        bool known = false;
        for (const auto& [phase, letter] : kPhases)
          if (w.size() == 5 && w[1].size() == 1 && w[1][0] == letter) input.touch.phase = phase, known = true;
        if (!known || !parseNumber(w[2], input.touch.finger) || !parseNumber(w[3], input.touch.x) ||
            !parseNumber(w[4], input.touch.y))
          return fail("bad touch");
      }
      r.inputs.push_back(input);
    } else {
      return fail("unknown item \"" + std::string(kind) + "\"");
    }
  }
  if (lineNumber == 0) return fail("empty");
  // The writer puts the end line last, so its absence shows a record that was cut short, even if
  // every line present parses.
  if (!ended) return fail("no end line (the run did not finish writing)");
  return r;
}

bool isRecordedSetting(std::string_view key) {
  // These are prefixes of the full key, so a whole block such as "push." is left out whatever its
  // settings are called. A new block holding credentials has to be added here unless the name
  // checks below catch its keys.
  for (const std::string_view block : {"progress.salt", "push.", "error_report.", "flurry.", "chartboost.",
                                       "adcolony.", "inmobi.", "playhaven.", "flurryads.", "flurry_ads."})
    if (key.starts_with(block)) return false;
  // Only the part after the last dot is judged from here on: "shop.request_signature" is left out
  // for its "request_signature", while in "signature.mode" just "mode" is looked at.
  const std::size_t dot = key.rfind('.');
  const std::string_view last = dot == std::string_view::npos ? key : key.substr(dot + 1);
  if (isSecretParam(last)) return false;
  for (const std::string_view word : {"signature", "auth_user", "credential"})
    if (last.find(word) != std::string_view::npos) return false;
  return true;
}

// Whole seconds at 60 ticks each, rounded down: ticks 0 to 59 give start, tick 60 gives start + 1
// and tick 125 gives start + 2.
std::int64_t replayCalendar(std::int64_t start, int ticks) {
  return start + ticks / 60;
}

// The clock and the connection are read once, here. Later changes of the real ones don't reach the
// run, which would otherwise see values that the record doesn't hold.
TickCalendarDevice::TickCalendarDevice(Device& inner)
    : inner_(inner), start_(inner.utcSeconds()), connected_(inner.connected()) {}

std::int64_t TickCalendarDevice::utcSeconds() const {
  return replayCalendar(start_, ticks_);
}

// The storage the run goes through: every saved file the run reads, writes, renames or removes
// is remembered as it was first found and as it is now.
class ReplayWatch::Storage final : public FileStorage {
 public:
  explicit Storage(FileStorage& inner) : inner_(inner) {}

  bool hasDocumentDirectory() const override { return inner_.hasDocumentDirectory(); }
  std::string path(StorageDir dir, std::string_view name) const override { return inner_.path(dir, name); }
  std::optional<std::string> read(const std::string& path) const override {
    // Reading also counts as finding: a file the run only looks at can shape play, so its content
    // has to be among the start files. The whole file is remembered even where the caller asks for
    // a limited read.
    see(path);
    return inner_.read(path);
  }
  std::optional<std::string> readAtMost(const std::string& path, std::size_t maxBytes) const override {
    see(path);
    return inner_.readAtMost(path, maxBytes);
  }
  bool write(const std::string& path, std::string_view data) override {
    // see() must come before the inner write, or the content the run started with would be lost. A
    // failed write leaves the remembered state as it was.
    const auto name = see(path);
    const bool ok = inner_.write(path, data);
    if (ok && name) changed(*name, std::string(data));
    return ok;
  }
  bool rename(const std::string& from, const std::string& to) override {
    const auto fromName = see(from);
    const auto toName = see(to);
    const bool ok = inner_.rename(from, to);
    if (ok) {
      // The content is copied out before the old name is erased, since erasing drops it from now_.
      // If the source lies outside the saved folders nothing was remembered for it, and the
      // content is read back from the target instead.
      std::optional<std::string> moved;
      if (fromName && now_.contains(*fromName)) moved = now_[*fromName];
      if (fromName) changed(*fromName, std::nullopt);
      if (toName) changed(*toName, moved ? moved : inner_.read(to));
    }
    return ok;
  }
  bool remove(const std::string& path) override {
    const auto name = see(path);
    const bool ok = inner_.remove(path);
    if (ok && name) changed(*name, std::nullopt);
    return ok;
  }
  bool exists(const std::string& path) const override {
    see(path);
    return inner_.exists(path);
  }

  // Changes with every change of a saved file.
  std::uint64_t serial() const { return serial_; }
  const std::map<std::string, std::string>& now() const { return now_; }
  const std::map<std::string, std::optional<std::string>>& first() const { return first_; }

 private:
  // The saved file's name, remembered as first found.
  std::optional<std::string> see(const std::string& path) const {
    auto name = savedName(inner_, path);
    // The first sight of a name is final: later calls leave first_ alone. A file that isn't there
    // is stored as nullopt, so one the run creates afterwards isn't mistaken for a start file. The
    // maps are mutable because const reads come through here too.
    if (name && !first_.contains(*name)) {
      std::optional<std::string> content = inner_.read(path);
      first_[*name] = content;
      if (content) now_[*name] = *content, ++serial_;
    }
    return name;
  }
  void changed(const std::string& name, std::optional<std::string> content) {
    if (content) {
      now_[name] = std::move(*content);
    } else {
      now_.erase(name);
    }
    // Raised even if the new content equals the old. That costs digest() a fresh hash but gives
    // the same text, so no false difference appears.
    ++serial_;
  }

  FileStorage& inner_;
  mutable std::map<std::string, std::optional<std::string>> first_;
  mutable std::map<std::string, std::string> now_;
  mutable std::uint64_t serial_ = 0;
};

// The analytics the run goes through: every event counts into a running hash.
class ReplayWatch::Events final : public Analytics {
 public:
  explicit Events(Analytics& inner) : inner_(inner) {}

  void setAppVersion(const std::string& version) override { inner_.setAppVersion(version); }
  void startSession(const std::string& apiKey) override { inner_.startSession(apiKey); }
  void logEvent(const std::string& name, const AnalyticsParams& params) override {
    // Each hash covers the one before it, so the chain depends on the name, parameters and order
    // of the events so far, and two runs that differ in one event differ in the digests that
    // follow. Errors and session starts are passed on without being counted.
    std::string item = chain_ + "\n" + name;
    for (const auto& [key, value] : params) item += "\n" + key + "=" + value;
    chain_ = sha1Hex(item);
    ++count_;
    inner_.logEvent(name, params);
  }
  void logError(const std::string& message, const std::string& callStack) override {
    inner_.logError(message, callStack);
  }
  void setCrashTracking(bool on) override { inner_.setCrashTracking(on); }

  int count() const { return count_; }
  const std::string& chain() const { return chain_; }

 private:
  Analytics& inner_;
  std::string chain_;
  int count_ = 0;
};

ReplayWatch::ReplayWatch(FileStorage& storage, Analytics& analytics)
    : storage_(std::make_unique<Storage>(storage)), events_(std::make_unique<Events>(analytics)) {}

ReplayWatch::~ReplayWatch() = default;

FileStorage& ReplayWatch::storage() {
  return *storage_;
}

Analytics& ReplayWatch::analytics() {
  return *events_;
}

const std::map<std::string, std::string>& ReplayWatch::files() const {
  return storage_->now();
}

std::optional<std::string> ReplayWatch::progressRecord(const std::string& bytes) const {
  // Without a game there is nothing to decrypt with, and files then count by their raw bytes.
  // watch() should therefore come before the first digest, because the file hash is cached and
  // setting the game doesn't renew it.
  if (!game_) return std::nullopt;
  const auto plain = game_->gameData.decrypt(bytes);
  if (!plain) return std::nullopt;
  const auto json = readJson(*plain, JsonKind::ProgressFile);
  if (!json || !json->is_object() || !json->contains("data") || !json->contains("update"))
    return std::nullopt;
  // Only "data" is kept; "update" merely has to be present for the bytes to pass as a progress
  // file.
  return writeJson((*json)["data"], JsonKind::ProgressFile, true);
}

std::string ReplayWatch::digest() {
  // Decrypting and hashing is repeated only when the serial has moved. filesSeen_ starts at the
  // largest value, so the first call computes the hash even if no file has been seen.
  if (filesSeen_ != storage_->serial()) {
    // A progress file counts by its record: its bytes follow the installation's constants.
    std::string all;
    // The map is ordered by name, so the hash doesn't depend on the order in which the run touched
    // its files.
    for (const auto& [name, content] : storage_->now()) {
      const auto record = progressRecord(content);
      all += name + "\n" + sha1Hex(record ? *record : content) + "\n";
    }
    filesHash_ = sha1Hex(all).substr(0, 8);
    filesSeen_ = storage_->serial();
  }
  // An empty chain means no event yet and prints as "events=0:0"; otherwise the first 8 hex digits
  // stand for the chain.
  const std::string events = events_->chain().empty() ? "0" : events_->chain().substr(0, 8);
  std::string text = "coins=" + std::to_string(game_ ? game_->gameData.getMoney() : 0) +
                     " level=" + std::to_string(game_ ? game_->gameData.getCurrentLevel() : 0) +
                     " events=" + std::to_string(events_->count()) + ":" + events +
                     " files=" + std::to_string(storage_->now().size()) + ":" + filesHash_;
  return text;
}

ReplayRecord::StartFile ReplayWatch::startFile(const std::string& name, const std::string& bytes) const {
  // Interpreted at the time of the call, so the watched game must still exist when startFiles() or
  // filesForNextRun() runs, even for content remembered at launch.
  if (const auto record = progressRecord(bytes)) return {name, *record, true};
  return {name, bytes, false};
}

std::vector<ReplayRecord::StartFile> ReplayWatch::startFiles() const {
  std::vector<ReplayRecord::StartFile> files;
  for (const auto& [name, content] : storage_->first())
    if (content) files.push_back(startFile(name, *content));
  return files;
}

std::vector<ReplayRecord::StartFile> ReplayWatch::filesForNextRun() const {
  std::vector<ReplayRecord::StartFile> files;
  for (const auto& [name, content] : storage_->now()) files.push_back(startFile(name, content));
  return files;
}

}  // namespace pikto
