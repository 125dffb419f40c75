#pragma once
// Touch routing over the layers of the current scene:
// - A touch-down goes to every visible object under the finger, front to back (layers front to
//   back, objects by priority), each object followed by its parent groups, until a listener stops
//   it. Alpha-0 objects take touches, hidden ones (or ones under a hidden group) do not. Each
//   object reached with a listener becomes a holder of that finger. The touch-enabled layer's own
//   listeners run after its objects when none stopped the touch.
// - Later events of the finger (move, up, cancel) go to its holders, in the same order, wherever
//   the finger is, until one stops them; then to the layers' listeners.
// - A holder may cancel the other holders of its finger: they get a cancel event and lose it.
#include <map>
#include <memory>
#include <vector>

#include "engine/display_object.h"
#include "engine/touch.h"

namespace pikto {

class Scene;

class TouchRouter {
 public:
  TouchRouter() = default;
  TouchRouter(const TouchRouter&) = delete;
  TouchRouter& operator=(const TouchRouter&) = delete;

  void dispatch(Scene& scene, const TouchEvent& event);

  // Sends a cancel to every holder of the finger except `keeper`, which keeps the finger alone.
  void cancelOthers(int finger, const DisplayObject& keeper);
  bool holds(int finger, const DisplayObject& object) const;
  // The finger's holders, front-most first.
  std::vector<DisplayRef> holders(int finger) const;

 private:
  struct Finger {
    std::vector<std::weak_ptr<DisplayObject>> holders;
    double x = 0, y = 0;
  };
  std::map<int, Finger> fingers_;
};

}  // namespace pikto
