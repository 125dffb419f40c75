/*
 * Builds form-encoded text: Value holds a field as text, string() escapes it byte by byte, and
 * table() joins the pairs in the map's key order.
 */
#include "base/urlencode.h"

#include <cmath>
#include <cstdio>

namespace pikto::urlencode {
namespace {

bool kept(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

Value::Value(double number) {
  char buffer[40];
  // Whole numbers below 1e15 print in full: 1e14 gives 100000000000000, where "%.14g" would give
  // 1e+14.
  if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) < 1e15) {
    std::snprintf(buffer, sizeof buffer, "%.0f", number);
  } else {
    std::snprintf(buffer, sizeof buffer, "%.14g", number);
  }
  text_ = buffer;
}

std::string string(const Value& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string& in = value.text();
  std::string out;
  out.reserve(in.size() * 3);
  for (std::size_t k = 0; k < in.size(); ++k) {
    const auto c = static_cast<unsigned char>(in[k]);
    // Both "\r\n" and a lone "\n" come out as one %0D%0A; a lone "\r" is escaped as %0D.
    if (c == '\r' && k + 1 < in.size() && in[k + 1] == '\n') continue;  // joins the line feed
    if (c == '\n') {
      out += "%0D%0A";
    } else if (c == ' ') {
      out += '+';
    } else if (kept(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

std::string table(const std::map<std::string, Value>& fields) {
  std::string out;
  for (const auto& [key, value] : fields) {
    // Each pair adds at least "=", so out is empty only before the first pair, even with an empty
    // key.
    if (!out.empty()) out += '&';
    out += string(Value(key));
    out += '=';
    out += string(value);
  }
  return out;
}

}  // namespace pikto::urlencode
