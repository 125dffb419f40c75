/*
 * Plain calculations for push notifications, which keep no state and take the clock, the offset
 * and the random source from the caller. CalculateTimeForPushes makes the schedule; countPushGifts
 * later compares it with the clock and takes its amounts from numberOfHintsByPush, whose letter
 * count comes from giftLetterCount.
 */
#include "game/social/push_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "base/random.h"
#include "base/utf8.h"

namespace pikto::social {

namespace {

constexpr std::int64_t kHour = 60 * 60;
constexpr std::int64_t kDay = 24 * kHour;
constexpr const char* kElapsedEvents[3] = {
    "Local pushes: first local push elapsed",
    "Local pushes: second local push elapsed",
    "Local pushes: third local push elapsed",
};

}  // namespace

std::string timeZoneText(int offsetSeconds) {
  const int minutes = std::abs(offsetSeconds) / 60;
  char text[8];
  // The remainder by 100 holds the hours to two digits, so sign, digits and terminator fit the
  // buffer.
  std::snprintf(text, sizeof text, "%c%02d%02d", offsetSeconds < 0 ? '-' : '+', (minutes / 60) % 100,
                minutes % 60);
  return text;
}

std::array<std::int64_t, 3> CalculateTimeForPushes(std::int64_t now, int offsetSeconds, Random& random) {
  const std::int64_t local = now + offsetSeconds;
  // The remainder of a negative number is negative in C++: a local time of -1 gives -1, and adding
  // a day makes it 86399.
  const std::int64_t secondOfDay = ((local % kDay) + kDay) % kDay;
  const std::int64_t hour = secondOfDay / kHour;
  // At 05:20 local this adds 14 hours, reaching 19:20 the same day; at 09:20 it adds 34, reaching
  // 19:20 the next day. The draw then adds its seconds.
  const std::int64_t first = now + ((hour < 7 ? 19 : 43) - hour) * kHour + random.range(1, 10800);
  return {first, first + kDay, first + 6 * kDay};
}

std::array<int, 3> numberOfHintsByPush(int letters) {
  if (letters <= 6) return {1, 1, 25};
  if (letters <= 10) return {2, 1, 25};
  if (letters <= 13) return {3, 1, 25};
  return {4, 1, 25};
}

std::string ConcatTable(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += text;
  return joined;
}

int giftLetterCount(const board::Letters& answer) {
  return static_cast<int>(utf8::length(ConcatTable(board::DeleteExtraSymbols(answer))));
}

PushGifts countPushGifts(const std::array<std::int64_t, 3>& times, std::int64_t now, std::int64_t savedCount,
                         int letters) {
  PushGifts gifts;
  if (std::find(times.begin(), times.end(), 0) != times.end()) return gifts;
  const auto elapsed =
      static_cast<int>(std::count_if(times.begin(), times.end(), [now](std::int64_t t) { return t < now; }));
  const std::array<int, 3> perPush = numberOfHintsByPush(letters);
  // A count outside 0..3 comes only from a damaged file; it grants no notification twice and
  // none that is not due.
  for (std::int64_t k = std::max<std::int64_t>(savedCount, 0) + 1; k <= elapsed; ++k) {
    // k runs from 1 to at most 3, hence the k - 1. With 8 letters, a saved count of 1 and three
    // due, k = 2 and 3 give 1 + 25 = 26 hints.
    gifts.hints += perPush[k - 1];
    gifts.events.emplace_back(kElapsedEvents[k - 1]);
  }
  // Set even when nothing new is due, so that a clock set back also lowers the saved count.
  gifts.countChanged = true;
  gifts.newCount = elapsed;
  return gifts;
}

bool helpPushMatches(const nlohmann::json& data, const std::string& rightAnswer) {
  if (!data.is_object()) return false;
  const auto answer = data.find("answer");
  return answer != data.end() && answer->is_string() && answer->get_ref<const std::string&>() == rightAnswer;
}

}  // namespace pikto::social
