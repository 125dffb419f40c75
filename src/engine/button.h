#pragma once
// A button of the widget kit, drawn from atlas frames (the default) or, when a normal image is
// given, from image files; every look setting it does not give comes from the engine's theme.
// Its box is its current picture's box; position is its centre by default. A touch-down on it
// shows the pressed look (pressing changes the picture, not the tint, in the default theme) and
// is stopped there; moving off and on again switches the look; a release inside clicks, a
// release outside or a cancel does not. A toggle button flips its selected state on each click
// (showing the pressed look while selected) and reports the change before the click.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/group.h"
#include "engine/theme.h"

namespace pikto {

struct ButtonOptions {
  ButtonLook look = {};
  std::string label = {};
  bool toggle = false;
  std::function<void()> onClick = {};
  std::function<void(bool selected)> onSelectionChange = {};
};

// A button drawn from one atlas frame, normal and pressed, tinted `colour`.
ButtonOptions frameButton(const std::string& atlas, const std::string& frame, Color colour,
                          std::function<void()> onClick);

class Button : public Group {
 public:
  Button(Engine& engine, const ButtonOptions& options);

  ButtonKind kind() const { return kind_; }
  // The look after the theme has filled in what the button did not give.
  const ButtonLook& look() const { return look_; }

  void setText(const std::string& text);
  const std::string& text() const;
  const std::shared_ptr<Text>& label() const { return label_; }
  const std::shared_ptr<Image>& background() const { return background_; }

  bool pressed() const { return pressed_; }
  bool selected() const { return selected_; }
  // Sets the toggle state without reporting it.
  void setSelected(bool selected);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // A button that takes no taps keeps its look as it is (no pressed look, whatever the game did
  // to its background) and lets touches pass as if it were not there.
  void setTakesTaps(bool takes);
  // Gives the button a box of its own: the background is stretched to it, and the label stays on
  // one line at its own size, shrunk uniformly when it is wider or taller than the box less the
  // label's inset. (Scaling the button instead would stretch or squeeze its label.)
  void setSize(double width, double height);

  void setOnClick(std::function<void()> fn) { onClick_ = std::move(fn); }
  void setOnSelectionChange(std::function<void(bool)> fn) { onSelectionChange_ = std::move(fn); }

  Size size() const override;

 private:
  bool onTouch(const TouchEvent& e);
  void refresh();

  ButtonKind kind_;
  ButtonLook look_;
  std::shared_ptr<Image> background_;
  std::shared_ptr<Text> label_;
  bool toggle_;
  bool pressed_ = false;
  bool selected_ = false;
  bool enabled_ = true;
  bool takesTaps_ = true;
  std::optional<Size> box_;
  int finger_ = -1;
  std::optional<bool> labelEnabledLook_;
  std::function<void()> onClick_;
  std::function<void(bool)> onSelectionChange_;
};

}  // namespace pikto
