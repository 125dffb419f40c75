/*
 * Stands in for the Facebook SDK on the desktop: each method defined here writes one log line and
 * drops its arguments. Callbacks are dropped too and never run, so a caller that waits for an
 * answer must check available() first.
 */
#include "platform/facebook_sdk.h"

#include "base/log.h"

namespace pikto {

FacebookSdk::~FacebookSdk() = default;

namespace {
// `what` names the refused call in the log, which shows the caller that went ahead without the
// check.
void noSdk(const char* what) {
  log::info(std::string("facebook: no Facebook SDK on this host (") + what + ")");
}
}  // namespace

void NoFacebookSdk::login(const std::vector<std::string>&, std::optional<bool>, std::function<void(bool)>) {
  noSdk("login");
}
void NoFacebookSdk::logout() {
  noSdk("logout");
}
void NoFacebookSdk::requestPublishPermissions(const std::vector<std::string>&, std::function<void(bool)>) {
  noSdk("publish permissions");
}
void NoFacebookSdk::graphRequest(const std::string&, const std::string&,
                                 const std::map<std::string, std::string>&, int) {
  noSdk("graph request");
}
void NoFacebookSdk::showAppRequestDialog(const std::string&, const std::string&,
                                         std::function<void(std::optional<std::string>)>) {
  noSdk("app-request dialog");
}
void NoFacebookSdk::showFeedDialog(const FeedPost&, std::function<void(FeedDialogResult)>) {
  noSdk("feed dialog");
}
void NoFacebookSdk::logPurchase(std::optional<double>, const std::string&) {
  noSdk("purchase event");
}

}  // namespace pikto
