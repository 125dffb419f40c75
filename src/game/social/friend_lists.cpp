/*
 * Turns Graph JSON answers into the rows of the friends panel. The small readers at the top give a
 * null, an empty array or an empty string for missing or mistyped fields, so the builders chain
 * them without checks. SetNewFriendsTable and MakeOldFriendsListFromFacebookAnswer have to run
 * before GetPicturesUrlForOldFriends and MakeSortedFriendsList: the one fills addresses into the
 * playing rows from the kept table, the other leaves those rows' ids out of it.
 * MakeFamilyListFromFacebookAnswer only returns its ids, so the caller must store them in
 * familyList before the sort.
 */
#include "game/social/friend_lists.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/utf8.h"
#include "game/game_core.h"
#include "game/state/json_text.h"

namespace pikto::social {

using nlohmann::json;

namespace {

// A parent that is no object and a missing key both give the same static null, which is what lets
// calls nest. Otherwise the reference points into `object`, which must outlive it.
const json& member(const json& object, const char* key) {
  static const json kNone;
  if (!object.is_object()) return kNone;
  const auto it = object.find(key);
  return it == object.end() ? kNone : *it;
}

const json& dataList(const json& answer) {
  static const json kEmpty = json::array();
  const json& data = member(answer, "data");
  return data.is_array() ? data : kEmpty;
}

std::string textOf(const json& value) {
  return value.is_string() ? value.get<std::string>() : std::string();
}

// The picture address of a friends-list entry whose picture is no silhouette.
std::optional<std::string> pictureUrl(const json& entry) {
  const json& data = member(member(entry, "picture"), "data");
  const json& silhouette = member(data, "is_silhouette");
  // The flag counts as boolean false or as the number 0. An entry without the flag gives no
  // address, even when it has one.
  const bool notSilhouette = (silhouette.is_boolean() && !silhouette.get<bool>()) ||
                             (silhouette.is_number() && silhouette.get<double>() == 0);
  const json& url = member(data, "url");
  if (!notSilhouette || !url.is_string()) return std::nullopt;
  return url.get<std::string>();
}

// The comparison is exact and case-sensitive; a device without an "os" text reads as "" and
// matches neither name asked for here.
bool hasDevice(const json& entry, const char* os) {
  const json& devices = member(entry, "devices");
  if (!devices.is_array()) return false;
  return std::any_of(devices.begin(), devices.end(),
                     [os](const json& device) { return textOf(member(device, "os")) == os; });
}

}  // namespace

std::optional<std::string> graphId(const json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // The empty test is needed because all_of is true for an empty string.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    return text;
  }
  // Unsigned goes first because is_number_integer is also true for unsigned values, and one above
  // the int64 maximum would turn negative when read as signed.
  if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
  if (value.is_number_integer() && value.get<std::int64_t>() >= 0)
    return std::to_string(value.get<std::int64_t>());
  return std::nullopt;
}

std::string ConvertNameFormat(std::string_view name) {
  const std::vector<std::string> chars = utf8::chars(name);
  const std::size_t n = chars.size();
  // p: the 1-based position of the first blank that ends a run of blanks; n + 1 without one.
  std::size_t p = n + 1;
  for (std::size_t i = 0; i < n; ++i) {
    if (chars[i] == " " && (i + 1 == n || chars[i + 1] != " ")) {
      p = i + 1;
      break;
    }
  }
  std::string shortName;
  // "Ann Lee" has n = 7 and p = 4, so five characters are kept and the result is "Ann L."; "Ann L"
  // has n = 5, fails the test and gives "Ann". Without a blank p - 1 is n, so the whole name
  // stays.
  const std::size_t kept = n > p + 1 ? p + 1 : p - 1;
  for (std::size_t i = 0; i < kept; ++i) shortName += chars[i];
  if (n > p + 1) shortName += ".";
  return shortName;
}

FriendLists::FriendLists(GameCore& game, std::function<bool(const std::string&)> pictureExists)
    : game_(game), pictureExists_(std::move(pictureExists)) {}

std::string FriendLists::placeholderPicture() {
  if (game_.config.GAME_TYPE == GameType::FourPics) return kFallbackAvatar;
  // The limit ends the search when no numbered picture exists. With an empty pictureExists_ every
  // draw misses and the fallback is returned.
  for (int draw = 0; draw < 100; ++draw) {
    const std::string path = "pikto/" + std::to_string(game_.random.range(1, 89)) + ".png";
    if (pictureExists_ && pictureExists_(path)) return path;
  }
  return kFallbackAvatar;
}

