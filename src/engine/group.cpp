/*
 * Keeps the tree consistent: a child's parent, layer and inherited priority are set together with
 * its place in the list. Every way in goes through add(), which first takes the child from its old
 * parent, and every way out ends in attach(nullptr, nullptr). Priority and layer then travel down
 * the tree by the virtual setPriority() and attach().
 */
#include "engine/group.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/filled_rect.h"
#include "engine/image.h"
#include "engine/layer.h"
#include "engine/text.h"

namespace pikto {

Group::~Group() {
  for (auto& c : children_) c->attach(nullptr, nullptr);
}

void Group::add(const DisplayRef& child) {
  if (!child || child.get() == this) return;
  DisplayRef keep = child;  // the old parent may hold the last reference
  if (child->parent_) child->parent_->remove(*child);
  children_.push_back(keep);
  // A child keeps its own priority if it is marked to, or if it was given one and this group was
  // not. The flag is copied after the value, so a merely inherited default does not count as
  // given.
  if (!keep->keepPriority_ && (priorityGiven_ || !keep->priorityGiven_)) {
    keep->setPriority(priority());
    keep->priorityGiven_ = priorityGiven_;
  }
  // On a group without a layer this passes null; the child gets its layer when the group is
  // attached.
  keep->attach(this, layer());
}

void Group::remove(const DisplayObject& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const DisplayRef& c) { return c.get() == &child; });
  if (it == children_.end()) return;
  // The list may hold the last reference, and the child is still needed for attach() after the
  // erase.
  DisplayRef keep = *it;
  children_.erase(it);
  keep->attach(nullptr, nullptr);
}

void Group::removeAll() {
  // The moved list keeps the children alive while the group is already empty.
  auto old = std::move(children_);
  children_.clear();
  for (auto& c : old) c->attach(nullptr, nullptr);
}

void Group::setPriority(int p) {
  DisplayObject::setPriority(p);
  // A child that keeps its priority also shields everything below it.
  for (auto& c : children_)
    if (!c->keepsPriority()) c->setPriority(p);
}

void Group::attach(Group* parent, Layer* layer) {
  DisplayObject::attach(parent, layer);
  // Children follow in tree order, so they take insertion numbers after their group.
  for (auto& c : children_) c->attach(this, layer);
}

std::shared_ptr<Group> Group::newGroup() {
  return make<Group>();
}

std::shared_ptr<Image> Group::newImage(const std::string& path) {
  return make<Image>(path);
}

std::shared_ptr<Image> Group::newImage(const std::string& atlasPath, const std::string& frame) {
  return make<Image>(atlasPath, frame);
}

std::shared_ptr<Text> Group::newText(const std::string& text, const TextStyle& style) {
  return make<Text>(text, style);
}

std::shared_ptr<FilledRect> Group::newRect(double width, double height, Color color) {
  auto r = make<FilledRect>(width, height);
  r->setColor(color);
  return r;
}

std::shared_ptr<Button> Group::newButton(const ButtonOptions& options) {
  return make<Button>(options);
}

}  // namespace pikto
