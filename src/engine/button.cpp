/*
 * Builds a button from a background image and a text label, both children of the group, and turns
 * touches into clicks. The theme fills the look in once, in the constructor. State changes from
 * touches or setters end in refresh(), which derives picture, tint, label layout and label colour
 * from the state fields, so a new setter has to call it too. One finger is followed from its Down
 * to its Up or Cancel, and finger_ is -1 while none is held.
 */
#include "engine/button.h"

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/text.h"

namespace pikto {

// Pressing such a button changes neither picture nor tint, as both states share them. Settings
// left empty here, such as the disabled look, are filled in from the theme.
ButtonOptions frameButton(const std::string& atlas, const std::string& frame, Color colour,
                          std::function<void()> onClick) {
  ButtonOptions options;
  options.look.atlas = atlas;
  options.look.normalFrame = frame;
  options.look.pressedFrame = frame;
  options.look.normalColor = colour;
  options.look.pressedColor = colour;
  options.onClick = std::move(onClick);
  return options;
}

Button::Button(Engine& engine, const ButtonOptions& options)
    : Group(engine),
      kind_(options.look.normalImage ? ButtonKind::ImageFiles : ButtonKind::AtlasFrames),
      look_(engine.theme().resolve(kind_, options.look)),
      toggle_(options.toggle),
      onClick_(options.onClick),
      onSelectionChange_(options.onSelectionChange) {
  if (kind_ == ButtonKind::AtlasFrames) {
    background_ = make<Image>(look_.atlas.value_or(""), look_.normalFrame.value_or(""));
  } else {
    background_ = make<Image>(look_.normalImage.value_or(""));
  }
  TextStyle style;
  style.font = look_.font.value_or("");
  style.size = look_.fontSize.value_or(20);
  style.color = look_.labelColor.value_or(Color{0, 0, 0, 1});
  style.align = look_.labelAlign.value_or(HAlign::Center);
  style.valign = look_.labelVAlign.value_or(VAlign::Center);
  label_ = make<Text>(options.label, style);
  // The background sits at the button's top-left corner whatever size it takes later; the label
  // keeps its pivot at the centre of its box, so scaling it (a letter shrinking into a slot)
  // keeps it centred where it stands.
  background_->setPivot(0, 0);
  // Needs both children in place, as refresh() reads the background's size and the label's style.
  refresh();
  addTouchListener([this](const TouchEvent& e) { return onTouch(e); });
}

Size Button::size() const {
  return background_->size();
}

const std::string& Button::text() const {
  return label_->text();
}

void Button::setText(const std::string& text) {
  label_->setText(text);
}

void Button::setSelected(bool selected) {
  selected_ = selected;
  refresh();
}

void Button::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Forgetting the finger means that a button disabled and enabled again during a press does not
  // click on the release.
  if (!enabled_) {
    pressed_ = false;
    finger_ = -1;
  }
  refresh();
}

void Button::setTakesTaps(bool takes) {
  takesTaps_ = takes;
  // Refreshes just when a press is cut short; otherwise the background stays as the game left it.
  if (!takes && finger_ >= 0) {
    finger_ = -1;
    pressed_ = false;
    refresh();
  }
}

void Button::setSize(double width, double height) {
  box_ = Size{width, height};
  refresh();
}

void Button::refresh() {
  // A press inverts the look of a selected toggle: selected and pressed shows the normal picture,
  // selected alone the pressed one. Without toggle_, selected_ has no effect on the picture.
  const bool showPressed = pressed_ != (toggle_ && selected_);
  const std::optional<std::string>& frame =
      !enabled_ ? look_.disabledFrame : (showPressed ? look_.pressedFrame : look_.normalFrame);
  const std::optional<std::string>& image =
      !enabled_ ? look_.disabledImage : (showPressed ? look_.pressedImage : look_.normalImage);
  if (kind_ == ButtonKind::AtlasFrames) {
    // A look without a frame for this state keeps the current picture, and an unchanged name is
    // not set again.
    if (frame && *frame != background_->frameName()) background_->setFrame(*frame);
  } else if (image && *image != background_->source()) {
    background_->setFile(*image);
  }
  const Color tint = !enabled_ ? look_.disabledColor.value_or(Color{0.5, 0.5, 0.5, 1})
                               : (showPressed ? look_.pressedColor : look_.normalColor).value_or(Color{});
  background_->setColor(tint);
  // Comes after the picture change and before the size is read below, so the label is laid out in
  // the final box.
  if (box_) background_->setSize(box_->width, box_->height);
  // The label fills the box less its inset, aligned as the look says.
  const Size box = background_->size();
  const Insets in = look_.labelInset.value_or(Insets{});
  // A box 200 wide with insets of 10 left and right leaves 180. Insets larger than the box give 0,
  // not a negative size.
  const Size room{std::max(0.0, box.width - in.left - in.right),
                  std::max(0.0, box.height - in.top - in.bottom)};
  TextStyle style = label_->style();
  // With a box of its own the label gets no set width or height, so that textSize() below can be
  // compared with the room and the text scaled down.
  style.width = box_ ? 0 : room.width;
  style.height = box_ ? 0 : room.height;
  if (style.width != label_->style().width || style.height != label_->style().height) label_->setStyle(style);
  label_->setLoc(in.left + room.width / 2, in.top + room.height / 2);
  if (box_) {
    const Size text = label_->textSize();
    // Text of 240 x 30 in a room of 180 x 40 gets 180 / 240 = 0.75. The tighter axis wins, and the
    // scale never exceeds 1, so short text is not enlarged.
    double fit = 1;
    if (text.width > room.width && text.width > 0) fit = room.width / text.width;
    if (text.height > room.height && text.height > 0) fit = std::min(fit, room.height / text.height);
    label_->setScl(fit);
  }
  // The label's colour follows the enabled state only, so a colour the game gives it stays.
  if (labelEnabledLook_ != enabled_) {
    labelEnabledLook_ = enabled_;
    label_->setColor(enabled_ ? look_.labelColor.value_or(Color{0, 0, 0, 1})
                              : look_.disabledLabelColor.value_or(Color{0.5, 0.5, 0.5, 1}));
  }
}

bool Button::onTouch(const TouchEvent& e) {
  if (!enabled_ || !takesTaps_) return false;
  const Point p{e.x, e.y};
  switch (e.phase) {
    case TouchPhase::Down:
      // A second finger is stopped here but does not take over the press.
      if (finger_ >= 0) return true;
      finger_ = e.finger;
      pressed_ = true;
      refresh();
      return true;
    case TouchPhase::Move:
      if (e.finger != finger_) return false;
      if (pressed_ != background_->hits(p)) {
        pressed_ = !pressed_;
        refresh();
      }
      return true;
    case TouchPhase::Up: {
      if (e.finger != finger_) return false;
      // Tested before refresh(), which may swap the picture and with it the box being tested.
      const bool inside = background_->hits(p);
      finger_ = -1;
      pressed_ = false;
      if (inside && toggle_) selected_ = !selected_;
      // The state is settled and drawn before the callbacks run, so they read the new selected()
      // and may change the button themselves.
      refresh();
      if (inside) {
        if (toggle_ && onSelectionChange_) onSelectionChange_(selected_);
        if (onClick_) onClick_();
      }
      return true;
    }
    case TouchPhase::Cancel:
      if (e.finger != finger_) return false;
      finger_ = -1;
      pressed_ = false;
      refresh();
      // Not stopped, so that further listeners hear of the cancel as well.
      return false;
  }
  return false;
}

}  // namespace pikto
