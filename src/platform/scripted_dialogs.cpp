/*
 * Records dialogs and their callbacks in two vectors that share an index, so both must grow
 * together.
 */
#include "platform/scripted_dialogs.h"

#include <algorithm>
#include <utility>

namespace pikto {

void ScriptedDialogs::show(AlertDialog dialog, DialogDone done) {
  // Nothing is recorded and the callback is never run.
  if (!available_) return;
  shown_.push_back({std::move(dialog), true});
  done_.push_back(std::move(done));
}

bool ScriptedDialogs::answer(DialogResult result) {
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    if (!shown_[i].open) continue;
    shown_[i].open = false;
    // Closed and moved out before the call, because the callback may show another dialog and so
    // reallocate both vectors, or answer the next one.
    DialogDone done = std::move(done_[i]);
    if (done) done(result);
    return true;
  }
  return false;
}

std::size_t ScriptedDialogs::openCount() const {
  return static_cast<std::size_t>(
      std::count_if(shown_.begin(), shown_.end(), [](const Shown& s) { return s.open; }));
}

}  // namespace pikto
