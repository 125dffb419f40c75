// Peak memory of the readers of outside input: for each kind, the largest text it accepts (made
// of realistic rows up to the kind's limit) decoded as the game does, and texts far above the
// limit refused. Each case runs in a child process whose peak resident memory is reset before
// the work, so the figure is what that case adds. Target: tens of MB at most per case.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "base/json_reader.h"
#include "base/log.h"
#include "game/state/content_sync.h"
#include "game/state/level_entry.h"

namespace {

using namespace pikto;

long statusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
  }
  return -1;
}

// Rows of a content pack until the text reaches `bytes`.
std::string packText(std::size_t bytes) {
  std::string text = R"({"build": "2", "locales": {"en": {"version": "4", "levels": [)";
  for (int n = 0; text.size() + 120 < bytes; ++n) {
    text += R"({"answer": "SAN FRANCISCO )" + std::to_string(n) +
            R"(", "images": ["101", "248", "18", "102"], "puzzleId": )" + std::to_string(n) + "},";
  }
  text += R"({"answer": "AAA", "images": ["123.png"]}]}}})";
  return text;
}

// Friends of a social answer until the text reaches `bytes`.
std::string friendsText(std::size_t bytes) {
  std::string text = R"({"data": [)";
  for (int n = 0; text.size() + 400 < bytes; ++n) {
    text +=
        R"({"id": "10000)" + std::to_string(n) + R"(", "name": "Friend Number )" + std::to_string(n) +
        R"(", "installed": true, "picture": {"data": {"url": "https://pictures.example.test/profile/)" +
        std::to_string(n) +
        R"(/picture_of_this_friend_at_a_long_address.jpg", "is_silhouette": false}}, "devices": [{"os": "iOS"}]},)";
  }
  text += R"({"id": "1"}]})";
  return text;
}

void measure(const char* name, std::size_t bytes, const std::function<std::string(std::size_t)>& make,
             JsonKind kind, const std::function<void(const nlohmann::json&)>& use = {}) {
  const pid_t child = ::fork();
  if (child == 0) {
    log::setLevel(log::Level::None);
    const std::string text = make(bytes);
    const long before = statusKb("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak to the current size
    const auto value = readJson(text, kind);
    if (value && use) use(*value);
    const long peak = statusKb("VmHWM:");
    std::printf("%-44s %8.1f MB text  %-8s  peak above the text: %6.1f MB\n", name,
                static_cast<double>(text.size()) / (1 << 20), value ? "accepted" : "refused",
                static_cast<double>(peak - before) / 1024.0);
    std::fflush(stdout);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
}

}  // namespace

int main() {
  const auto useLevels = [](const nlohmann::json& pack) {
    if (packUsable(pack, "en")) {
      volatile std::size_t rows = levelTableFromJson(pack["locales"]["en"]["levels"]).size();
      (void)rows;
      volatile std::size_t kept = writeJson(pack, JsonKind::ContentPack).value_or("").size();
      (void)kept;
    }
  };
  const std::size_t packLimit = jsonByteLimit(JsonKind::ContentPack);
  measure("content pack at the limit, decoded and kept", packLimit, packText, JsonKind::ContentPack,
          useLevels);
  measure("content pack of 45.5 MB", 45u * (1 << 20) + (1 << 19), packText, JsonKind::ContentPack, useLevels);
  measure("social answer at the limit (friends list)", jsonByteLimit(JsonKind::SocialAnswer), friendsText,
          JsonKind::SocialAnswer);
  measure("monetization answer of 60 MB", 60u << 20, friendsText, JsonKind::Monetization);
  measure("settings file of 60 MB", 60u << 20, friendsText, JsonKind::SettingsFile);
  return 0;
}
