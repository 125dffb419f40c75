/*
 * Turns elapsed real time into whole engine ticks, with input taken before them and drawing done
 * after. Input and ticks run under the crash report's guard, while drawing and waiting run outside
 * it.
 */
#include "app/frame_loop.h"

#include <SDL.h>

#include "app/app_host.h"
#include "engine/frame_pacer.h"
#include "game/state/analytics_crash_report.h"

namespace pikto {

FrameLoop::FrameLoop(AppHost& host, CrashReport& crashReport) : host_(host), crashReport_(crashReport) {}

void FrameLoop::addTickService(std::function<void()> pump) {
  tickServices_.push_back(std::move(pump));
}

void FrameLoop::run(const std::function<bool()>& stopAfterFrame) {
  // A handler that throws is reported and abandoned; the loop goes on, except on a phone host,
  // where the native crash ends the program.
  FramePacer pacer;
  pacer.setFixedStep(host_.fixedStep());
  const double countsPerMicro = static_cast<double>(SDL_GetPerformanceFrequency()) / 1e6;
  Uint64 last = SDL_GetPerformanceCounter();
  bool running = true;
  while (running && !host_.finished()) {
    // If this throws, `running` keeps its value of true.
    crashReport_.guard("input", [&] { running = host_.pumpEvents(); });
    const Uint64 now = SDL_GetPerformanceCounter();
    const auto micros = static_cast<int64_t>(static_cast<double>(now - last) / countsPerMicro);
    last = now;
    for (int i = pacer.ticksFor(micros); i > 0; --i) {
      // A throwing service skips the later services and the engine for this tick only.
      crashReport_.guard("frame", [&] {
        for (const auto& pump : tickServices_) pump();
        host_.engine().tick();
      });
    }
    if (host_.showing()) host_.engine().renderIfChanged();
    if (stopAfterFrame && stopAfterFrame()) break;
    // Rounds up: 1200 microseconds wait 2 ms, and 400 wait 1 ms rather than 0, which would spin
    // until the tick.
    if (!pacer.fixedStep()) host_.waitEvents(static_cast<int>((pacer.microsToNextTick() + 999) / 1000));
  }
}

}  // namespace pikto
