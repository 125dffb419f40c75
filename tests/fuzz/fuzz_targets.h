#pragma once
// One entry point per reader of outside input, shared by the libFuzzer programs (clang,
// -DPIKTO_FUZZ=ON, scripts/fuzz) and the replay test of the normal test build, which runs the
// seed corpora and the regression inputs of tests/fuzz through the same functions with GCC.
//
// Each entry point feeds the bytes to the real reader the way the game meets them (a file in
// the game's storage, an answer body, a descriptor text) and checks what must hold for any
// input; a broken rule ends the program (a finding for the fuzzer, a failure for the replay).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pikto::fuzz {

using Entry = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
  std::string_view name;  // also the folder of its seeds and regression inputs
  Entry run;
};

const std::vector<Target>& targets();
const Target* findTarget(std::string_view name);

}  // namespace pikto::fuzz
