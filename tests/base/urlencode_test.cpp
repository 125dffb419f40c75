/*
 * Pins form encoding for single values and whole tables. Single values are compared with exact
 * texts, while a table of several fields is decoded again by formPairs and compared as pairs, so
 * the order of its fields is left open.
 */
#include "base/urlencode.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/form_pairs.h"

namespace pikto {
namespace {

TEST(Urlencode, StringTable) {
  struct Case {
    urlencode::Value in;
    const char* out;
  };
  // A lone line feed and a CR LF pair both become %0D%0A, while a lone CR stays %0D: "\r\r\n\n" is
  // read as CR, CR LF, LF. Texts with a NUL are built with a length, as a C string would end
  // there.
  const Case cases[] = {
      {"", ""},
      {"AZaz09", "AZaz09"},
      {"-._~", "-._~"},  // unreserved characters stay
      {"a b  c", "a+b++c"},
      {"+%=&", "%2B%25%3D%26"},
      {"*'()", "%2A%27%28%29"},
      {"!\"#$,/:;<>?@[\\]^`{|}", "%21%22%23%24%2C%2F%3A%3B%3C%3E%3F%40%5B%5C%5D%5E%60%7B%7C%7D"},
      {"line1\nline2", "line1%0D%0Aline2"},
      {"line1\r\nline2", "line1%0D%0Aline2"},
      {"cr\ronly", "cr%0Donly"},
      {"\r\r\n\n", "%0D%0D%0A%0D%0A"},
      {"\t", "%09"},
      {std::string("\0\x7F", 2), "%00%7F"},
      {"é", "%C3%A9"},
      {"Москва", "%D0%9C%D0%BE%D1%81%D0%BA%D0%B2%D0%B0"},
      {"ก", "%E0%B8%81"},
      {std::string("\xFF\xC3"), "%FF%C3"},  // not UTF-8: still encoded byte by byte
      {200, "200"},
      {-15, "-15"},
      {200.0, "200"},
      {2.5, "2.5"},
      {std::int64_t{1700000000123}, "1700000000123"},
      {"ERROR!#!msg!#!", "ERROR%21%23%21msg%21%23%21"},
  };
  for (const Case& c : cases) EXPECT_EQ(urlencode::string(c.in), c.out) << c.in.text();
}

TEST(Urlencode, TableDecodesBackToItsFields) {
  EXPECT_EQ(urlencode::table({}), "");
  EXPECT_EQ(urlencode::table({{"log", "a b\nc"}}), "log=a+b%0D%0Ac");

  const std::map<std::string, urlencode::Value> fields = {
      {"locale", "pt"},          {"v", "1.6"},      {"os", "ios"}, {"level", 15}, {"a&b=c", "x=y&z"},
      {"text", "Ça va?\r\nOui"}, {"", "empty key"},
  };
  const std::string query = urlencode::table(fields);
  // The query brings no leading question mark, and the one inside the "text" value must have been
  // encoded.
  EXPECT_EQ(query.find('?'), std::string::npos);
  // A multimap keeps repeated keys, so a field written twice would show up as an extra pair.
  const std::multimap<std::string, std::string> expected = {
      {"locale", "pt"},          {"v", "1.6"},      {"os", "ios"}, {"level", "15"}, {"a&b=c", "x=y&z"},
      {"text", "Ça va?\r\nOui"}, {"", "empty key"},
  };
  EXPECT_EQ(test::formPairs(query), expected);
}

}  // namespace
}  // namespace pikto
