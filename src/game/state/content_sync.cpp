/*
 * Judges whether a content pack can be played, compares version texts, builds the content-server
 * queries, and keeps the version record and the cached packs on disk. The free functions hold no
 * state; ContentFiles reaches the disk through the DocumentFiles it refers to, which must outlive
 * it. A read goes through a size-limited file read and then readJson of the same kind; a write
 * encodes first, so a value that cannot be encoded leaves the old file alone. The pack and its
 * version entry are separate files written by separate calls, and readPack only decodes, without
 * running packUsable.
 */
#include "game/state/content_sync.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "base/json_reader.h"
#include "base/log.h"
#include "base/strings.h"
#include "base/urlencode.h"
#include "game/state/document_files.h"
#include "game/state/json_text.h"
#include "game/state/level_entry.h"
#include "game/state/startup_text.h"

namespace pikto {

bool isVersionLess(std::string_view version1, std::string_view version2) {
  const std::vector<std::string> a = mysplit(version1, ".");
  const std::vector<std::string> b = mysplit(version2, ".");
  const std::size_t shared = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < shared; ++i) {
    if (a[i] != b[i]) {
      return a[i] < b[i];
    }
  }
  // "1.6" and "1.6.3" share two equal parts, so 2 < 3 decides: built-in content is less than a
  // downloaded pack of the same build.
  return a.size() < b.size();
}

std::string getVersionNumber(std::string_view version) {
  const std::vector<std::string> parts = mysplit(version, ".");
  return parts.size() < 3 ? std::string("0") : parts[2];
}

bool versionNumberIsNumeric(std::string_view version) {
  // The view points into a temporary string that lives until the end of this statement; that is
  // enough, because only a bool leaves it.
  return readNumber(std::string_view(getVersionNumber(version))).has_value();
}

bool CheckFileWithDataFormat(const nlohmann::json& pack, std::string_view language) {
  // Each level is tested before at() opens it, since at() throws on a missing key or a wrong type.
  // A malformed pack therefore ends in false, not in an exception.
  if (!pack.is_object() || !(isSet(pack, "build") || isSet(pack, "experiment")) ||
      !pack.contains("locales")) {
    return false;
  }
  const nlohmann::json& locales = pack.at("locales");
  const std::string code(language);
  if (!locales.is_object() || !locales.contains(code)) {
    return false;
  }
  const nlohmann::json& locale = locales.at(code);
  if (!locale.is_object() || !locale.contains("levels")) {
    return false;
  }
  const nlohmann::json& levels = locale.at("levels");
  // front() is undefined on an empty array, so an empty list has to be refused before the first
  // row is looked at.
  if (!levels.is_array() || levels.empty()) {
    return false;
  }
  const nlohmann::json& first = levels.front();
  return isSet(first, "answer") && isSet(first, "images");
}

bool packUsable(const nlohmann::json& pack, std::string_view language) {
  if (!CheckFileWithDataFormat(pack, language)) return false;
  if (!packPictureIdsUsable(pack)) {
    log::warning("content: a pack with a picture id of an unknown form is refused");
    return false;
  }
  return true;
}

std::string buildsQuery(const std::string& contentVersion, const std::string& language, int progress,
                        const std::string& versionNumber) {
  return urlencode::table(
      {{"build", contentVersion}, {"locale", language}, {"progress", progress}, {"version", versionNumber}});
}

std::string experimentsQuery(const std::string& contentVersion, const std::string& language) {
  return urlencode::table({{"build", contentVersion}, {"locale", language}});
}

namespace {

// Gives an empty object for a missing text, for text that does not decode and for JSON of another
// type, so callers can look up or insert a key without testing the type first.
nlohmann::json decodeObject(const std::optional<std::string>& text) {
  if (!text) {
    return nlohmann::json::object();
  }
  std::optional<nlohmann::json> value = readJson(*text, JsonKind::ContentVersions);
  return value && value->is_object() ? std::move(*value) : nlohmann::json::object();
}

std::string packName(std::string_view language) {
  return std::string(language) + ".json";
}

}  // namespace

std::optional<std::string> ContentFiles::getContentVersion(std::string_view language) const {
  const nlohmann::json versions =
      decodeObject(files_.readJsonFile(files_.file(kContentVersionsFile), JsonKind::ContentVersions));
  const auto it = versions.find(language);
  // An entry that is neither text nor number, such as null or true, counts as no entry.
  if (it == versions.end() || !(it->is_string() || it->is_number())) {
    return std::nullopt;
  }
  return jsonText(*it);
}

bool ContentFiles::setContentVersion(std::string_view language, const std::string& version) {
  const std::string path = files_.file(kContentVersionsFile);
  // The record is read again before each change so that the other languages keep their entries:
  // with {"en":"1.6"} stored, setting "ru" to "1.6.3" writes both.
  nlohmann::json versions = decodeObject(files_.readJsonFile(path, JsonKind::ContentVersions));
  versions[std::string(language)] = version;
  const std::optional<std::string> text = writeJson(versions, JsonKind::ContentVersions);
  return text && files_.write(path, *text);
}

std::optional<nlohmann::json> ContentFiles::readPack(std::string_view language) const {
  const auto text = files_.readJsonFile(files_.file(packName(language)), JsonKind::ContentPack);
  if (!text) {
    return std::nullopt;
  }
  return readJson(*text, JsonKind::ContentPack);
}

bool ContentFiles::writePack(std::string_view language, const nlohmann::json& pack) {
  const std::optional<std::string> text = writeJson(pack, JsonKind::ContentPack);
  return text && files_.write(files_.file(packName(language)), *text);
}

}  // namespace pikto
