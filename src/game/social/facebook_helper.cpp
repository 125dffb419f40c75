/*
 * Logs the player in to Facebook, posts the current level as a score and registers the player's
 * Facebook id with the maker's services. A score post is a chain of callbacks: a login without UI,
 * a permission check first in the session and then over Graph, if needed a dialog with a login or
 * permission request, then the Graph post and finish(). Along the way step() builds the trail that
 * the closing report sends. The steps share sdk_, the request ids and the finish_/finished_ pair,
 * so bindSdk() has to come before any of them, and PostScores() has to arm the pair before
 * finish() can do anything.
 */
#include "game/social/facebook_helper.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/log.h"
#include "base/urlencode.h"
#include "engine/engine.h"
#include "engine/spinner.h"
#include "game/game_core.h"
#include "game/shop/makers_services.h"
#include "game/social/friend_lists.h"
#include "game/state/analytics_crash_report.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/facebook_sdk.h"
#include "platform/settings.h"

namespace pikto::social {

using nlohmann::json;

namespace {

// The login spinner rule: the spinner goes when the dialog's login has not answered by then.
constexpr double kLoginSpinnerSeconds = 5;

// Wraps fn so that it runs only while the lifetime stands (answers may come after the game).
template <class Fn>
auto whileAlive(const Lifetime& life, Fn fn) {
  // The callbacks wrapped here capture `this`, so the lifetime is tested before fn is touched; an
  // answer that comes after the helper is gone is dropped without a trace.
  return [alive = life.ref(), fn = std::move(fn)](auto&&... args) {
    if (!alive.expired()) fn(std::forward<decltype(args)>(args)...);
  };
}

std::string orUnknown(const std::string& text) {
  return text.empty() ? "unknown" : text;
}

}  // namespace

// The braces fill the struct in its declaration order, so reordering its fields would reassign the
// ids. With a count of 8, FRIENDS_REQUEST becomes 9, POST_SCORE 10 and ME_REQUEST 14.
GraphRequestIds GraphRequestIds::after(int sdkEventCount) {
  return {sdkEventCount + 1, sdkEventCount + 2, sdkEventCount + 3,
          sdkEventCount + 4, sdkEventCount + 5, sdkEventCount + 6};
}

FacebookHelper::FacebookHelper(GameCore& game) : game_(game) {}

void FacebookHelper::bindSdk(FacebookSdk& sdk) {
  sdk_ = &sdk;
  // The count is read once, here; the ids stay fixed until the next bind.
  ids_ = GraphRequestIds::after(sdk.eventCount());
}

// Availability is asked anew at each call, so the result can change between two calls. The inner
// steps use sdk_ directly and rely on an entry point having passed this check.
FacebookSdk* FacebookHelper::sdk() const {
  return sdk_ && sdk_->available() ? sdk_ : nullptr;
}

// Steps are appended whether or not a score post is running, so a plain login() also extends the
// trail until the next PostScores() clears it. Two steps give "Post Scores--FB logining
// started--".
void FacebookHelper::step(const std::string& text) {
  log::info("facebook: " + text);
  trace_ += text + "--";
}

void FacebookHelper::send(const std::string& event, const std::map<std::string, json>& params) {
  game_.analytics.SendFlurryEvent(event, params);
}

// The timer belongs to the open scene's engine; without an engine fn is dropped, not run at once.
void FacebookHelper::afterSeconds(double seconds, Callback fn) {
  Engine* engine = game_.openScene->sceneEngine();
  if (!engine) return;
  engine->timers().after(seconds, std::move(fn), life_);
}

void FacebookHelper::hideSpinner() {
  if (Spinner* spinner = game_.openScene->spinner()) spinner->hide();
}

void FacebookHelper::oneShotGraph(int requestId, std::function<void(bool, const json&)> handler) {
  sdk_->setGraphListener(requestId,
                         whileAlive(life_, [this, requestId, handler](bool success, const json& answer) {
                           // Cleared before the handler runs, so that a listener the handler sets
                           // for the same id is not wiped afterwards.
                           sdk_->setGraphListener(requestId, {});
                           handler(success, answer);
                         }));
}

// --- login

void FacebookHelper::login(Callback onSuccess, Callback onFailure, std::optional<bool> toShowUI) {
  // An empty callback is replaced by one that does nothing, because the stored ones are called
  // without a test.
  loginSuccess_ = onSuccess ? std::move(onSuccess) : Callback([] {});
  loginFailure_ = onFailure ? std::move(onFailure) : Callback([] {});
  step("FB logining started");
  if (!sdk()) return;
  if (sdk_->sessionValid()) {
    step("FB session is valid");
    RequestAndSendFacebookID();
    loginSuccess_();
    return;
  }
  if (sdk_->restoreSession()) {
    step("FB session restore success");
    RequestAndSendFacebookID();
    loginSuccess_();
    return;
  }
  step("FB session restore failed");
  step("FB trying to login...");
  sdk_->login({"email"}, toShowUI, whileAlive(life_, [this](bool loggedIn) {
                if (loggedIn) {
                  step("FB login success");
                  // The stored callback is copied before it runs: it may call login() or logout(),
                  // which would replace the function object while it is executing.
                  const Callback success = loginSuccess_;
                  success();
                  RequestAndSendFacebookID();
                } else {
                  step("FB login failed ");
                  sdk_->logout();
                  const Callback failure = loginFailure_;
                  failure();
                }
              }));
}

void FacebookHelper::logout() {
  // With the callbacks replaced first, an SDK login answer still on its way no longer reaches the
  // former caller.
  loginSuccess_ = [] {};
  loginFailure_ = [] {};
  send("Facebook logout");
  if (sdk()) sdk_->logout();
}

bool FacebookHelper::checkLocalPermissionsToPublishScores() {
  step("Checking local can publish scores?");
  if (!sdk()) return false;
  const auto permissions = sdk_->permissions();
  // An absent permission set counts as not permitted; the score post then asks Graph instead.
  if (!permissions) return false;
  return std::any_of(permissions->begin(), permissions->end(),
                     [](const std::string& p) { return p == "publish_actions" || p == "publish_stream"; });
}

// --- the score post

void FacebookHelper::PostScores(bool showMyDialog, Callback callback) {
  if (!game_.analytics.CheckInternet()) return;
  trace_.clear();
  step("Post Scores");
  send("Post Scores: start", {{"showMyDialog", showMyDialog}, {"callback", !callback}});
  showMyDialog_ = showMyDialog;
  // Re-arms finish() for this attempt. finish_ is stored before the login starts, since a valid
  // session runs the success path inside login() itself.
  finished_ = false;
  finish_ = [this, callback = std::move(callback)] {
    if (callback) callback();
    SendReportToGoogleDoc();
  };
  if (!sdk()) return;
  send("Post scores: login without UI start");
  // The last argument forbids the login interface: the player sees one only after agreeing in the
  // dialog.
  login([this] { PostScoresLoginWithoutUISuccess(); }, [this] { PostScoresLoginWithoutUIFail(); }, false);
}

void FacebookHelper::finish() {
  // One finish per score post; a late answer of an earlier attempt runs the one stored now.
  if (finished_ || !finish_) return;
  // Set before the callback runs, so that a callback which starts a new score post keeps the false
  // that PostScores() stores. The copy below guards against finish_ being replaced during its own
  // call.
  finished_ = true;
  const Callback run = finish_;
  run();
}

void FacebookHelper::PostScoresLoginWithoutUISuccess() {
  send("Post scores: login without UI success");
  step("PostScoresLoginWithoutUISuccess");
  if (checkLocalPermissionsToPublishScores()) {
    step("checkLocalPermissionsToPublishScores: true");
    MakeGraphPostScores();
  } else {
    step("checkLocalPermissionsToPublishScores: false");
    // A "no" from Graph leads to the dialog with toLogin false, as the player is logged in and
    // lacks just the permission.
    CheckGraphPermissionsForPublish([this] { MakeGraphPostScores(); }, [this] { MyDialog(false); });
  }
}

void FacebookHelper::PostScoresLoginWithoutUIFail() {
  send("Post scores: login without UI fail");
  step("PostScoresLoginWithoutUIFail");
  MyDialog(true);
}

void FacebookHelper::MyDialog(bool toLogin) {
  step("My dialog started ...");
  // Without the dialog neither a login nor a permission is asked for, so the attempt ends here and
  // the caller's callback still runs.
  if (!showMyDialog_) {
    step("No my dialog!");
    send("Post scores: no my dialog");
    finish();
    return;
  }
  if (!dialogs) {
    log::warning("facebook: no alert dialogs for the ask-first dialog");
    return;
  }
  const Localization& texts = game_.localization;
  AlertDialog dialog;
  dialog.message = texts.text("fb_ask_permissions");
  dialog.positive = texts.text("ok");
  dialog.neutral = texts.text("cancel");
  dialog.cancellable = false;
  dialogs->show(std::move(dialog), whileAlive(life_, [this, toLogin](DialogResult result) {
                  // Any result other than Positive counts as a refusal.
                  myDialogAnswer(toLogin, result == DialogResult::Positive);
                }));
}

void FacebookHelper::myDialogAnswer(bool toLogin, bool positive) {
  send("Post scores: my dialog started", {{"toLogin", toLogin}});
  step("myDialogAnswer");
  if (!positive) {
    send("Post scores: my dialog negative answer");
    step("MyDialogAnswer: No");
    finish();
    return;
  }
  send("Post scores: my dialog positive answer");
  step("MyDialogAnswer: Yes");
  if (!toLogin) {
    step("toLogin = false");
    RequestPermissionsAndPost();
    return;
  }
  loginWithUI();
}

void FacebookHelper::loginWithUI() {
  // Reset before the SDK is called, because the answer sets it back to true and the timer below
  // reads it. The login goes straight to the SDK, so the callbacks stored by login() stay
  // untouched.
  loginAnswerReceived_ = false;
  send("Post scores: try to login with UI");
  step("toLogin = true");
  sdk_->login({"email"}, true, whileAlive(life_, [this](bool loggedIn) {
                if (loggedIn) {
                  RequestAndSendFacebookID();
                  send("Post scores: try to login with UI success");
                  step("Login after my dialog answered YES");
                  // The player has already agreed in the dialog, so a missing permission is
                  // requested directly instead of asking again.
                  CheckGraphPermissionsForPublish([this] { MakeGraphPostScores(); },
                                                  [this] { RequestPermissionsAndPost(); });
                } else {
                  // This failure does not log the SDK out.
                  send("Post scores: try to login with UI fail");
                  step("Login after my dialog answered NO");
                  finish();
                }
                loginAnswerReceived_ = true;
              }));
  // Only the spinner goes after 5 seconds; the login stays pending and a later answer still
  // continues the score post.
  afterSeconds(kLoginSpinnerSeconds, [this] {
    if (!loginAnswerReceived_) hideSpinner();
  });
}

void FacebookHelper::MakeGraphPostScores() {
  step("MakeGraphPostScores");
  send("Facebook scores posted");
  // The listener is set before the request goes out, so the answer finds it. Success and failure
  // both end the attempt.
  oneShotGraph(ids_.POST_SCORE, [this](bool success, const json&) {
    if (success) {
      step("post scores success");
      send("Post scores: full success");
    } else {
      step("post scores fail");
    }
    finish();
  });
  sdk_->graphRequest("POST", "/me/scores", {{"score", std::to_string(game_.gameData.getCurrentLevel())}},
                     ids_.POST_SCORE);
}

void FacebookHelper::RequestPermissionsAndPost() {
  step("Request Permissions And Post");
  send("Post scores: request permissions");
  sdk_->requestPublishPermissions({"publish_actions"}, whileAlive(life_, [this](bool granted) {
                                    if (granted) {
                                      send("Post scores: request permissions: granted");
                                      step("Permissions granted");
                                      MakeGraphPostScores();
                                    } else {
                                      send("Post scores: request permissions: denied");
                                      step("Permissions denied");
                                      finish();
                                    }
                                  }));
}

// Runs yes or no only for a usable answer; a failed request or missing, non-array or empty "data"
// ends the score post through finish() instead.
void FacebookHelper::CheckGraphPermissionsForPublish(Callback yes, Callback no) {
  step("Graph requesting permissions");
  oneShotGraph(ids_.CHECK_PERMISSIONS, [this, yes, no](bool success, const json& answer) {
    step(std::string("PERMISSIONS CHECK SUCCEED: ") + (success ? "true" : "false"));
    if (!success || !answer.is_object()) {
      step("REQUEST FAILED: wtf?");
      finish();
      return;
    }
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_array() || data->empty()) {
      finish();
      return;
    }
    const json& first = data->front();
    // Only the first element of "data" is examined, and the value must be a number equal to 1:
    // {"data":[{"publish_actions":1}]} gives yes, while true or "1" in its place gives no.
    auto isOne = [&first](const char* key) {
      if (!first.is_object()) return false;
      const auto it = first.find(key);
      return it != first.end() && it->is_number() && it->get<double>() == 1;
    };
    if (isOne("publish_stream") || isOne("publish_actions")) {
      step("graph permissions publish  ok");
      yes();
    } else {
      step("graph permissions publish  false");
      no();
    }
  });
  sdk_->graphRequest("GET", "/me/permissions", {}, ids_.CHECK_PERMISSIONS);
}

