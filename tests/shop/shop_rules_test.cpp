// The coin shop's pack values, number texts and list extent.
#include "game/shop/shop_rules.h"

#include <gtest/gtest.h>

#include "game/shop/shop_packs.h"

namespace pikto::shop {
namespace {

// Pack 2 sets the rate for the rows after it. At 600 coins for two dollars, five dollars make a
// base of 600 * 5 / 2 = 1500, and what the pack holds beyond that is the bonus. Bases are numbers
// but bonuses are texts, so row 1 can carry words in place of a count.
TEST(ShopParams, TheEditionsPacks) {
  Config config;
  const ShopParams p = CalculateShopParams(shopPacks(config));
  struct Row {
    std::string id, base, bonus, cost;
  };
  const std::vector<Row> expected = {
      {"com.ternwick.piktoterra.coins1dollar", "500", " No Ads", "$0.99"},
      {"com.ternwick.piktoterra.coins2dollars", "600", "0", "$1.99"},
      {"com.ternwick.piktoterra.coins5dollars", "1500", "300", "$4.99"},
      {"com.ternwick.piktoterra.coins10dollars", "3000", "900", "$9.99"},
      {"com.ternwick.piktoterra.coins20dollars", "6000", "2400", "$19.99"},
      {"com.ternwick.piktoterra.coins50dollars", "15000", "15000", "$49.99"},
  };
  ASSERT_EQ(p.MONEY_PRODUCT_ID.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(p.MONEY_PRODUCT_ID[i], expected[i].id);
    EXPECT_EQ(numberText(p.MONEY_PACK_VALUE_BASE[i]), expected[i].base);
    EXPECT_EQ(p.MONEY_PACK_VALUE_ADD[i], expected[i].bonus);
    EXPECT_EQ(p.MONEY_PACK_COST[i], expected[i].cost);
  }
  // hasBonus counts rows from 1, while the vectors count from 0. The words of row 1 count as a
  // bonus and the "0" of row 2 does not.
  EXPECT_TRUE(p.hasBonus(1));
  EXPECT_FALSE(p.hasBonus(2));
}

// With 800 coins in pack 2, row 3 has a base of 800 * 5 / 2 = 2000, and 2400 coins leave a bonus
// of 400. Row 4 has a base of 800 * 10 / 2 = 4000, which uses up the whole pack.
TEST(ShopParams, ServerCoinsMoveBaseAndBonusNotThePrices) {
  Config config;
  config.MONEY_PACK_VALUE[1] = 800;
  config.MONEY_PACK_VALUE[2] = 2400;
  config.MONEY_PACK_VALUE[3] = 4000;  // exactly pack 2's rate: no bonus
  const ShopParams p = CalculateShopParams(shopPacks(config));
  EXPECT_EQ(numberText(p.MONEY_PACK_VALUE_BASE[2]), "2000");
  EXPECT_EQ(p.MONEY_PACK_VALUE_ADD[2], "400");
  EXPECT_FALSE(p.hasBonus(4));
  EXPECT_EQ(p.MONEY_PACK_COST[2], "$4.99");

  // A pack 2 of 333 coins prices row 3 at a fractional base; the bonus keeps the fraction.
  Config odd;
  // 333 * 5 / 2 = 832.5, and the pack's unchanged 1800 coins less 832.5 leave 967.5. Rounding
  // either number would break their sum.
  odd.MONEY_PACK_VALUE[1] = 333;
  const ShopParams q = CalculateShopParams(shopPacks(odd));
  EXPECT_EQ(numberText(q.MONEY_PACK_VALUE_BASE[2]), "832.5");
  EXPECT_EQ(q.MONEY_PACK_VALUE_ADD[2], "967.5");
}

TEST(ShopParams, NumberTexts) {
  EXPECT_EQ(numberText(1500), "1500");
  EXPECT_EQ(numberText(1 - 0.01), "0.99");
  EXPECT_EQ(numberText(600.0 * 3 / 7), "257.14285714286");  // 14 significant digits
  EXPECT_EQ(numberText(-100), "-100");
}

// The flag of rowOrigin moves row 2 down by 80, from 4 to 84. The first flag of scrollExtent adds
// the same 80, so the two must change together or the list ends at the wrong place.
TEST(ShopRows, OriginsAndExtent) {
  EXPECT_DOUBLE_EQ(rowOrigin(1, true), 5);
  EXPECT_DOUBLE_EQ(rowOrigin(2, true), 84);
  EXPECT_DOUBLE_EQ(rowOrigin(2, false), 4);
  EXPECT_DOUBLE_EQ(rowOrigin(7, false), 311);
  EXPECT_DOUBLE_EQ(scrollExtent(false, true), 372);
  EXPECT_DOUBLE_EQ(scrollExtent(true, true), 452);
  EXPECT_DOUBLE_EQ(scrollExtent(false, false), 310);
  EXPECT_DOUBLE_EQ(scrollExtent(true, false), 390);
}

TEST(ShopAnalytics, PackSizeTexts) {
  EXPECT_EQ(packSizeText(1, GameType::Pikto), "1 dollar");
  EXPECT_EQ(packSizeText(3, GameType::Pikto), "5 dollars");
  EXPECT_EQ(packSizeText(6, GameType::Pikto), "50 dollars");
  // FourPics texts run one row behind those of Pikto, so row 2 is the one-dollar pack and row 6
  // the twenty-dollar one. The plural stays even for one dollar.
  EXPECT_EQ(packSizeText(2, GameType::FourPics), "1 dollars");
  EXPECT_EQ(packSizeText(6, GameType::FourPics), "20 dollars");
}

TEST(SaleRules, TargetState) {
  constexpr std::int64_t kDay = 24 * 60 * 60;
  struct Case {
    std::int64_t r;
    bool payer;
    std::string stored, target;
  };
  // The limits are strict: a sale needs less than a full day left, and for a non-payer it still
  // holds at 0 and ends at -1. A payer's clock ends at 0 already.
  const std::vector<Case> cases = {
      {4 * kDay, false, "", kSaleStateWaiting},
      {kDay, false, kSaleStateWaiting, kSaleStateWaiting},
      {kDay - 1, false, kSaleStateWaiting, kSaleStateSale},
      {kDay - 1, true, kSaleStateWaiting, kSaleStateWaiting},
      {0, false, kSaleStateSale, kSaleStateSale},
      {-1, false, kSaleStateSale, kSaleStateEnd},
      {0, true, kSaleStateWaiting, kSaleStateEnd},
      {-kDay, false, kSaleStateWaiting, kSaleStateSale},  // back after a long absence
      {-kDay, true, kSaleStateEnd, kSaleStateEnd},
      {1, true, kSaleStateEnd, kSaleStateWaiting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.r << (c.payer ? " payer " : " ") << c.stored);
    EXPECT_EQ(saleTarget(c.r, kSaleLength, c.payer, c.stored), c.target);
  }
}

TEST(SaleRules, CountdownShowsNoDays) {
  constexpr std::int64_t kHour = 60 * 60;
  struct Case {
    std::int64_t r;
    const char* clock;
  };
  // Whole days are dropped, so 74 hours show as 2 hours. Negative values wrap up into the day
  // before: -25 hours plus two days is 23 hours.
  const std::vector<Case> cases = {
      {0, "00:00:00"},           {24 * kHour - 1, "23:59:59"}, {24 * kHour, "00:00:00"},
      {74 * kHour, "02:00:00"},  {kHour + 61, "01:01:01"},     {-1, "23:59:59"},
      {-25 * kHour, "23:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(countdownClock(c.r), c.clock) << c.r;
  EXPECT_EQ(countdownText("Time left", 9), "Time left: 00:00:09");
}

}  // namespace
}  // namespace pikto::shop
