/*
 * Merges button settings field by field and fills in the default theme. `resolve` lays a button's
 * own look over the entry for its kind, then lays that result over the common entry, so a field
 * unset in all three stays unset. `ButtonLook::over` names each field by hand: a setting added to
 * the struct but not there would be dropped from every resolved look.
 */
#include "engine/theme.h"

namespace pikto {

namespace {
template <class T>
void take(std::optional<T>& to, const std::optional<T>& own, const std::optional<T>& fallback) {
  // Tests whether a value is present, not what it is, so an own font size of 0 still beats the
  // fallback.
  to = own ? own : fallback;
}
}  // namespace

ButtonLook ButtonLook::over(const ButtonLook& f) const {
  ButtonLook r;
  take(r.atlas, atlas, f.atlas);
  take(r.normalFrame, normalFrame, f.normalFrame);
  take(r.pressedFrame, pressedFrame, f.pressedFrame);
  take(r.disabledFrame, disabledFrame, f.disabledFrame);
  take(r.normalImage, normalImage, f.normalImage);
  take(r.pressedImage, pressedImage, f.pressedImage);
  take(r.disabledImage, disabledImage, f.disabledImage);
  take(r.normalColor, normalColor, f.normalColor);
  take(r.pressedColor, pressedColor, f.pressedColor);
  take(r.disabledColor, disabledColor, f.disabledColor);
  take(r.font, font, f.font);
  take(r.fontSize, fontSize, f.fontSize);
  take(r.labelColor, labelColor, f.labelColor);
  take(r.disabledLabelColor, disabledLabelColor, f.disabledLabelColor);
  take(r.labelAlign, labelAlign, f.labelAlign);
  take(r.labelVAlign, labelVAlign, f.labelVAlign);
  take(r.labelInset, labelInset, f.labelInset);
  return r;
}

ButtonLook Theme::resolve(ButtonKind kind, const ButtonLook& own) const {
  // The order gives the priority: under NORMAL, an atlas button without its own normalColor finds
  // none in atlasButton and takes white from common.
  return own.over(kind == ButtonKind::AtlasFrames ? atlasButton : imageButton).over(common);
}

Theme Theme::normal() {
  const Color white{1, 1, 1, 1};
  const Color grey{0.5, 0.5, 0.5, 1};
  Theme t;
  t.common.normalColor = white;
  t.common.pressedColor = white;
  t.common.disabledColor = grey;

  t.atlasButton.atlas = "interface/interface";
  t.atlasButton.normalFrame = "btn_buy.png";
  t.atlasButton.pressedFrame = "btn_buy_active.png";
  // Same frame as the normal state, so the grey colours alone set the disabled look apart.
  t.atlasButton.disabledFrame = "btn_buy.png";
  t.atlasButton.font = "assets/proxima_nova_bold.otf";
  t.atlasButton.fontSize = 20;
  t.atlasButton.labelColor = Color{0, 0, 0, 1};
  t.atlasButton.disabledLabelColor = grey;
  t.atlasButton.labelAlign = HAlign::Center;
  t.atlasButton.labelVAlign = VAlign::Center;
  t.atlasButton.labelInset = Insets{};

  t.imageButton.normalImage = "imagebutton_normal.png";
  t.imageButton.pressedImage = "imagebutton_selected.png";
  t.imageButton.disabledImage = "imagebutton_disabled.png";
  t.imageButton.font = "assets/proxima_nova_bold.otf";
  t.imageButton.fontSize = 20;
  t.imageButton.labelColor = white;
  t.imageButton.disabledLabelColor = grey;
  t.imageButton.labelAlign = HAlign::Center;
  t.imageButton.labelVAlign = VAlign::Center;
  t.imageButton.labelInset = Insets{};
  return t;
}

}  // namespace pikto
