/*
 * Stands in for the Facebook SDK: it keeps a session in a file, asks the player through sheets and
 * sends Graph requests over HTTP. Each dialog stores its caller's listener in a member, opens a
 * sheet through openSheet and turns the choice into a result. Most results pass through
 * answerLater, which waits one frame and empties the listener before calling it. One sheet is open
 * at a time, and a closed one is kept for another frame, since the call that closes it may come
 * from its own button.
 */
#include "game/sandbox/sandbox_facebook.h"

#include <algorithm>
#include <random>
#include <utility>

#include "base/json_reader.h"
#include "base/log.h"
#include "engine/engine.h"
#include "game/sandbox/stand_in_layer.h"
#include "game/state/config.h"
#include "platform/file_storage.h"
#include "platform/settings.h"

namespace pikto::sandbox {

using nlohmann::json;

namespace {

// A made-up access token of the sandbox session, new at every login.
std::string newAccessToken() {
  std::random_device source;
  std::uniform_int_distribution<int> digit(0, 35);
  std::string token = "SANDBOX";
  // Adds 40 characters drawn from the 36 digits and capitals, so a token is 47 long with its
  // prefix.
  for (int i = 0; i < 40; ++i) token += "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[digit(source)];
  return token;
}

// The request id the app-request dialog reports, as Facebook's are: a run of digits.
std::string newRequestId() {
  std::random_device source;
  // The remainder stays below 900000000000000, so the sum always has 15 digits: a draw of 5 gives
  // 100000000000005.
  return std::to_string(100000000000000ULL + source() % 900000000000000ULL);
}

// A long link shows up to its query.
std::string shortLink(const std::string& link) {
  const std::size_t query = link.find('?');
  // The question mark is kept to show that something was cut: "page?id=7" becomes "page?…".
  return query == std::string::npos ? link : link.substr(0, query + 1) + "…";
}

}  // namespace

// --- the sheets

FacebookSheet::FacebookSheet(Engine& engine, Layer& layer, const FacebookSheetContent& content,
                             std::function<void(std::optional<bool>)> answer)
    : sheet_(engine, layer, content.height), answer_(std::move(answer)) {
  // The top of the button row; the text sits midway between 44 and 26 above it, and the note 16
  // above it. With foot at 200 they land at 109 and 184.
  const double foot = content.height - SheetCard::kMargin - SheetCard::kButtonHeight;
  title = sheet_.text(content.title, 15, kSheetMuted, 22);
  text = sheet_.text(content.text, 15, kSheetInk, (44 + foot - 26) / 2);
  note = sheet_.text(kNote, 13, kSheetWarn, foot - 16);
  refuseButton = sheet_.button(content.refuse, false, [this] { choose(false); });
  confirmButton = sheet_.button(content.confirm, true, [this] { choose(true); });
  if (content.outsideTapCloses) sheet_.onOutsideTap([this] { choose(std::nullopt); });
}

// The choice has three values: true for the confirming button, false for the refusing one and
// empty for a tap outside. Only the first counts, as answer_ is empty afterwards.
void FacebookSheet::choose(std::optional<bool> choice) {
  if (!answer_) return;
  sheet_.hide();
  // Taken out before the call, so the function stays alive in a local even if the answer changes
  // the sheet.
  auto answer = std::exchange(answer_, nullptr);
  answer(choice);
}

// --- the SDK

SandboxFacebookSdk::SandboxFacebookSdk(StandInLayer& layer, FileStorage& storage, HttpClient& http,
                                       std::string graphUrl)
    : layer_(layer), storage_(storage), graph_(http, std::move(graphUrl)) {}

SandboxFacebookSdk::~SandboxFacebookSdk() = default;

// A missing file, unreadable JSON, or an absent, non-text or empty token all count as no session.
// Permissions are optional: entries that are not text are skipped, and without a list the session
// holds none.
std::optional<SandboxFacebookSdk::Session> SandboxFacebookSdk::readSession() const {
  const auto text = storage_.read(storage_.path(StorageDir::Documents, kSessionFile));
  if (!text) return std::nullopt;
  const auto stored = readJson(*text, JsonKind::FlagFile);
  if (!stored || !stored->is_object()) return std::nullopt;
  const auto token = stored->find("access_token");
  if (token == stored->end() || !token->is_string() || token->get<std::string>().empty()) return std::nullopt;
  Session session{token->get<std::string>(), {}};
  if (const auto granted = stored->find("permissions"); granted != stored->end() && granted->is_array()) {
    for (const json& p : *granted)
      if (p.is_string()) session.permissions.push_back(p.get<std::string>());
  }
  return session;
}

void SandboxFacebookSdk::writeSession() {
  if (!session_) return;
  const json stored = {{"access_token", session_->accessToken}, {"permissions", session_->permissions}};
  // If the session cannot be turned into text, the file on disk is left as it was.
  if (const auto text = writeJson(stored, JsonKind::FlagFile)) {
    storage_.write(storage_.path(StorageDir::Documents, kSessionFile), *text);
  }
}

// Runs fn one frame on, using the engine's timers. Without an engine there is nothing to wait on,
// so fn is dropped and a stored listener stays where it is.
void SandboxFacebookSdk::later(std::function<void()> fn) {
  Engine* engine = layer_.engine();
  if (!engine) {
    log::warning("sandbox facebook: no window yet, the answer is dropped");
    return;
  }
  engine->timers().afterFrames(1, std::move(fn), life_);
}

template <class Listener, class... Args>
void SandboxFacebookSdk::answerLater(Listener& listener, Args... args) {
  // The listener is captured by reference and read only when the frame comes, so it must be a
  // member of this object, not a local. Emptying it before the call gives each listener at most
  // one answer and lets it start the same request again from inside.
  later([&listener, args...] {
    if (const auto latest = std::exchange(listener, nullptr)) latest(args...);
  });
}

void SandboxFacebookSdk::retireSheet() {
  if (!sheet_) return;
  sheet_->hideNow();
  // The sheet may be in the middle of its own button's call, so it is moved aside and destroyed a
  // frame later rather than here.
  closed_.push_back(std::move(sheet_));
  later([this] { closed_.clear(); });
}

void SandboxFacebookSdk::openSheet(const FacebookSheetContent& content,
                                   std::function<void(std::optional<bool>)> answer) {
  // A sheet still open is hidden without an answer; its listener stays in its member until the
  // next request of that kind replaces it.
  retireSheet();
  Engine* engine = layer_.engine();
  Layer* layer = layer_.layer();
  if (!engine || !layer) {
    log::info("sandbox facebook: no window for the sheet \"" + content.title + "\"");
    // No layer counts as a tap outside, so callers take their "not completed" path. It still
    // arrives a frame later, never during the caller's own call.
    later([answer = std::move(answer)] { answer(std::nullopt); });
    return;
  }
  sheet_ = std::make_unique<FacebookSheet>(*engine, *layer, content,
                                           [this, answer = std::move(answer)](std::optional<bool> choice) {
                                             // Runs before the answer, so an answer that opens
                                             // another sheet finds sheet_ already empty.
                                             retireSheet();
                                             answer(choice);
                                           });
}

bool SandboxFacebookSdk::restoreSession() {
  // The file is read only while no session is in memory, so a later change to it does not replace
  // a live session.
  if (!session_) session_ = readSession();
  return session_.has_value();
}

void SandboxFacebookSdk::login(const std::vector<std::string>& permissions, std::optional<bool> showInterface,
                               std::function<void(bool)> done) {
  loginListener_ = std::move(done);
  // An unset optional does not equal false, so leaving showInterface out opens the sheet just as
  // true does.
  if (showInterface == false) {
    // Without its interface there is no one to ask: the login fails.
    answerLater(loginListener_, false);
    return;
  }
  openSheet({"Facebook", "Log in to PiktoTerra\nwith your Facebook account?", "Log in", "Cancel"},
            [this, permissions](std::optional<bool> choice) {
              // False for both Cancel and an empty choice. A refused login leaves any earlier
              // session and its file untouched.
              const bool loggedIn = choice == true;
              if (loggedIn) {
                session_ = Session{newAccessToken(), permissions};
                writeSession();
              }
              answerLater(loginListener_, loggedIn);
            });
}

void SandboxFacebookSdk::logout() {
  // Memory and file go together; with the file left behind, restoreSession would log the player in
  // again.
  session_.reset();
  storage_.remove(storage_.path(StorageDir::Documents, kSessionFile));
}

std::optional<std::vector<std::string>> SandboxFacebookSdk::permissions() const {
  if (!session_) return std::nullopt;
  return session_->permissions;
}

void SandboxFacebookSdk::requestPublishPermissions(const std::vector<std::string>& permissions,
                                                   std::function<void(bool)> done) {
  publishListener_ = std::move(done);
  openSheet({"Facebook", "PiktoTerra would like to post\nyour level as your score.", "Allow", "Deny"},
            [this, permissions](std::optional<bool> choice) {
              // The session is checked again here because a logout may have happened while the
              // sheet was open; Allow then counts as refused.
              const bool granted = choice == true && session_;
              if (granted) {
                auto& held = session_->permissions;
                // Adds only what is missing: holding {a, b} and asking for {b, c} leaves {a, b,
                // c}.
                for (const std::string& p : permissions)
                  if (std::find(held.begin(), held.end(), p) == held.end()) held.push_back(p);
                writeSession();
              }
              answerLater(publishListener_, granted);
            });
}

// One listener per id; setting it again replaces the old one. It stays after an answer and serves
// later requests with the same id.
void SandboxFacebookSdk::setGraphListener(int requestId, GraphListener listener) {
  graphListeners_[requestId] = std::move(listener);
}

void SandboxFacebookSdk::graphRequest(const std::string& verb, const std::string& path,
                                      const std::map<std::string, std::string>& parameters, int requestId) {
  graph_.request(verb, path, parameters, accessToken(),
                 [this, requestId, alive = life_.ref()](bool success, const json& answer) {
                   // The reply can come after this object is gone, so the token is tested before
                   // any member is read.
                   if (alive.expired()) return;
                   // Looked up when the reply arrives, so the listener set at that time gets it;
                   // with none set, the reply is dropped.
                   const auto it = graphListeners_.find(requestId);
                   if (it == graphListeners_.end() || !it->second) return;
                   const GraphListener listener = it->second;  // it may replace itself
                   listener(success, answer);
                 });
}

void SandboxFacebookSdk::showAppRequestDialog(const std::string& message, const std::string& to,
                                              std::function<void(std::optional<std::string>)> done) {
  appRequestListener_ = std::move(done);
  FacebookSheetContent content{"Facebook: invite a friend", message + "\n\nTo: " + to, "Send", "Cancel"};
  content.outsideTapCloses = true;
  openSheet(content, [this, to](std::optional<bool> choice) {
    std::optional<std::string> result;  // a tap outside: not completed
    // The caller tells the outcomes apart by this address: with a request id and the recipient
    // under "to[0]" it was sent, without parameters it was cancelled, and no address at all means
    // not completed.
    if (choice == true) result = "fbconnect://success?request=" + newRequestId() + "&to%5B0%5D=" + to;
    if (choice == false) result = "fbconnect://success";
    answerLater(appRequestListener_, result);
  });
}

void SandboxFacebookSdk::showFeedDialog(const FeedPost& post, std::function<void(FeedDialogResult)> done) {
  feedListener_ = std::move(done);
  // Name and caption always show; an empty description or link adds no blank lines.
  std::string preview = post.name + "\n" + post.caption;
  if (!post.description.empty()) preview += "\n" + post.description;
  if (!post.link.empty()) preview += "\n\n" + shortLink(post.link);
  FacebookSheetContent content{"Facebook: share", preview, "Share", "Cancel", 290};
  openSheet(content, [this, post](std::optional<bool> choice) {
    if (choice != true) {
      answerLater(feedListener_, FeedDialogResult::NotCompleted);
      return;
    }
    std::map<std::string, std::string> fields = {{"name", post.name}, {"caption", post.caption}};
    // An empty field is left out of the post.
    if (!post.link.empty()) fields["link"] = post.link;
    if (!post.picture.empty()) fields["picture"] = post.picture;
    if (!post.description.empty()) fields["description"] = post.description;
    // Sharing really posts through the Graph client, so the result waits for the reply: a failed
    // post reports CompletedWithoutSuccess, while a refused sheet reports NotCompleted without any
    // request.
    graph_.request("POST", "/me/feed", fields, accessToken(),
                   [this, alive = life_.ref()](bool success, const json&) {
                     if (alive.expired()) return;
                     // Called straight from the reply, without answerLater's extra frame, but
                     // still emptied first so that the listener may open a new dialog.
                     if (const auto listener = std::exchange(feedListener_, nullptr)) {
                       listener(success ? FeedDialogResult::CompletedWithSuccess
                                        : FeedDialogResult::CompletedWithoutSuccess);
                     }
                   });
  });
}

void SandboxFacebookSdk::logPurchase(std::optional<double> amount, const std::string& contentId) {
  log::info("sandbox facebook: purchase event, amount " +
            (amount ? std::to_string(*amount) : std::string("none")) + ", content id " + contentId);
}

std::unique_ptr<FacebookSdk> makeSandboxFacebook(StandInLayer& layer, FileStorage& storage, HttpClient& http,
                                                 const Settings& settings) {
  // The Graph address is read once here; changing the setting later does not move an SDK already
  // made.
  return std::make_unique<SandboxFacebookSdk>(layer, storage, http, settings.get(kFacebookGraphUrlKey));
}

}  // namespace pikto::sandbox
