#pragma once
// Where wrapped text may start a new line. Lines break after a run of spaces; a run of Thai
// letters, which puts no spaces between its words, also breaks between two of its words (ICU's
// dictionary-based line breaking). Text in other scripts breaks at spaces only.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pikto {

// Byte offsets into `text`, ascending, of every place a new line may start (never 0 or the end).
std::vector<std::size_t> lineBreaks(std::string_view text);

// Greedy wrapping: the lines of `text` no wider than `width` by `measure`, broken at lineBreaks()
// and at every "\n"; the spaces at a break are left out. A line that would end inside a Thai run
// ends at an earlier space instead when it stays well filled and no line is added. A piece that
// cannot be broken and is wider than `width` stands on a line of its own.
std::vector<std::string> wrapLines(std::string_view text, double width,
                                   const std::function<double(std::string_view)>& measure);

}  // namespace pikto
