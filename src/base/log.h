#pragma once
// The platform log. Start-up lowers the level to errors only; tests can capture lines.
// Never pass a key, a token or a password to these functions.
#include <functional>
#include <string_view>

namespace pikto::log {

enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

void setLevel(Level level);
Level level();

void debug(std::string_view message);
void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);

// Replaces the sink (stderr by default); pass an empty function to restore it.
using Sink = std::function<void(Level, std::string_view)>;
void setSink(Sink sink);
// The sink in place (empty: stderr).
const Sink& sink();

}  // namespace pikto::log
