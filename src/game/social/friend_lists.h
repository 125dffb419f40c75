#pragma once
// The friend lists of the friends panel: the friends who play the game, in the order of the
// application's Facebook score list, and the friends who can be invited, grouped by their
// devices and sorted by name. They are built from the three Graph answers of an opening (the
// friends list, the score list and the player's family), kept until the next opening and never
// saved.
//
// Facebook ids become avatar file names and unencoded form values, so an id is taken only as a
// non-empty run of ASCII digits (graphId); an entry whose id is anything else is left out.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pikto {
class GameCore;
}

namespace pikto::social {

// One row of the panel. A playing friend has `level` (the score as text) and a `url` only when
// its picture is not a silhouette; an invitable friend has `os`: "ios", "android" or "no".
struct FriendEntry {
  std::string name;  // short name
  std::string level;
  std::string photo;  // placeholder picture file
  std::string id;
  std::optional<std::string> url;
  std::string os;
};

// The id in a Graph value: a JSON string of ASCII digits as it stands, or a non-negative whole
// number (not one read as a fraction, which numbers past 64 bits are) in decimal digits; none
// for anything else.
std::optional<std::string> graphId(const nlohmann::json& value);

// The short name: up to the first blank that ends a run of blanks, that blank, the next
// character and "." when more than one character follows the blank; else the text before it.
// Counted in UTF-8 characters.
std::string ConvertNameFormat(std::string_view name);

class FriendLists {
 public:
  // `pictureExists` answers whether a bundle picture file ("pikto/12.png") exists.
  FriendLists(GameCore& game, std::function<bool(const std::string&)> pictureExists);

  // The friends answer ("/me/friends?" with picture, name and devices), kept for the two steps
  // below.
  void SetNewFriendsTable(const nlohmann::json& answer);
  // The playing friends from the score list, in its order; elements without a user, with a score
  // of "0" or without a valid id are left out. Sends "Facebook Friends: invited user playing
  // now" for every invited id found in the list.
  void MakeOldFriendsListFromFacebookAnswer(const nlohmann::json& answer);
  // The family ids of the family answer ("me?" with family), in order; empty without `family`.
  std::vector<std::string> MakeFamilyListFromFacebookAnswer(const nlohmann::json& answer) const;
  // Playing friends take the picture address of their friends-list entry, unless a silhouette.
  void GetPicturesUrlForOldFriends();
  // The invitable friends: the friends list without the playing friends, in the groups iOS and
  // family, iOS, Android (while toShowAndroidFriends), no device (while
  // toShowFriendsWithNoDevices), each sorted by the full name in byte order.
  void MakeSortedFriendsList();
  int GetOldFriendsNumber() const { return static_cast<int>(facebookFriendsOld.size()); }
  int GetNewFriendsNumber() const { return static_cast<int>(facebookFriendsNew.size()); }

  // A placeholder picture: in "4x1" always the fallback; else the first of up to 100 draws of
  // "pikto/" + (1 to 89) + ".png" that exists, the fallback when none does.
  std::string placeholderPicture();
  static constexpr const char* kFallbackAvatar = "assets/fb_avatar.png";

  std::vector<FriendEntry> facebookFriendsOld;
  std::vector<FriendEntry> facebookFriendsNew;
  std::vector<std::string> familyList;
  std::optional<nlohmann::json> newFriendsTable;
  bool toShowAndroidFriends = true;
  bool toShowFriendsWithNoDevices = true;

 private:
  GameCore& game_;
  std::function<bool(const std::string&)> pictureExists_;
};

}  // namespace pikto::social
