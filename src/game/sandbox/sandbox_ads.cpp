/*
 * Plays the part of five ad networks, with one Sdk each, all sharing a single place on screen. A
 * show passes from Sdk::showInterstitial to requestShow, which only notes it; the next pump moves
 * it from asked_ to shown_, draws the sheet and raises willShow. pump also runs the loading
 * countdowns and the time on screen, so nothing advances unless it is called regularly. Both the
 * close button and the time limit end in close(), which frees the place before it raises
 * dismissed.
 */
#include "game/sandbox/sandbox_ads.h"

#include <set>
#include <vector>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/filled_rect.h"
#include "engine/group.h"
#include "engine/layer.h"
#include "engine/text.h"
#include "game/sandbox/stand_in_layer.h"
#include "game/shell/interface_kit.h"

namespace pikto::sandbox {

namespace {

constexpr const char* kCloseFrame = "btn_close.png";
constexpr const char* kCloseFramePressed = "btn_close_active.png";

const char* networkName(AdNetworkKind kind) {
  switch (kind) {
    case AdNetworkKind::AdColony:
      return "AdColony";
    case AdNetworkKind::Chartboost:
      return "Chartboost";
    case AdNetworkKind::InMobi:
      return "InMobi";
    case AdNetworkKind::PlayHaven:
      return "PlayHaven";
    case AdNetworkKind::FlurryAds:
      return "FlurryAds";
  }
  return "";
}

}  // namespace

// One network's stand-in. AdColony keeps an ad per zone; the others one ad (zone "").
class SandboxAdNetworks::Sdk final : public AdNetworkSdk {
 public:
  Sdk(SandboxAdNetworks& owner, AdNetworkKind kind) : owner_(owner), kind_(kind) {}

  // The events are stored before any zone starts loading. Zones matter to AdColony alone; the
  // other networks wait for cacheInterstitial.
  void start(const AdNetworkIds& ids, AdNetworkEvents e) override {
    events = std::move(e);
    if (kind_ == AdNetworkKind::AdColony) {
      for (const std::string& zone : ids.zones) load(zone);
    }
  }
  void cacheInterstitial() override {
    if (kind_ != AdNetworkKind::AdColony) load("");
  }
  bool hasCachedInterstitial(const std::string& zone) const override { return ready_.contains(key(zone)); }
  void showInterstitial(const std::string& zone) override {
    // erase returns how many entries it removed, so one step both tests for a ready ad and uses it
    // up; 0 means none was ready.
    if (!ready_.erase(key(zone))) {
      // The failure is only flagged here and raised by the next pump, so the caller is never
      // called back from inside its own show call.
      if (events.loadFailed) failedPending_ = true;
      return;
    }
    owner_.requestShow(*this, key(zone));
  }

  // Counts `seconds` off every loading ad.
  void advance(double seconds) {
    // erase returns the next entry, so the iterator moves on by itself only when nothing was
    // removed. With pumps 0.4 s apart, a fresh ad goes 1, 0.6, 0.2, -0.2 and is ready at the
    // third.
    for (auto it = loading_.begin(); it != loading_.end();) {
      it->second -= seconds;
      if (it->second <= 0) {
        ready_.insert(it->first);
        it = loading_.erase(it);
      } else {
        ++it;
      }
    }
    if (failedPending_) {
      // Cleared before the call, so a handler that tries another show and fails again sets the
      // flag for the next pump instead of losing it.
      failedPending_ = false;
      if (events.loadFailed) events.loadFailed();
    }
  }
  // After a play: AdColony loads the zone's next ad by itself.
  void played(const std::string& zone) {
    if (kind_ == AdNetworkKind::AdColony) load(zone);
  }

  AdNetworkKind kind() const { return kind_; }
  AdNetworkEvents events;

 private:
  // Networks without zones keep everything under "", whatever zone the caller names.
  std::string key(const std::string& zone) const { return kind_ == AdNetworkKind::AdColony ? zone : ""; }
  void load(const std::string& zone) {
    // A repeated request neither restarts a running countdown nor loads a second ad beside a ready
    // one.
    if (!ready_.contains(zone) && !loading_.contains(zone)) loading_[zone] = kAdReadyAfter;
  }

