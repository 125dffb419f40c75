/*
 * Keeps an object's placement, look and touch listeners, and works out its world values on demand
 * by walking the parent_ chain. Nothing is cached, so a moved parent shows in the next call.
 * Changes that affect draw order are reported to the layer through markOrderChanged(). Hit tests
 * go the other way, taking a world point back into the object's own box.
 */
#include "engine/display_object.h"

#include "engine/clip_rect.h"
#include "engine/group.h"
#include "engine/layer.h"

namespace pikto {

void DisplayObject::setLoc(double x, double y) {
  x_ = x;
  y_ = y;
}

void DisplayObject::setPos(double left, double top) {
  const Point p = pivot();
  // With a default pivot and a 100 x 40 box, setPos(10, 20) gives a location of (60, 40). The size
  // is read now, so a later size change moves the corner.
  setLoc(left + p.x, top + p.y);
}

void DisplayObject::setScl(double sx, double sy) {
  xScale_ = sx;
  yScale_ = sy;
}

void DisplayObject::setRot(double degrees) {
  rotation_ = degrees;
}

Point DisplayObject::pivot() const {
  if (pivot_) return *pivot_;
  const Size s = size();
  return {s.width / 2, s.height / 2};
}

void DisplayObject::setPivot(double px, double py) {
  pivot_ = Point{px, py};
}

void DisplayObject::setPriority(int p) {
  // Recorded before the early return, so that giving a priority equal to the current one still
  // counts as given.
  priorityGiven_ = true;
  if (priority_ == p) return;
  priority_ = p;
  markOrderChanged();
}

void DisplayObject::keepPriority(int p) {
  keepPriority_ = true;
  setPriority(p);
}

void DisplayObject::markOrderChanged() {
  if (layer_) layer_->markOrderChanged();
}

std::shared_ptr<ClipRect> DisplayObject::effectiveClip() const {
  // The nearest clip wins; clips further up are not intersected with it.
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (o->clip_) return o->clip_;
  return nullptr;
}

void DisplayObject::removeSelf() {
  if (parent_) parent_->remove(*this);
}

void DisplayObject::attach(Group* parent, Layer* layer) {
  if (layer_ != layer) {
    // Both the old and the new layer have to sort again, so the old one is told before layer_ is
    // overwritten.
    if (layer_) layer_->markOrderChanged();
    layer_ = layer;
    if (layer_) layer_->markOrderChanged();
  }
  parent_ = parent;
  // A fresh number on each attach to a layer puts the object last among equal priorities.
  if (layer_) seq_ = layer_->nextSeq();
}

Affine DisplayObject::localTransform() const {
  const Point p = pivot();
  return Affine::compose(x_, y_, rotation_, xScale_, yScale_, p.x, p.y);
}

Affine DisplayObject::worldTransform() const {
  Affine m = localTransform();
  for (const DisplayObject* o = parent_; o; o = o->parent_) m = o->localTransform() * m;
  return m;
}

Point DisplayObject::toLocal(Point world) const {
  if (auto inv = worldTransform().inverse()) return inv->apply(world);
  // A scale of 0 leaves no inverse. This far-off point lies outside the box, so hits() fails.
  return {1e30, 1e30};
}

Color DisplayObject::worldColor() const {
  Color c = color_;
  for (const DisplayObject* o = parent_; o; o = o->parent_) {
    c.r *= o->color_.r;
    c.g *= o->color_.g;
    c.b *= o->color_.b;
    c.a *= o->color_.a;
  }
  return c;
}

bool DisplayObject::worldVisible() const {
  for (const DisplayObject* o = this; o; o = o->parent_)
    if (!o->visible_) return false;
  return layer_ == nullptr || layer_->visible();
}

bool DisplayObject::hits(Point world) const {
  const Size s = size();
  const Point local = toLocal(world);
  // Right and bottom edges are excluded: a box 100 wide takes x = 0 but not x = 100, so boxes side
  // by side do not both claim the shared edge.
  if (!(local.x >= 0 && local.x < s.width && local.y >= 0 && local.y < s.height)) return false;
  if (auto clip = effectiveClip()) return clip->worldBox().contains(world);
  return true;
}

int DisplayObject::addTouchListener(TouchListener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void DisplayObject::removeTouchListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

bool DisplayObject::dispatchTouch(const TouchEvent& e) {
  // Listeners may add or remove listeners while running: work on a copy.
  const auto listeners = listeners_;
  for (const auto& [id, fn] : listeners)
    if (fn && fn(e)) return true;
  return false;
}

void DisplayObject::draw(DrawContext&) const {}

}  // namespace pikto
