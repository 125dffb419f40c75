/*
 * Finds the settings file, reads a bounded part of it, parses it and flattens the result into one
 * map of strings. load() picks the path, loadFile() reads the bytes and fromJson() fills the map.
 * Each stage that fails yields empty settings, so callers see only absent keys and their own
 * fallbacks.
 */
#include "platform/settings.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/json_reader.h"
#include "base/log.h"

namespace pikto {
namespace {

// Recurses through objects, carrying the dotted path in prefix: {"a": {"b": 5}} stores "a.b" =
// "5". Arrays are not descended into but kept whole as JSON text.
void flatten(const nlohmann::json& node, const std::string& prefix,
             std::map<std::string, std::string, std::less<>>& out) {
  for (auto it = node.begin(); it != node.end(); ++it) {
    const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
    const nlohmann::json& value = it.value();
    if (value.is_object()) {
      flatten(value, key, out);
    } else if (value.is_string()) {
      // Strings are stored directly, since dump() would add quotes and escapes.
      out[key] = value.get<std::string>();
    } else if (!value.is_null()) {
      // A null stores nothing, so has() is false for it and get() gives the fallback.
      out[key] = value.dump();
    }
  }
}

std::string envOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string Settings::defaultPath() {
  // A variable set to an empty string counts as unset, here and below.
  if (std::string named = envOrEmpty("PIKTO_SETTINGS"); !named.empty()) return named;
  std::string config = envOrEmpty("XDG_CONFIG_HOME");
  if (config.empty()) {
    const std::string home = envOrEmpty("HOME");
    if (home.empty()) return {};
    config = home + "/.config";
  }
  return config + "/piktoterra/settings.json";
}

Settings Settings::load() {
  const std::string path = defaultPath();
  if (path.empty()) {
    log::info("settings: no settings file, every service is off");
    return {};
  }
  return loadFile(path);
}

Settings Settings::loadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::info("settings: " + path + " not found, every service is off");
    return {};
  }
  // One byte more than the reader takes, so a far larger file is refused without being held.
  std::string text(jsonByteLimit(JsonKind::SettingsFile) + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A short file ends the read early, so the text is cut to the bytes received; otherwise the zero
  // padding would reach the parser.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return fromJson(text);
}

Settings Settings::fromJson(std::string_view text) {
  Settings settings;
  const std::optional<nlohmann::json> root = readJson(text, JsonKind::SettingsFile);
  if (!root || !root->is_object()) {
    log::error("settings: the settings file is not a JSON object; using none");
    return settings;
  }
  flatten(*root, "", settings.values_);
  return settings;
}

std::string Settings::get(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  return it == values_.end() ? std::string(fallback) : it->second;
}

bool Settings::has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

bool Settings::getBool(std::string_view key, bool fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end() || it->second.empty()) return fallback;
  // The match is exact: "no", "TRUE" or "on" gives false, even when the fallback is true.
  return it->second == "true" || it->second == "1" || it->second == "yes";
}

void Settings::set(std::string key, std::string value) {
  values_[std::move(key)] = std::move(value);
}

}  // namespace pikto
