#include "platform/scripted_share_services.h"

#include <utility>

namespace pikto {

namespace {

// Takes a pending callback out before running it, so that it runs once.
template <class Fn, class... Args>
bool runOnce(Fn& pending, Args&&... args) {
  if (!pending) return false;
  Fn fn = std::exchange(pending, nullptr);
  fn(std::forward<Args>(args)...);
  return true;
}

}  // namespace

bool ScriptedTweetComposer::send() {
  if (!onSent_) return false;
  onSent_();
  return true;
}

void ScriptedFacebookShare::login(std::function<void()> onSuccess, std::function<void()> onFailure) {
  ++logins;
  loginSuccess_ = std::move(onSuccess);
  loginFailure_ = std::move(onFailure);
}

bool ScriptedFacebookShare::answerLogin(bool success) {
  std::function<void()> onSuccess = std::exchange(loginSuccess_, nullptr);
  std::function<void()> onFailure = std::exchange(loginFailure_, nullptr);
  return runOnce(success ? onSuccess : onFailure);
}

void ScriptedFacebookShare::showFeedDialog(const FeedPost& post, std::function<void(FeedDialogResult)> done) {
  posts.push_back(post);
  feedDone_ = std::move(done);
}

bool ScriptedFacebookShare::answerFeedDialog(FeedDialogResult result) {
  return runOnce(feedDone_, result);
}

}  // namespace pikto
