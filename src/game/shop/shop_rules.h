#pragma once
// The coin shop's rules without pixels: the pack values derived once when the shop is built
// (`CalculateShopParams`), the number texts, the row places and scroll extent, the analytics
// size texts, and the timed sale's target rule and countdown text.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/game_kinds.h"

namespace pikto::shop {

inline constexpr int kPackCount = 6;
inline constexpr int SALE_NUMBER = 1;
inline constexpr int POPULAR_NUMBER = 4;
inline constexpr int BEST_NUMBER = 6;
inline constexpr int kInviteRow = 7;

// A number as text: at most 14 significant digits, no trailing zeros and no trailing point.
std::string numberText(double value);

// The pack values of the shop and the sale window, pack n at index n - 1.
struct ShopParams {
  std::vector<std::string> MONEY_PRODUCT_ID;
  std::array<double, kPackCount> MONEY_PACK_VALUE_BASE{};
  // The bonus shown after a "+": " No Ads" for pack 1, else the coins beyond pack 2's rate
  // ("0" when there are none).
  std::array<std::string, kPackCount> MONEY_PACK_VALUE_ADD;
  std::array<std::string, kPackCount> MONEY_PACK_COST;  // fallback price texts
  bool hasBonus(int pack) const { return MONEY_PACK_VALUE_ADD[static_cast<std::size_t>(pack - 1)] != "0"; }
};

// What the edition's settings say of the packs (BUNDLE_ID, MONEY_PRODUCT_ID_SUFFIX,
// MONEY_PACK_VALUE, PRICES_IN_DOLLARS); shopPacks (game/shop/shop_packs.h) takes them from the
// Config.
struct ShopPacks {
  std::string bundleId;
  std::array<std::string, kPackCount> productIdSuffix;
  std::array<int, kPackCount> coins{};
  std::array<int, kPackCount> dollars{};
};

ShopParams CalculateShopParams(const ShopPacks& packs);

// The analytics size text of a pack ("in-app done: " + it).
std::string packSizeText(int pack, GameType gameType);

// Row origins below the window's top line, rows 1 to 7, and the row heights.
inline constexpr std::array<double, 7> kRowOrigins = {5, 84, 146, 207, 268, 329, 391};
inline constexpr double kSaleRowHeight = 80;
inline constexpr double kRowHeight = 62;
// The origin of row n (1 to 7); rows 2 to 7 sit a sale row higher while row 1 is hidden.
double rowOrigin(int row, bool saleRowShown);
// The content's length: the heights of the rows shown.
double scrollExtent(bool saleRowShown, bool inviteRowShown);

// --- The timed sale. Its clock is the shop's `last_in_app_time`; r, the remaining time, is
// TIME_FROM_LAST_IN_APP_TO_SALE_END - (now - clock) in whole seconds.
inline constexpr std::int64_t kTimeFromLastInAppToSaleEnd = 4 * 24 * 60 * 60;
inline constexpr std::int64_t kSaleLength = 24 * 60 * 60;
inline constexpr const char* kSaleStateSale = "sale";
inline constexpr const char* kSaleStateEnd = "sale_end";
inline constexpr const char* kSaleStateWaiting = "waiting_for_sale";
// A countdown label's text before its first tick.
inline constexpr const char* kCountdownInitialText = "5:22:59:59";

// The state the sale loop moves to: "sale" while r < SALE_LENGTH for a player who never paid,
// unless r ran below 0 during that sale; else "sale_end" once r < 1; else "waiting_for_sale".
// `stored` is the stored state ("" when none).
std::string saleTarget(std::int64_t remaining, std::int64_t saleLength, bool payer,
                       const std::string& stored);

// r as "hh:mm:ss", reduced modulo a day first (whole days are not shown).
std::string countdownClock(std::int64_t remaining);
// The countdown label's text: `remainingText` (the text of key `remaining`), ": ", the clock.
std::string countdownText(const std::string& remainingText, std::int64_t remaining);

}  // namespace pikto::shop
