// A libFuzzer program for the one entry point named by PIKTO_FUZZ_TARGET.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const pikto::fuzz::Target* target = pikto::fuzz::findTarget(PIKTO_FUZZ_TARGET);
  target->run(data, size);
  return 0;
}
