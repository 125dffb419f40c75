/*
 * Plays clips through SDL_mixer, with open_ deciding whether a call reaches the device. The
 * constructor sets it once both the audio subsystem and the device are up, and the other methods
 * check it. load wraps a chunk in a MixClip, which play unwraps again.
 */
#include "engine/sdl/sdl_sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "base/log.h"

namespace pikto {

namespace {
class MixClip : public SoundClip {
 public:
  explicit MixClip(Mix_Chunk* chunk) : chunk_(chunk) {}
  // SDL_mixer halts a channel that still plays a freed chunk, so a clip must be kept as long as it
  // should sound.
  ~MixClip() override { Mix_FreeChunk(chunk_); }
  MixClip(const MixClip&) = delete;
  MixClip& operator=(const MixClip&) = delete;
  Mix_Chunk* get() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};
}  // namespace

SdlSoundPlayer::SdlSoundPlayer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::info(std::string("no audio, playing silently: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log::info(std::string("no audio device, playing silently: ") + Mix_GetError());
    // Undone here because open_ stays false, and the destructor then returns early.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  Mix_AllocateChannels(16);
}

SdlSoundPlayer::~SdlSoundPlayer() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundClip> SdlSoundPlayer::load(const std::string& path) {
  if (!open_) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    // Tried once more: a passing failure (of the file system, of the converter set-up) does not
    // leave the whole run without the sound.
    const std::string first = Mix_GetError();
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      log::error("sound missing or unreadable: " + path + ": " + Mix_GetError() +
                 (first != Mix_GetError() ? " (first try: " + first + ")" : ""));
      return nullptr;
    }
    log::info("sound loaded on the second try: " + path + " (first try: " + first + ")");
  }
  return std::make_shared<MixClip>(chunk);
}

void SdlSoundPlayer::play(const std::shared_ptr<SoundClip>& clip) {
  // Null for an empty pointer and for a clip of another type; both are ignored.
  auto* c = dynamic_cast<MixClip*>(clip.get());
  if (!open_ || !c) return;
  // Takes a free channel and plays once; with all 16 busy the sound is dropped.
  Mix_PlayChannel(-1, c->get(), 0);
}

void SdlSoundPlayer::setVolume(double volume) {
  volume_ = volume;
  // A volume of 0.5 becomes 64 of 128.
  if (open_) Mix_MasterVolume(static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace pikto
