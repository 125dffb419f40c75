#pragma once
// The busy overlay of the interface kit: a full-view black tint at alpha 0.4 and a spinner image
// that turns once per second in 12 steps of 30 degrees. While shown (and until a hide's fade-out
// ends) it stops every touch-down that reaches it; moves and releases pass, so a finger already
// down keeps its holder. show and hide fade over 0.5 s; a show during a hide's fade leaves it
// shown. The creator gives the group its draw order (the game: 2000), which both images take.
#include <memory>
#include <vector>

#include "engine/animator.h"
#include "engine/group.h"
#include "engine/scheduler.h"

namespace pikto {

class Image;
class Layer;

class Spinner : public Group {
 public:
  static constexpr int ANIMATION_FRAMES = 12;
  static constexpr const char* SPINNER_IMAGE = "assets/spinner_192.png";
  static constexpr const char* TINT_IMAGE = "assets/empty_pixel.png";

  // Builds the overlay, hidden and inactive (add it to a layer, or use create()).
  explicit Spinner(Engine& engine);
  // Builds the overlay on the given layer.
  static std::shared_ptr<Spinner> create(Layer& layer);

  void show();
  void hide();
  bool active() const { return active_; }
  bool turning() const { return turn_.isBusy(); }

  const std::shared_ptr<Image>& tint() const { return tint_; }
  const std::shared_ptr<Image>& spinnerImage() const { return spinner_; }

 private:
  std::shared_ptr<Image> tint_;
  std::shared_ptr<Image> spinner_;
  bool active_ = false;
  AnimationHandle turn_;
  AnimationHandle tintFade_;
  AnimationHandle spinnerFade_;
  std::vector<CallHandle> hideEnds_;
};

}  // namespace pikto
