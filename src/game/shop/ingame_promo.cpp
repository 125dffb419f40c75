/*
 * Builds the dialog that offers other games and handles taps on its rows. init() takes a copy of
 * the list, cuts it to the rows that fit and creates the tap bands, then the pictures and texts
 * over them. The band and the icon of a row both lead to onRowTap(), which looks the game up in
 * that same copy, so a later fetch cannot change what a row opens.
 */
#include "game/shop/ingame_promo.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/image.h"
#include "engine/text.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "platform/device.h"
#include "platform/url_opener.h"

namespace pikto::shop {

namespace {

constexpr double kBandWidth = 430;

Color toColor(const Rgba& c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace

IngamePromo::IngamePromo(Engine& engine, GameCore& game, std::function<void()> onCloseCallback)
    : Group(engine), game_(game), onCloseCallback_(std::move(onCloseCallback)) {}

// Falls back to the placeholder in two cases: the file is missing, or it exists but gives no
// texture, as a damaged image would. The existence test comes first, so a missing file is never
// requested as an image.
std::string IngamePromo::iconFile(const PromoItem& item) {
  Resources& resources = engine().resources();
  if (!resources.exists(item.image)) return kPromoIconPlaceholder;
  return resources.image(item.image).texture ? item.image : kPromoIconPlaceholder;
}

void IngamePromo::init() {
  const PromoLayout layout{engine().viewWidth(), engine().viewHeight()};
  const Localization& localization = game_.localization;
  const std::string device = localization.getLocalLanguage();
  const std::string font = localization.getFont(device).regular;
  const Color ink = toColor(game_.startup.ui.LETTER_COLOR);

  background = newImage(kDialogAtlas, "promo_bg.png");
  background->setLoc(layout.background().x, layout.background().y);

  items = game_.advertisement.getAdvertisementItemsForIngamePromo();
  appCount = static_cast<int>(std::min<std::size_t>(items.size(), kMaxPromoRows));
  // Keeps items.size() equal to appCount, the bound onRowTap() checks against. With an empty list
  // no row is made, and the dialog shows just its background, header and close button.
  items.resize(static_cast<std::size_t>(appCount));

  // The bands first, from the last row up, so that where two overlap the upper row lies in front:
  // each row then takes the taps from just above its name to below its description. The rows'
  // own pictures and texts lie in front of them all.
  for (int row = appCount; row >= 1; --row) {
    auto button = newButton(
        frameButton(kInterfaceAtlas, kEmptyPixelFrame, kClearWhite, [this, row] { onRowTap(row); }));
    const Box box = layout.tapBand(row);
    // The button's picture is a single clear frame, so it has to be stretched to the band to give
    // the row its tap area.
    button->background()->setSize(box.width(), box.height());
    button->setPos(box.xMin, box.yMin);
    tapBands[static_cast<std::size_t>(row - 1)] = button;
  }
  for (int row = 1; row <= appCount; ++row) addRow(row, layout, font, ink);

  header = newText(localization.text("another_games", device), textStyle(font, kPromoHeaderSize, ink));
  header->setLoc(layout.header().x, layout.header().y);

  const InterfaceConstants& ui = game_.startup.ui;
  ButtonOptions close = atlasButton(ui.CLOSE_BUTTON, ui.CLOSE_BUTTON_ACT, [this] {
    // The dialog does not remove itself; closing is left to the callback, and without one the
    // button does nothing.
    if (onCloseCallback_) onCloseCallback_();
  });
  closeButton = newButton(close);
  closeButton->setPos(layout.closeButton().x, layout.closeButton().y);
}

void IngamePromo::addRow(int row, const PromoLayout& layout, const std::string& font, Color ink) {
  const auto index = static_cast<std::size_t>(row - 1);
  const PromoItem& item = items[index];

  ButtonOptions icon = imageButton(iconFile(item), [this, row] { onRowTap(row); });
  icon.look.normalColor = kWhite;
  icon.look.pressedColor = Color{kPromoPressedTint, kPromoPressedTint, kPromoPressedTint, 1};
  icons[index] = newButton(icon);
  icons[index]->background()->setSize(kPromoIconSize, kPromoIconSize);
  const Point at = layout.icon(row);
  // The layout gives the icon's centre while setPos() takes a corner, hence half the size off each
  // coordinate.
  icons[index]->setPos(at.x - kPromoIconSize / 2, at.y - kPromoIconSize / 2);

  TextStyle nameStyle = textStyle(font, kPromoNameSize, ink, kPromoNameBoxWidth, kPromoNameBoxHeight);
  nameStyle.align = HAlign::Left;
  names[index] = newText(item.name, nameStyle);
  // Here the layout gives the left edge and setLoc() takes the centre, so half the box width is
  // added to make all names start at the same x.
  names[index]->setLoc(layout.name(row).x + kPromoNameBoxWidth / 2, layout.name(row).y);

  // No box height is passed, and the text is aligned to the top, so a longer description grows
  // downwards from its fixed start.
  TextStyle descriptionStyle = textStyle(font, kPromoDescriptionSize, ink, kPromoDescriptionWidth);
  descriptionStyle.align = HAlign::Left;
  descriptionStyle.valign = VAlign::Top;
  descriptions[index] = newText(item.description, descriptionStyle);
  descriptions[index]->setPos(layout.description(row).x, layout.description(row).y);
}

void IngamePromo::onRowTap(int row) {
  if (row < 1 || row > appCount) return;
  const PromoItem& item = items[static_cast<std::size_t>(row - 1)];
  game_.session.times_promo_closed_without_actions = -1;
  const Platform platform = game_.services.device.platform();
  // No promoted game carries an app address of its own, so iOS opens the store link too.
  if ((platform == Platform::Android || platform == Platform::Ios) && item.link) {
    game_.services.urls.open(*item.link);
  }
  // Reached for a game without a link as well: the tap then opens nothing but is still handed on.
  game_.advertisement.reportClick(item.name);
}

}  // namespace pikto::shop
