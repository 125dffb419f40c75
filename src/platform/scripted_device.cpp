/*
 * Formats guids from a counter.
 */
#include "platform/scripted_device.h"

#include <cstdio>

namespace pikto {

std::string ScriptedDevice::newGuid() {
  ++guidsMade;
  char text[40];
  // The counter is padded to 12 digits, so the 42nd guid ends in 000000000042. The text is 36
  // characters long and fits the buffer with its terminator.
  std::snprintf(text, sizeof text, "00000000-0000-4000-8000-%012d", guidsMade);
  return text;
}

}  // namespace pikto
