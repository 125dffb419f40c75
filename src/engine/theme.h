#pragma once
// The widget kit's theme: the look a button takes for each setting it does not give itself: its
// own value, else the theme's entry for its kind (drawn from atlas frames or from image files),
// else the theme's common entry. `Theme::normal()` is the default theme NORMAL.
#include <optional>
#include <string>

#include "engine/backend.h"
#include "engine/geometry.h"

namespace pikto {

struct Insets {
  double left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Insets&, const Insets&) = default;
};

// Every setting of a button's look; unset means "not given here".
struct ButtonLook {
  std::optional<std::string> atlas = {};
  std::optional<std::string> normalFrame = {}, pressedFrame = {}, disabledFrame = {};
  std::optional<std::string> normalImage = {}, pressedImage = {}, disabledImage = {};
  std::optional<Color> normalColor = {}, pressedColor = {}, disabledColor = {};
  std::optional<std::string> font = {};
  std::optional<double> fontSize = {};
  std::optional<Color> labelColor = {}, disabledLabelColor = {};
  std::optional<HAlign> labelAlign = {};
  std::optional<VAlign> labelVAlign = {};
  std::optional<Insets> labelInset = {};

  // Each setting of `this`, else of `fallback`.
  ButtonLook over(const ButtonLook& fallback) const;
};

enum class ButtonKind { AtlasFrames, ImageFiles };

struct Theme {
  ButtonLook common = {};
  ButtonLook atlasButton = {};
  ButtonLook imageButton = {};

  // own, else the kind's entry, else the common entry.
  ButtonLook resolve(ButtonKind kind, const ButtonLook& own) const;

  static Theme normal();
};

}  // namespace pikto
