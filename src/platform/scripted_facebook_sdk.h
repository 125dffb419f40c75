/*
 * Plays the SDK from plain fields and lists. Requests are appended with their callbacks and
 * nothing is answered by itself: the test picks an entry and calls its `done`, or uses
 * answerGraph() for Graph requests, whose listeners are kept apart by request id. State such as
 * the session or the permissions does not follow from an answer, so the test sets it too.
 */
#pragma once
// A Facebook SDK for tests: the session, the permissions and the event count are fields; every
// request is recorded with its callback, which the test answers when it chooses.
#include "platform/facebook_sdk.h"

namespace pikto {

class ScriptedFacebookSdk final : public FacebookSdk {
 public:
  struct Login {
    std::vector<std::string> permissions;
    std::optional<bool> showInterface;
    std::function<void(bool)> done;
  };
  // Carries no callback; requestId links it to the listener set under the same number.
  struct GraphRequest {
    std::string verb;
    std::string path;
    std::map<std::string, std::string> parameters;
    int requestId = 0;
  };
  struct AppRequest {
    std::string message;
    std::string to;
    std::function<void(std::optional<std::string>)> done;
  };
  struct FeedDialog {
    FeedPost post;
    std::function<void(FeedDialogResult)> done;
  };
  struct Purchase {
    std::optional<double> amount;
    std::string contentId;
  };

  bool availableValue = true;  // false: the host has no Facebook SDK
  int eventCountValue = 0;
  bool sessionValidValue = false;
  // Whether restoreSession() can bring back a session that is not valid now.
  bool restorable = false;
  // No value and an empty list are different answers, and both can be set.
  std::optional<std::vector<std::string>> permissionsValue;
  std::vector<Login> logins;
  int logouts = 0;
  // The permissions asked for, with the callback that takes the outcome.
  std::vector<std::pair<std::vector<std::string>, std::function<void(bool)>>> publishRequests;
  std::map<int, GraphListener> graphListeners;
  std::vector<GraphRequest> graphRequests;
  std::vector<AppRequest> appRequests;
  std::vector<FeedDialog> feedDialogs;
  std::vector<Purchase> purchases;

  bool available() const override { return availableValue; }
  int eventCount() const override { return eventCountValue; }
  bool sessionValid() const override { return sessionValidValue; }
  // Also stores its answer: with `restorable` set, a call after logout() makes sessionValid() true
  // again. A session that is already valid stays so whatever `restorable` says.
  bool restoreSession() override { return sessionValidValue = sessionValidValue || restorable; }
  void login(const std::vector<std::string>& permissions, std::optional<bool> showInterface,
             std::function<void(bool)> done) override {
    // The session stays as it was. To play a successful login, a test sets sessionValidValue and
    // then calls `done`.
    logins.push_back({permissions, showInterface, std::move(done)});
  }
  void logout() override {
    ++logouts;
    // `restorable` is left alone, so a later restore can still succeed.
    sessionValidValue = false;
  }
  std::optional<std::vector<std::string>> permissions() const override { return permissionsValue; }
  void requestPublishPermissions(const std::vector<std::string>& permissions,
                                 std::function<void(bool)> done) override {
    publishRequests.emplace_back(permissions, std::move(done));
  }
  void setGraphListener(int requestId, GraphListener listener) override {
    // One listener per id: a second one under the same id replaces the first.
    graphListeners[requestId] = std::move(listener);
  }
  void graphRequest(const std::string& verb, const std::string& path,
                    const std::map<std::string, std::string>& parameters, int requestId) override {
    graphRequests.push_back({verb, path, parameters, requestId});
  }
  // Delivers a Graph answer to the listener of its request id, if any.
  void answerGraph(int requestId, bool success, const nlohmann::json& answer) {
    // Looks at the listeners and not at the recorded requests, so an answer can be delivered
    // without a request. The listener stays in place and can be answered again; an unknown id or
    // an empty listener is passed over.
    const auto it = graphListeners.find(requestId);
    if (it != graphListeners.end() && it->second) {
      const GraphListener listener = it->second;  // it may replace itself
      listener(success, answer);
    }
  }
  void showAppRequestDialog(const std::string& message, const std::string& to,
                            std::function<void(std::optional<std::string>)> done) override {
    appRequests.push_back({message, to, std::move(done)});
  }
  void showFeedDialog(const FeedPost& post, std::function<void(FeedDialogResult)> done) override {
    feedDialogs.push_back({post, std::move(done)});
  }
  void logPurchase(std::optional<double> amount, const std::string& contentId) override {
    purchases.push_back({amount, contentId});
  }
};

}  // namespace pikto
