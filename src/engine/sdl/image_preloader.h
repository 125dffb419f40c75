#pragma once
// Image files decoded on worker threads ahead of their use, so that decoding overlaps other work:
// opening the window at the start, the win panel before the next level's pictures. The back end
// takes a decoded picture instead of reading its file; pictures never asked for are dropped by
// dropUnused.
#include <SDL.h>

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/opacity_map.h"

namespace pikto {

// A file decoded into an SDL surface (owned), with its opacity map when one was asked for.
struct DecodedSurface {
  DecodedSurface(SDL_Surface* s, OpacityMap o) : surface(s), opacity(std::move(o)) {}
  ~DecodedSurface() { SDL_FreeSurface(surface); }
  DecodedSurface(const DecodedSurface&) = delete;
  DecodedSurface& operator=(const DecodedSurface&) = delete;
  SDL_Surface* surface;
  OpacityMap opacity;  // empty unless asked for
};

class ImagePreloader {
 public:
  ImagePreloader();
  ~ImagePreloader();  // waits for the workers
  ImagePreloader(const ImagePreloader&) = delete;
  ImagePreloader& operator=(const ImagePreloader&) = delete;

  // Starts decoding each file (a path as the back end is asked for it) that is not waiting
  // already, each on a worker of its own; `noteOpacity` also maps its opacity there.
  void start(const std::vector<std::string>& files, bool noteOpacity);
  // The decoded picture of `file`, waiting for it when it is not done yet; null when it was not
  // started or could not be read. Each picture is handed out once.
  std::unique_ptr<DecodedSurface> take(const std::string& file);
  // Drops pictures started before the given stamp and not taken (the back end passes its frame
  // count).
  void dropUnused(std::int64_t startedBefore);
  void setStamp(std::int64_t stamp) { stamp_ = stamp; }
  std::size_t waiting() const { return pending_.size(); }

 private:
  struct Pending {
    std::future<std::unique_ptr<DecodedSurface>> result;
    std::int64_t stamp = 0;
  };
  std::map<std::string, Pending> pending_;
  std::int64_t stamp_ = 0;
};

}  // namespace pikto
