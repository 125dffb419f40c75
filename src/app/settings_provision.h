#pragma once
// First start on a machine without a settings file: the progress file's integrity constants
// are settings with no shipped value, so the game makes a private set for this installation
// and keeps it in the user's settings file (mode 0600). Nothing else is filled in: every
// service address stays empty and the game plays offline until the owner configures them.
#include <string>

#include "platform/settings.h"

namespace pikto {

// Loads the settings; when the progress integrity constants are missing or malformed, writes
// a fresh set into the settings file (creating it and its folder) and loads again. Returns the
// settings to run with; `note` tells what happened (for the log; never holds a value).
Settings loadOrProvisionSettings(std::string& note);

}  // namespace pikto
