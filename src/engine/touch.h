#pragma once
// Touches as data. Points are in the logical view (points, origin top-left, y down). The mouse is
// finger 0. A listener returns true to stop the touch: nothing behind it (and no layer listener)
// receives that event.
#include <functional>

namespace pikto {

enum class TouchPhase { Down, Move, Up, Cancel };

struct TouchEvent {
  TouchPhase phase = TouchPhase::Down;
  int finger = 0;
  double x = 0;
  double y = 0;
};

using TouchListener = std::function<bool(const TouchEvent&)>;

}  // namespace pikto
