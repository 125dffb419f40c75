/*
 * Turns the game type and the device class into their fixed texts, and a text back into a game
 * type.
 */
#include "base/game_kinds.h"

namespace pikto {

std::string_view gameTypeName(GameType type) {
  switch (type) {
    case GameType::Pikto:
      return "pikto";
    case GameType::FourPics:
      return "4x1";
    case GameType::Scratch:
      return "scratch";
  }
  // Reached only by a value that is none of the enumerators, such as a cast integer.
  return "pikto";
}

GameType gameTypeFrom(std::string_view text) {
  if (text == "4x1") return GameType::FourPics;
  if (text == "scratch") return GameType::Scratch;
  return GameType::Pikto;
}

std::string_view deviceClassName(DeviceClass device) {
  switch (device) {
    case DeviceClass::Iphone5:
      return "iphone5";
    case DeviceClass::Iphone4:
      return "iphone4";
    case DeviceClass::Ipad:
      return "ipad";
  }
  return "iphone5";
}

}  // namespace pikto
