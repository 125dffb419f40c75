#pragma once
// A form-encoded query taken apart as a receiver reads it.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace pikto::test {

// The "key=value" pairs of a query, still encoded, in the order they came.
inline std::vector<std::string> splitPairs(const std::string& query) {
  std::vector<std::string> pairs;
  for (std::size_t at = 0; at <= query.size();) {
    const std::size_t end = std::min(query.find('&', at), query.size());
    pairs.push_back(query.substr(at, end - at));
    at = end + 1;
  }
  return pairs;
}

// The pairs of a query, decoded: "+" is a space and "%XX" the byte XX.
inline std::multimap<std::string, std::string> formPairs(const std::string& query) {
  auto unescape = [](const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '+') {
        out += ' ';
      } else if (text[i] == '%' && i + 2 < text.size()) {
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += text[i];
      }
    }
    return out;
  };
  std::multimap<std::string, std::string> pairs;
  for (const std::string& pair : splitPairs(query)) {
    const std::size_t eq = pair.find('=');
    pairs.emplace(unescape(pair.substr(0, eq)), eq == std::string::npos ? "" : unescape(pair.substr(eq + 1)));
  }
  return pairs;
}

}  // namespace pikto::test
