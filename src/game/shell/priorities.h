#pragma once
// PRIORITIES: the draw order of the main layer by role. The layer sorts ascending, so a higher
// value is drawn in front and offered a touch first; objects sit at these values or at small
// offsets from them. The table never changes while the game runs.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace pikto::shell {

struct PriorityTable {
  int fourXOnePics = -100;  // "4x1pics": photo tiles of the four-photo game type
  int bg = 0;
  int hintsbuttons = 100;
  int letters = 200;
  int emptybg = 300;
  int win = 500;
  int shop = 600;
  int options = 600;
  int promo = 650;
  int facebookfriends = 700;
  int top = 800;
  int share = 900;
  int gameoverscene = 1000;
  int sale_dialog = 1000;
  int spinner = 2000;

  // The value of a role by its key ("bg", "emptybg", "4x1pics", ...); none for an unknown key.
  std::optional<int> at(std::string_view key) const;
  // Every key with its value, in the order of the table above.
  std::array<std::pair<std::string_view, int>, 15> entries() const;
};

inline constexpr PriorityTable PRIORITIES{};

}  // namespace pikto::shell
