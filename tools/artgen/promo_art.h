#pragma once
// The icons the demo services hand out with their promotion list ("demo/promo_icons/<name>.png",
// 100 pixels square: a coloured tile with an emoji), downloaded by the game like any other
// game's icon.
#include <string>

#include "fonts.h"

namespace pikto::art {

// Returns the number of icons written; throws when the font lacks a glyph.
int writeDemoPromoIcons(FontBook& fonts, const std::string& outDir);
// The pictures of the demo services' Facebook friends ("demo/avatars/1.png" to "8.png", the same
// tiles with a face), downloaded by the friends panel. Returns the number written.
int writeDemoAvatars(FontBook& fonts, const std::string& outDir);

}  // namespace pikto::art
