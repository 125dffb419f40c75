#pragma once
// Message digests of raw bytes as lower-case hexadecimal text.
#include <string>
#include <string_view>

namespace pikto {

std::string sha1Hex(std::string_view data);  // 40 hex digits
std::string md5Hex(std::string_view data);   // 32 hex digits

}  // namespace pikto
