/*
 * Defines the sharing interfaces' destructors and the compose calls of a host without these
 * services, which log one line and drop the text unlogged.
 */
#include "platform/share_services.h"

#include "base/log.h"

namespace pikto {

SmsComposer::~SmsComposer() = default;
TweetComposer::~TweetComposer() = default;
VkWallPost::~VkWallPost() = default;

namespace {

void notAvailable(const char* service) {
  log::info(std::string(service) + " is not available on this host");
}

}  // namespace

void NoSmsComposer::compose(const std::string&) {
  notAvailable("the SMS composer");
}

void NoTweetComposer::compose(const std::string&) {
  notAvailable("the tweet compose sheet");
}

}  // namespace pikto
