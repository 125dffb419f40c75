#pragma once
// The sandbox's ad SDKs: a stand-in for each ad network, so that the interstitial rotation can be
// seen working on a desktop that has none. Usable before the window opens.
//   - A cache request readies an ad 1 s later; AdColony preloads one by itself for every zone
//     when started and again after each play of a zone.
//   - A show of a ready ad raises will-show and draws the placeholder interstitial over the whole
//     view on the stand-ins' layer: the network's name, "test advertisement", a close button from
//     2 s on; it closes by itself after 15 s. Closing raises dismissed.
//   - A show without a ready ad raises load-failed where the network has that event.
// The rotation pauses the engine clock while an ad is on screen, so the stand-ins count real time:
// the app pumps them once per tick with its real clock, and the sheet is drawn without the
// animator. Every event comes from pump() or from the close button's tap, on the game thread.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "platform/ad_networks.h"

namespace pikto {
class Button;
class Group;
}  // namespace pikto

namespace pikto::sandbox {

class StandInLayer;

inline constexpr double kAdReadyAfter = 1;  // seconds from a cache request to a ready ad
inline constexpr double kAdCloseAfter = 2;  // seconds on screen before the close button shows
inline constexpr double kAdEndsAfter = 15;  // seconds on screen before the ad closes by itself
inline constexpr const char* kTestAdvertisement = "test advertisement";

class SandboxAdNetworks final : public AdNetworks {
 public:
  explicit SandboxAdNetworks(StandInLayer& layer);
  ~SandboxAdNetworks() override;
  SandboxAdNetworks(const SandboxAdNetworks&) = delete;
  SandboxAdNetworks& operator=(const SandboxAdNetworks&) = delete;

  AdNetworkSdk* sdk(AdNetworkKind kind) override;

  // `realSeconds`: the app's real clock (any fixed origin); also called while the engine clock is
  // paused. An ad shown before the window opened is drawn once the layer is there.
  void pump(double realSeconds) override;

  // The ad on screen, if any: its network's name.
  std::optional<std::string> showing() const;
  // Where the close button stands (view points), once it shows.
  std::optional<Point> closeButtonCentre() const;
  // Closes the ad on screen (the close button's tap).
  void close();

 private:
  class Sdk;
  struct Sheet;
  void requestShow(Sdk& sdk, const std::string& zone);
  void drawSheet();

  std::map<AdNetworkKind, std::unique_ptr<Sdk>> sdks_;
  std::optional<double> last_;
  StandInLayer& layer_;
  // The ad asked for and not yet on screen, and the one on screen.
  Sdk* asked_ = nullptr;
  std::string askedZone_;
  Sdk* shown_ = nullptr;
  std::string shownZone_;
  double shownFor_ = 0;
  std::unique_ptr<Sheet> sheet_;
};

}  // namespace pikto::sandbox
