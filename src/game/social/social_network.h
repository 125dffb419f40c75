#pragma once
// What the scene, the top bar and the shop ask of the friends panel module `facebookFriends`:
// the friends button, and the lists and the panel that CreateFacebookFriends assembles once the
// three replies of an opening are in. Filled on the Game (Game::socialNetwork) by the friends
// panel (facebook_friends.h). The score post and the Facebook id go through the Facebook helper
// (Game::facebookHelper), which every run has.
#include "game/shell/scene_hooks.h"

namespace pikto::social {

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;
  // `onFacebookFriendsClick`: the friends button of the top bar, and the shop's invite row.
  virtual void onFacebookFriendsClick() = 0;
  // The lists of the opening's replies (the friend lists' steps of the same names).
  virtual void GetPicturesUrlForOldFriends() = 0;
  virtual void MakeSortedFriendsList() = 0;
  virtual int GetOldFriendsNumber() const = 0;
  virtual int GetNewFriendsNumber() const = 0;
  // `init` of facebookFriends: a new panel on the scene's layer with its list at (0, 50) (the
  // scene moves it) and the setter of the list's clip rectangle and touch area.
  virtual shell::FriendsPanelParts init(shell::MainScene& scene) = 0;
  // `Clear`: the scene has dropped the panel.
  virtual void Clear() = 0;
};

// No friends panel in this build: the friends button does nothing, the lists are empty and a
// panel is an empty group.
class NoSocialNetwork final : public SocialNetwork {
 public:
  void onFacebookFriendsClick() override {}
  void GetPicturesUrlForOldFriends() override {}
  void MakeSortedFriendsList() override {}
  int GetOldFriendsNumber() const override { return 0; }
  int GetNewFriendsNumber() const override { return 0; }
  shell::FriendsPanelParts init(shell::MainScene& scene) override;
  void Clear() override {}
};

}  // namespace pikto::social
