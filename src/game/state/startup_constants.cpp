/*
 * Computes the values start-up fixes for a run: device class, window size, ad settings and
 * exception variant. deviceClassFor picks a class from the resolution, applyScreenShotOverrides
 * may replace the class and a size, and windowSizeFor turns the result into pixels, so they have
 * to run in that order. No function keeps changing state between calls; the one static is the
 * constant ratio table.
 */
#include "game/state/startup_constants.h"

#include <cstdlib>

#include "platform/device.h"

namespace pikto {

std::map<std::string, PixelSize, std::less<>> defaultSizes() {
  return {{"iphone4", {640, 960}},
          {"iphone5forAppstore", {640, 1136}},
          {"ipad", {768, 1024}},
          {"iphone5", {507, 900}}};
}

const std::vector<ClassRatio>& RATIOS() {
  static const std::vector<ClassRatio> ratios = {
      {DeviceClass::Iphone5, 1136, 640}, {DeviceClass::Iphone4, 960, 640}, {DeviceClass::Ipad, 1024, 768}};
  return ratios;
}

DeviceClass deviceClassFor(std::optional<std::pair<int, int>> resolution) {
  if (!resolution) {
    return DeviceClass::Iphone5;
  }
  const long long w = resolution->first;
  const long long h = resolution->second;
  // |h/w - a/b| = |h*b - a*w| / (w*b). Comparing two classes, w drops out: the distance of class
  // i is smaller when |h*b_i - a_i*w| * b_j < |h*b_j - a_j*w| * b_i. All integers, so a tie is a tie.
  const auto& ratios = RATIOS();
  std::size_t best = 0;
  for (std::size_t i = 1; i < ratios.size(); ++i) {
    const auto& a = ratios[best];
    const auto& b = ratios[i];
    // At 1200 by 1700 iphone4 leads when ipad is tried: 64000 * 768 and 76800 * 640 are both
    // 49152000, so the strict test below keeps iphone4, the earlier entry.
    const long long distA = std::llabs(h * a.width - a.height * w) * b.width;
    const long long distB = std::llabs(h * b.width - b.height * w) * a.width;
    if (distB < distA) {
      best = i;
    }
  }
  return ratios[best].deviceClass;
}

void applyScreenShotOverrides(std::optional<std::string>& screenShots, DeviceClass& device,
                              std::map<std::string, PixelSize, std::less<>>& sizes) {
  if (!screenShots) {
    return;
  }
  const std::string mode = *screenShots;
  // This mode keeps its text, unlike the three store modes, and a text that matches no branch
  // changes nothing.
  if (mode == "facebook") {
    device = DeviceClass::Ipad;
  } else if (mode == "appstore_iphone5") {
    device = DeviceClass::Iphone5;
    // The replaced size matters only when the host reports no resolution, since windowSizeFor
    // prefers a reported one.
    sizes["iphone5"] = sizes["iphone5forAppstore"];
    screenShots = "appstore";
  } else if (mode == "appstore_iphone4") {
    device = DeviceClass::Iphone4;
    screenShots = "appstore";
  } else if (mode == "appstore_ipad") {
    device = DeviceClass::Ipad;
    screenShots = "appstore";
  }
}

bool screenShotModeOn(const std::optional<std::string>& screenShots) {
  return screenShots.has_value() && *screenShots != "no";
}

PixelSize windowSizeFor(std::optional<std::pair<int, int>> resolution, DeviceClass device,
                        const std::map<std::string, PixelSize, std::less<>>& sizes) {
  if (resolution) {
    return {resolution->first, resolution->second};
  }
  const auto it = sizes.find(deviceClassName(device));
  // A class without an entry gives a default PixelSize instead of an error.
  return it == sizes.end() ? PixelSize{} : it->second;
}

AdProviderTable buildAdProviders(const PlatformServiceIds& ids, std::string_view androidBuildFor) {
  AdProviderTable table;
  // Fields not named in these records keep the defaults of AdProviderSettings, such as weight 1
  // and disableAnimation true.
  table["adcolony"] = {.appId = ids.ADCOLONY_APP_ID, .zones = std::vector{ids.ADCOLONY_ZONE_ID}};
  table["chartboost"] = {.appId = ids.CHARTBOOST_APP_ID, .appSignature = ids.CHARTBOOST_APP_SIGNATURE};
  if (androidBuildFor != "Amazon Appstore") {
    table["playhaven"] = {
        .appId = ids.PLAYHAVEN_APP_TOKEN, .appSignature = ids.PLAYHAVEN_APP_SECRET, .placement = "all"};
  }
  table["inmobi"] = {.appId = ids.INMOBI_APP_ID};
  return table;
}

NativeExceptionVariant nativeExceptionVariantFor(Platform platform) {
  switch (platform) {
    case Platform::Ios:
      return NativeExceptionVariant::Ios;
    case Platform::Android:
      return NativeExceptionVariant::Android;
    case Platform::Desktop:
      // Without a default label, a compiler that warns about unhandled enum values can point here
      // when a Platform is added.
      break;
  }
  return NativeExceptionVariant::None;
}

}  // namespace pikto
