/*
 * Builds the finish overlay as one group on the given layer: a picture chosen by device class, the
 * header, then the first line of the closing text. The group is kept in OverSceneGroup and
 * returned hidden, so showing it is left to the caller. DestroyOverScene empties that group but
 * keeps the pointer.
 */
#include "game/flow/game_over_scene.h"

#include <string>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/text.h"
#include "game/game_core.h"
#include "game/shell/interface_kit.h"
#include "game/shell/labels.h"

namespace pikto::flow {

namespace {

// The value holds either a list of lines or one string. An empty list gives an empty string, so
// front() is not called on it.
std::string firstLine(const TextValue& value) {
  if (const auto* lines = std::get_if<std::vector<std::string>>(&value))
    return lines->empty() ? "" : lines->front();
  return std::get<std::string>(value);
}

}  // namespace

std::shared_ptr<Group> GameOverScene::CreateOverScene(Layer& layer, int priority) {
  const double vw = engine_.viewWidth();
  const double vh = engine_.viewHeight();
  const DeviceClass device = game_.startup.DEVICE;
  const Config& config = game_.config;
  const Localization& localization = game_.localization;

  OverSceneGroup = layer.newGroup();
  Group& group = *OverSceneGroup;

  std::shared_ptr<Image> background;
  if (device == DeviceClass::Iphone4) {
    background = group.newImage(kBackgroundAtlasIphone4, "finish_iphone4.png");
  } else if (device == DeviceClass::Ipad) {
    background = group.newImage(kBackgroundAtlasIpad, "finish_ipad.png");
  } else {
    background = group.newImage(kBackgroundAtlas, "finish_iphone5.png");
  }
  const Size frame = background->size();
  // Each axis is scaled on its own, so the picture fills the view even if its proportions change:
  // a 320 by 480 frame in a 640 by 480 view gets scales 2 and 1. The size test keeps a zero-sized
  // frame out of the division.
  if (frame.width > 0 && frame.height > 0) background->setScl(vw / frame.width, vh / frame.height);
  background->setLoc(vw / 2, vh / 2);

  TextStyle header;
  header.font = config.DEFAULT_FONT;
  header.size = localization.curLanguage == "ja" ? 27 : 30;
  const Rgba& c = game_.startup.ui.LETTER_COLOR;
  header.color = {c.r, c.g, c.b, c.a};
  auto headerLabel = group.newText(localization.text("gameover_header"), header);
  headerLabel->setLoc(vw / 2, 0.77 * vh - (device == DeviceClass::Iphone5 ? 10 : 0));

  // Iphone4 and the default case scale with the view's height, so 415 stays 415 at a height of
  // 480; the Ipad value is fixed.
  const double textY = device == DeviceClass::Iphone4 ? 415 * vh / 480
                       : device == DeviceClass::Ipad  ? 420
                                                      : 478 * vh / 568;
  auto text = shell::CreateLabel(vw / 2, textY, vw - 30, 100, firstLine(localization.string("gameover_text")),
                                 config.DEFAULT_FONT_NOT_BOLD, layer);
  group.add(text);

  group.setPriority(priority);
  group.addTouchListener([](const TouchEvent& e) { return e.phase == TouchPhase::Down; });
  group.setVisible(false);
  return OverSceneGroup;
}

void GameOverScene::DestroyOverScene() {
  if (!OverSceneGroup) return;
  OverSceneGroup->removeAll();
}

}  // namespace pikto::flow