  SandboxAdNetworks& owner_;
  AdNetworkKind kind_;
  std::map<std::string, double> loading_;  // zone -> seconds left
  std::set<std::string> ready_;
  bool failedPending_ = false;
};

// Held weakly: the sheet belongs to the stand-ins' layer and goes with it (and with its engine).
struct SandboxAdNetworks::Sheet {
  std::weak_ptr<Group> group;
  std::weak_ptr<Button> closeButton;
  void remove() const {
    if (const auto g = group.lock()) g->removeSelf();
  }
};

SandboxAdNetworks::SandboxAdNetworks(StandInLayer& layer) : layer_(layer) {
  for (AdNetworkKind kind : {AdNetworkKind::AdColony, AdNetworkKind::Chartboost, AdNetworkKind::InMobi,
                             AdNetworkKind::PlayHaven, AdNetworkKind::FlurryAds}) {
    sdks_[kind] = std::make_unique<Sdk>(*this, kind);
  }
}

SandboxAdNetworks::~SandboxAdNetworks() {
  // The sheet's close button calls back into this object, so the sheet must leave the layer first.
  if (sheet_) sheet_->remove();
}

AdNetworkSdk* SandboxAdNetworks::sdk(AdNetworkKind kind) {
  return sdks_.at(kind).get();
}

void SandboxAdNetworks::requestShow(Sdk& sdk, const std::string& zone) {
  if (shown_ || asked_) return;  // one ad at a time
  asked_ = &sdk;
  askedZone_ = zone;
}

void SandboxAdNetworks::pump(double realSeconds) {
  // The first pump has no earlier time and counts 0; a clock that steps back also counts 0. Pumps
  // at 100 and 100.5 give 0.5.
  const double elapsed = last_ ? std::max(0.0, realSeconds - *last_) : 0.0;
  last_ = realSeconds;
  for (auto& [kind, sdk] : sdks_) sdk->advance(elapsed);
  if (shown_) {
    // Retries while there was no layer to draw on, and draws again if the layer dropped the group.
    // The time on screen runs on either way.
    if (!sheet_ || sheet_->group.expired()) drawSheet();
    shownFor_ += elapsed;
    if (shownFor_ >= kAdEndsAfter) {
      close();
    } else if (shownFor_ >= kAdCloseAfter && sheet_) {
      if (const auto button = sheet_->closeButton.lock()) button->setVisible(true);
    }
  }
  // Comes after the closing step, so a show asked for in a dismissed handler during this pump
  // starts at once.
  if (asked_ && !shown_) {
    shown_ = asked_;
    shownZone_ = askedZone_;
    asked_ = nullptr;
    shownFor_ = 0;
    drawSheet();
    if (shown_->events.willShow) shown_->events.willShow();
  }
}

void SandboxAdNetworks::drawSheet() {
  Layer* layer = layer_.layer();
  if (!layer || !shown_) return;
  Engine& engine = layer->engine();
  const double w = engine.viewWidth();
  const double h = engine.viewHeight();
  const auto group = layer->newGroup();
  sheet_ = std::make_unique<Sheet>();
  sheet_->group = group;
  Group& g = *group;
  // Over everything: it takes every touch, so nothing of the game beneath can be pressed.
  auto cover = g.newRect(w, h, Color{0.08, 0.1, 0.16, 0.96});
  cover->setPos(0, 0);
  cover->addTouchListener([](const TouchEvent&) { return true; });
  auto card = g.newRect(w - 40, 220, Color{0.95, 0.96, 0.98, 1});
  card->setLoc(w / 2, h / 2);

  TextStyle title;
  title.size = 30;
  title.color = Color{0.12, 0.16, 0.25, 1};
  title.width = w - 60;
  g.newText(networkName(shown_->kind()), title)->setLoc(w / 2, h / 2 - 40);
  TextStyle line = title;
  line.size = 20;
  line.color = Color{0.35, 0.38, 0.45, 1};
  g.newText(kTestAdvertisement, line)->setLoc(w / 2, h / 2 + 10);
  TextStyle note = line;
  note.size = 13;
  g.newText("Sandbox: no ad network is called", note)->setLoc(w / 2, h / 2 + 70);

  const auto button = g.newButton(atlasButton(kCloseFrame, kCloseFramePressed, [this] { this->close(); }));
  // Leaves 20 points to the right and top edges: a button 40 wide in a view 320 wide is centred at
  // x = 280.
  button->setLoc(w - 20 - button->width() / 2, 20 + button->height() / 2);
  // A sheet redrawn late, say 5 s into the ad, has its button from the start.
  button->setVisible(shownFor_ >= kAdCloseAfter);
  sheet_->closeButton = button;
}

std::optional<std::string> SandboxAdNetworks::showing() const {
  if (!shown_) return std::nullopt;
  return networkName(shown_->kind());
}

std::optional<Point> SandboxAdNetworks::closeButtonCentre() const {
  const auto button = sheet_ ? sheet_->closeButton.lock() : nullptr;
  if (!button || !button->visible()) return std::nullopt;
  return Point{button->left() + button->width() / 2, button->top() + button->height() / 2};
}

void SandboxAdNetworks::close() {
  if (!shown_) return;
  // Copied before shown_ is cleared, because requestShow refuses while it is set and the dismissed
  // handler may ask for the next ad.
  Sdk* sdk = shown_;
  const std::string zone = shownZone_;
  shown_ = nullptr;
  if (sheet_) sheet_->remove();
  sheet_.reset();
  // Runs before dismissed, so AdColony's zone is already loading when the handler looks.
  sdk->played(zone);
  if (sdk->events.dismissed) sdk->events.dismissed();
}

}  // namespace pikto::sandbox
