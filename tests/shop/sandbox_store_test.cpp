// The sandbox store: its face by host, its product answer from the catalogue, its sheet's Buy and
// Cancel as the store's answers, and the sheet taking every touch on the stand-ins' layer.
#include "game/sandbox/sandbox_store.h"

#include <gtest/gtest.h>

#include "engine/filled_rect.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "game/sandbox/store_sheet.h"
#include "platform/settings.h"
#include "support/test_engine.h"

namespace pikto::sandbox {
namespace {

// Drives the sandbox store the way a game would: a request opens a sheet through a callback, a tap
// on the sheet makes the choice, and the next pump delivers the answer to the listener. Android
// gets its answer as a purchase result, while iOS and desktop get a transaction. Prices come from
// a catalogue keyed by the last part of the product id, so "b.coins5dollars" is looked up as
// "coins5dollars". The sheet is also tested without a store, for the touches it takes and the one
// answer it gives.
const std::vector<std::string> kPacks = {"b.coins1dollar",   "b.coins2dollars",  "b.coins5dollars",
                                         "b.coins10dollars", "b.coins20dollars", "b.coins50dollars"};

using test::centreOf;

// A store whose sheets show on a front layer of a headless engine.
struct Rig {
  // The engine and the layer are declared before the store, so the store and a sheet it may still
  // hold are destroyed first.
  test::TestEngine te;
  Layer& front = te.engine().scene().newLayer();
  std::vector<StoreSheetContent> sheets;
  std::vector<StoreTransaction> transactions;
  std::vector<std::pair<bool, std::string>> purchaseAnswers;
  std::vector<std::vector<StoreProduct>> productAnswers;
  SandboxStore store;

  explicit Rig(Platform host, std::map<std::string, std::string> catalogue = {{"coins5dollars", "4,99 €"}})
      : store(host, std::move(catalogue),
              [this](const StoreSheetContent& content, std::function<void(bool)> answer) {
                // Notes what the store asked to show, so a test can check the content and count
                // the sheets opened.
                sheets.push_back(content);
                return std::make_unique<StoreSheet>(te.engine(), front, content, std::move(answer));
              }) {
    // The taps made in choose() have to reach the sheet on this layer.
    front.setTouchEnabled(true);
    StoreEvents events;
    events.onTransaction = [this](const StoreTransaction& t) { transactions.push_back(t); };
    events.onPurchaseAnswer = [this](bool ok, const std::string& id) {
      purchaseAnswers.emplace_back(ok, id);
    };
    events.onProducts = [this](const std::vector<StoreProduct>& p) { productAnswers.push_back(p); };
    // Listening starts in the constructor, before a test can make a request, so no answer goes
    // unrecorded.
    store.listen(std::move(events));
  }
  // Needs an open sheet, as the pointer is used without a check.
  void choose(bool bought) { te.tap(bought ? *store.sheet()->buyButton : *store.sheet()->cancelButton); }
};

// A host has either the choice of provider or the product request, and never both. chooseProvider
// still accepts both providers on each host, even where no choice is offered.
TEST(SandboxStore, TheFaceOfTheHost) {
  struct Case {
    Platform host;
    bool provider;
  };
  for (const Case c :
       {Case{Platform::Ios, false}, Case{Platform::Desktop, false}, Case{Platform::Android, true}}) {
    SCOPED_TRACE(platformName(c.host));
    Rig rig(c.host);
    EXPECT_TRUE(rig.store.available());
    EXPECT_EQ(rig.store.offersProviderChoice(), c.provider);
    EXPECT_EQ(rig.store.offersProductRequest(), !c.provider);
    EXPECT_EQ(rig.store.canMakePayments(), std::optional<bool>(true));
    EXPECT_TRUE(rig.store.inAppSupported());
    EXPECT_TRUE(rig.store.chooseProvider(BillingProvider::GooglePlay));
    EXPECT_TRUE(rig.store.chooseProvider(BillingProvider::AmazonAppstore));
  }
}

TEST(SandboxStore, ProductsAnswerAFewTicksLaterFromTheCatalogue) {
  Settings settings;
  settings.set("sandbox.store_prices.coins1dollar", "0,99 €");
  settings.set("sandbox.store_prices.coins50dollars", "49,99 €");
  settings.set("sandbox.store_prices._about", "a note");
  // The catalogue takes the part of the key after the prefix. The "_about" note sits under the
  // same prefix and is left out.
  const auto catalogue = SandboxStore::catalogueFrom(settings);
  EXPECT_EQ(catalogue,
            (std::map<std::string, std::string>{{"coins1dollar", "0,99 €"}, {"coins50dollars", "49,99 €"}}));
  Rig rig(Platform::Desktop, catalogue);
  rig.store.requestProducts(kPacks);
  // Starting at 1 makes one pump fewer than the answer needs, so the pump after the empty check is
  // the one that delivers.
  for (int i = 1; i < SandboxStore::kProductAnswerTicks; ++i) rig.store.pump();
  EXPECT_TRUE(rig.productAnswers.empty());
  rig.store.pump();
  ASSERT_EQ(rig.productAnswers.size(), 1u);
  const auto& answer = rig.productAnswers[0];
  // Six packs were asked for and two have a price. The answer follows the order of the request and
  // gives back the full product ids.
  ASSERT_EQ(answer.size(), 2u) << "a pack without a price is left out";
  EXPECT_EQ(answer[0].productId, "b.coins1dollar");
  EXPECT_EQ(answer[0].localizedPrice, "0,99 €");
  EXPECT_EQ(answer[1].localizedPrice, "49,99 €");
}

TEST(SandboxStore, TheSheetsChoiceIsTheStoresAnswer) {
  struct Case {
    Platform host;
    bool bought;
  };
  for (const Case c : {Case{Platform::Desktop, true}, Case{Platform::Ios, false},
                       Case{Platform::Android, true}, Case{Platform::Android, false}}) {
    SCOPED_TRACE(testing::Message() << platformName(c.host) << (c.bought ? " buy" : " cancel"));
    Rig rig(c.host);
    // The two faces also differ in how a purchase is asked for, and each case uses the call of its
    // own face. Pack 2 is the one the default catalogue has a price for.
    if (c.host == Platform::Android) {
      rig.store.purchase(kPacks[2], "inapp", "");
    } else {
      rig.store.requestPayment(kPacks[2]);
    }
    ASSERT_EQ(rig.sheets.size(), 1u);
    EXPECT_EQ(rig.sheets[0].productId, kPacks[2]);
    EXPECT_EQ(rig.sheets[0].price, "4,99 €");
    ASSERT_TRUE(rig.store.sheet());
    rig.choose(c.bought);
    // The tap just records the choice. The listener therefore doesn't run from inside the sheet's
    // own touch handling.
    EXPECT_TRUE(rig.transactions.empty() && rig.purchaseAnswers.empty()) << "answers come in the pump";
    rig.store.pump();
    if (c.host == Platform::Android) {
      ASSERT_EQ(rig.purchaseAnswers.size(), 1u);
      EXPECT_EQ(rig.purchaseAnswers[0], std::make_pair(c.bought, kPacks[2]));
    } else {
      ASSERT_EQ(rig.transactions.size(), 1u);
      EXPECT_EQ(rig.transactions[0].productId, kPacks[2]);
      EXPECT_EQ(rig.transactions[0].state,
                c.bought ? TransactionState::Purchased : TransactionState::Cancelled);
    }
    for (int i = 0; i < 5; ++i) rig.store.pump();
    // Adding both lists also proves that the other face's channel stayed silent: a buy on Android
    // gives 0 + 1.
    EXPECT_EQ(rig.transactions.size() + rig.purchaseAnswers.size(), 1u) << "nothing is delivered again";
    EXPECT_FALSE(rig.store.sheet()) << "released once answered";
  }
}

// With an empty callback there is no way to show a sheet, so the request ends as a cancelled
// transaction in the next pump, and the caller isn't left waiting for an answer.
TEST(SandboxStore, WithoutAWindowAPurchaseIsCancelled) {
  SandboxStore store(Platform::Ios, {}, {});
  std::vector<StoreTransaction> seen;
  StoreEvents events;
  events.onTransaction = [&](const StoreTransaction& t) { seen.push_back(t); };
  store.listen(std::move(events));
  store.requestPayment(kPacks[0]);
  store.pump();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].state, TransactionState::Cancelled);
}

