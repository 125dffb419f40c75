#pragma once
// The game's interface vocabulary: the atlases and files its pictures come from, its fonts, its
// palette, and the builders of its usual buttons and text styles. A screen names its own layout
// numbers at the top of its file; the words they are drawn with live here.
#include <functional>
#include <string>

#include "engine/button.h"
#include "engine/text.h"

namespace pikto {

class Group;

// Atlases.
inline constexpr const char* kInterfaceAtlas = "interface/interface";  // buttons, icons, badges
inline constexpr const char* kDialogAtlas = "interface/dialog_bg";     // panels and windows
// The game's background, one atlas per device class.
inline constexpr const char* kBackgroundAtlas = "interface/bg";
inline constexpr const char* kBackgroundAtlasIphone4 = "interface/bg4";
inline constexpr const char* kBackgroundAtlasIpad = "interface/bg_ipad";

// The one-pixel picture that tap areas and tinted bands are stretched from.
inline constexpr const char* kEmptyPixelFrame = "empty_pixel.png";  // of kInterfaceAtlas
inline constexpr const char* kEmptyPixelFile = "assets/empty_pixel.png";

// Fonts. The playing language's own pair (config's DEFAULT_FONT and DEFAULT_FONT_NOT_BOLD) comes
// from these; prices, counters and the networks' names are always in the bold Latin one.
inline constexpr const char* kBoldFont = "assets/proxima_nova_bold.otf";
inline constexpr const char* kRegularFont = "assets/proxima_nova.otf";
inline constexpr const char* kThaiFont = "assets/Thonburi.ttf";
inline constexpr const char* kJapaneseFont = "assets/hiragino.otf";
inline constexpr const char* kKoreanFont = "assets/UnBatangOdal.ttf";

// Palette.
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};       // takes touches, draws nothing
inline constexpr Color kClearWhite{1, 1, 1, 0};  // a white that fades in
inline constexpr Color kPressedGrey{0.7, 0.7, 0.7, 1};

// A button drawn from two frames of an atlas, `frame` normal and `pressedFrame` pressed; its
// colours and label come from the theme unless the caller sets them.
ButtonOptions atlasButton(const std::string& frame, const std::string& pressedFrame,
                          std::function<void()> onClick = {}, const std::string& atlas = kInterfaceAtlas);

// A button drawn from one image file, normal and pressed; its colours come from the theme unless
// the caller sets them.
ButtonOptions imageButton(const std::string& file, std::function<void()> onClick = {});

// Gives a button the label `text` in `font` at `size`, in `color`.
void setLabel(ButtonOptions& options, const std::string& text, const std::string& font, double size,
              Color color = kWhite);

// A text's style: `font` at `size` in `color`, in a box `width` x `height` (0: the text's own).
TextStyle textStyle(const std::string& font, double size, Color color = kWhite, double width = 0,
                    double height = 0);

// The window of the options and friends panels, of kDialogAtlas: the top piece centred at
// (centreX, topY), the bottom piece at (centreX, bottomY), the middle strip stretched between
// the pieces' inner edges.
void addPanelWindow(Group& parent, double centreX, double topY, double bottomY);

}  // namespace pikto
