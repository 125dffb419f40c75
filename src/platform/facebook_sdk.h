#pragma once
// The Facebook SDK: the session and its login, granted and publish permissions, Graph requests
// answered through request ids of the game's own, the app-request and feed dialogs, and the
// purchase event. Every answer runs on the game thread, never inside the call that asked.
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/share_services.h"

namespace pikto {

class FacebookSdk {
 public:
  using GraphListener = std::function<void(bool success, const nlohmann::json& answer)>;

  virtual ~FacebookSdk();

  virtual bool available() const = 0;
  // The number of the SDK's own events; the game's request ids follow it (count + 1, ...).
  virtual int eventCount() const = 0;

  virtual bool sessionValid() const = 0;
  // Restores a stored session without showing anything; true on success.
  virtual bool restoreSession() = 0;
  // Answers later with exactly one of logged in (true) and login failed (false). Without
  // `showInterface` the SDK's default decides whether its login interface may show.
  virtual void login(const std::vector<std::string>& permissions, std::optional<bool> showInterface,
                     std::function<void(bool loggedIn)> done) = 0;
  virtual void logout() = 0;
  // The permissions granted to the session; none when the SDK gives no list.
  virtual std::optional<std::vector<std::string>> permissions() const = 0;
  virtual void requestPublishPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(bool granted)> done) = 0;

  // One listener per request id; a new one replaces the old.
  virtual void setGraphListener(int requestId, GraphListener listener) = 0;
  // `verb` is "GET" or "POST"; the answer goes to the listener of `requestId`.
  virtual void graphRequest(const std::string& verb, const std::string& path,
                            const std::map<std::string, std::string>& parameters, int requestId) = 0;

  // The app-request dialog to one friend: the dialog's result text when it completed, none when
  // it did not.
  virtual void showAppRequestDialog(const std::string& message, const std::string& to,
                                    std::function<void(std::optional<std::string> result)> done) = 0;
  virtual void showFeedDialog(const FeedPost& post, std::function<void(FeedDialogResult)> done) = 0;

  // The SDK's standard purchase event: the amount when the price reads as a number, and the
  // content id.
  virtual void logPurchase(std::optional<double> amount, const std::string& contentId) = 0;
};

// The desktop has no Facebook SDK: available() is false, nothing is ever answered, and a call
// that reaches it anyway is logged.
class NoFacebookSdk final : public FacebookSdk {
 public:
  bool available() const override { return false; }
  int eventCount() const override { return 0; }
  bool sessionValid() const override { return false; }
  bool restoreSession() override { return false; }
  void login(const std::vector<std::string>&, std::optional<bool>, std::function<void(bool)>) override;
  void logout() override;
  std::optional<std::vector<std::string>> permissions() const override { return std::nullopt; }
  void requestPublishPermissions(const std::vector<std::string>&, std::function<void(bool)>) override;
  void setGraphListener(int, GraphListener) override {}
  void graphRequest(const std::string&, const std::string&, const std::map<std::string, std::string>&,
                    int) override;
  void showAppRequestDialog(const std::string&, const std::string&,
                            std::function<void(std::optional<std::string>)>) override;
  void showFeedDialog(const FeedPost&, std::function<void(FeedDialogResult)>) override;
  void logPurchase(std::optional<double>, const std::string&) override;
};

}  // namespace pikto
