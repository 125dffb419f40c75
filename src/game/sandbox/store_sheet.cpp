/*
 * Fills a sheet card with one product's texts and two buttons, both of which end in choose, where
 * the sheet hides and the caller's answer runs.
 */
#include "game/sandbox/store_sheet.h"

#include "engine/group.h"

namespace pikto::sandbox {

StoreSheet::StoreSheet(Engine& engine, Layer& layer, const StoreSheetContent& content,
                       std::function<void(bool)> answer)
    : sheet_(engine, layer, 214), answer_(std::move(answer)) {
  group = sheet_.group;
  title = sheet_.text("Sandbox store", 15, kSheetMuted, 22);
  product = sheet_.text(content.productId, 13, kSheetInk, 50);
  price = sheet_.text(content.price.empty() ? "no catalogue price" : content.price, 30, kSheetInk, 90);
  note = sheet_.text(kNote, 13, kSheetWarn, 126);
  cancelButton = sheet_.button("Cancel", false, [this] { choose(false); });
  buyButton = sheet_.button("Buy", true, [this] { choose(true); });
}

void StoreSheet::choose(bool bought) {
  if (!answer_) return;
  sheet_.hide();
  // Moved out before the call, so a second tap finds answer_ empty and returns at the top.
  auto answer = std::move(answer_);
  answer_ = nullptr;
  answer(bought);
}

}  // namespace pikto::sandbox
