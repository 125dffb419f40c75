/*
 * Makes the game screen's text labels in two ways. CreateLabel lays a text out, measures it and
 * shrinks the finished label by fitFactor, while UpdateLabel keeps the font size it is given and
 * replaces an old label with a newly localized one. Neither keeps a reference of its own, so the
 * caller holds the result.
 */
#include "game/shell/labels.h"

#include <algorithm>

#include "engine/group.h"
#include "engine/layer.h"
#include "engine/text.h"
#include "game/state/localization.h"

namespace pikto::shell {

double fitFactor(double width, double height, Size label, double u, double v) {
  // An empty size or scale would divide by zero, so such a label keeps its scale. Otherwise a 200
  // x 20 label in a 100 x 40 box gets min(2, 0.5, 1) = 0.5.
  if (label.width <= 0 || label.height <= 0 || u <= 0 || v <= 0) return 1;
  return std::min({height / (label.height * v), width / (label.width * u), 1.0});
}

std::shared_ptr<Text> CreateLabel(double locX, double locY, double width, double height,
                                  const std::string& string, const std::string& font, Layer& layer,
                                  int priority, std::optional<Color> color, double startFontSize) {
  TextStyle style;
  style.font = font;
  style.size = startFontSize;
  style.width = width;
  style.align = HAlign::Center;
  style.valign = VAlign::Center;
  auto label = layer.newText(string, style);
  // The label's size is the laid-out text plus 2 points each way; the lines stay wrapped at
  // `width`, and the label turns about its centre.
  const Size text = label->textSize();
  const Size box{text.width + 2, text.height + 2};
  // The height can only be set after the first layout, because it comes from the measured text.
  style.height = box.height;
  label->setStyle(style);
  label->setPivot(width / 2, box.height / 2);
  const double k = fitFactor(width, height, box, label->xScale(), label->yScale());
  label->setLoc(locX, locY);
  label->setColor(Color{0, 0, 0, 1});
  label->setScl(k * label->xScale(), k * label->yScale());
  label->setPriority(priority);
  if (color) label->setColor(*color);
  return label;
}

std::shared_ptr<Text> UpdateLabel(const std::shared_ptr<Text>& old, const UpdateLabelArgs& args,
                                  Group& parent, const Localization& localization) {
  // `old` may be null, as on the first call for a label.
  if (old) old->removeSelf();
  const FontPair fonts = localization.getFont(args.language);
  TextStyle style;
  style.font = args.bold ? fonts.bold : fonts.regular;
  style.size = args.fontSize;
  style.width = args.width;
  style.height = args.height.value_or(0);
  style.align = args.align;
  if (args.valign) style.valign = *args.valign;
  if (args.color) style.color = *args.color;
  auto label = parent.newText(localization.text(args.key, args.language), style);
  // The pivot goes to the middle of the laid-out label, which makes (x, y) its centre even when
  // the height follows the text.
  label->setPivot(label->width() / 2, label->height() / 2);
  label->setLoc(args.x, args.y);
  label->setPriority(parent.priority() + 2);
  return label;
}

}  // namespace pikto::shell
