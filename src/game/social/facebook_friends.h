#pragma once
// The friends panel `facebookFriends`: the friends button's opening (a login, a score post and
// three Graph requests whose replies CreateFacebookFriends of the scene counts), the panel with
// the playing friends ranked by the score list and the invitable friends in pages of 7 then 10,
// their avatars downloaded into the cache directory, and the invitations: the SDK's app-request
// dialog, the invited ids, a coin reward at every third new one and the invitation report.
//
// Made with the scene's hooks on the scene's engine and dropped with the scene; it fills the
// game's social seam meanwhile. The friend lists outlive each panel; the panel itself is built
// anew at every opening and dropped by the scene 0.7 s after it slides out. A reward still
// comes after the panel has closed.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/owner.h"
#include "game/social/friend_lists.h"
#include "game/social/social_network.h"

namespace pikto {
class Button;
class ClipRect;
class Engine;
class GameCore;
class Group;
class Image;
class ImageCodec;
class Text;
namespace shell {
class MainScene;
class ScrollView;
}  // namespace shell
}  // namespace pikto

namespace pikto::social {

// `FRIENDS_COUNT_TO_INVITE`: new invitations per coin reward and the step of the counter's
// target; the shop leaves out its invite row once this many ids are stored.
inline constexpr int FRIENDS_COUNT_TO_INVITE = 3;

// The counter's target: the smallest multiple of FRIENDS_COUNT_TO_INVITE above `invited`.
int invitedTarget(int invited);

// What the wiring links the panel to: the scene it opens on and the coin shop's friends sale.
struct FriendsPanelLinks {
  // The open main scene; none before it is made and after it is dropped.
  std::function<shell::MainScene*()> scene;
  // `removeFriendsSale` of the coin shop: the friends sale leaves the shop (where the shop is).
  std::function<void()> removeFriendsSale;
};

class FacebookFriends final : public SocialNetwork {
 public:
  FacebookFriends(GameCore& game, Engine& engine, FriendsPanelLinks links);
  ~FacebookFriends() override;
  FacebookFriends(const FacebookFriends&) = delete;
  FacebookFriends& operator=(const FacebookFriends&) = delete;

  // --- the social seam
  void onFacebookFriendsClick() override;
  void GetPicturesUrlForOldFriends() override { lists.GetPicturesUrlForOldFriends(); }
  void MakeSortedFriendsList() override { lists.MakeSortedFriendsList(); }
  int GetOldFriendsNumber() const override { return lists.GetOldFriendsNumber(); }
  int GetNewFriendsNumber() const override { return lists.GetNewFriendsNumber(); }
  shell::FriendsPanelParts init(shell::MainScene& scene) override;
  void Clear() override;

  // --- rows and pages of the panel being built
  enum class RowKind { Playing, Invitable };
  void MakeObject(RowKind kind, const FriendEntry& entry, int place);
  void MakePlayingFriendsObjects();
  // Rows for the invitable entries first to first + count - 1 (from 1), up to the last entry;
  // true when entry first + count exists.
  bool MakeNewFriendsObjects(int first, int count);
  void CreateMoreButton();
  void AddMoreButton();
  void DeleteMoreButton();
  // The "more" row's tap: the next 10 entries.
  void onMoreClick();
  // Downloads a picture into `file` (any body the codec reads) and shows it on `image` while the
  // row stands.
  void GetImage(const std::string& url, const std::weak_ptr<Image>& image, const std::string& file);
  // `UpdateInvitedFriendsLabel` of the panel.
  void UpdateInvitedFriendsLabel();
  // An invite button's tap: the app-request dialog to the friend.
  void onInviteClick(const std::string& id, const std::string& os);

  FriendLists lists;
  // The codec that writes downloaded avatars; none: nothing is written or shown.
  ImageCodec* images = nullptr;

  // The panel being shown (none between panels) and its parts, for the scene and tests.
  std::weak_ptr<Group> panel;
  std::shared_ptr<shell::ScrollView> list;
  std::shared_ptr<Text> label;  // the counter
  std::shared_ptr<Button> moreButton;
  std::shared_ptr<Image> extraStripe;
  std::shared_ptr<ClipRect> clip;

  // Panel state, reset by every build.
  double stepY = 55;
  double curY = 0;
  int friendsPackSize = 10;
  int lastIndexAtNewFriendsList = 0;
  bool isDark = true;

 private:
  void continueOpening();
  void drawCounter(int panelPriority);
  void hideSpinner();
  void showSpinner();
  std::weak_ptr<const void> sceneAlive() const;
  std::string avatarFile(const std::string& id) const;
  void reward();

  GameCore& game_;
  Engine& engine_;
  FriendsPanelLinks links_;
  shell::MainScene* scene_ = nullptr;
  int opening_ = 0;  // counts the openings; the 5 s rule looks at its own
  bool openingEnded_ = true;
  Lifetime life_;
};

}  // namespace pikto::social
