#pragma once
// The SDL2_mixer sound player. When no audio device opens, it loads nothing and the game plays
// on silently. The master volume (0 or 1) applies to every channel.
#include <string>

#include "engine/sound_player.h"

namespace pikto {

class SdlSoundPlayer : public SoundPlayer {
 public:
  SdlSoundPlayer();
  ~SdlSoundPlayer() override;
  SdlSoundPlayer(const SdlSoundPlayer&) = delete;
  SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

  bool hasAudio() const { return open_; }
  std::shared_ptr<SoundClip> load(const std::string& path) override;
  void play(const std::shared_ptr<SoundClip>& clip) override;
  void setVolume(double volume) override;
  double volume() const override { return volume_; }

 private:
  bool open_ = false;
  double volume_ = 1;
};

}  // namespace pikto
