/*
 * Drains SDL's event queue and turns left mouse and finger input into engine touches in view
 * points. Both kinds of input pass through one conversion from window to view coordinates. The
 * pressed state of the mouse and the table of finger ids last from one pump to the next, so a drag
 * may span several calls.
 */
#include "engine/sdl/sdl_input.h"

#include <algorithm>

#include "engine/engine.h"

namespace pikto {

Point SdlInput::toView(Engine& engine, SDL_Window* window, const PixelSize& screen, double windowX,
                       double windowY) {
  // Events come in window units, which may differ from target pixels: with a 320-wide window on a
  // 640-wide screen, x = 100 becomes pixel 200.
  int w = screen.width, h = screen.height;
  if (window) SDL_GetWindowSize(window, &w, &h);
  if (w <= 0 || h <= 0) return {};
  return engine.view().toView(windowX * screen.width / w, windowY * screen.height / h);
}

void SdlInput::wait(int millis) {
  // The null event leaves what arrived in the queue for pump; a negative timeout would make SDL
  // wait without limit, hence the clamp.
  SDL_WaitEventTimeout(nullptr, std::max(0, millis));
}

bool SdlInput::pump(Engine& engine, SDL_Window* window, const PixelSize& screen,
                    const std::function<void(const SDL_WindowEvent&)>& onWindow) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        // The loop goes on, so events queued behind the quit are still handled.
        open = false;
        break;
      case SDL_WINDOWEVENT:
        onWindow(e.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL also reports touches as mouse events; taking those too would send each touch twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        handleMouseButton(engine, window, screen, e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
        {
          const Point p = toView(engine, window, screen, e.motion.x, e.motion.y);
          engine.dispatchTouch({TouchPhase::Move, 0, p.x, p.y});
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        handleFinger(engine, window, screen, e.type, e.tfinger);
        break;
      default:
        if (onOtherEvent_) onOtherEvent_(e);
        break;
    }
  }
  return open;
}

void SdlInput::handleMouseButton(Engine& engine, SDL_Window* window, const PixelSize& screen, bool down,
                                 int x, int y) {
  const Point p = toView(engine, window, screen, x, y);
  // A repeated press, or a release without a press, sends nothing.
  if (down == mouseDown_) return;
  mouseDown_ = down;
  engine.dispatchTouch({down ? TouchPhase::Down : TouchPhase::Up, 0, p.x, p.y});
}

void SdlInput::handleFinger(Engine& engine, SDL_Window* window, const PixelSize& screen, Uint32 type,
                            const SDL_TouchFingerEvent& finger) {
  int w = screen.width, h = screen.height;
  if (window) SDL_GetWindowSize(window, &w, &h);
  // SDL gives finger positions as fractions of the window, so 0.5 of 320 is 160.
  const Point p = toView(engine, window, screen, finger.x * w, finger.y * h);
  auto [it, added] = fingerIds_.emplace(static_cast<int64_t>(finger.fingerId), 0);
  if (added) {
    // The smallest free id from 1 (0 is the mouse).
    int id = 1;
    // The new entry's placeholder 0 never matches; with 1 and 3 taken, the result is 2.
    while (std::any_of(fingerIds_.begin(), fingerIds_.end(), [id](const auto& f) { return f.second == id; }))
      ++id;
    it->second = id;
  }
  const TouchPhase phase = type == SDL_FINGERDOWN ? TouchPhase::Down
                           : type == SDL_FINGERUP ? TouchPhase::Up
                                                  : TouchPhase::Move;
  engine.dispatchTouch({phase, it->second, p.x, p.y});
  // Erased only after the dispatch has read the id, which then becomes free for another finger.
  if (phase == TouchPhase::Up) fingerIds_.erase(it);
}

}  // namespace pikto
