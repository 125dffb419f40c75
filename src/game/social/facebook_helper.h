#pragma once
// `facebookHelper`: the game's one way to the Facebook SDK for logging in and posting the
// score, and the registration of the player's Facebook id with the maker's services
// (`RequestAndSendFacebookID`, `SendFacebookID`). Made with the Game in every run; the wiring
// binds the run's SDK before the main scene is made (where the host has none, the named one that
// says so), and the request ids follow the SDK's own events from then on. Without an available
// SDK the callers do not log in or out
// and a score post stops after its start event.
//
// Every login goes through login(): the valid session, then a silent restore, then the SDK's
// login. A score post (PostScores) ends, posted or not, in one finish: the caller's callback,
// then the trail report of the attempt to the error-report endpoint. Every answer (SDK, Graph,
// HTTP) arrives later on the game thread; each listener is one-shot.
//
// The share actions log in through login() and open the SDK's feed dialog (sdk()) themselves.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/owner.h"

namespace pikto {
class Dialogs;
class FacebookSdk;
class GameCore;
}  // namespace pikto

namespace pikto::social {

// The game's Graph request ids: the SDK's own event count plus 1 to 6.
struct GraphRequestIds {
  int FRIENDS_REQUEST = 1;
  int POST_SCORE = 2;
  int GET_SCORES = 3;
  int CHECK_PERMISSIONS = 4;
  int FAMILY_REQUEST = 5;
  int ME_REQUEST = 6;
  static GraphRequestIds after(int sdkEventCount);
};

class FacebookHelper {
 public:
  using Callback = std::function<void()>;

  explicit FacebookHelper(GameCore& game);
  FacebookHelper(const FacebookHelper&) = delete;
  FacebookHelper& operator=(const FacebookHelper&) = delete;

  // Binds the run's SDK (it outlives the helper; where the host has none, the named one that
  // says so) and defines the request ids.
  void bindSdk(FacebookSdk& sdk);
  // The bound SDK where it is available; null where the host has none (or none is bound).
  FacebookSdk* sdk() const;
  // The SDK the wiring bound, available or not.
  const FacebookSdk* boundSdk() const { return sdk_; }
  const GraphRequestIds& ids() const { return ids_; }

  // Logs in: exactly one of the callbacks runs, at once for a valid or restorable session, else
  // when the SDK answers (the callbacks stored by the latest login() run then). Without
  // `toShowUI` the SDK's default decides whether its login interface may show. A failed SDK
  // login logs the SDK out.
  void login(Callback onSuccess, Callback onFailure, std::optional<bool> toShowUI = std::nullopt);
  // Forgets the stored login callbacks, sends "Facebook logout" and logs the SDK out.
  void logout();
  // The session's permissions hold "publish_actions" or "publish_stream".
  bool checkLocalPermissionsToPublishScores();

  // Posts the current level as the player's score. Without a connection nothing at all happens.
  // `showMyDialog`: a missing login or permission is asked for in the ask-first dialog first.
  // `callback` runs once when the attempt ends, posted or not (not without an SDK, which stops
  // after the start event).
  void PostScores(bool showMyDialog, Callback callback = {});

  // The trail report of the last score post.
  void SendReportToGoogleDoc();

  // Registers the player's Facebook id with the maker's services (after every login until they
  // have accepted it once).
  void RequestAndSendFacebookID();
  // Posts the SocialUserReport for the given id, else the stored one; needs no SDK.
  void SendFacebookID(const std::optional<std::string>& id = std::nullopt);

  // The SDK's purchase event, where there is an SDK.
  void logPurchase(std::optional<double> amount, const std::string& contentId);

  // The alert dialogs of the ask-first dialog (the game's); none: the dialog cannot show and the
  // attempt waits.
  Dialogs* dialogs = nullptr;

  // The trail of the current score post, each step followed by "--".
  const std::string& trace() const { return trace_; }
  bool showMyDialog() const { return showMyDialog_; }

 private:
  void step(const std::string& text);
  void send(const std::string& event, const std::map<std::string, nlohmann::json>& params = {});
  void finish();
  void PostScoresLoginWithoutUISuccess();
  void PostScoresLoginWithoutUIFail();
  void MyDialog(bool toLogin);
  void myDialogAnswer(bool toLogin, bool positive);
  void loginWithUI();
  void MakeGraphPostScores();
  void RequestPermissionsAndPost();
  void CheckGraphPermissionsForPublish(Callback yes, Callback no);
  // A Graph listener that clears itself before it runs.
  void oneShotGraph(int requestId, std::function<void(bool, const nlohmann::json&)> handler);
  void hideSpinner();
  void afterSeconds(double seconds, Callback fn);

  GameCore& game_;
  FacebookSdk* sdk_ = nullptr;
  GraphRequestIds ids_;
  Callback loginSuccess_ = [] {};
  Callback loginFailure_ = [] {};
  Callback finish_;
  bool finished_ = true;
  bool showMyDialog_ = true;
  bool loginAnswerReceived_ = true;
  std::string trace_;
  Lifetime life_;
};

}  // namespace pikto::social
