#pragma once
// The run-long kinds the settings and the start-up give as texts: the game type and the device
// class. Each is parsed once where it is read; the names below are the texts the settings, the
// logs, the art folders and the file names use.
#include <string_view>

namespace pikto {

// `GAME_TYPE`: "pikto" (pictures in a row), "4x1" (four photos) or "scratch" (one scratched
// picture).
enum class GameType { Pikto, FourPics, Scratch };
std::string_view gameTypeName(GameType type);
// The developer switch's value; anything but "4x1" and "scratch" is "pikto".
GameType gameTypeFrom(std::string_view text);

// `DEVICE`: the device class, "iphone5", "iphone4" or "ipad".
enum class DeviceClass { Iphone5, Iphone4, Ipad };
std::string_view deviceClassName(DeviceClass device);

}  // namespace pikto