TEST(StoreSheet, TakesEveryTouchAndAnswersItsButtons) {
  test::TestEngine te;
  int beneath = 0;
  // Covers the whole view and takes each touch it gets, so a press that slipped past the sheet
  // would be counted.
  auto under = te.layer().newRect(te.engine().viewWidth(), te.engine().viewHeight(), {1, 1, 1, 1});
  under->addTouchListener([&](const TouchEvent& e) {
    // Adds 1 for a press and 0 for the other phases, so one tap counts once.
    beneath += e.phase == TouchPhase::Down;
    return true;
  });
  Layer& front = te.engine().scene().newLayer();
  front.setTouchEnabled(true);
  std::vector<bool> answers;
  auto sheet =
      std::make_unique<StoreSheet>(te.engine(), front, StoreSheetContent{"b.coins5dollars", "4,99 €"},
                                   [&](bool bought) { answers.push_back(bought); });
  EXPECT_EQ(sheet->product->text(), "b.coins5dollars");
  EXPECT_EQ(sheet->price->text(), "4,99 €");
  EXPECT_EQ(sheet->note->text(), "Sandbox: nothing is charged");
  te.tap(20, 20);  // on the veil
  EXPECT_EQ(beneath, 0);
  EXPECT_TRUE(answers.empty());
  // The point is kept because it is needed again once the sheet has been answered, and later for
  // the second sheet.
  const Point cancel = centreOf(*sheet->cancelButton);
  te.tap(cancel.x, cancel.y);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(sheet->shown());
  // The sheet is no longer shown but still exists. It gives no second answer, and the zero count
  // at the end shows that this tap didn't fall through either.
  te.tap(cancel.x, cancel.y);
  EXPECT_EQ(answers.size(), 1u) << "one answer per sheet";

  // The new sheet is built before the assignment destroys the old one, so for a moment both are on
  // the layer.
  sheet = std::make_unique<StoreSheet>(te.engine(), front, StoreSheetContent{"b.coins5dollars", ""},
                                       [&](bool bought) { answers.push_back(bought); });
  const Point buy = centreOf(*sheet->buyButton);
  te.touchDown(buy.x, buy.y);
  // The press began on Buy and ended on Cancel, and neither counts: a choice needs both on the
  // same button.
  te.touchUp(cancel.x, cancel.y);  // slid off the button: no choice
  EXPECT_EQ(answers.size(), 1u);
  te.tap(buy.x, buy.y);
  // The list holds the first sheet's refusal and then the second one's purchase, as both write to
  // the same vector.
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  EXPECT_EQ(beneath, 0);
}

}  // namespace
}  // namespace pikto::sandbox
