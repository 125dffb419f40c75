#pragma once
#include <utility>

#include "platform/app_session.h"

namespace pikto {

// Sessions for tests: the test starts and ends them.
class ScriptedAppSession final : public AppSession {
 public:
  void setHandlers(std::function<void()> onStart, std::function<void()> onEnd) override {
    onStart_ = std::move(onStart);
    onEnd_ = std::move(onEnd);
  }
  void start() {
    if (onStart_) onStart_();
  }
  void end() {
    if (onEnd_) onEnd_();
  }
  bool hasHandlers() const { return onStart_ || onEnd_; }

 private:
  std::function<void()> onStart_;
  std::function<void()> onEnd_;
};

}  // namespace pikto
