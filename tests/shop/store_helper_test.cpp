// The store wrapper on a scripted billing service of each face.
#include "game/shop/store_helper.h"

#include <gtest/gtest.h>

#include "platform/scripted_store_billing.h"

namespace pikto::shop {
namespace {

using Face = ScriptedStoreBilling::Face;

// The order matters, because prices are keyed by the place in this list counted from 1.
const std::vector<std::string> kPacks = {"b.coins1dollar",   "b.coins2dollars",  "b.coins5dollars",
                                         "b.coins10dollars", "b.coins20dollars", "b.coins50dollars"};

// The helper's constructor takes the billing service, and members are built in the order they are
// declared, so billing must stay above helper. The two counters stand for the spinner: one
// callback shows it, the other hides it.
struct Wrapper {
  ScriptedStoreBilling billing;
  int shown = 0, hidden = 0;
  StoreHelper helper;
  explicit Wrapper(Face face, std::string buildFor = "Google Play")
      : billing(face),
        helper(
            billing, kPacks, std::move(buildFor), [this] { ++shown; }, [this] { ++hidden; }) {}
};

// The third pack's price comes back under key 3, and the product outside the list is dropped.
// Answers wait in the scripted service until pump() delivers them.
TEST(StoreHelper, TransactionQueuePricesOnlyForThePacks) {
  Wrapper w(Face::TransactionQueue);
  w.helper.init(kPacks);
  EXPECT_EQ(w.helper.billingType, StoreHelper::BillingType::Ios);
  ASSERT_EQ(w.billing.productRequests.size(), 1u);
  EXPECT_EQ(w.billing.productRequests[0], kPacks);
  w.billing.answerProducts({{"b.coins5dollars", "4,99 €"}, {"other.product", "1 €"}});
  w.billing.pump();
  EXPECT_EQ(w.helper.getPrices(), (std::map<int, std::string>{{3, "4,99 €"}}));
}

// Both requests reach the queue, but the second replaces the callback stored for that product, so
// one confirmation pays once.
TEST(StoreHelper, TransactionQueuePurchaseRunsTheLatestCallbackOnly) {
  Wrapper w(Face::TransactionQueue);
  w.helper.init(kPacks);
  int first = 0, second = 0;
  w.helper.purchase(kPacks[1], [&] { ++first; });
  w.helper.purchase(kPacks[1], [&] { ++second; });
  EXPECT_EQ(w.shown, 2);
  EXPECT_EQ(w.billing.payments, (std::vector<std::string>{kPacks[1], kPacks[1]}));
  w.billing.confirm(kPacks[1]);
  w.billing.confirm(kPacks[4]);  // never requested in this run: nothing, spinner untouched
  // Purchasing is only an interim state, so it must neither pay again nor touch the spinner.
  w.billing.transaction(kPacks[1], TransactionState::Purchasing);
  w.billing.pump();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(w.hidden, 0) << "after a success the caller hides the spinner";
}

// A failed payment, a cancelled one and an error of the queue as a whole each hide the spinner
// once, which makes three.
TEST(StoreHelper, FailuresHideTheSpinnerAndRunNothing) {
  Wrapper w(Face::TransactionQueue);
  w.helper.init(kPacks);
  int paid = 0;
  w.helper.purchase(kPacks[0], [&] { ++paid; });
  w.billing.fail(kPacks[0]);
  w.billing.transaction(kPacks[0], TransactionState::Cancelled);
  w.billing.queueError();
  w.billing.pump();
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(w.hidden, 3);
}

TEST(StoreHelper, PaymentsNotAllowedStoreTheCallbackButSendNothing) {
  // No answer to the question counts as no.
  for (const std::optional<bool> allowed : {std::optional<bool>(false), std::optional<bool>()}) {
    SCOPED_TRACE(allowed ? "not allowed" : "no answer");
    Wrapper w(Face::TransactionQueue);
    w.billing.paymentsAllowed = allowed;
    w.helper.init(kPacks);
    // The answer is asked for in init(), and without a yes the helper neither listens nor requests
    // products. A later purchase then stops before the spinner is shown, since no answer would
    // come to hide it.
    EXPECT_FALSE(w.billing.listening());
    EXPECT_TRUE(w.billing.productRequests.empty());
    w.helper.purchase(kPacks[0], [] {});
    EXPECT_EQ(w.shown, 0);
    EXPECT_TRUE(w.billing.payments.empty());
  }
}

TEST(StoreHelper, ProviderFaceByStore) {
  struct Case {
    std::string buildFor;
    std::vector<BillingProvider> chosen;
    int checks;
    bool listening;
  };
  // Only the Amazon build runs the billing check. A build for any other store name picks no
  // provider and never starts to listen.
  const std::vector<Case> cases = {
      {"Google Play", {BillingProvider::GooglePlay}, 0, true},
      {"Amazon Appstore", {BillingProvider::AmazonAppstore}, 1, true},
      {"Elsewhere", {}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buildFor);
    Wrapper w(Face::Provider, c.buildFor);
    w.helper.init(kPacks);
    EXPECT_EQ(w.helper.billingType, StoreHelper::BillingType::Android);
    EXPECT_EQ(w.billing.providersChosen, c.chosen);
    EXPECT_EQ(w.billing.billingChecks, c.checks);
    EXPECT_EQ(w.billing.listening(), c.listening);
    EXPECT_TRUE(w.billing.productRequests.empty()) << "no prices on this face";
  }
}

TEST(StoreHelper, ProviderPurchase) {
  for (const char* store : {"Google Play", "Amazon Appstore"}) {
    SCOPED_TRACE(store);
    Wrapper w(Face::Provider, store);
    w.helper.init(kPacks);
    int paid = 0;
    w.helper.purchase(kPacks[2], [&] { ++paid; });
    ASSERT_EQ(w.billing.purchases.size(), 1u);
    EXPECT_EQ(w.billing.purchases[0].itemType, "inapp");
    EXPECT_EQ(w.billing.purchases[0].payload, "");
    // A failure leaves the stored callback in place, so the confirmation that follows for the same
    // product still pays. On the transaction queue a success leaves the spinner to the caller, but
    // here the helper hides it on success too.
    w.billing.fail(kPacks[2]);
    w.billing.pump();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(w.hidden, 1);
    w.billing.confirm(kPacks[2]);
    w.billing.pump();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(w.hidden, 2) << "every answer hides the spinner";
    EXPECT_TRUE(w.helper.getPrices().empty());

    // This permission is read at each purchase, not just at init(). Both counts stay at the 1 left
    // by the first purchase.
    w.billing.inAppAllowed = false;
    w.helper.purchase(kPacks[3], [&] { ++paid; });
    EXPECT_EQ(w.shown, 1);
    EXPECT_EQ(w.billing.purchases.size(), 1u);
  }
}

// Without a billing service the type stays Unset, and a purchase must return before it shows a
// spinner that nothing would hide.
TEST(StoreHelper, NoServiceIgnoresPurchases) {
  Wrapper w(Face::None);
  w.helper.init(kPacks);
  EXPECT_EQ(w.helper.billingType, StoreHelper::BillingType::Unset);
  w.helper.purchase(kPacks[0], [] {});
  EXPECT_EQ(w.shown, 0);
  EXPECT_TRUE(w.billing.payments.empty());
}

}  // namespace
}  // namespace pikto::shop
