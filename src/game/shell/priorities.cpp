/*
 * Turns the priority fields into key and value pairs and finds one by its key. The lookup scans
 * the list that entries() builds anew on each call, so a role is found only if it has a pair
 * there.
 */
#include "game/shell/priorities.h"

namespace pikto::shell {

std::array<std::pair<std::string_view, int>, 15> PriorityTable::entries() const {
  return {{{"4x1pics", fourXOnePics},
           {"bg", bg},
           {"hintsbuttons", hintsbuttons},
           {"letters", letters},
           {"emptybg", emptybg},
           {"win", win},
           {"shop", shop},
           {"options", options},
           {"promo", promo},
           {"facebookfriends", facebookfriends},
           {"top", top},
           {"share", share},
           {"gameoverscene", gameoverscene},
           {"sale_dialog", sale_dialog},
           {"spinner", spinner}}};
}

// Compares whole keys exactly, case included: "4x1pics" gives -100, "BG" gives none.
std::optional<int> PriorityTable::at(std::string_view key) const {
  for (const auto& [name, value] : entries()) {
    if (name == key) return value;
  }
  return std::nullopt;
}

}  // namespace pikto::shell
