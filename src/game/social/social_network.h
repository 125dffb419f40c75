#pragma once
// What the level flow, the scene and the shop ask of the social-network side: the score post
// and the friends panel's button. Filled on the Game (Game::social) by the Facebook helper and
// the friends panel.
namespace pikto::social {

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;
  // `PostScores`: offers the current level as the player's score; with `askForLogin` a missing
  // login or permission is asked for first.
  virtual void PostScores(bool askForLogin) = 0;
  // `onFacebookFriendsClick`: the friends button of the top bar, and the shop's invite row.
  virtual void onFacebookFriendsClick() = 0;
};

// No Facebook helper and no friends panel in this build: no score is posted and the friends
// button does nothing.
class NoSocialNetwork final : public SocialNetwork {
 public:
  void PostScores(bool) override {}
  void onFacebookFriendsClick() override {}
};

}  // namespace pikto::social
