/*
 * Turns window changes into session starts and ends, calling a handler only when the running state
 * flips.
 */
#include "platform/app_session.h"

namespace pikto {

AppSession::~AppSession() = default;

void WindowAppSession::setHandlers(std::function<void()> onStart, std::function<void()> onEnd) {
  onStart_ = std::move(onStart);
  onEnd_ = std::move(onEnd);
}

void WindowAppSession::windowChanged(WindowChange change) {
  if (observer_) observer_(change);
  const bool starts = change == WindowChange::FocusGained || change == WindowChange::Restored;
  if (starts == running_) return;
  // Set before the handler runs, so `running()` already gives the new state inside it.
  running_ = starts;
  const auto& handler = starts ? onStart_ : onEnd_;
  if (handler) handler();
}

}  // namespace pikto
