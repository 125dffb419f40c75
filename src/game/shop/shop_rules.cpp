/*
 * Computes the shop's values and texts from plain arguments, with no state kept between calls.
 * CalculateShopParams turns the settings into parallel lists indexed from 0, while the functions
 * that take a pack or row number count from 1. The sale functions take the remaining seconds from
 * the caller and never read a clock.
 */
#include "game/shop/shop_rules.h"

#include <cstdio>

#include "base/strings.h"

namespace pikto::shop {

std::string numberText(double value) {
  char buffer[64];
  // Rounding to 14 digits hides binary noise: 2 - 0.01 prints as 1.99.
  std::snprintf(buffer, sizeof buffer, "%.14g", value);
  return buffer;
}

ShopParams CalculateShopParams(const ShopPacks& packs) {
  ShopParams p;
  const auto& coins = packs.coins;
  const auto& dollars = packs.dollars;
  for (std::size_t i = 0; i < kPackCount; ++i) {
    p.MONEY_PRODUCT_ID.push_back(packs.bundleId + "." + packs.productIdSuffix[i]);
    if (i == 0) {
      p.MONEY_PACK_VALUE_BASE[i] = coins[i];
      p.MONEY_PACK_VALUE_ADD[i] = std::string(" No Ads");
    } else if (i == 1) {
      p.MONEY_PACK_VALUE_BASE[i] = coins[i];
      p.MONEY_PACK_VALUE_ADD[i] = std::string("0");  // a fresh string: assigning the literal trips -Wrestrict
    } else {
      // What the pack gives beyond pack 2's coins per dollar; not rounded.
      const double base = static_cast<double>(coins[1]) * dollars[i] / dollars[1];
      // With 100 coins for 2 dollars as pack 2, a 5 dollar pack of 300 coins has base 250 and
      // bonus "50". Pack 2's dollar price must not be zero.
      p.MONEY_PACK_VALUE_BASE[i] = base;
      p.MONEY_PACK_VALUE_ADD[i] = numberText(coins[i] - base);
    }
    p.MONEY_PACK_COST[i] = joined({"$", numberText(dollars[i] - 0.01)});
  }
  return p;
}

std::string packSizeText(int pack, GameType gameType) {
  static const std::array<const char*, kPackCount> pikto = {"1 dollar",   "2 dollars",  "5 dollars",
                                                            "10 dollars", "20 dollars", "50 dollars"};
  static const std::array<const char*, kPackCount> others = {"1 dollar",  "1 dollars",  "2 dollars",
                                                             "5 dollars", "10 dollars", "20 dollars"};
  if (pack < 1 || pack > kPackCount) return "";
  return (gameType == GameType::Pikto ? pikto : others)[static_cast<std::size_t>(pack - 1)];
}

double rowOrigin(int row, bool saleRowShown) {
  // row is not checked and must be 1 to 7. Row 3 sits at 146, or at 66 without the sale row.
  const double origin = kRowOrigins[static_cast<std::size_t>(row - 1)];
  return row > 1 && !saleRowShown ? origin - kSaleRowHeight : origin;
}

double scrollExtent(bool saleRowShown, bool inviteRowShown) {
  return (saleRowShown ? kSaleRowHeight : 0) + kRowHeight * (inviteRowShown ? 6 : 5);
}

std::string saleTarget(std::int64_t remaining, std::int64_t saleLength, bool payer,
                       const std::string& stored) {
  // At r = 0 a running sale goes on, and at -1 it ends. A player whose stored state is still
  // waiting at r = -1 gets the sale instead.
  if (remaining < saleLength && !payer && !(remaining < 0 && stored == kSaleStateSale)) return kSaleStateSale;
  if (remaining < 1) return kSaleStateEnd;
  return kSaleStateWaiting;
}

std::string countdownClock(std::int64_t remaining) {
  constexpr std::int64_t kDay = 24 * 60 * 60;
  // The second modulo keeps negative values in range: -1 becomes 86399, shown as 23:59:59, and
  // 90061 becomes 01:01:01.
  const std::int64_t r = ((remaining % kDay) + kDay) % kDay;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(r / 3600),
                static_cast<int>(r / 60 % 60), static_cast<int>(r % 60));
  return buffer;
}

std::string countdownText(const std::string& remainingText, std::int64_t remaining) {
  std::string text = remainingText;
  text.append(": ");
  text.append(countdownClock(remaining));
  return text;
}

}  // namespace pikto::shop
