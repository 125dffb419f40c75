#pragma once
// Form encoding for query strings and form bodies.
//
// string(): a number is first written as its decimal text (a whole number without a decimal
// point); every line feed, together with a carriage return directly before it, becomes CR LF;
// every byte other than A-Z a-z 0-9 - . _ ~ and the space becomes "%" and two upper-case hex
// digits; then every space becomes "+". Any byte sequence has an encoding.
// table(): "key=value" pairs, both sides encoded, joined by "&"; the order of the pairs is the
// map's and no receiver relies on it. An empty map gives "". No "?" is added.
#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace pikto::urlencode {

// A text or a number, as the encoder takes it.
class Value {
 public:
  Value(std::string text) : text_(std::move(text)) {}
  Value(std::string_view text) : text_(text) {}
  Value(const char* text) : text_(text) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T number)
      : text_(std::to_string(number)) {}
  Value(double number);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

std::string string(const Value& value);
std::string table(const std::map<std::string, Value>& fields);

}  // namespace pikto::urlencode
