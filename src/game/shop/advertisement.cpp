/*
 * Fetches the cross-promotion list, its icons and the review preference from the maker's services,
 * and sends install and click reports on iOS. init starts the requests; their answers arrive later
 * through callbacks that fill `items_` and `REVIEW`. An item becomes available to the promo dialog
 * only after its icon has been downloaded, so the list grows one answer at a time. The tracking
 * reports depend on configured endpoints and are separate from that flow.
 */
#include "game/shop/advertisement.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "engine/resources.h"
#include "game/game_core.h"
#include "game/shop/ingame_promo.h"
#include "game/shop/makers_services.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/image_codec.h"

namespace pikto::shop {

Advertisement::Advertisement(GameCore& game) : game_(game) {}

// Wraps an answer handler so that it runs only while the reference taken from `life_` has not
// expired. Handlers that capture `this` need it, since an answer may come after the object is
// gone.
template <class F>
auto Advertisement::guarded(F f) {
  return [alive = life_.ref(), f = std::move(f)](const HttpResponse& answer) {
    if (!alive.expired()) f(answer);
  };
}

void Advertisement::init() {
  // Set before the list is requested, because onPromoList builds the image paths from it.
  iconDirectory = game_.documents.iconDirectory();
  items_.clear();
  const Platform platform = game_.services.device.platform();
  send(game_.services.http,
       promoListRequest(game_.config.SERVICES_BASE_URL, game_.config.TW_APP,
                        platform == Platform::Ios ? "ios" : "android", game_.localization.getLocalLanguage()),
       guarded([this](const HttpResponse& answer) {
         if (answer.answered && !answer.body.empty()) onPromoList(answer.body);
       }));
  if (game_.analytics.CheckInternet()) SetChartBoostProbability();
}

void Advertisement::onPromoList(const std::string& body) {
  const auto entries = readPromoList(body, {game_.localization.getLocalLanguage(), game_.config.GAME_NAME,
                                            game_.services.device.platform(), iconDirectory});
  if (!entries) return;
  for (const PromoEntry& entry : *entries) {
    // The icon is fetched for unlisted entries too; they just never enter `items_`. The entry is
    // captured by value because `entries` is gone when the image arrives.
    GetImage(entry.item.image, entry.imgRef, [this, entry] {
      if (entry.listed) items_.push_back(entry.item);
    });
  }
}

void Advertisement::GetImage(const std::string& file, const std::string& url,
                             std::function<void()> callback) {
  HttpRequest request;
  request.url = url;
  request.headers.emplace_back("User-Agent", kIconUserAgent);
  game_.services.http.send(std::move(request), guarded([this, file, callback](const HttpResponse& answer) {
                             if (!answer.answered || answer.body.empty()) return;
                             game_.services.images.saveAsPng(answer.body, file);
                             // Done after the save, so that a copy loaded from the old file is not
                             // used on. `resources_` may be null, and then there is nothing to
                             // forget.
                             if (resources_) resources_->forget(file);
                             if (callback) callback();
                           }));
}

PromoDialog Advertisement::IngamePromo(Engine& engine, std::function<void()> onCloseCallback) {
  auto dialog = std::make_shared<shop::IngamePromo>(engine, game_, std::move(onCloseCallback));
  dialog->init();
  // `appCount` is read only after init has run on the dialog.
  return {dialog, dialog->appCount};
}

std::vector<PromoItem> Advertisement::getAdvertisementItemsForIngamePromo() const {
  std::vector<PromoItem> sorted = items_;
  // `items_` is in the order the icons arrived, so it is sorted by position on a copy; items with
  // equal positions keep their arrival order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const PromoItem& a, const PromoItem& b) { return a.position < b.position; });
  return sorted;
}

void Advertisement::SetChartBoostProbability() {
  const bool ios = game_.services.device.platform() == Platform::Ios;
  send(game_.services.http,
       promoPreferencesRequest(game_.config.SERVICES_BASE_URL, game_.config.TW_APP,
                               game_.localization.getLocalLanguage(), game_.config.CONTENT_VERSION,
                               ios ? "iPhone OS" : "Android OS"),
       guarded([this](const HttpResponse& answer) {
         if (!answer.answered || answer.body.empty()) return;
         const nlohmann::json preferences = nlohmann::json::parse(answer.body, nullptr, false);
         // An unusable answer leaves `REVIEW` as it was. A valid one without "review", which
         // includes any array, clears it.
         if (preferences.is_discarded() || !(preferences.is_object() || preferences.is_array())) return;
         const auto review = preferences.is_object() ? preferences.find("review") : preferences.end();
         if (review != preferences.end()) {
           REVIEW = *review;
         } else {
           REVIEW.reset();
         }
       }));
}

namespace {

// The tracking endpoint, or none (logged once per run) when the settings give none.
std::optional<std::string> trackingBase(const std::string& base, const char* what, bool& logged) {
  if (!base.empty()) return base;
  if (!logged) log::info(std::string("cross-promotion: no ") + what + " tracking endpoint configured");
  // The flag belongs to the caller, one for each endpoint, so a missing install address does not
  // silence the message about a missing click address.
  logged = true;
  return std::nullopt;
}

}  // namespace

// Reports the install until the server has confirmed it once. The flag file is the memory across
// runs: if it exists, nothing is sent.
void Advertisement::reportInstall() {
  const std::string flag = game_.documents.file(kInstallFlagFile);
  if (game_.documents.file_exists(flag)) return;
  Device& device = game_.services.device;
  if (device.platform() != Platform::Ios) return;
  const auto base = trackingBase(game_.config.INSTALL_TRACKING_URL, "install", installUnconfiguredLogged_);
  if (!base) return;
  InstallReport report;
  report.app_id = "id" + game_.config.ITUNES_APP_ID;
  report.ip = device.ipAddress();
  report.mac_address = device.macAddress();
  report.IDFA = device.advertisingId();
  report.device = deviceClassName(game_.startup.DEVICE);
  report.os_version = device.osVersion();
  report.timestamp = std::to_string(device.utcSeconds());
  report.temp = device.newGuid();
  HttpRequest request;
  request.url = *base + "/sdk/?" + installReportQuery(report);
  game_.services.http.send(std::move(request), guarded([this, flag](const HttpResponse& answer) {
                             // Only a 200 writes the flag; after another code or no answer the
                             // next call reports again.
                             if (answer.answered && answer.code == 200) game_.documents.write(flag, "true");
                           }));
}

void Advertisement::reportClick(const std::string& /*appId*/) {
  Device& device = game_.services.device;
  if (device.platform() != Platform::Ios) return;
  const auto base = trackingBase(game_.config.CLICK_TRACKING_URL, "click", clickUnconfiguredLogged_);
  if (!base) return;
  ClickReport report;
  report.appid = "id" + game_.config.ITUNES_APP_ID;
  report.ip = device.ipAddress();
  report.mac = device.macAddress();
  report.IDFA = device.advertisingId();
  report.timestamp = std::to_string(device.utcSeconds());
  HttpRequest request;
  request.url = *base + "/track/cross/?" + clickReportQuery(report);
  // The answer is ignored and the handler touches no member, so it needs no guard. No flag is kept
  // either: each call that gets this far sends a report.
  game_.services.http.send(std::move(request), [](const HttpResponse&) {});
}

}  // namespace pikto::shop
