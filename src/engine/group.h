#pragma once
// A display group: holds children, passes its placement and look down to them, and draws nothing
// itself. Children added later are drawn in front of earlier ones at equal priority. The factory
// functions make an object, add it as the newest child and return it.
#include <memory>
#include <string>
#include <vector>

#include "engine/display_object.h"

namespace pikto {

class Image;
class Text;
class FilledRect;
class Button;
struct TextStyle;
struct ButtonOptions;

class Group : public DisplayObject {
 public:
  explicit Group(Engine& engine) : DisplayObject(engine) {}
  // Children that outlive the group (held elsewhere) are left without a parent.
  ~Group() override;

  // Adds a child (taking it from its former parent) as the front-most of the group.
  void add(const DisplayRef& child);
  void remove(const DisplayObject& child);
  void removeAll();
  const std::vector<DisplayRef>& children() const { return children_; }
  std::size_t numChildren() const { return children_.size(); }

  std::shared_ptr<Group> newGroup();
  // An image from a file, e.g. "pikto/12.png", at its own size in points.
  std::shared_ptr<Image> newImage(const std::string& path);
  // An image of an atlas frame, e.g. ("interface/interface", "coin.png"), at the frame's box size.
  std::shared_ptr<Image> newImage(const std::string& atlasPath, const std::string& frame);
  std::shared_ptr<Text> newText(const std::string& text, const TextStyle& style);
  std::shared_ptr<FilledRect> newRect(double width, double height, Color color);
  std::shared_ptr<Button> newButton(const ButtonOptions& options);

  // Makes T(engine, args...) and adds it.
  template <class T, class... Args>
  std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(engine(), std::forward<Args>(args)...);
    add(object);
    return object;
  }

  void setPriority(int p) override;
  bool isLeaf() const override { return false; }

 private:
  friend class Layer;
  void attach(Group* parent, Layer* layer) override;
  std::vector<DisplayRef> children_;
};

}  // namespace pikto
