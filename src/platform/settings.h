#pragma once
// Deployment settings: every remote address, account id, key, credential and salt the game
// uses, read from one JSON file (see settings.example.json at the repository root for every
// key). Nested objects are flattened to dotted keys ({"services": {"base_url": "x"}} gives
// "services.base_url"); numbers and booleans are kept as their JSON text. Values are never
// written to the log.
#include <map>
#include <string>
#include <string_view>

namespace pikto {

class Settings {
 public:
  Settings() = default;

  // The file named by $PIKTO_SETTINGS, else $XDG_CONFIG_HOME/piktoterra/settings.json (XDG
  // default ~/.config). A missing file gives empty settings (an offline game); a file that is
  // not a JSON object is logged and gives empty settings as well.
  static Settings load();
  static Settings loadFile(const std::string& path);
  // From JSON text; anything but a JSON object gives empty settings (logged).
  static Settings fromJson(std::string_view text);

  // Where load() looks, for messages and tools.
  static std::string defaultPath();

  std::string get(std::string_view key, std::string_view fallback = "") const;
  bool has(std::string_view key) const;
  // True for "true", "1", "yes"; fallback when the key is absent or empty.
  bool getBool(std::string_view key, bool fallback = false) const;
  void set(std::string key, std::string value);  // tests and overrides

  const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace pikto
