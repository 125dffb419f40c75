/*
 * Pins the limits that readJson and writeJson share: a byte limit for each JsonKind and a nesting
 * limit of kMaxJsonDepth. A text or value beyond them gives an empty result, and jsonNesting is
 * checked on its own for how it counts.
 */
#include "base/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace pikto {
namespace {

// Wraps inner in depth pairs of square brackets: nested(2, "1") gives "[[1]]".
std::string nested(int depth, const std::string& inner = "") {
  return std::string(static_cast<std::size_t>(depth), '[') + inner +
         std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonReader, RefusesTextsDeeperOrLargerThanTheirKindTakes) {
  const std::size_t limit = jsonByteLimit(JsonKind::Monetization);
  // One bracket, limit - 3 spaces and the two characters "1]" add up to limit.
  const std::string padded = "[" + std::string(limit - 3, ' ') + "1]";  // exactly at the limit
  struct Case {
    const char* name;
    std::string text;
    bool accepted;
  };
  // In the quoted brackets case, 63 real levels are within the limit, but counting the 12 brackets
  // inside the text would make 75.
  const Case cases[] = {
      {"64 levels", nested(64), true},
      {"65 levels", nested(65), false},
      {"100,000 levels", nested(100000), false},
      {"objects count as levels", nested(40, "{\"a\": " + nested(25) + "}"), false},
      {"brackets inside a text do not nest", nested(63, R"("[[[[{{{{\"[[[[")"), true},
      {"an escaped quote ends no text",
       nested(2, R"("\"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[")"), true},
      {"at the byte limit", padded, true},
      {"one byte above it", padded + " ", false},
      {"no JSON", "{\"a\": ", false},
      {"a scalar", "12", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(readJson(c.text, JsonKind::Monetization).has_value(), c.accepted) << c.name;
  }
  EXPECT_EQ(jsonNesting(nested(10)), 10);
  EXPECT_EQ(jsonNesting(nested(100000)), kMaxJsonDepth + 1);  // stops counting past the limit
}

TEST(JsonReader, KeepsNothingThatWouldNotBeReadBack) {
  const std::size_t limit = jsonByteLimit(JsonKind::FlagFile);
  // Read within the limit, but its numbers grow when written anew.
  std::string grows = "[1e9";
  while (grows.size() + 5 < limit) grows += ",1e9";
  grows += "]";
  const auto value = readJson(grows, JsonKind::FlagFile);
  ASSERT_TRUE(value);
  // 1e9 is read as a floating-point number and written as 1000000000.0, twelve characters in place
  // of three.
  EXPECT_FALSE(writeJson(*value, JsonKind::FlagFile));
  EXPECT_EQ(writeJson(nlohmann::json::parse(R"({"a": [1, "é"]})"), JsonKind::FlagFile), R"({"a":[1,"é"]})");
  // The third argument asks for plain ASCII output, so the accented letter becomes an escape;
  // without it the letter stays as UTF-8.
  EXPECT_EQ(writeJson(nlohmann::json::parse(R"(["é"])"), JsonKind::ProgressFile, true), R"(["\u00e9"])");
}

}  // namespace
}  // namespace pikto
