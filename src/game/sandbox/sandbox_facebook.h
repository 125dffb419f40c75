#pragma once
// The sandbox's Facebook SDK: a stand-in that shows the Facebook side working on a desktop that
// has no SDK, against the demo services' Graph (sandbox_graph.h).
//   - Its own events number kEventCount, so the game's request ids follow them.
//   - One listener per event (the login, the permission request, each dialog) and per Graph
//     request id: the latest registered; every answer comes a tick later at the earliest.
//   - The session (a made-up access token) and its permissions are kept in a document file of
//     its own, so a later run restores them; logout removes the file.
//   - A login without its interface fails; else (the default) a sheet asks: Log in or Cancel.
//   - Publish permissions: a sheet, Allow or Deny; Allow adds what was asked for.
//   - The app-request dialog: a sheet to the friend; Send completes with a result text holding
//     "success" and "request", Cancel completes without "request", a tap outside the card
//     closes it without completing.
//   - The feed dialog: a sheet with the post; Share POSTs it to "/me/feed" (a 2xx completes
//     with success, anything else without), Cancel does not complete.
//   - The purchase event goes to the log.
// The sheets draw on the stand-ins' layer, in front of the whole game.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/owner.h"
#include "game/sandbox/sandbox_graph.h"
#include "game/sandbox/sheet_kit.h"
#include "platform/facebook_sdk.h"

namespace pikto {
class FileStorage;
class HttpClient;
class Settings;
}  // namespace pikto

namespace pikto::sandbox {

class StandInLayer;

// What a sheet of the stand-in shows.
struct FacebookSheetContent {
  std::string title;
  std::string text;
  const char* confirm = "OK";
  const char* refuse = "Cancel";
  double height = 250;            // of the card
  bool outsideTapCloses = false;  // a tap on the veil outside the card answers none
};

// A sheet of the stand-in: a title, the text, "Sandbox: nothing reaches Facebook" and two
// buttons. `answer` runs once: true for the confirming button, false for the other, none for a
// tap on the veil outside the card when the content allows it (else such a tap does nothing);
// the sheet hides at that moment.
class FacebookSheet {
 public:
  static constexpr const char* kNote = "Sandbox: nothing reaches Facebook";

  FacebookSheet(Engine& engine, Layer& layer, const FacebookSheetContent& content,
                std::function<void(std::optional<bool>)> answer);
  FacebookSheet(const FacebookSheet&) = delete;
  FacebookSheet& operator=(const FacebookSheet&) = delete;

  bool shown() const { return sheet_.shown(); }
  // Hides the sheet without an answer.
  void hideNow() { sheet_.hide(); }

  std::shared_ptr<Text> title, text, note;
  std::shared_ptr<FilledRect> confirmButton, refuseButton;

 private:
  void choose(std::optional<bool> choice);

  SheetCard sheet_;
  std::function<void(std::optional<bool>)> answer_;
};

class SandboxFacebookSdk final : public FacebookSdk {
 public:
  static constexpr int kEventCount = 7;
  // The session's document file.
  static constexpr const char* kSessionFile = "sandbox_facebook_session.json";

  SandboxFacebookSdk(StandInLayer& layer, FileStorage& storage, HttpClient& http, std::string graphUrl);
  ~SandboxFacebookSdk() override;

  bool available() const override { return true; }
  int eventCount() const override { return kEventCount; }
  bool sessionValid() const override { return session_.has_value(); }
  bool restoreSession() override;
  void login(const std::vector<std::string>& permissions, std::optional<bool> showInterface,
             std::function<void(bool)> done) override;
  void logout() override;
  std::optional<std::vector<std::string>> permissions() const override;
  void requestPublishPermissions(const std::vector<std::string>& permissions,
                                 std::function<void(bool)> done) override;
  void setGraphListener(int requestId, GraphListener listener) override;
  void graphRequest(const std::string& verb, const std::string& path,
                    const std::map<std::string, std::string>& parameters, int requestId) override;
  void showAppRequestDialog(const std::string& message, const std::string& to,
                            std::function<void(std::optional<std::string>)> done) override;
  void showFeedDialog(const FeedPost& post, std::function<void(FeedDialogResult)> done) override;
  void logPurchase(std::optional<double> amount, const std::string& contentId) override;

  // The sheet on screen, if any.
  FacebookSheet* sheet() const { return sheet_.get(); }

 private:
  struct Session {
    std::string accessToken;
    std::vector<std::string> permissions;
  };
  std::optional<Session> readSession() const;
  void writeSession();
  std::string accessToken() const { return session_ ? session_->accessToken : std::string(); }
  // Runs fn a tick later, unless the stand-in has gone.
  void later(std::function<void()> fn);
  // The sheet on screen goes, a tick later (it may be answering a touch now).
  void retireSheet();
  // Hands the answer a tick later to the listener registered then; the listener is used up.
  template <class Listener, class... Args>
  void answerLater(Listener& listener, Args... args);
  // Opens a sheet in place of the one on screen; without a window the answer is none, a tick
  // later.
  void openSheet(const FacebookSheetContent& content, std::function<void(std::optional<bool>)> answer);

  StandInLayer& layer_;
  FileStorage& storage_;
  SandboxGraph graph_;
  std::optional<Session> session_;
  std::function<void(bool)> loginListener_;
  std::function<void(bool)> publishListener_;
  std::function<void(std::optional<std::string>)> appRequestListener_;
  std::function<void(FeedDialogResult)> feedListener_;
  std::map<int, GraphListener> graphListeners_;
  std::unique_ptr<FacebookSheet> sheet_;
  std::vector<std::unique_ptr<FacebookSheet>> closed_;  // answered or replaced, dropped a tick later
  Lifetime life_;
};

// The stand-in's maker for the sandbox: on the run's storage and HTTP client, to the
// "facebook.graph_url" address.
std::unique_ptr<FacebookSdk> makeSandboxFacebook(StandInLayer& layer, FileStorage& storage, HttpClient& http,
                                                 const Settings& settings);

}  // namespace pikto::sandbox
