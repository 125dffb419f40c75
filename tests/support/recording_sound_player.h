#pragma once
// A sound player that plays nothing and remembers what it was asked: every clip loaded and every
// clip played (with the volume at that moment). Loading fails for files that do not exist.
#include <string>
#include <vector>

#include "engine/sound_player.h"

namespace pikto::test {

class RecordingSoundPlayer : public SoundPlayer {
 public:
  struct Played {
    std::string path;
    double volume;
  };

  std::shared_ptr<SoundClip> load(const std::string& path) override;
  void play(const std::shared_ptr<SoundClip>& clip) override;
  void setVolume(double volume) override { volume_ = volume; }
  double volume() const override { return volume_; }

  const std::vector<std::string>& loaded() const { return loaded_; }
  const std::vector<Played>& played() const { return played_; }
  // Paths of the clips played while the volume was above 0, in order.
  std::vector<std::string> heard() const;
  void clear() { played_.clear(); }
  // When false, every file loads (no file check); tests of game code use this.
  void setCheckFiles(bool check) { checkFiles_ = check; }

 private:
  double volume_ = 1;
  bool checkFiles_ = true;
  std::vector<std::string> loaded_;
  std::vector<Played> played_;
};

}  // namespace pikto::test
