#pragma once
// The platform services a test game runs on beside the storage, HTTP, device, settings and
// analytics that each harness holds itself, all scripted: the store (transaction-queue face),
// the sharing services (all available), the image codec, the link opener, the notifications,
// the sessions, every ad network's SDK, the Facebook SDK, remote push without a face and the web
// view. A test switches a service off or scripts its answers on these before or during the run.
#include "game/game_core.h"
#include "platform/scripted_ad_networks.h"
#include "platform/scripted_app_session.h"
#include "platform/scripted_facebook_sdk.h"
#include "platform/scripted_image_codec.h"
#include "platform/scripted_notifications.h"
#include "platform/scripted_remote_push.h"
#include "platform/scripted_share_services.h"
#include "platform/scripted_store_billing.h"
#include "platform/scripted_url_opener.h"
#include "platform/scripted_web_view.h"

namespace pikto::test {

struct ScriptedServices {
  ScriptedStoreBilling store;
  ScriptedShareServices share;
  ScriptedImageCodec images;
  ScriptedUrlOpener urls;
  ScriptedNotifications notifications;
  ScriptedAppSession appSession;
  ScriptedAdNetworks ads{{AdNetworkKind::AdColony, AdNetworkKind::Chartboost, AdNetworkKind::InMobi,
                          AdNetworkKind::PlayHaven, AdNetworkKind::FlurryAds}};
  ScriptedFacebookSdk facebook;
  ScriptedRemotePush push{ScriptedRemotePush::Face::None};
  ScriptedWebView webView;
  // Another store for the games made from now on (the desktop's, say) instead of the scripted one.
  StoreBilling* otherStore = nullptr;
  // The same for the image codec (the SDL one, writing real files) and the ad networks.
  ImageCodec* otherImages = nullptr;
  AdNetworks* otherAds = nullptr;

  Services services(FileStorage& storage, HttpClient& http, Device& device, const Settings& settings,
                    Analytics& analytics) {
    return {storage,
            http,
            device,
            settings,
            analytics,
            otherStore ? *otherStore : store,
            share.services(),
            otherImages ? *otherImages : images,
            urls,
            notifications,
            appSession,
            otherAds ? *otherAds : ads,
            facebook,
            push,
            webView};
  }
};

}  // namespace pikto::test
