/*
 * Loads the clips and switches the sound; both click handlers change the player's volume and the
 * stored state together, so that the two stay in step.
 */
#include "game/shell/scene_sounds.h"

#include "game/state/flags.h"

namespace pikto::shell {

void SceneSounds::LoadSounds() {
  player_.setVolume(1);
  letterBackSound = player_.load("assets/sound/letter.wav");
  coinSound = player_.load("assets/sound/coin.wav");
  errorSound = player_.load("assets/sound/error.wav");
  keySound = player_.load("assets/sound/key.wav");
  winSound = player_.load("assets/sound/win.wav");
  // Shares the key clip, so it has to come after keySound is loaded; earlier it would copy the old
  // pointer.
  letterInSound = keySound;
}

void SceneSounds::playSound(const std::shared_ptr<SoundClip>& sound) {
  if (sound) player_.play(sound);
}

bool SceneSounds::onSoundClick() {
  if (player_.volume() == 0) {
    player_.setVolume(1);
    flags_.changeSoundState("on");
  } else {
    player_.setVolume(0);
    flags_.changeSoundState("off");
  }
  return true;
}

bool SceneSounds::_onSoundClick() {
  LoadSounds();
  flags_.changeSoundState("on");
  return true;
}

}  // namespace pikto::shell
