#pragma once
// The platform's sharing services that the share sheet's actions end in: the SMS composer, the
// tweet compose sheet, the feed post of the Facebook SDK's feed dialog (facebook_sdk.h), and the
// shape of the VK client's wall post.
// Where a host lacks a service, available() answers false and the action stops short of it;
// the desktop has none of them (the No... classes below). Every callback runs on the game
// thread, never inside the call that started it.
#include <functional>
#include <string>

namespace pikto {

// Opens the message composer with a prepared body and no recipient.
class SmsComposer {
 public:
  virtual ~SmsComposer();
  virtual bool available() const = 0;
  virtual void compose(const std::string& body) = 0;
};

// Opens the tweet compose sheet with a prepared text. The sent listener runs each time a tweet is
// sent; a new one replaces the old, which stays registered until then. Cancelling the sheet
// reports nothing.
class TweetComposer {
 public:
  virtual ~TweetComposer();
  virtual bool available() const = 0;
  virtual void compose(const std::string& text) = 0;
  virtual void setSentListener(std::function<void()> onSent) = 0;
};

// A feed post of the Facebook feed dialog; an empty field is left out of the dialog.
struct FeedPost {
  std::string link;
  std::string picture;
  std::string name;
  std::string caption;
  std::string description;
  friend bool operator==(const FeedPost&, const FeedPost&) = default;
};

enum class FeedDialogResult { CompletedWithSuccess, CompletedWithoutSuccess, NotCompleted };

// The VK client: posts a message with its attachment list to the player's wall, logging in first
// when it has no token. `done` runs once the post request has completed (posted: VK reported a
// post); a refused login posts nothing and never calls it. `loginPageLoaded` runs when the login
// page has loaded (the spinner may go then).
class VkWallPost {
 public:
  virtual ~VkWallPost();
  virtual bool available() const = 0;
  virtual void postToFeed(const std::string& message, const std::string& attachments,
                          std::function<void()> loginPageLoaded, std::function<void(bool posted)> done) = 0;
};

// The sharing services of a run; references, they outlive the users. The Facebook share goes
// through the game's Facebook helper and the run's Facebook SDK, VK posts through the game's VK
// client (social::VkClient) over the run's web view.
struct ShareServices {
  SmsComposer& sms;
  TweetComposer& twitter;
};

// A host without the service: available() is false, and a call logs that the service is not
// available and does nothing else.
class NoSmsComposer final : public SmsComposer {
 public:
  bool available() const override { return false; }
  void compose(const std::string& body) override;
};

class NoTweetComposer final : public TweetComposer {
 public:
  bool available() const override { return false; }
  void compose(const std::string& text) override;
  void setSentListener(std::function<void()>) override {}
};

}  // namespace pikto
