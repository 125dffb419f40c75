#pragma once
// The base of every display object. Parents own their children (shared_ptr); a display object
// may also be held by game code. Position is the pivot's place in the parent's coordinates; the
// pivot defaults to the centre of the object's box (groups: their origin). Position, scale,
// rotation, colour, alpha and visibility pass down to children.
//
// Draw order: every object on a layer has a priority; the layer draws lower priorities first and
// offers touches to higher ones first, ties in the order objects were put on the layer. Setting a
// group's priority sets it on all children, except those that keep their own (keepPriority), and
// a child added to a group with a priority takes the group's.
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/touch.h"

namespace pikto {

class Engine;
class Group;
class Layer;
class ClipRect;
class DrawContext;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  explicit DisplayObject(Engine& engine) : engine_(&engine) {}
  virtual ~DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  Engine& engine() const { return *engine_; }

  // --- placement
  double x() const { return x_; }
  double y() const { return y_; }
  void setLoc(double x, double y);
  void setX(double x) { setLoc(x, y_); }
  void setY(double y) { setLoc(x_, y); }
  // Places the top-left corner of the (unscaled) box at (left, top).
  void setPos(double left, double top);
  double left() const { return x_ - pivot().x; }
  double top() const { return y_ - pivot().y; }

  double xScale() const { return xScale_; }
  double yScale() const { return yScale_; }
  void setScl(double sx, double sy);
  void setScl(double s) { setScl(s, s); }

  double rotation() const { return rotation_; }
  void setRot(double degrees);

  Point pivot() const;
  void setPivot(double px, double py);

  // The box in the object's own coordinates, from (0, 0); groups have none.
  virtual Size size() const { return {}; }
  double width() const { return size().width; }
  double height() const { return size().height; }

  // --- look
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  void setColor(double r, double g, double b) { color_ = {r, g, b, color_.a}; }
  double alpha() const { return color_.a; }
  void setAlpha(double a) { color_.a = a; }

  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }

  // --- draw order
  int priority() const { return priority_; }
  virtual void setPriority(int p);
  // Sets a priority that a parent's later setPriority leaves alone.
  void keepPriority(int p);
  bool keepsPriority() const { return keepPriority_; }

  // --- clipping: the object (and children without a clip of their own) is drawn, and takes
  // touches, only inside the clip rectangle.
  void setClip(std::shared_ptr<ClipRect> clip) { clip_ = std::move(clip); }
  const std::shared_ptr<ClipRect>& clip() const { return clip_; }
  std::shared_ptr<ClipRect> effectiveClip() const;

  // --- tree
  Group* parent() const { return parent_; }
  Layer* layer() const { return layer_; }
  // Takes the object off its parent (and layer). Its timers and animations go on while the object
  // lives; they die with it.
  void removeSelf();

  // --- world values
  Affine localTransform() const;
  Affine worldTransform() const;
  Point toWorld(Point local) const { return worldTransform().apply(local); }
  Point toLocal(Point world) const;
  Color worldColor() const;
  // Visible itself and every parent up to the layer.
  bool worldVisible() const;
  // True when the world point lies inside the box (and the clip).
  bool hits(Point world) const;

  // --- touch
  int addTouchListener(TouchListener listener);
  void removeTouchListener(int id);
  bool hasTouchListeners() const { return !listeners_.empty(); }
  // Offers a touch to this object's listeners; true when one stopped it.
  bool dispatchTouch(const TouchEvent& e);

  // Leaves draw themselves (groups draw nothing).
  virtual bool isLeaf() const { return true; }
  virtual void draw(DrawContext& context) const;

  uint64_t insertionOrder() const { return seq_; }

 protected:
  Engine* engine_;
  void markOrderChanged();

 private:
  friend class Group;
  friend class Layer;
  virtual void attach(Group* parent, Layer* layer);

  double x_ = 0, y_ = 0;
  double xScale_ = 1, yScale_ = 1;
  double rotation_ = 0;
  std::optional<Point> pivot_;
  Color color_;
  bool visible_ = true;
  int priority_ = 0;
  bool keepPriority_ = false;
  bool priorityGiven_ = false;
  std::shared_ptr<ClipRect> clip_;
  Group* parent_ = nullptr;
  Layer* layer_ = nullptr;
  uint64_t seq_ = 0;
  int nextListenerId_ = 1;
  std::vector<std::pair<int, TouchListener>> listeners_;
};

using DisplayRef = std::shared_ptr<DisplayObject>;

}  // namespace pikto
