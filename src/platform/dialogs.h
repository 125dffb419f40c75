#pragma once
// Alert dialogs (the dialog and its result: base/alert_dialog.h).
//
// The desktop host draws its own dialog on the engine (game/flow/in_game_dialog.h); tests use
// ScriptedDialogs. A host without dialogs answers available() false and shows nothing.
#include <functional>

#include "base/alert_dialog.h"

namespace pikto {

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
