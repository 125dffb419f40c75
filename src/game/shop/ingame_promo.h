#pragma once
// `IngamePromo`: the cross-promotion dialog. A header, up to four rows (icon, name, description)
// of the games game.advertisement has ready, in their order, and a close button that calls the
// close callback. Built anew, off any layer, each time the scene's PromoGoIn opens it; the rows
// are fixed at building. Texts are in the device language with its regular font.
//
// A tap on a row's icon or on its tap band marks an action for the close count (-1), opens the
// game's store page (Android: its Google Play link, iOS: its App Store link, nowhere else) and
// sends the click report; the dialog stays in. The tap bands of neighbouring rows overlap: the
// upper row takes the overlap, and the icons lie in front of every band.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/group.h"
#include "game/shop/promo_rules.h"

namespace pikto {
class Button;
class GameCore;
class Image;
class Text;
}  // namespace pikto

namespace pikto::shop {

inline constexpr const char* kPromoIconPlaceholder = "assets/promo_icon_placeholder.png";

class IngamePromo final : public Group {
 public:
  IngamePromo(Engine& engine, GameCore& game, std::function<void()> onCloseCallback);
  // Builds the whole dialog for the view the engine shows.
  void init();

  int appCount = 0;
  std::vector<PromoItem> items;  // the rows' games
  std::shared_ptr<Image> background;
  std::shared_ptr<Text> header;
  std::array<std::shared_ptr<Button>, kMaxPromoRows> icons;
  std::array<std::shared_ptr<Text>, kMaxPromoRows> names;
  std::array<std::shared_ptr<Text>, kMaxPromoRows> descriptions;
  std::array<std::shared_ptr<Button>, kMaxPromoRows> tapBands;
  std::shared_ptr<Button> closeButton;

  // A tap on row `row` (1 to appCount).
  void onRowTap(int row);

 private:
  // The icon file to show: the item's own once it is on disk and decodes, else the placeholder.
  std::string iconFile(const PromoItem& item);
  // Row `row`'s icon, name and description, in `font` and `ink`.
  void addRow(int row, const PromoLayout& layout, const std::string& font, Color ink);

  GameCore& game_;
  std::function<void()> onCloseCallback_;
};

}  // namespace pikto::shop
