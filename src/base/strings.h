#pragma once
// Small text helpers shared by the game.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace pikto {

// The pieces of s between occurrences of any character of sep, empty pieces dropped; with an
// empty sep the separators are white space (space, tab, line feed, carriage return, vertical
// tab, form feed).
std::vector<std::string> mysplit(std::string_view s, std::string_view sep = "");

// The pieces one after another. Use it for joins that start with a literal: GCC 12 reports a
// false overlap (-Wrestrict) for `"literal" + std::string` in optimised builds.
std::string joined(std::initializer_list<std::string_view> pieces);

}  // namespace pikto
