#pragma once
// The look the sandbox stand-ins' sheets share: a card at the foot of the view over a veil that
// takes every touch, with two buttons side by side at the card's foot (the secondary one on the
// left). A sheet is drawn on the stand-ins' layer; its objects go with its group.
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/text.h"

namespace pikto {
class Engine;
class FilledRect;
class Group;
class Layer;
}  // namespace pikto

namespace pikto::sandbox {

inline constexpr Color kSheetInk{0.13, 0.13, 0.16, 1};
inline constexpr Color kSheetMuted{0.42, 0.42, 0.47, 1};
inline constexpr Color kSheetWarn{0.75, 0.18, 0.16, 1};

class SheetCard {
 public:
  static constexpr double kMargin = 12;
  static constexpr double kButtonHeight = 44;

  SheetCard(Engine& engine, Layer& layer, double cardHeight);
  ~SheetCard();
  SheetCard(const SheetCard&) = delete;
  SheetCard& operator=(const SheetCard&) = delete;

  // A line of text centred on the card, `y` below the card's top, as wide as the card's inside.
  std::shared_ptr<Text> text(const std::string& content, double size, Color color, double y);
  // One of the two buttons at the card's foot; `onTap` runs when a finger goes down and comes up
  // on it.
  std::shared_ptr<FilledRect> button(const char* label, bool primary, std::function<void()> onTap);

  // `onTap` runs when a finger goes up on the veil outside the card (by default such a tap does
  // nothing but stop).
  void onOutsideTap(std::function<void()> onTap) { *outsideTap_ = std::move(onTap); }

  void hide();
  bool shown() const;

  std::shared_ptr<Group> group;
  std::shared_ptr<FilledRect> veil, card;
  double top = 0;    // the card's top edge in view points
  double inner = 0;  // the card's inside width
  double centre = 0;

 private:
  std::shared_ptr<std::function<void()>> outsideTap_ = std::make_shared<std::function<void()>>();
};

}  // namespace pikto::sandbox
