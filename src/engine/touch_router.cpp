/*
 * Remembers which objects a touch-down reached and sends the finger's later events to them.
 * `dispatch` fills a finger's holder list on Down, uses it on Move and drops it on Up or Cancel,
 * while `cancelOthers` can shorten it from inside a listener. Since listeners may change layers,
 * holders and object lifetimes, the loops run over copies and the holders are weak pointers.
 */
#include "engine/touch_router.h"

#include <algorithm>
#include <unordered_set>

#include "engine/group.h"
#include "engine/scene.h"

namespace pikto {

namespace {

bool isHolder(const std::vector<std::weak_ptr<DisplayObject>>& holders, const DisplayObject* o) {
  return std::any_of(holders.begin(), holders.end(), [&](const auto& w) { return w.lock().get() == o; });
}

}  // namespace

void TouchRouter::dispatch(Scene& scene, const TouchEvent& e) {
  const auto layers = scene.layers();  // a handler may add or remove layers
  if (e.phase == TouchPhase::Down) {
    Finger& finger = fingers_[e.finger];
    finger.holders.clear();
    finger.x = e.x;
    finger.y = e.y;
    std::unordered_set<const DisplayObject*> offered;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
      Layer& layer = **it;
      if (!layer.touchEnabled() || !layer.visible()) continue;
      bool stopped = false;
      for (const auto& leaf : layer.hitTest({e.x, e.y})) {
        for (DisplayObject* o = leaf.get(); o && o != &layer.root(); o = o->parent()) {
          // Leaves can share parent groups; the set makes each object get the touch once, right
          // after the first leaf that leads to it.
          if (!offered.insert(o).second || !o->hasTouchListeners()) continue;
          // Recorded before its listener runs, so a listener that calls `cancelOthers` on itself
          // finds itself in the list and is kept.
          fingers_[e.finger].holders.push_back(o->weak_from_this());
          if (o->dispatchTouch(e)) {
            stopped = true;
            break;
          }
        }
        if (stopped) break;
      }
      if (!stopped) stopped = layer.dispatchListeners(e);
      if (stopped) break;
    }
    return;
  }

  auto found = fingers_.find(e.finger);
  bool stopped = false;
  if (found != fingers_.end()) {
    found->second.x = e.x;
    found->second.y = e.y;
    const auto holders = found->second.holders;
    for (const auto& w : holders) {
      auto o = w.lock();
      // An object taken off its layer since the touch-down gets no more events, even if something
      // still owns it.
      if (!o || !o->layer()) continue;
      // A holder cancelled while this event was under way gets no more of it.
      auto current = fingers_.find(e.finger);
      if (current == fingers_.end() || !isHolder(current->second.holders, o.get())) continue;
      if (o->dispatchTouch(e)) {
        stopped = true;
        break;
      }
    }
  }
  // A finger with no recorded touch-down also comes here, so its events reach layer listeners
  // only.
  if (!stopped) {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
      Layer& layer = **it;
      if (!layer.touchEnabled() || !layer.visible()) continue;
      if (layer.dispatchListeners(e)) break;
    }
  }
  // Erased last, so listeners handling the Up can still ask `holds`.
  if (e.phase == TouchPhase::Up || e.phase == TouchPhase::Cancel) fingers_.erase(e.finger);
}

void TouchRouter::cancelOthers(int finger, const DisplayObject& keeper) {
  auto found = fingers_.find(finger);
  if (found == fingers_.end()) return;
  std::vector<std::weak_ptr<DisplayObject>> others;
  std::vector<std::weak_ptr<DisplayObject>> kept;
  for (auto& w : found->second.holders) (w.lock().get() == &keeper ? kept : others).push_back(w);
  // Shortened before the cancels go out: a `dispatch` in progress then skips the cancelled
  // objects, and `holds` is already false for them.
  found->second.holders = kept;
  const TouchEvent cancel{TouchPhase::Cancel, finger, found->second.x, found->second.y};
  for (auto& w : others)
    if (auto o = w.lock()) o->dispatchTouch(cancel);
}

bool TouchRouter::holds(int finger, const DisplayObject& object) const {
  auto found = fingers_.find(finger);
  return found != fingers_.end() && isHolder(found->second.holders, &object);
}

std::vector<DisplayRef> TouchRouter::holders(int finger) const {
  std::vector<DisplayRef> out;
  auto found = fingers_.find(finger);
  if (found == fingers_.end()) return out;
  for (const auto& w : found->second.holders)
    if (auto o = w.lock()) out.push_back(o);
  return out;
}

}  // namespace pikto
