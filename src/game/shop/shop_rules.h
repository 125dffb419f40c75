#pragma once
// The coin shop's rules without pixels: the pack values derived once when the shop is built
// (`CalculateShopParams`), the number texts, the row places and scroll extent, the analytics
// size texts.
#include <array>
#include <string>
#include <vector>

namespace pikto {
struct Config;
}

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

ShopParams CalculateShopParams(const Config& config);

// The analytics size text of a pack ("in-app done: " + it).
std::string packSizeText(int pack, const std::string& gameType);

// Row origins below the window's top line, rows 1 to 7, and the row heights.
inline constexpr std::array<double, 7> kRowOrigins = {5, 84, 146, 207, 268, 329, 391};
inline constexpr double kSaleRowHeight = 80;
inline constexpr double kRowHeight = 62;
// The origin of row n (1 to 7); rows 2 to 7 sit a sale row higher while row 1 is hidden.
double rowOrigin(int row, bool saleRowShown);
// The content's length: the heights of the rows shown.
double scrollExtent(bool saleRowShown, bool inviteRowShown);

}  // namespace pikto::shop
