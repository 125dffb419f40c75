#pragma once
// Dialogs for tests: every dialog shown is recorded; the test answers the open ones in the
// order they were shown.
#include <cstddef>
#include <vector>

#include "platform/dialogs.h"

namespace pikto {

class ScriptedDialogs final : public Dialogs {
 public:
  struct Shown {
    AlertDialog dialog;
    bool open = true;
  };

  bool available() const override { return available_; }
  void setAvailable(bool available) { available_ = available; }
  void show(AlertDialog dialog, DialogDone done) override;

  // Closes the oldest open dialog with the result and runs its callback; false when none is open.
  bool answer(DialogResult result);
  std::size_t openCount() const;
  // Every dialog shown so far, answered ones included.
  const std::vector<Shown>& shown() const { return shown_; }

 private:
  bool available_ = true;
  std::vector<Shown> shown_;
  std::vector<DialogDone> done_;
};

}  // namespace pikto
