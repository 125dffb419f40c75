/*
 * Assembles window art from atlas pieces and places a close button, handing the caller's click
 * function on to it.
 */
#include "game/shop/shop_window.h"

#include "engine/button.h"
#include "engine/group.h"
#include "engine/image.h"
#include "game/shell/interface_kit.h"
#include "game/state/startup_constants.h"

namespace pikto::shop {

void addOrangeWindow(Group& parent, const std::string& topFrame, double centreX, double top, double bottom) {
  auto bg = parent.newImage(kDialogAtlas, "orange_window_bg.png");
  auto upper = parent.newImage(kDialogAtlas, topFrame);
  auto lower = parent.newImage(kDialogAtlas, "orange_window_bottom.png");
  // The strip runs between the inner edges of the two pieces, which stay in front of its ends.
  const double from = top + upper->height() / 2;
  const double to = bottom - lower->height() / 2;
  // The strip is stretched in height only. With top 100, bottom 400 and pieces 60 and 40 high it
  // spans 130 to 380, so a strip 50 high gets scale 5 and centre 255.
  bg->setScl(1, (to - from) / bg->height());
  bg->setLoc(centreX, (from + to) / 2);
  upper->setLoc(centreX, top);
  lower->setLoc(centreX, bottom);
}

std::shared_ptr<Button> addCloseButton(Group& parent, const InterfaceConstants& ui, double viewWidth,
                                       double bottom, std::function<void()> onClick) {
  auto button = parent.newButton(atlasButton(ui.CLOSE_BUTTON, ui.CLOSE_BUTTON_ACT, std::move(onClick)));
  // The background gets a fixed size, whatever the size of the atlas frame.
  button->background()->setSize(44, 43.5);
  button->setPos(viewWidth - 60, bottom - 30);
  return button;
}

}  // namespace pikto::shop
