#include "game/sandbox/store_sheet.h"

#include "engine/engine.h"
#include "engine/filled_rect.h"
#include "engine/group.h"
#include "engine/layer.h"
#include "engine/text.h"

namespace pikto::sandbox {

namespace {

constexpr Color kVeil{0, 0, 0, 0.35};
constexpr Color kCard{0.97, 0.97, 0.98, 1};
constexpr Color kInk{0.13, 0.13, 0.16, 1};
constexpr Color kMuted{0.42, 0.42, 0.47, 1};
constexpr Color kWarn{0.75, 0.18, 0.16, 1};
constexpr Color kPrimary{0.16, 0.45, 0.87, 1};
constexpr Color kSecondary{0.86, 0.86, 0.89, 1};
constexpr Color kWhite{1, 1, 1, 1};

constexpr double kMargin = 12;
constexpr double kCardHeight = 214;
constexpr double kButtonHeight = 44;

TextStyle style(double size, Color color, double width) {
  TextStyle s;
  s.size = size;
  s.color = color;
  s.width = width;
  return s;
}

}  // namespace

StoreSheet::StoreSheet(Engine& engine, Layer& layer, const StoreSheetContent& content,
                       std::function<void(bool)> answer)
    : answer_(std::move(answer)) {
  const double vw = engine.viewWidth();
  const double vh = engine.viewHeight();
  const double cardWidth = vw - 2 * kMargin;
  const double top = vh - kCardHeight - kMargin;

  group = layer.newGroup();
  veil = group->newRect(vw, vh, kVeil);
  veil->setPos(0, 0);
  veil->addTouchListener([](const TouchEvent&) { return true; });  // nothing beneath gets a touch
  card = group->newRect(cardWidth, kCardHeight, kCard);
  card->setPos(kMargin, top);
  card->addTouchListener([](const TouchEvent&) { return true; });

  const double inner = cardWidth - 2 * kMargin;
  title = group->newText("Sandbox store", style(15, kMuted, inner));
  title->setLoc(vw / 2, top + 22);
  product = group->newText(content.productId, style(13, kInk, inner));
  product->setLoc(vw / 2, top + 50);
  price =
      group->newText(content.price.empty() ? "no catalogue price" : content.price, style(30, kInk, inner));
  price->setLoc(vw / 2, top + 90);
  note = group->newText(kNote, style(13, kWarn, inner));
  note->setLoc(vw / 2, top + 126);

  const double buttonWidth = (cardWidth - 3 * kMargin) / 2;
  const double buttonY = top + kCardHeight - kMargin - kButtonHeight;
  cancelButton = button("Cancel", 2 * kMargin, buttonY, false, false);
  buyButton = button("Buy", 2 * kMargin + buttonWidth + kMargin, buttonY, true, true);
}

StoreSheet::~StoreSheet() {
  if (group) group->removeSelf();
}

bool StoreSheet::shown() const {
  return group && group->visible();
}

std::shared_ptr<FilledRect> StoreSheet::button(const char* label, double x, double y, bool primary,
                                               bool bought) {
  const double width = (card->width() - 3 * kMargin) / 2;
  auto rect = group->newRect(width, kButtonHeight, primary ? kPrimary : kSecondary);
  rect->setPos(x, y);
  auto text = group->newText(label, style(18, primary ? kWhite : kInk, width));
  text->setLoc(x + width / 2, y + kButtonHeight / 2);
  // A tap: the finger goes down and comes up on the button.
  std::weak_ptr<FilledRect> weak = rect;
  rect->addTouchListener([this, weak, bought](const TouchEvent& e) {
    const auto self = weak.lock();
    if (e.phase == TouchPhase::Up && self && self->hits({e.x, e.y})) choose(bought);
    return true;
  });
  return rect;
}

void StoreSheet::choose(bool bought) {
  if (!answer_) return;
  group->setVisible(false);
  auto answer = std::move(answer_);
  answer_ = nullptr;
  answer(bought);
}

}  // namespace pikto::sandbox