void FacebookHelper::SendReportToGoogleDoc() {
  send("Post scores: send Report To Google Doc");
  const Device& device = game_.services.device;
  const std::string line = ErrorReportLog(
      {orUnknown(game_.osBrand()), orUnknown(device.appVersion()), trace_, "Facebook log", "0",
       game_.localization.curLanguage, std::to_string(game_.gameData.getCurrentLevel() / 20), "Facebook"});
  const bool android = device.platform() == Platform::Android;
  // The endpoint holds an access token: it is never logged.
  const std::string endpoint =
      game_.services.settings.get(android ? kErrorReportUrlAndroidKey : kErrorReportUrlOtherKey);
  // Without a configured endpoint no report is sent; otherwise the reply is ignored.
  if (endpoint.empty()) return;
  game_.services.http.get(endpoint + urlencode::table({{"log", line}}), 0, [](const HttpResponse&) {});
}

// --- the id registration

void FacebookHelper::RequestAndSendFacebookID() {
  GameData& data = game_.gameData;
  const std::string stored = data.getFacebookID();
  send("Sending facebook ID: start", {{"fb_id", stored}});
  if (data.getFacebookIDSent()) {
    send("Sending facebook ID: already sent");
    return;
  }
  if (stored != "unknown") {
    send("Send facebook ID: already got ID", {{"fb_id", stored}});
    SendFacebookID();
    return;
  }
  if (!sdk()) return;
  send("Sending facebook ID: trying to get ID");
  oneShotGraph(ids_.ME_REQUEST, [this](bool success, const json& answer) {
    // An id that is no run of digits counts as none.
    const auto id = answer.is_object() && answer.contains("id") ? graphId(answer["id"]) : std::nullopt;
    std::map<std::string, json> params;
    if (id) params["fb_id"] = *id;
    send("Send facebook ID: Facebook answered", params);
    if (!success || !id) return;
    send("Sending facebook ID: got id");
    // Stored before it is posted, so if the post fails the next call can send it without asking
    // Graph again.
    game_.gameData.setFacebookID(*id);
    SendFacebookID(*id);
  });
  sdk_->graphRequest("GET", "me?", {}, ids_.ME_REQUEST);
}

void FacebookHelper::SendFacebookID(const std::optional<std::string>& id) {
  const std::string uid = id.value_or(game_.gameData.getFacebookID());
  send("Sending facebook ID: trying to send id");
  shop::send(
      game_.services.http,
      shop::socialUserReportRequest(game_.config.SERVICES_BASE_URL, shop::socialUserReportOf(game_, uid)),
      whileAlive(life_, [this](const HttpResponse& response) {
        if (!response.answered) return;
        send("Sending facebook ID: server answered");
        // Only a 200 marks the id as sent; after no answer or another code the flag stays unset
        // and the next RequestAndSendFacebookID() posts again.
        if (response.code != 200) return;
        game_.gameData.setFacebookIDSent(true);
        send("Sending facebook ID: success");
      }));
}

void FacebookHelper::logPurchase(std::optional<double> amount, const std::string& contentId) {
  if (sdk()) sdk_->logPurchase(amount, contentId);
}

}  // namespace pikto::social
