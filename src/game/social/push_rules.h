#pragma once
// The rules of the push side on their own: the time-zone text of the push registration, the
// three local-notification times, the hints each notification gives and how many of them have
// come due, and when a help push is meant for a level.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/board/answer_model.h"

namespace pikto {
class Random;
}

namespace pikto::social {

// The offset from UTC as a sign, two digits of hours and two of minutes: 10800 s gives "+0300",
// -12600 s "-0330", 0 "+0000".
std::string timeZoneText(int offsetSeconds);

// `CalculateTimeForPushes`: the three notification times for time `now` (seconds since the
// epoch), whose local time is `offsetSeconds` east of UTC. The first falls 1 s to 3 h after
// 19 o'clock local with now's minutes and seconds, the same day before 07:00 and the next day
// from 07:00 on (one draw of range(1, 10800)); the second one day after it, the third six days.
std::array<std::int64_t, 3> CalculateTimeForPushes(std::int64_t now, int offsetSeconds, Random& random);

// `numberOfHintsByPush`: the hints the three notifications give for an answer of `letters`
// letters.
std::array<int, 3> numberOfHintsByPush(int letters);

// `ConcatTable`: the texts joined with nothing between them.
std::string ConcatTable(const std::vector<std::string>& texts);

// The answer's letter count that picks the gifts: its letters without separators, joined and
// counted as characters (a Thai cluster counts each of its characters).
int giftLetterCount(const board::Letters& answer);

// What a session start gives for the saved schedule.
struct PushGifts {
  int hints = 0;
  std::vector<std::string> events;  // one per notification newly come due, in order
  bool countChanged = false;        // whether the saved count is written
  std::int64_t newCount = 0;
};

// `HintsToGiveUserCount` on its values: no schedule (a time of 0) gives nothing and writes
// nothing; otherwise the notifications due strictly before `now` beyond `savedCount` give their
// gifts, and the new count is the number due (lower than the saved one when the clock went
// back).
PushGifts countPushGifts(const std::array<std::int64_t, 3>& times, std::int64_t now, std::int64_t savedCount,
                         int letters);

// A help push is meant for the level whose typed-answer text is `rightAnswer` when its data is
// a record whose field "answer" is a text exactly equal to it.
bool helpPushMatches(const nlohmann::json& data, const std::string& rightAnswer);

}  // namespace pikto::social
