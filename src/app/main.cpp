// The game's entry point: creates the window and the real services, wires them and ticks the engine.
#include "base/log.h"

int main() {
  pikto::log::info("piktoterra starting");
  return 0;
}
