/*
 * Stands in for real audio by handing out clips that hold only their path and logging each load
 * and play.
 */
#include "support/recording_sound_player.h"

#include <filesystem>

namespace pikto::test {

namespace {
class RecordedClip : public SoundClip {
 public:
  explicit RecordedClip(std::string file) : path(std::move(file)) {}
  std::string path;
};
}  // namespace

std::shared_ptr<SoundClip> RecordingSoundPlayer::load(const std::string& path) {
  std::error_code ec;
  // A missing file gives null and is not listed as loaded.
  if (checkFiles_ && !std::filesystem::is_regular_file(path, ec)) return nullptr;
  loaded_.push_back(path);
  return std::make_shared<RecordedClip>(path);
}

void RecordingSoundPlayer::play(const std::shared_ptr<SoundClip>& clip) {
  // Null or foreign clips are ignored. The volume is stored per play, so a later setVolume()
  // leaves earlier entries unchanged.
  if (auto c = std::dynamic_pointer_cast<RecordedClip>(clip)) played_.push_back({c->path, volume_});
}

std::vector<std::string> RecordingSoundPlayer::heard() const {
  std::vector<std::string> out;
  for (const auto& p : played_)
    if (p.volume > 0) out.push_back(p.path);
  return out;
}

}  // namespace pikto::test
