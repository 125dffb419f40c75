// The push side's rules on their own: time-zone texts, notification times, gifts, help-push match.
#include "game/social/push_rules.h"

#include <gtest/gtest.h>

#include "base/random.h"

namespace pikto::social {
namespace {

// The sign is taken off before the offset is split up. -12600 becomes 12600, which is 3 hours and
// 1800 seconds, so "-0330"; rounding the negative number down would give 4 hours instead. Both
// parts are padded to two digits.
TEST(PushRules, TimeZoneTextIsSignHoursAndMinutes) {
  const std::pair<int, const char*> cases[] = {
      {10800, "+0300"}, {-12600, "-0330"}, {0, "+0000"},
      {20700, "+0545"}, {-36000, "-1000"}, {50400, "+1400"},
  };
  for (const auto& [offset, text] : cases) EXPECT_EQ(timeZoneText(offset), text) << offset;
}

// 2024-03-10 00:00:00 UTC.
constexpr std::int64_t kDayStartUtc = 1710028800;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;

// A start before 7:00 local time puts the first notification on the same evening, a start from
// 7:00 on puts it on the next one. It falls at 19:00 plus the minutes and seconds of the start,
// plus a draw of 1 to 10800 seconds. A start at 10:25:13 gives the next day, later than 19:25:13
// and no later than 22:25:13.
TEST(PushRules, FirstNotificationFallsInTheEveningAfterSevenOClock) {
  const int offset = 3 * 3600;  // +0300: local midnight is 21:00 UTC the day before
  // The UTC moment at which the local day begins: 1710028800 - 10800 = 1710018000. The results are
  // compared in UTC too, so the offset only decides which day and hour are meant.
  const std::int64_t localMidnight = kDayStartUtc - offset;
  struct Case {
    int h, m, s;
    int day;  // of the first notification, from T's local day
  };
  const Case cases[] = {{6, 59, 0, 0}, {7, 0, 0, 1}, {10, 25, 13, 1}, {23, 59, 59, 1}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
    const std::int64_t minuteAndSecond = c.m * 60 + c.s;
    const std::int64_t now = localMidnight + c.h * kHour + minuteAndSecond;
    Random random(7);
    // A twin with the same seed, so same.range() below repeats the draw made inside the function.
    // That works only while the function draws exactly once and from the same range, which is why
    // the draw count is checked first.
    Random same(7);
    const auto times = CalculateTimeForPushes(now, offset, random);
    EXPECT_EQ(random.drawCount(), 1u);
    const std::int64_t evening = localMidnight + c.day * kDay + 19 * kHour + minuteAndSecond;
    EXPECT_EQ(times[0], evening + same.range(1, 10800));
    // Strictly later, because the draw starts at 1 and not at 0.
    EXPECT_GT(times[0], evening);
    EXPECT_LE(times[0], evening + 3 * kHour);
    EXPECT_EQ(times[1], times[0] + kDay);
    // Both later times count from the first one: one day and six days after it, so the third comes
    // five days after the second.
    EXPECT_EQ(times[2], times[0] + 6 * kDay);
  }
}

// The rows fit one rule. The first notification gives hints by word length: 1 up to 6 letters, 2
// from 7, 3 from 11 and 4 from 14. The second gives 1 and the third 25. All three with 5 letters
// make 1 + 1 + 25 = 27; the first two with 8 letters make 2 + 1 = 3. A zero as the first or last
// time means no schedule, and then nothing is counted or written.
TEST(PushRules, GiftsCountTheNotificationsDueSinceTheLastCount) {
  const std::array<std::int64_t, 3> times{1000, 2000, 3000};
  const char* first = "Local pushes: first local push elapsed";
  const char* second = "Local pushes: second local push elapsed";
  const char* third = "Local pushes: third local push elapsed";
  struct Case {
    const char* what;
    std::array<std::int64_t, 3> times;
    // saved is how many notifications were already paid for. Only those after it earn hints, so
    // saved 2 with all three due pays just the third. If the clock goes back, the count goes down
    // with it: saved 3 at 1500 becomes 1, and the second and third then pay again once they are
    // due.
    std::int64_t now, saved;
    int letters;
    int hints;
    std::vector<std::string> events;
    bool written;
    std::int64_t newCount;
  };
  const Case cases[] = {
      {"no schedule", {0, 2000, 3000}, 5000, 0, 8, 0, {}, false, 0},
      {"no schedule at the end", {1000, 2000, 0}, 5000, 1, 8, 0, {}, false, 0},
      {"none due yet", times, 999, 0, 8, 0, {}, true, 0},
      {"due only strictly after its time", times, 1000, 0, 8, 0, {}, true, 0},
      {"two due, 8 letters", times, 2500, 0, 8, 3, {first, second}, true, 2},
      {"all due, 5 letters", times, 3500, 0, 5, 27, {first, second, third}, true, 3},
      {"second start after the first", times, 1500, 1, 8, 0, {}, true, 1},
      {"the third after two counted", times, 3500, 2, 8, 25, {third}, true, 3},
      {"clock set back", times, 1500, 3, 8, 0, {}, true, 1},
      {"due again after the clock went back", times, 3500, 1, 8, 26, {second, third}, true, 3},
      {"a damaged count above three", times, 3500, 7, 8, 0, {}, true, 3},
      {"6 letters", times, 1500, 0, 6, 1, {first}, true, 1},
      {"7 letters", times, 1500, 0, 7, 2, {first}, true, 1},
      {"10 letters", times, 1500, 0, 10, 2, {first}, true, 1},
      {"11 letters", times, 1500, 0, 11, 3, {first}, true, 1},
      {"13 letters", times, 1500, 0, 13, 3, {first}, true, 1},
      {"14 letters", times, 1500, 0, 14, 4, {first}, true, 1},
      {"no letters", times, 1500, 0, 0, 1, {first}, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PushGifts gifts = countPushGifts(c.times, c.now, c.saved, c.letters);
    EXPECT_EQ(gifts.hints, c.hints);
    EXPECT_EQ(gifts.events, c.events);
    // countChanged is true whenever there is a schedule, even if the number stays the same, as in
    // the row that goes from 1 to 1. It tells the caller to write the count, not that the count
    // differs.
    EXPECT_EQ(gifts.countChanged, c.written);
    if (c.written) {
      EXPECT_EQ(gifts.newCount, c.newCount);
    }
  }
}

// Each element is one cluster and may hold several characters, so the length of the list is not
// the answer. Space, hyphen, full stop and apostrophe are left out.
TEST(PushRules, GiftLettersAreCharactersWithoutSeparators) {
  EXPECT_EQ(giftLetterCount({"N", "E", "W", " ", "Y", "O", "R", "K"}), 7);
  EXPECT_EQ(giftLetterCount({"A", "-", "B", ".", "C", "'"}), 3);
  // Thai clusters count each of their characters: กรุ (3), ง (1), เทพ (3).
  EXPECT_EQ(giftLetterCount({"กรุ", "ง", " ", "เทพ"}), 7);
  EXPECT_EQ(giftLetterCount({}), 0);
  EXPECT_EQ(ConcatTable({"a", "", "bc"}), "abc");
}

// The data comes from outside and may have any shape. A text, a list or a record whose answer is
// not a text has to give false without throwing, which nlohmann::json would do on a keyed access
// to a non-object or on a conversion to the wrong type.
TEST(PushRules, AHelpPushMatchesTheTypedAnswerExactly) {
  const std::string answer = "NEW YORK";
  struct Case {
    const char* what;
    nlohmann::json data;
    bool matches;
  };
  // The double braces build an object, since nlohmann::json turns a list of pairs that start with
  // a text into one. Real lists therefore have to be spelled out with json::array().
  const Case cases[] = {
      {"exact text", {{"answer", "NEW YORK"}}, true},
      {"other fields beside it", {{"answer", "NEW YORK"}, {"from", "12"}}, true},
      {"lower case", {{"answer", "new york"}}, false},
      {"trailing space", {{"answer", "NEW YORK "}}, false},
      {"double space", {{"answer", "NEW  YORK"}}, false},
      {"another answer", {{"answer", "PARIS"}}, false},
      {"no answer field", nlohmann::json::object(), false},
      {"not a record", nlohmann::json("NEW YORK"), false},
      {"a list", nlohmann::json::array({"NEW YORK"}), false},
      {"answer not a text", {{"answer", 5}}, false},
      {"answer a list", {{"answer", nlohmann::json::array({"NEW YORK"})}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(helpPushMatches(c.data, answer), c.matches) << c.what;
}

}  // namespace
}  // namespace pikto::social
