#pragma once
// The text form of a JSON value as the game writes it into hashes, ids and reports: a text
// unchanged, "true" / "false", whole numbers in plain decimal digits (also when stored as
// 200.0), other numbers in their shortest decimal form, anything else as its JSON text.
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace pikto {

std::string jsonText(const nlohmann::json& value);

}  // namespace pikto
