/*
 * Reads numbers from text or JSON and tells whether a JSON field counts as set, answering with
 * nothing or false for unusable input. The JSON overload passes strings on to the text one, so
 * both accept the same spellings.
 */
#include "game/state/startup_text.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace pikto {

std::optional<double> readNumber(std::string_view text) {
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && isSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isSpace(text.back())) {
    text.remove_suffix(1);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  // Letters a to f serve as hexadecimal digits, e also as the decimal exponent and p as the
  // hexadecimal one. This is only a filter: "1-2" passes it and fails at the end check below.
  for (const char c : text) {
    const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ||
                         c == 'x' || c == 'X' || c == 'p' || c == 'P' || c == '.' || c == '+' || c == '-';
    if (!allowed) {
      return std::nullopt;  // also keeps out "inf" and "nan"
    }
  }
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // The whole text must have been used, and a value too large, such as "1e999", comes back
  // infinite and is refused.
  if (end != copy.c_str() + copy.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// Booleans, null, arrays and objects give nothing; they are not turned into 0 or 1.
std::optional<double> readNumber(const nlohmann::json& value) {
  if (value.is_number()) {
    return value.get<double>();
  }
  if (value.is_string()) {
    return readNumber(std::string_view(value.get_ref<const std::string&>()));
  }
  return std::nullopt;
}

// Zero, an empty text and an empty array all count as set; a value that is not an object has no
// set fields.
bool isSet(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) {
    return false;
  }
  const auto it = object.find(key);
  return it != object.end() && !it->is_null() && !(it->is_boolean() && !it->get<bool>());
}

}  // namespace pikto
