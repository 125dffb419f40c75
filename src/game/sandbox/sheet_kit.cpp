/*
 * Puts a veil and a card in one group on the given layer, so that hiding or removing the group
 * takes the whole sheet. The constructor derives the card's top, centre and inner width from the
 * view size, and text and buttons are placed from these values.
 */
#include "game/sandbox/sheet_kit.h"

#include "engine/engine.h"
#include "engine/filled_rect.h"
#include "engine/group.h"
#include "engine/layer.h"

namespace pikto::sandbox {

namespace {

constexpr Color kVeil{0, 0, 0, 0.35};
constexpr Color kCard{0.97, 0.97, 0.98, 1};
constexpr Color kPrimary{0.16, 0.45, 0.87, 1};
constexpr Color kSecondary{0.86, 0.86, 0.89, 1};
constexpr Color kWhite{1, 1, 1, 1};

TextStyle style(double size, Color color, double width) {
  TextStyle s;
  s.size = size;
  s.color = color;
  s.width = width;
  return s;
}

}  // namespace

SheetCard::SheetCard(Engine& engine, Layer& layer, double cardHeight) {
  const double vw = engine.viewWidth();
  const double vh = engine.viewHeight();
  const double cardWidth = vw - 2 * kMargin;
  top = vh - cardHeight - kMargin;
  centre = vw / 2;
  inner = cardWidth - 2 * kMargin;

  group = layer.newGroup();
  veil = group->newRect(vw, vh, kVeil);
  veil->setPos(0, 0);
  // Nothing beneath gets a touch.
  veil->addTouchListener([outside = outsideTap_](const TouchEvent& e) {
    // The listener shares the function slot, so a handler set after construction is the one that
    // runs.
    if (e.phase == TouchPhase::Up && *outside) (*outside)();
    return true;
  });
  card = group->newRect(cardWidth, cardHeight, kCard);
  card->setPos(kMargin, top);
  // Stops a tap on the card from reaching the veil and counting as an outside tap.
  card->addTouchListener([](const TouchEvent&) { return true; });
}

SheetCard::~SheetCard() {
  if (group) group->removeSelf();
}

std::shared_ptr<Text> SheetCard::text(const std::string& content, double size, Color color, double y) {
  auto line = group->newText(content, style(size, color, inner));
  line->setLoc(centre, top + y);
  return line;
}

std::shared_ptr<FilledRect> SheetCard::button(const char* label, bool primary, std::function<void()> onTap) {
  // In a view 320 wide the card is 296 and each button (296 - 36) / 2 = 130; the secondary one
  // starts at x 24, the primary at 166.
  const double width = (card->width() - 3 * kMargin) / 2;
  const double x = primary ? 2 * kMargin + width + kMargin : 2 * kMargin;
  const double y = top + card->height() - kMargin - kButtonHeight;
  auto rect = group->newRect(width, kButtonHeight, primary ? kPrimary : kSecondary);
  rect->setPos(x, y);
  auto name = group->newText(label, style(18, primary ? kWhite : kSheetInk, width));
  name->setLoc(x + width / 2, y + kButtonHeight / 2);
  // A strong pointer here would make the button own itself through its listener, and it would not
  // be freed.
  std::weak_ptr<FilledRect> weak = rect;
  rect->addTouchListener([weak, onTap = std::move(onTap)](const TouchEvent& e) {
    const auto self = weak.lock();
    if (e.phase == TouchPhase::Up && self && self->hits({e.x, e.y})) onTap();
    return true;
  });
  return rect;
}

void SheetCard::hide() {
  group->setVisible(false);
}

bool SheetCard::shown() const {
  return group && group->visible();
}

}  // namespace pikto::sandbox
