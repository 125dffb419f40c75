#pragma once
// The SDL back end's input: pending SDL events turned into touches in view points, the left mouse
// button as finger 0 and touch fingers from 1.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>

#include "engine/backend.h"

namespace pikto {

class Engine;

class SdlInput {
 public:
  // Handles pending SDL events: mouse (finger 0) and touch input go to the engine as touches in
  // view points, `window` (null without one) being `screen` renderer pixels; the window's own
  // events go to `onWindow`, other events to the handler set by setOnOtherEvent. Returns false
  // once the window is closed.
  bool pump(Engine& engine, SDL_Window* window, const PixelSize& screen,
            const std::function<void(const SDL_WindowEvent&)>& onWindow);
  // Sleeps until an event is waiting or `millis` have passed.
  static void wait(int millis);
  void setOnOtherEvent(std::function<void(const SDL_Event&)> fn) { onOtherEvent_ = std::move(fn); }

 private:
  // A point in window coordinates as a point of the engine's view (the renderer may have more
  // pixels than the window has coordinates, on a high-DPI display).
  static Point toView(Engine& engine, SDL_Window* window, const PixelSize& screen, double windowX,
                      double windowY);
  // pump's cases: the left mouse button (finger 0), the touch fingers (ids from 1, the smallest
  // free one).
  void handleMouseButton(Engine& engine, SDL_Window* window, const PixelSize& screen, bool down, int x,
                         int y);
  void handleFinger(Engine& engine, SDL_Window* window, const PixelSize& screen, Uint32 type,
                    const SDL_TouchFingerEvent& finger);

  std::map<int64_t, int> fingerIds_;
  bool mouseDown_ = false;
  std::function<void(const SDL_Event&)> onOtherEvent_;
};

}  // namespace pikto
