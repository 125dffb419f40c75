/*
 * Fills in option and style structs for the interface's buttons and texts, and assembles the panel
 * window from three pictures. The builders only return or change plain values, so nothing appears
 * on screen until a caller passes them to a group or layer. addPanelWindow is the exception, as it
 * adds its pictures to the parent straight away.
 */
#include "game/shell/interface_kit.h"

#include <utility>

#include "engine/group.h"
#include "engine/image.h"

namespace pikto {

namespace {

// The panel window's pieces: the middle strip starts this far below the top piece's centre and
// ends this far above the bottom piece's; its frame is this tall.
constexpr double kTopPieceReach = 45;
constexpr double kBottomPieceReach = 28.25;
constexpr double kStripFrameHeight = 7.5;

}  // namespace

ButtonOptions atlasButton(const std::string& frame, const std::string& pressedFrame,
                          std::function<void()> onClick, const std::string& atlas) {
  ButtonOptions options;
  options.look.atlas = atlas;
  options.look.normalFrame = frame;
  options.look.pressedFrame = pressedFrame;
  // The handler is taken by value and moved on, so the options own it; the default empty function
  // leaves the button without an action.
  options.onClick = std::move(onClick);
  return options;
}

ButtonOptions imageButton(const std::string& file, std::function<void()> onClick) {
  ButtonOptions options;
  options.look.normalImage = file;
  options.look.pressedImage = file;
  options.onClick = std::move(onClick);
  return options;
}

void setLabel(ButtonOptions& options, const std::string& text, const std::string& font, double size,
              Color color) {
  options.label = text;
  options.look.font = font;
  options.look.fontSize = size;
  options.look.labelColor = color;
}

TextStyle textStyle(const std::string& font, double size, Color color, double width, double height) {
  TextStyle style;
  style.font = font;
  style.size = size;
  style.color = color;
  style.width = width;
  style.height = height;
  return style;
}

void addPanelWindow(Group& parent, double centreX, double topY, double bottomY) {
  auto top = parent.newImage(kDialogAtlas, "friends_bg_top.png");
  top->setLoc(centreX, topY);
  auto bottom = parent.newImage(kDialogAtlas, "friends_bg_bottom.png");
  bottom->setLoc(centreX, bottomY);
  const double from = topY + kTopPieceReach;
  const double to = bottomY - kBottomPieceReach;
  auto middle = parent.newImage(kDialogAtlas, "friends_bg.png");
  middle->setLoc(centreX, (from + to) / 2);
  // With topY 100 and bottomY 400 the strip runs from 145 to 371.75, so it is centred at 258.375
  // and stretched about 30.2 times. The two centres must be more than 73.25 points apart, or the
  // scale drops to zero or below.
  middle->setScl(1, (to - from) / kStripFrameHeight);
}

}  // namespace pikto