void FriendLists::SetNewFriendsTable(const json& answer) {
  newFriendsTable = answer;
}

void FriendLists::MakeOldFriendsListFromFacebookAnswer(const json& answer) {
  facebookFriendsOld.clear();
  const std::vector<std::string> invited = game_.gameData.getInvitedFriendsList();
  for (const json& element : dataList(answer)) {
    const json& user = member(element, "user");
    if (!user.is_object()) continue;
    const auto id = graphId(member(user, "id"));
    if (!id) continue;
    for (const std::string& invitedId : invited) {
      // There is no break on a match, so an id stored twice among the invited sends two events.
      // This loop stands before the score test so that an invited friend with a score of "0" is
      // still reported.
      if (invitedId != *id) continue;
      game_.analytics.SendFlurryEvent("Facebook Friends: invited user playing now",
                                      {{"invited", invited.size()}, {"friend_id", invitedId}});
    }
    const std::string score = jsonText(member(element, "score"));
    if (score == "0") continue;
    FriendEntry entry;
    entry.name = ConvertNameFormat(textOf(member(user, "name")));
    entry.level = score;
    entry.photo = placeholderPicture();
    entry.id = *id;
    facebookFriendsOld.push_back(std::move(entry));
  }
}

std::vector<std::string> FriendLists::MakeFamilyListFromFacebookAnswer(const json& answer) const {
  std::vector<std::string> ids;
  for (const json& relative : dataList(member(answer, "family"))) {
    if (auto id = graphId(member(relative, "id"))) ids.push_back(std::move(*id));
  }
  return ids;
}

void FriendLists::GetPicturesUrlForOldFriends() {
  if (!newFriendsTable) return;
  for (FriendEntry& entry : facebookFriendsOld) {
    for (const json& element : dataList(*newFriendsTable)) {
      // An invalid id gives an empty optional, which equals no string, so such elements are passed
      // over.
      if (graphId(member(element, "id")) != entry.id) continue;
      // Of several elements with the same id the last usable address wins; a silhouette leaves the
      // earlier one in place.
      if (auto url = pictureUrl(element)) entry.url = std::move(url);
    }
  }
}

void FriendLists::MakeSortedFriendsList() {
  struct Candidate {
    // Points into newFriendsTable, which must not be replaced while the groups are in use.
    const json* entry;
    std::string id;
    std::string fullName;
  };
  std::vector<Candidate> groups[4];
  const json none;
  // `none` is a const lvalue so that the conditional yields a reference to the kept table and not
  // a temporary copy, which the Candidate pointers would outlast.
  for (const json& element : dataList(newFriendsTable ? *newFriendsTable : none)) {
    auto id = graphId(member(element, "id"));
    if (!id) continue;
    const bool playing = std::any_of(facebookFriendsOld.begin(), facebookFriendsOld.end(),
                                     [&](const FriendEntry& e) { return e.id == *id; });
    if (playing) continue;
    const bool ios = hasDevice(element, "iOS");
    const bool family = std::find(familyList.begin(), familyList.end(), *id) != familyList.end();
    // Family matters only together with iOS: a relative with just an Android device lands in group
    // 2. A friend with both systems counts as iOS.
    const int group = ios && family ? 0 : ios ? 1 : hasDevice(element, "Android") ? 2 : 3;
    groups[group].push_back({&element, std::move(*id), textOf(member(element, "name"))});
  }

  facebookFriendsNew.clear();
  const char* tags[4] = {"ios", "ios", "android", "no"};
  const bool shown[4] = {true, true, toShowAndroidFriends, toShowFriendsWithNoDevices};
  for (int g = 0; g < 4; ++g) {
    if (!shown[g]) continue;
    // Sorts by the full name because short names can coincide: "Ann Lee" and "Ann Long" both
    // become "Ann L.". Equal full names keep the order of the friends list.
    std::stable_sort(groups[g].begin(), groups[g].end(),
                     [](const Candidate& a, const Candidate& b) { return a.fullName < b.fullName; });
    for (Candidate& c : groups[g]) {
      FriendEntry entry;
      entry.name = ConvertNameFormat(c.fullName);
      entry.photo = placeholderPicture();
      entry.url = pictureUrl(*c.entry);
      entry.id = std::move(c.id);
      entry.os = tags[g];
      facebookFriendsNew.push_back(std::move(entry));
    }
  }
}

}  // namespace pikto::social
