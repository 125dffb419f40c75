/*
 * Parses the promotion list into dialog entries, names their icon files, builds the two tracking
 * queries and computes where the dialog's parts go. The functions hold no state and start no
 * request; each result depends on the arguments alone. In the layout, icon, name, description and
 * tap band are all derived from rowAnchor, so moving the anchor moves a whole row together.
 */
#include "game/shop/promo_rules.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "base/platform_kind.h"
#include "base/urlencode.h"

namespace pikto::shop {

namespace {

using nlohmann::json;

// Absent members, members of another type and a non-object parent all read as none, so a malformed
// entry is skipped instead of throwing.
std::optional<std::string> textMember(const json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

bool isLowerHexDigest(std::string_view name) {
  if (name.size() != 32) return false;
  for (char c : name) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool isPlainNameByte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

// Tests presence, not content: an empty string that is present is still added as a field.
void addIf(std::map<std::string, urlencode::Value>& fields, const char* key,
           const std::optional<std::string>& value) {
  if (value) fields.emplace(key, *value);
}

}  // namespace

std::optional<std::vector<PromoEntry>> readPromoList(std::string_view body, const PromoListReader& reader) {
  // The false argument turns exceptions off; a syntax error yields a discarded value, tested on
  // the next line.
  const json list = json::parse(body, nullptr, false);
  if (list.is_discarded() || !list.is_array()) return std::nullopt;
  std::vector<PromoEntry> entries;
  int position = 0;
  for (const json& entry : list) {
    const std::optional<std::string> name = textMember(entry, "name");
    if (!name || *name == reader.gameName) continue;
    // find is valid here because textMember has already found a name, which proves that the entry
    // is an object.
    const auto descriptions = entry.find("descriptions");
    if (descriptions == entry.end()) continue;
    const std::optional<std::string> description = textMember(*descriptions, reader.deviceLanguage.c_str());
    if (!description) continue;

    PromoEntry e;
    e.item.name = *name;
    // Counted after the skips, so ranks have no gaps from them: own title, A, B without a
    // description, C gives A rank 1 and C rank 2. An entry that ends up unlisted still uses a
    // rank.
    e.item.position = ++position;
    e.item.image = reader.iconDirectory + iconFileName(*name);
    e.item.description = *description;
    const bool android = reader.platform == Platform::Android;
    e.item.link = textMember(entry, android ? "googleplay_ref" : "appstore_ref");
    e.imgRef = textMember(entry, "img_ref").value_or("");
    // An empty description keeps the entry but leaves it unlisted. A missing link does so only on
    // Android; elsewhere the item is listed with no link.
    e.listed = !description->empty() && (!android || e.item.link.has_value());
    entries.push_back(std::move(e));
  }
  return entries;
}

std::string iconFileName(std::string_view name) {
  // The emptiness test must come before front(). A name that looks like an MD5 digest is hashed
  // itself, otherwise it could share a file with the name that hashes to it. "Word-Game" is kept,
  // while "My Game" is hashed because of the space.
  bool keep = !name.empty() && name.size() <= 64 && name.front() != '.' && !isLowerHexDigest(name);
  for (char c : name) keep = keep && isPlainNameByte(c);
  return (keep ? std::string(name) : md5Hex(name)) + ".png";
}

std::string installReportQuery(const InstallReport& r) {
  // `hash` is taken from the very text sent as `timestamp`, so the two must come from the same
  // value.
  std::map<std::string, urlencode::Value> fields = {{"app_id", r.app_id},          {"device", r.device},
                                                    {"os_version", r.os_version},  {"timestamp", r.timestamp},
                                                    {"hash", md5Hex(r.timestamp)}, {"temp", r.temp}};
  addIf(fields, "ip", r.ip);
  addIf(fields, "mac_address", r.mac_address);
  addIf(fields, "IDFA", r.IDFA);
  return urlencode::table(fields);
}

std::string clickReportQuery(const ClickReport& r) {
  std::map<std::string, urlencode::Value> fields = {{"appid", r.appid}, {"timestamp", r.timestamp}};
  addIf(fields, "ip", r.ip);
  addIf(fields, "mac", r.mac);
  addIf(fields, "IDFA", r.IDFA);
  return urlencode::table(fields);
}

// --- the dialog's layout ---------------------------------------------------------------------

namespace {
// Every row sits 27 right and 27 down of its anchor: the shift of downloaded (not local) items.
constexpr double kShift = 27;
}  // namespace

Point PromoLayout::background() const {
  return {W / 2, 40 * H / 568 + 209.5};
}

Point PromoLayout::header() const {
  // Only the view-dependent offset is floored: H = 480 gives floor(33.8) + 74 = 107.
  return {W / 2, std::floor(40 * H / 568) + 74};
}

Point PromoLayout::rowAnchor(int row) const {
  // The whole sum is floored, so the 72.5 pitch alternates between 73 and 72: H = 568 puts rows 1
  // to 4 at 180, 253, 325 and 398.
  return {W / 2 - 100, std::floor(40 * H / 568 + 68 + 72.5 * row)};
}

Point PromoLayout::icon(int row) const {
  const Point a = rowAnchor(row);
  return {a.x + kShift, a.y + kShift};
}

Point PromoLayout::name(int row) const {
  const Point a = rowAnchor(row);
  return {a.x + 74 + kShift, a.y + kShift};
}

Point PromoLayout::description(int row) const {
  const Point a = rowAnchor(row);
  return {a.x + 74 + kShift, a.y + 26 + kShift};
}

Box PromoLayout::tapBand(int row) const {
  // The band lies over its row's icon and texts: 5 above their middle, moved down with them.
  const double cx = W / 2 + 30;
  const double cy = rowAnchor(row).y + kShift - 5;
  // The height scales with the view but the row pitch does not. At H = 568 row 1 covers y 142 to
  // 262 and row 2 covers 215 to 335, an overlap of 47.
  const double h = 120 * H / 568;
  return {cx - 215, cy - h / 2, cx + 215, cy + h / 2};
}

Point PromoLayout::closeButton() const {
  return {W / 2 + 112, 40 * H / 568 + 375};
}

}  // namespace pikto::shop
