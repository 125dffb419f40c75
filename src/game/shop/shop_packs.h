#pragma once
// The shop rules' pack values from the edition's settings.
#include "game/shop/shop_rules.h"
#include "game/state/config.h"

namespace pikto::shop {

inline ShopPacks shopPacks(const Config& config) {
  return {config.BUNDLE_ID, config.MONEY_PRODUCT_ID_SUFFIX, config.MONEY_PACK_VALUE,
          config.PRICES_IN_DOLLARS};
}

}  // namespace pikto::shop
