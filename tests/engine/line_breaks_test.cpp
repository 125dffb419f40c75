#include "engine/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utf8.h"

namespace pikto {
namespace {

// The pieces of `text` between its line breaks.
std::vector<std::string> pieces(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (const std::size_t at : lineBreaks(text)) {
    out.push_back(text.substr(from, at - from));
    from = at;
  }
  out.push_back(text.substr(from));
  return out;
}

TEST(LineBreaks, SpacesEverywhereAndThaiWordsBetweenThemselves) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"Mexiko-Stadt liegt  hoch", {"Mexiko-Stadt ", "liegt  ", "hoch"}},  // no break after a hyphen
      {"แมวกินปลา", {"แมว", "กิน", "ปลา"}},
      {"เพื่อนๆ ก็ได้!", {"เพื่อนๆ ", "ก็ได้!"}},  // the repeat mark and the marks stay on their word
      {"เพจ Facebook ของเรา", {"เพจ ", "Facebook ", "ของ", "เรา"}},
      {"ABC", {"ABC"}},
      {"", {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(pieces(c.text), c.pieces) << c.text;
}

TEST(LineBreaks, WrapLinesGreedily) {
  const auto letters = [](std::string_view s) { return static_cast<double>(utf8::length(s)); };
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"one two three", 7, {"one two", "three"}},  // the space at the break is left out
      {"one two three", 100, {"one two three"}},
      {"one\ntwo three", 7, {"one", "two", "three"}},
      {"extraordinary one", 5, {"extraordinary", "one"}},  // too long to break: a line of its own
      {"  wide", 3, {"  wide"}},                           // leading spaces make no empty line
      {"แมวกินปลา", 6, {"แมวกิน", "ปลา"}},
      {"วันนี้ แมวกินปลา", 10, {"วันนี้", "แมวกินปลา"}},   // rather at the space than inside the Thai run
      {"วันนี้ แมวกินปลา", 14, {"วันนี้ แมวกิน", "ปลา"}},  // unless that leaves the line too short
      {"นี้ แมวกินปลา", 8, {"นี้ แมว", "กินปลา"}},
      {"วันนี้ แมวกินปลามาก", 10, {"วันนี้ แมว", "กินปลามาก"}},  // nor adds a line
      {"", 5, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(wrapLines(c.text, c.width, letters), c.lines) << c.text;
}

}  // namespace
}  // namespace pikto
