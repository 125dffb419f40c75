#pragma once
// Application sessions: a session starts when the player comes to the game and ends when they
// leave it. The game registers its handlers once; each runs on the game thread.
#include <functional>

namespace pikto {

class AppSession {
 public:
  virtual ~AppSession();
  // Replaces the handlers; either may be empty.
  virtual void setHandlers(std::function<void()> onStart, std::function<void()> onEnd) = 0;
};

// The window changes a desktop session follows.
enum class WindowChange { FocusGained, FocusLost, Minimized, Restored };

// The desktop: sessions from the window's changes. Focus gained and restored start a session,
// focus lost and minimized end it; the first focus after launch is the first start. A start
// while a session runs and an end while none runs are ignored, so two starts without an end
// between them are one.
class WindowAppSession final : public AppSession {
 public:
  void setHandlers(std::function<void()> onStart, std::function<void()> onEnd) override;
  void windowChanged(WindowChange change);
  bool running() const { return running_; }
  // Sees every change before the session follows it (the app's recorder).
  void setObserver(std::function<void(WindowChange)> observer) { observer_ = std::move(observer); }

 private:
  std::function<void()> onStart_;
  std::function<void()> onEnd_;
  std::function<void(WindowChange)> observer_;
  bool running_ = false;
};

}  // namespace pikto
