#pragma once
// Reading the values of server answers and stored files: numbers that may come as text, and
// fields that must be set. Their text form is jsonText (json_text.h).
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pikto {

// A number, or a text that reads as one (white space around it allowed, decimal or hexadecimal,
// no infinity or NaN); nothing for anything else.
std::optional<double> readNumber(std::string_view text);
std::optional<double> readNumber(const nlohmann::json& value);

// Present, and neither false nor null.
bool isSet(const nlohmann::json& object, std::string_view key);

}  // namespace pikto
