#pragma once
// The game's five clips under one master volume (0 or 1) and the stored sound state: with the
// state "on", or none, the clips are loaded at start; with "off" nothing is loaded, every clip is
// absent and the game is silent until the sound is switched on. playSound does nothing with an
// absent clip, so no caller needs to test the state.
#include <memory>
#include <optional>
#include <string>

#include "engine/sound_player.h"

namespace pikto {
class Flags;
}

namespace pikto::shell {

class SceneSounds {
 public:
  SceneSounds(SoundPlayer& player, Flags& flags) : player_(player), flags_(flags) {}

  // Master volume 1; loads letter, coin, error, key and win ("assets/sound/*.wav", in this
  // order); letterInSound is the key clip.
  void LoadSounds();
  // Plays the clip from the start when it is present.
  void playSound(const std::shared_ptr<SoundClip>& sound);

  // The toggle's handler after a start with sound: volume 0 and "off" stored when it is audible,
  // else volume 1 and "on". Answers true.
  bool onSoundClick();
  // The toggle's handler after a silent start: loads the clips (volume 1) and stores "on"; the
  // caller then makes onSoundClick the handler. Answers true.
  bool _onSoundClick();

  bool loaded() const { return keySound != nullptr; }
  SoundPlayer& player() { return player_; }

  std::shared_ptr<SoundClip> letterBackSound;  // a key goes back to the keyboard
  std::shared_ptr<SoundClip> letterInSound;    // a key flies into a slot (the key clip)
  std::shared_ptr<SoundClip> keySound;         // a hint reveals a letter
  std::shared_ptr<SoundClip> errorSound;       // a wrong answer
  std::shared_ptr<SoundClip> winSound;         // a right answer
  std::shared_ptr<SoundClip> coinSound;        // the win coins reach the counter

 private:
  SoundPlayer& player_;
  Flags& flags_;
};

}  // namespace pikto::shell
