/*
 * Pins UTF-8 handling by code point: length, case mapping, substrings, splitting, decoding and
 * appending. What a reader sees as one letter may be several code points, so Thai vowel marks and
 * the halves of a flag count separately. Ill-formed input is part of the contract: reading goes on
 * byte by byte instead of stopping.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace pikto {
namespace {

TEST(Utf8, LengthCountsCodePoints) {
  EXPECT_EQ(utf8::length(""), 0u);
  EXPECT_EQ(utf8::length("PARIS"), 5u);
  EXPECT_EQ(utf8::length("ÑANDÚ"), 5u);
  EXPECT_EQ(utf8::length("ПРАГА"), 5u);
  EXPECT_EQ(utf8::length("กรุงเทพ"), 7u);
  // A flag is a pair of regional indicator code points.
  EXPECT_EQ(utf8::length("🇫🇷"), 2u);
  // Stray bytes count one each: a lone continuation byte and a cut-off sequence.
  EXPECT_EQ(utf8::length("a\x80z"), 3u);
  EXPECT_EQ(utf8::length("a\xC3"), 2u);
}

TEST(Utf8, UpperUsesTheSimpleMapping) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"straße", "STRAßE"},  // no one-to-many mapping, and no capital sharp s
      {"ß", "ß"},           {"ñandú", "ÑANDÚ"},           {"são paulo", "SÃO PAULO"},
      {"москва", "МОСКВА"}, {"kraków", "KRAKÓW"},         {"ǆ", "Ǆ"},
      {"ﬁ", "ﬁ"},  // ligature has no simple upper case
      {"กรุงเทพ", "กรุงเทพ"}, {"l'aquila-1", "L'AQUILA-1"}, {"a\xFFz", "A\xFFZ"},  // invalid byte kept as it is
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::upper(c.in), c.out) << c.in;
  EXPECT_EQ(utf8::lower("ÑANDÚ"), "ñandú");
}

TEST(Utf8, SubIsOneBasedInclusiveWithNegativesFromTheEnd) {
  struct Case {
    long i;
    long j;
    const char* out;
  };
  // With five letters, -2 means position 4, so (-2, -1) gives the last two. Positions outside the
  // text are pulled to its ends: 0 and -100 start at 1, and 100 ends at 5. A start beyond the end
  // gives an empty text.
  const Case cases[] = {
      {1, 1, "Ñ"},    {2, 3, "AN"}, {1, -1, "ÑANDÚ"}, {-1, -1, "Ú"}, {-2, -1, "DÚ"},
      {4, 100, "DÚ"}, {0, 2, "ÑA"}, {-100, 1, "Ñ"},   {3, 2, ""},    {6, 6, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(utf8::sub("ÑANDÚ", c.i, c.j), c.out) << c.i << "," << c.j;
  // Without an end position the piece runs to the end of the text.
  EXPECT_EQ(utf8::sub("ÑANDÚ", 3), "NDÚ");
  EXPECT_EQ(utf8::sub("", 1, 1), "");
}

TEST(Utf8, CharsSplitsPerCodePoint) {
  EXPECT_EQ(utf8::chars("ÉTÉ'S"), (std::vector<std::string>{"É", "T", "É", "'", "S"}));
  EXPECT_EQ(utf8::chars("กรุ"), (std::vector<std::string>{"ก", "ร", "ุ"}));
  EXPECT_TRUE(utf8::chars("").empty());
}

TEST(Utf8, DecodeGivesEachCodePointAndItsBytes) {
  struct Case {
    const char* text;
    std::vector<utf8::CodePoint> want;
  };
  // Each entry holds the value, the byte offset, the size in bytes and the validity: sizes 1, 2, 3
  // and 4 put the four characters at offsets 0, 1, 3 and 6. The last text is written as two
  // literals because a hex escape would otherwise take the letter a as another digit.
  const std::vector<Case> cases = {
      {"", {}},
      {"Aé€😀", {{U'A', 0, 1, true}, {U'é', 1, 2, true}, {U'€', 3, 3, true}, {U'😀', 6, 4, true}}},
      // Ill-formed: each takes its first byte alone, as that byte's value.
      {"\x80z", {{0x80, 0, 1, false}, {U'z', 1, 1, true}}},                               // stray
      {"\xE2\x82", {{0xE2, 0, 1, false}, {0x82, 1, 1, false}}},                           // cut off
      {"\xC0\x80", {{0xC0, 0, 1, false}, {0x80, 1, 1, false}}},                           // overlong
      {"\xED\xA0\x80", {{0xED, 0, 1, false}, {0xA0, 1, 1, false}, {0x80, 2, 1, false}}},  // surrogate
      {"\xF4\x90\x80\x80"
       "a",
       {{0xF4, 0, 1, false},
        {0x90, 1, 1, false},
        {0x80, 2, 1, false},
        {0x80, 3, 1, false},
        {U'a', 4, 1, true}}},  // past U+10FFFF
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto got = utf8::decode(c.text);
    // Stops here on a different count, since the loop indexes both lists.
    ASSERT_EQ(got.size(), c.want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].cp, c.want[i].cp) << i;
      EXPECT_EQ(got[i].at, c.want[i].at) << i;
      EXPECT_EQ(got[i].size, c.want[i].size) << i;
      EXPECT_EQ(got[i].valid, c.want[i].valid) << i;
    }
  }
}

TEST(Utf8, AppendEncodesEveryLength) {
  std::string s;
  // D800 is a surrogate and has no UTF-8 form, so the replacement character U+FFFD is appended,
  // the bytes EF BF BD.
  for (char32_t cp : {U'A', U'é', U'ก', U'😀', char32_t{0xD800}}) utf8::append(s, cp);
  EXPECT_EQ(s, "Aéก😀\xEF\xBF\xBD");
}

}  // namespace
}  // namespace pikto
