#pragma once
// The sandbox store's payment sheet: a card at the foot of the view with the product id, its
// catalogue price, "Sandbox: nothing is charged" and the Buy and Cancel buttons, over a veil
// that takes every touch, so nothing beneath (the game, its spinner) gets one while it shows.
// Drawn on the stand-ins' layer; its objects go with it.
#include <functional>
#include <memory>

#include "game/sandbox/sandbox_store.h"
#include "game/sandbox/sheet_kit.h"

namespace pikto {
class Engine;
class FilledRect;
class Group;
class Layer;
class Text;
}  // namespace pikto

namespace pikto::sandbox {

class StoreSheet {
 public:
  static constexpr const char* kNote = "Sandbox: nothing is charged";

  // `answer` runs once, with true for Buy and false for Cancel; the sheet hides at that moment.
  StoreSheet(Engine& engine, Layer& layer, const StoreSheetContent& content,
             std::function<void(bool)> answer);
  StoreSheet(const StoreSheet&) = delete;
  StoreSheet& operator=(const StoreSheet&) = delete;

  bool shown() const { return sheet_.shown(); }

  std::shared_ptr<Group> group;
  std::shared_ptr<Text> title, product, price, note;
  std::shared_ptr<FilledRect> buyButton, cancelButton;

 private:
  void choose(bool bought);

  SheetCard sheet_;
  std::function<void(bool)> answer_;
};

}  // namespace pikto::sandbox
