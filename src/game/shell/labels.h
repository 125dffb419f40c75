#pragma once
// The fitted text labels of the game screen.
#include <memory>
#include <optional>
#include <string>

#include "engine/backend.h"
#include "engine/geometry.h"

namespace pikto {
class Group;
class Layer;
class Localization;
class Text;
}  // namespace pikto

namespace pikto::shell {

// A new label of `string` laid out once at `startFontSize`, wrapped at `width`, centred on
// (locX, locY) and scaled down on both axes, never up, until it fits the width x height box. It is
// on `layer`'s root at `priority`, opaque black unless `color` is given; the caller moves it into
// its group.
std::shared_ptr<Text> CreateLabel(double locX, double locY, double width, double height,
                                  const std::string& string, const std::string& font, Layer& layer,
                                  int priority = 1, std::optional<Color> color = std::nullopt,
                                  double startFontSize = 16);

// The factor CreateLabel scales by: min(height / (labelHeight x v), width / (labelWidth x u)), at
// most 1 (u, v: the label's own scale).
double fitFactor(double width, double height, Size label, double u = 1, double v = 1);

struct UpdateLabelArgs {
  std::string key;                      // text key
  std::optional<std::string> language;  // none: the playing language
  double width = 0;
  std::optional<double> height;  // none: the label's height follows its text
  double x = 0, y = 0;           // centre, in the parent's coordinates
  double fontSize = 16;
  bool bold = true;
  std::optional<Color> color;  // none: the label's default colour
  HAlign align = HAlign::Center;
  std::optional<VAlign> valign;  // none: the default
};

// Takes `old` off its parent and returns a new label with the key's text in the language and its
// bold or regular font, centred at (x, y) in `parent`, at the parent's draw order + 2. The caller
// keeps the new label in place of the old one.
std::shared_ptr<Text> UpdateLabel(const std::shared_ptr<Text>& old, const UpdateLabelArgs& args,
                                  Group& parent, const Localization& localization);

}  // namespace pikto::shell
