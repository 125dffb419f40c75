#pragma once
// Short sound clips and one master volume (0 or 1). A player that cannot reach an audio device
// loads nothing and stays silent; playing a clip that is not loaded does nothing.
#include <memory>
#include <string>

namespace pikto {

class SoundClip {
 public:
  virtual ~SoundClip() = default;
};

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Loads a WAV file; null when it cannot be loaded (logged).
  virtual std::shared_ptr<SoundClip> load(const std::string& path) = 0;
  virtual void play(const std::shared_ptr<SoundClip>& clip) = 0;
  virtual void setVolume(double volume) = 0;
  virtual double volume() const = 0;
};

// The player of a run without sound.
class SilentSoundPlayer : public SoundPlayer {
 public:
  std::shared_ptr<SoundClip> load(const std::string&) override { return nullptr; }
  void play(const std::shared_ptr<SoundClip>&) override {}
  void setVolume(double volume) override { volume_ = volume; }
  double volume() const override { return volume_; }

 private:
  double volume_ = 1;
};

}  // namespace pikto
