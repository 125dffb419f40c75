#pragma once
// The store screenshots' answers per language, loaded in "appstore" mode. A read-only table.
#include "game/screenshots/screenshot_rules.h"

namespace pikto::screenshots {

const ScreensForAppstore& SCREENS_FOR_APPSTORE();

}  // namespace pikto::screenshots
