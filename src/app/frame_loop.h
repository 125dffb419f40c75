#pragma once
// The desktop frame loop. One pass: input events, whole ticks for the real time that passed (each
// tick first hands the tick services their due work, then ticks the engine), a new picture when
// the scene changed and the window can be seen, then a sleep on SDL's event queue until the
// next tick is due or an event comes. A still screen therefore costs a wake-up per tick and no
// drawing; a minimised window draws nothing and keeps only its timers and services going.
#include <functional>
#include <vector>

namespace pikto {

class AppHost;
class CrashReport;

class FrameLoop {
 public:
  FrameLoop(AppHost& host, CrashReport& crashReport);

  // A service whose answers are handed out on the game thread once per tick, before the engine
  // ticks; services run in the order they were added.
  void addTickService(std::function<void()> pump);
  // Runs until the window closes, the host is finished (the screenshot mode's last picture), or
  // `stopAfterFrame` answers true after a frame.
  void run(const std::function<bool()>& stopAfterFrame = {});

 private:
  AppHost& host_;
  CrashReport& crashReport_;
  std::vector<std::function<void()>> tickServices_;
};

}  // namespace pikto
