#pragma once
// The maker's services: the HTTP services that receive the game's reports and answer its
// preference and promotion requests. What every request to them shares lives here:
// - it goes through the run's HTTP client, asynchronously, with no header and no time-out of
//   the game's own (the HTTP layer's default time-out ends a dead one);
// - it is sent once and never repeated; a report that fails is lost;
// - nothing is sent while the base address is empty (the game plays offline);
// - a form body writes each field as "&", its name, "=" and its value, in the request's field
//   order, with the values exactly as they are (no percent-encoding);
// - credentials (the push registration) travel only as the HTTP layer's basic authentication.
//
// Each request has a pure builder that turns its fields into an HttpRequest below the base
// address; send() starts a built request. The builders of the other requests join the purchase
// report's below.
#include <optional>
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace pikto {
class GameCore;
}

namespace pikto::shop {

struct FormField {
  std::string name;
  std::string value;
};
// "&name=value" for each field, in order.
std::string formBody(const std::vector<FormField>& fields);

// A GET of base + pathAndQuery; none when the base is empty.
std::optional<HttpRequest> servicesGet(const std::string& base, const std::string& pathAndQuery);
// A form POST of `body` to base + path; none when the base is empty.
std::optional<HttpRequest> servicesPost(const std::string& base, const std::string& path, std::string body);
// The same with basic-authentication credentials.
std::optional<HttpRequest> servicesPostWithCredentials(const std::string& base, const std::string& path,
                                                       std::string body, std::string user,
                                                       std::string password);

// Starts a built request once; a missing one sends nothing and gives no id. `done` (may be
// empty: the answer is not read) runs once, inside a later pump of the client, with the answer
// or with none.
std::optional<HttpRequestId> send(HttpClient& http, std::optional<HttpRequest> request,
                                  HttpCallback done = {});

// --- The purchase report: POST "/payments/report" after every coin purchase; its answer is not
// read.
struct PaymentReport {
  std::string fb_id;           // the stored Facebook id, "unknown" when there is none
  std::string os;              // "ios" on iOS, "android" on every other host
  std::string locale;          // the playing language
  std::string app_id;          // the edition id
  std::string purchaseString;  // the price text of the purchase
};
std::string paymentReportBody(const PaymentReport& report);
std::optional<HttpRequest> paymentReportRequest(const std::string& base, const PaymentReport& report);
// The report of a purchase from the run's state.
PaymentReport paymentReportOf(const GameCore& game, const std::string& purchaseString);
void sendPaymentReport(GameCore& game, const std::string& purchaseString);

// --- The ad weights of the interstitial rotation: GET appPath + "preferences?os=" + os, where
// appPath is "/app/" + edition + "/" below the base.
std::optional<HttpRequest> adWeightsRequest(const std::string& base, const std::string& appPath,
                                            const std::string& os);

// --- The promotion list: GET "/app/" + edition + "/promo_list?" followed by "&os=" + os and
// "&locale=" + locale, appended as they are.
std::optional<HttpRequest> promoListRequest(const std::string& base, const std::string& edition,
                                            const std::string& os, const std::string& locale);

// --- The promotion preferences: GET "/app/" + edition + "/preferences?" followed by the
// form-encoded `locale`, `v` and `os`.
std::optional<HttpRequest> promoPreferencesRequest(const std::string& base, const std::string& edition,
                                                   const std::string& locale,
                                                   const std::string& contentVersion, const std::string& os);

// --- The Facebook id registration: POST "/social/user"; the response code 200 marks the id as
// sent, the body is not read.
struct SocialUserReport {
  std::string app_id;  // the edition id
  std::string locale;  // the device language
  std::string uid;     // the player's Facebook id
  std::string os;      // "ios" on iOS, "android" on every other host
};
std::string socialUserReportBody(const SocialUserReport& report);
std::optional<HttpRequest> socialUserReportRequest(const std::string& base, const SocialUserReport& report);
SocialUserReport socialUserReportOf(const GameCore& game, const std::string& uid);

// --- The invitation report: POST "/social/invite/" for each newly invited friend; the response
// code 200 chooses the analytics event, the body is not read.
struct InviteReport {
  std::string app_id;  // the edition id
  std::string locale;  // the device language
  std::string uid;     // the invited friend's Facebook id
  std::string from;    // the player's stored Facebook id, "unknown" when there is none
  std::string os;      // the invited row's device tag: "ios", "android" or "no"
};
std::string inviteReportBody(const InviteReport& report);
std::optional<HttpRequest> inviteReportRequest(const std::string& base, const InviteReport& report);
InviteReport inviteReportOf(const GameCore& game, const std::string& uid, const std::string& os);

// --- The push registration: POST "/app/" + edition id with the push service's basic-auth
// credentials, after a remote-push registration; only its response code is logged.
struct PushRegistration {
  std::string os;           // the OS brand, "android" when the device reports none
  std::string token;        // the delivered push token, "1" when none came
  std::string locale;       // the device language
  std::string playingLang;  // the playing language
  std::string time_zone;    // the device's offset from UTC now, "+0300"
};
std::string pushRegistrationBody(const PushRegistration& registration);
std::optional<HttpRequest> pushRegistrationRequest(const std::string& base, const std::string& twApp,
                                                   std::string body, std::string user, std::string password);

}  // namespace pikto::shop
