#include "platform/share_services.h"

#include "base/log.h"

namespace pikto {

SmsComposer::~SmsComposer() = default;
TweetComposer::~TweetComposer() = default;
FacebookShare::~FacebookShare() = default;
VkWallPost::~VkWallPost() = default;

namespace {

void notAvailable(const char* service) {
  log::info(std::string(service) + " is not available on this host");
}

class NoSmsComposer final : public SmsComposer {
 public:
  bool available() const override { return false; }
  void compose(const std::string&) override { notAvailable("the SMS composer"); }
};

class NoTweetComposer final : public TweetComposer {
 public:
  bool available() const override { return false; }
  void compose(const std::string&) override { notAvailable("the tweet compose sheet"); }
  void setSentListener(std::function<void()>) override {}
};

class NoFacebookShare final : public FacebookShare {
 public:
  bool available() const override { return false; }
  void login(std::function<void()>, std::function<void()>) override { notAvailable("the Facebook login"); }
  void showFeedDialog(const FeedPost&, std::function<void(FeedDialogResult)>) override {
    notAvailable("the Facebook feed dialog");
  }
};

class NoVkWallPost final : public VkWallPost {
 public:
  bool available() const override { return false; }
  void postToFeed(const std::string&, const std::string&, std::function<void()>,
                  std::function<void(bool)>) override {
    notAvailable("the VK client");
  }
};

}  // namespace

DesktopShareServices::DesktopShareServices()
    : sms_(std::make_unique<NoSmsComposer>()),
      twitter_(std::make_unique<NoTweetComposer>()),
      facebook_(std::make_unique<NoFacebookShare>()),
      vk_(std::make_unique<NoVkWallPost>()) {}

DesktopShareServices::~DesktopShareServices() = default;

ShareServices DesktopShareServices::services() {
  return {*sms_, *twitter_, *facebook_, *vk_};
}

}  // namespace pikto
