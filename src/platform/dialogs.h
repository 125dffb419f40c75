#pragma once
// Alert dialogs: a title, a message, up to three buttons in the places positive, neutral and
// negative, and whether a tap outside (or Escape) may cancel it. The result names the place of
// the button pressed, or Cancel; a host may also report something else (Other).
//
// The desktop host draws its own dialog on the engine (game/flow/in_game_dialog.h); tests use
// ScriptedDialogs. A host without dialogs answers available() false and shows nothing.
#include <functional>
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

// Runs once when the dialog closes, on the game thread and never inside show().
using DialogDone = std::function<void(DialogResult)>;

class Dialogs {
 public:
  virtual ~Dialogs();
  // False where the platform offers no alert dialogs; show() then does nothing.
  virtual bool available() const = 0;
  virtual void show(AlertDialog dialog, DialogDone done) = 0;
};

}  // namespace pikto
