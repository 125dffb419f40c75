#pragma once
// First start on a machine without a settings file: the progress file's integrity constants
// are settings with no shipped value, so the game makes a private set for this installation
// and keeps it in the user's settings file (mode 0600). Nothing else is filled in: every
// service address stays empty and the game plays offline until the owner configures them.
//
// A settings file that does not decode, or whose "progress" block is there but has a key of the
// wrong form, is never rewritten: new constants would make the saved progress fail its hash.
#include <string>

#include "platform/settings.h"

namespace pikto {

// Loads the settings; when the file has no "progress" block, writes a fresh set into the
// settings file (creating it and its folder) and loads again. Throws ConfigError, naming the
// file or the key (never a value) and writing nothing, when the file does not decode or its
// block has a bad key. The example's placeholder salt runs, with a warning naming
// "progress.salt". Returns the settings to run with; `note` tells what happened (for the log).
Settings loadOrProvisionSettings(std::string& note);

}  // namespace pikto
