#pragma once
// The values start-up sets once per run and every screen shares: the window sizes per device
// class (`sizes`), the class ratios (`RATIOS`), the device class (`DEVICE`), the developer
// screenshot switch (`SCREEN_SHOTS`), the shared interface constants, the ad-network ids of the
// running platform and the ad provider table.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/game_kinds.h"
#include "engine/backend.h"  // PixelSize
#include "game/state/config.h"

namespace pikto {

enum class Platform;

// A device class ratio, height over width in portrait, kept as a fraction so that the ties of
// the class rule are exact.
struct ClassRatio {
  DeviceClass deviceClass;
  long long height = 0;
  long long width = 1;
  double value() const { return static_cast<double>(height) / static_cast<double>(width); }
};

// `sizes`: window size per class when the host reports no resolution; "iphone5forAppstore" is
// the App Store picture size of the "iphone5" class.
std::map<std::string, PixelSize, std::less<>> defaultSizes();

// `RATIOS` in the order in which they win a tie: "iphone5", "iphone4", "ipad".
const std::vector<ClassRatio>& RATIOS();

// The class whose ratio is nearest to vertical / horizontal resolution; "iphone5" without a
// resolution. Ties go to the earlier class of RATIOS().
DeviceClass deviceClassFor(std::optional<std::pair<int, int>> resolution);

// The screenshot-mode overrides applied after the class rule. `screenShots` is changed in
// place ("appstore_*" becomes "appstore"); DEVICE and sizes may change too.
void applyScreenShotOverrides(std::optional<std::string>& screenShots, DeviceClass& device,
                              std::map<std::string, PixelSize, std::less<>>& sizes);

// True when the developer screenshot mode is on: the switch is present and not "no".
bool screenShotModeOn(const std::optional<std::string>& screenShots);

// Window size of step 12: the host's resolution, else the size of the class. Width and height
// are taken separately.
PixelSize windowSizeFor(std::optional<std::pair<int, int>> resolution, DeviceClass device,
                        const std::map<std::string, PixelSize, std::less<>>& sizes);

struct Rgba {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;
  bool operator==(const Rgba&) const = default;
};

struct LetterScale {
  double x = 1;
  double y = 1;
  std::optional<double> z;  // absent until the keyboard stores a label's scale
  bool operator==(const LetterScale&) const = default;
};

// The shared interface constants: atlas frame names (a pair with `_ACT` is the pressed look),
// letter colours and font sizes. LETTER_FONT_SIZE, LETTER_SCALE and LETTER_SCALE_IN_FIELD are
// changed later by the keyboard and the answer field; the others stay.
struct InterfaceConstants {
  std::string LETTER_BG = "letter_bg.png";
  std::string KEY_BG = "btn_letter_b.png";
  std::string KEY_BG_ACT = "btn_letter_active_b.png";
  std::string TOP_BG = "top_bg.png";
  std::string TOP_BG_TUTORIAL = "top_bg_2.png";
  std::string COIN = "coin.png";
  std::string INSERT_BUTTON = "btn_hint_add.png";
  std::string INSERT_BUTTON_ACT = "btn_hint_add_active.png";
  std::string DELETE_BUTTON = "btn_hint_remove.png";
  std::string DELETE_BUTTON_ACT = "btn_hint_remove_active.png";
  std::string SHARE_BUTTON = "btn_share.png";
  std::string SHARE_BUTTON_ACT = "btn_share_active.png";
  std::string NEXT_HINT_BUTTON = "btn_hint_skip.png";
  std::string NEXT_HINT_BUTTON_ACT = "btn_hint_skip_active.png";
  std::string SOUND_ON_BUTTON = "btn_sound_on.png";
  std::string SOUND_OFF_BUTTON = "btn_sound_off.png";
  std::string BUY_BUTTON = "btn_buy.png";
  std::string BUY_BUTTON_ACT = "btn_buy_active.png";
  std::string CLOSE_BUTTON = "btn_close.png";
  std::string CLOSE_BUTTON_ACT = "btn_close_active.png";
  std::string NEXT_BUTTON = "btn_next.png";
  std::string NEXT_BUTTON_ACT = "btn_next_active.png";

  Rgba LETTER_COLOR{70.0 / 256.0, 59.0 / 256.0, 59.0 / 256.0, 1.0};
  Rgba LETTER_COLOR_IN_FIELD{1, 1, 1, 1};
  Rgba LETTER_HINT_COLOR{0, 1, 0, 1};

  int LETTER_FONT_SIZE = 28;
  LetterScale LETTER_SCALE{1, 1, std::nullopt};
  LetterScale LETTER_SCALE_IN_FIELD{0.8, 0.8, std::nullopt};
  int LEVEL_FONT_SIZE = 30;
  int LEVEL_FONT_SIZE_SMALL = 26;
};

// One provider's settings record for the ad rotator. A field a provider kind requires may be
// absent here (the rotator then refuses the record); an empty text is a value.
struct AdProviderSettings {
  std::optional<std::string> appId = {};
  double weight = 1;
  bool disableAnimation = true;  // pause the engine clock while this network's ad is shown
  std::optional<std::vector<std::string>> zones = {};  // "adcolony"
  std::optional<std::string> appSignature = {};        // "chartboost", "playhaven"
  std::optional<std::string> placement = {};           // "playhaven"
  std::optional<std::string> space = {};               // "flurry"
  bool operator==(const AdProviderSettings&) const = default;
};

// `adProviders`: provider kind -> settings.
using AdProviderTable = std::map<std::string, AdProviderSettings, std::less<>>;

// The table from the running platform's ids; without "playhaven" when the Android store of the
// build is "Amazon Appstore" (whatever the platform).
AdProviderTable buildAdProviders(const PlatformServiceIds& ids, std::string_view androidBuildFor);

// Which native exception service the crash report raises after reporting: the iOS variant on
// an iOS host, the Android variant on an Android host, none on a host with neither.
enum class NativeExceptionVariant { None, Ios, Android };
NativeExceptionVariant nativeExceptionVariantFor(Platform platform);

// Everything above, as start-up leaves it for the run.
struct StartupGlobals {
  std::map<std::string, PixelSize, std::less<>> sizes = defaultSizes();
  DeviceClass DEVICE = DeviceClass::Iphone5;
  std::optional<std::string> SCREEN_SHOTS;  // absent in play
  PixelSize windowSize;
  InterfaceConstants ui;
  PlatformServiceIds platformIds;  // FLURRY_APP and the ad values of the running platform
  NativeExceptionVariant nativeExceptions = NativeExceptionVariant::None;
  AdProviderTable adProviders;
};

}  // namespace pikto
