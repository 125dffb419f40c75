/*
 * Turns run state into form bodies and query strings, and these into HTTP requests. Report data
 * passes through up to four steps: an Of function reads the game state into a plain struct, a Body
 * function lays the struct out with formBody, a Request function adds the path, and send hands the
 * result to the client. The empty-base check sits only in servicesGet and servicesPost; the
 * builders above them pass its missing request on unchanged, and send ends the chain there. No
 * state is kept between calls.
 */
#include "game/shop/makers_services.h"

#include <utility>

#include "base/urlencode.h"
#include "game/game_core.h"
#include "platform/device.h"

namespace pikto::shop {

// The first field gets its "&" too: os=ios followed by uid=7 gives "&os=ios&uid=7", and an empty
// list gives an empty body.
std::string formBody(const std::vector<FormField>& fields) {
  std::string body;
  for (const FormField& field : fields) {
    body += '&';
    body += field.name;
    body += '=';
    body += field.value;
  }
  return body;
}

std::optional<HttpRequest> servicesGet(const std::string& base, const std::string& pathAndQuery) {
  if (base.empty()) return std::nullopt;
  HttpRequest request;
  request.method = HttpRequest::Method::Get;
  // Plain joining with no slash added or removed, so pathAndQuery has to bring its own leading "/"
  // when the base does not end in one.
  request.url = base + pathAndQuery;
  return request;
}

std::optional<HttpRequest> servicesPost(const std::string& base, const std::string& path, std::string body) {
  if (base.empty()) return std::nullopt;
  HttpRequest request;
  request.method = HttpRequest::Method::Post;
  request.url = base + path;
  request.body = std::move(body);
  return request;
}

std::optional<HttpRequest> servicesPostWithCredentials(const std::string& base, const std::string& path,
                                                       std::string body, std::string user,
                                                       std::string password) {
  auto request = servicesPost(base, path, std::move(body));
  // With an empty base there is no request to write to, and the credentials are dropped along with
  // the body.
  if (request) {
    request->basicAuthUser = std::move(user);
    request->basicAuthPassword = std::move(password);
  }
  return request;
}

// For a missing request `done` is dropped without ever running, so a caller that waits for the
// answer must check the returned id.
std::optional<HttpRequestId> send(HttpClient& http, std::optional<HttpRequest> request, HttpCallback done) {
  if (!request) return std::nullopt;
  // The client is handed a callable in every case, also when the caller passed no callback.
  if (!done) done = [](const HttpResponse&) {};
  return http.send(std::move(*request), std::move(done));
}

std::string paymentReportBody(const PaymentReport& r) {
  return formBody({{"fb_id", r.fb_id},
                   {"os", r.os},
                   {"locale", r.locale},
                   {"app_id", r.app_id},
                   {"purchaseString", r.purchaseString}});
}

std::optional<HttpRequest> paymentReportRequest(const std::string& base, const PaymentReport& report) {
  return servicesPost(base, "/payments/report", paymentReportBody(report));
}

namespace {
// Two values only: any platform other than iOS reports as "android", desktop hosts included.
const char* reportOs(const GameCore& game) {
  return game.services.device.platform() == Platform::Ios ? "ios" : "android";
}
}  // namespace

PaymentReport paymentReportOf(const GameCore& game, const std::string& purchaseString) {
  PaymentReport report;
  report.fb_id = game.gameData.getFacebookID();
  report.os = reportOs(game);
  // The playing language, whereas the social and invitation reports below send getLocalLanguage().
  report.locale = game.localization.curLanguage;
  report.app_id = game.config.TW_APP;
  report.purchaseString = purchaseString;
  return report;
}

void sendPaymentReport(GameCore& game, const std::string& purchaseString) {
  // An empty SERVICES_BASE_URL needs no check here: paymentReportRequest then gives none and send
  // does nothing. The id is not kept, so the report cannot be followed up.
  send(game.services.http,
       paymentReportRequest(game.config.SERVICES_BASE_URL, paymentReportOf(game, purchaseString)));
}

std::optional<HttpRequest> adWeightsRequest(const std::string& base, const std::string& appPath,
                                            const std::string& os) {
  // appPath must end in "/": "/app/x/" with "ios" gives "/app/x/preferences?os=ios".
  return servicesGet(base, appPath + "preferences?os=" + os);
}

std::optional<HttpRequest> promoListRequest(const std::string& base, const std::string& edition,
                                            const std::string& os, const std::string& locale) {
  // For edition "x", os "ios" and locale "en" this gives "/app/x/promo_list?&os=ios&locale=en".
  return servicesGet(base, "/app/" + edition + "/promo_list?&os=" + os + "&locale=" + locale);
}

std::optional<HttpRequest> promoPreferencesRequest(const std::string& base, const std::string& edition,
                                                   const std::string& locale,
                                                   const std::string& contentVersion, const std::string& os) {
  return servicesGet(base, "/app/" + edition + "/preferences?" +
                               urlencode::table({{"locale", locale}, {"v", contentVersion}, {"os", os}}));
}

std::string socialUserReportBody(const SocialUserReport& r) {
  return formBody({{"app_id", r.app_id}, {"locale", r.locale}, {"uid", r.uid}, {"os", r.os}});
}

std::optional<HttpRequest> socialUserReportRequest(const std::string& base, const SocialUserReport& report) {
  return servicesPost(base, "/social/user", socialUserReportBody(report));
}

SocialUserReport socialUserReportOf(const GameCore& game, const std::string& uid) {
  // Positional initialisation: the order must match the fields of SocialUserReport. All four are
  // strings, so a swapped pair would still compile and send wrong values.
  return {game.config.TW_APP, game.localization.getLocalLanguage(), uid, reportOs(game)};
}

std::string inviteReportBody(const InviteReport& r) {
  return formBody(
      {{"app_id", r.app_id}, {"locale", r.locale}, {"uid", r.uid}, {"from", r.from}, {"os", r.os}});
}

std::optional<HttpRequest> inviteReportRequest(const std::string& base, const InviteReport& report) {
  return servicesPost(base, "/social/invite/", inviteReportBody(report));
}

InviteReport inviteReportOf(const GameCore& game, const std::string& uid, const std::string& os) {
  // `uid` is the friend and getFacebookID() the sender. `os` comes from the caller, because it
  // describes the friend's row and not this device, so reportOs is not used. The order follows the
  // struct here too.
  return {game.config.TW_APP, game.localization.getLocalLanguage(), uid, game.gameData.getFacebookID(), os};
}

std::string pushRegistrationBody(const PushRegistration& r) {
  return formBody({{"os", r.os},
                   {"token", r.token},
                   {"locale", r.locale},
                   {"playingLang", r.playingLang},
                   {"time_zone", r.time_zone}});
}

// Takes a finished body, as pushRegistrationBody makes it, and passes the credentials separately
// so that they stay out of the URL and the form.
std::optional<HttpRequest> pushRegistrationRequest(const std::string& base, const std::string& twApp,
                                                   std::string body, std::string user, std::string password) {
  return servicesPostWithCredentials(base, "/app/" + twApp, std::move(body), std::move(user),
                                     std::move(password));
}

}  // namespace pikto::shop
