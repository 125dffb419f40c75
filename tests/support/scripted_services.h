#pragma once
// The platform services a test game runs on beside the storage, HTTP, device, settings and
// analytics that each harness holds itself: the scripted store (transaction-queue face) and the
// scripted sharing services (all available). A test switches a service off or scripts its
// answers on these before or during the run.
#include "game/game.h"
#include "platform/scripted_share_services.h"
#include "platform/scripted_store_billing.h"

namespace pikto::test {

struct ScriptedServices {
  ScriptedStoreBilling store;
  ScriptedShareServices share;
  // Another store for the games made from now on (the desktop's, say) instead of the scripted one.
  StoreBilling* otherStore = nullptr;

  Services services(FileStorage& storage, HttpClient& http, Device& device, const Settings& settings,
                    Analytics& analytics) {
    return {storage, http, device, settings, analytics, otherStore ? *otherStore : store, share.services()};
  }
};

}  // namespace pikto::test
