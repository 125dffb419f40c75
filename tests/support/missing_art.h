#pragma once
// Fails the running test on every error the resource loader logs while this lives: a frame an
// atlas lacks ("atlas … has no frame …"), a missing or unreadable image, atlas image or atlas
// descriptor. The scene and play harnesses hold one (as their first member), so a renamed frame
// or file breaks a test, not a player's screen. Lines pass on to the sink before it.
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace pikto::test {

class FailOnMissingArt {
 public:
  FailOnMissingArt();
  ~FailOnMissingArt();
  FailOnMissingArt(const FailOnMissingArt&) = delete;
  FailOnMissingArt& operator=(const FailOnMissingArt&) = delete;

  // Lets lines about `file` pass: a test that means to show what is missing.
  void allow(std::string file) { allowed_.push_back(std::move(file)); }

  // The shipped content's placeholder row past the last level names its picture "123.png", so
  // building it asks for this file; it stands under the game-completed overlay, where no player
  // sees it. Tests that play past the last level allow it.
  static constexpr const char* kPlaceholderPicture = "pikto/123.png.png";

  // True for the loader's lines about missing art.
  static bool isMissingArt(std::string_view line);

 private:
  log::Sink previous_;
  std::vector<std::string> allowed_;
  std::vector<std::string> missing_;
};

}  // namespace pikto::test
