// The fuzz entry points with GCC: every seed and regression input of tests/fuzz, and the large
// regression inputs made here, go through the same functions as in the fuzz build. A broken
// rule ends the process, which fails the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_targets.h"

namespace pikto::fuzz {
namespace {

namespace fs = std::filesystem;

void run(const Target& target, const std::string& input) {
  target.run(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string nested(const std::string& head, int depth, const std::string& tail) {
  return head + std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']') + tail;
}

TEST(FuzzReplay, EveryTargetRunsItsSeedsAndRegressionInputs) {
  for (const Target& target : targets()) {
    int seeds = 0;
    for (const char* folder : {"corpus", "regressions"}) {
      const fs::path dir = fs::path(PIKTO_FUZZ_DIR) / folder / std::string(target.name);
      if (!fs::is_directory(dir)) continue;
      for (const fs::directory_entry& file : fs::directory_iterator(dir)) {
        std::ifstream in(file.path(), std::ios::binary);
        run(target, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        if (std::string(folder) == "corpus") ++seeds;
      }
    }
    EXPECT_GT(seeds, 0) << target.name << " has no seeds";
  }
}

// Inputs too large to keep as files: texts nested far deeper than the reader takes, and texts
// far larger than their kind's limit.
TEST(FuzzReplay, DeepAndLargeInputsAreRefusedWithoutHarm) {
  const std::string deepMember = R"({"data": {"version": 5, "level": 40, "x": )";
  struct Case {
    const char* target;
    std::string input;
  };
  const Case cases[] = {
      {"monetization",
       nested(R"({"version": "1", "hints": {}, "start": 1, "level_award": 1, "coins_shop": )", 80000, "}")},
      {"progress", nested(deepMember, 100000, R"(}, "update": ""})")},
      {"content_pack",
       nested(R"({"build": "2", "locales": {"en": {"levels": [{"answer": "A", "images": )", 100000, "}]}}}")},
      {"settings", nested(R"({"progress": )", 200000, "}")},
      {"flags", nested("", 100000, "")},
      {"monetization", "[" + std::string(60u << 20, ' ') + "]"},
      {"content_pack", "[" + std::string(45u << 20, '1') + "]"},
      {"atlas", nested(R"({"texture": "a.png", "frames": )", 100000, "}")},
      {"level_table", nested("", 100000, "")},
      {"texts", nested(R"({"key": )", 100000, "}")},
  };
  for (const Case& c : cases) {
    const Target* target = findTarget(c.target);
    ASSERT_NE(target, nullptr) << c.target;
    run(*target, c.input);
  }
}

}  // namespace
}  // namespace pikto::fuzz
