#pragma once
// An alert dialog as a plain value: a title, a message, up to three buttons in the places
// positive, neutral and negative, and whether a tap outside (or Escape) may cancel it. The result
// names the place of the button pressed, or Cancel; a host may also report something else
// (Other). The rules build these; platform/dialogs.h shows them.
#include <optional>
#include <string>

namespace pikto {

enum class DialogResult { Positive, Neutral, Negative, Cancel, Other };

struct AlertDialog {
  std::string title;
  std::string message;
  std::optional<std::string> positive;  // button texts; an absent one has no button
  std::optional<std::string> neutral;
  std::optional<std::string> negative;
  bool cancellable = false;
};

}  // namespace pikto
