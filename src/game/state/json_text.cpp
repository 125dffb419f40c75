/*
 * Maps one JSON value to text through a switch on its stored type, keeping no state.
 */
#include "game/state/json_text.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace pikto {

std::string jsonText(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::string:
      return value.get<std::string>();
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float: {
      const double number = value.get<double>();
      // The bound stays below 2^63, about 9.223e18, because casting a larger double to int64 is
      // undefined; 1e19 goes on to the %g form and gives "1e+19".
      if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9.2e18) {
        return std::to_string(static_cast<std::int64_t>(number));
      }
      char buffer[32];
      // Fourteen digits hide binary rounding: 0.1 + 0.2 gives "0.3".
      std::snprintf(buffer, sizeof buffer, "%.14g", number);
      return buffer;
    }
    default:
      // The replace handler substitutes invalid UTF-8, where dump would otherwise throw.
      return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
}

}  // namespace pikto
