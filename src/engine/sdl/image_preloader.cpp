#include "engine/sdl/image_preloader.h"

#include <SDL_image.h>

#include <chrono>

namespace pikto {

ImagePreloader::ImagePreloader() {
  // The PNG reader is set up here, on the calling thread: the workers' reads then find it ready
  // (SDL_image sets it up lazily, on the first read, and not in a thread-safe way).
  IMG_Init(IMG_INIT_PNG);
  // SDL works out the processor's features once, on the first call that needs them, and not in a
  // thread-safe way: a decode on a worker (its surfaces and blits ask) racing the main thread
  // can leave them wrong for the whole run. The audio converters then find no SSE2 and no other
  // converter, and every sound fails to load. Worked out here, before any worker starts.
  SDL_HasSSE2();
}

ImagePreloader::~ImagePreloader() {
  for (auto& [file, pending] : pending_) {
    if (pending.result.valid()) pending.result.wait();
  }
}

void ImagePreloader::start(const std::vector<std::string>& files, bool noteOpacity) {
  for (const std::string& file : files) {
    if (pending_.contains(file)) continue;
    Pending pending;
    pending.stamp = stamp_;
    pending.result = std::async(std::launch::async, [file, noteOpacity]() -> std::unique_ptr<DecodedSurface> {
      SDL_Surface* surface = IMG_Load(file.c_str());
      std::unique_ptr<DecodedSurface> out;
      if (surface)
        out = std::make_unique<DecodedSurface>(surface, noteOpacity ? OpacityMap::of(surface) : OpacityMap{});
      SDL_TLSCleanup();  // the error text SDL keeps for this thread (a thread not made by SDL)
      return out;
    });
    pending_.emplace(file, std::move(pending));
  }
}

std::unique_ptr<DecodedSurface> ImagePreloader::take(const std::string& file) {
  auto it = pending_.find(file);
  if (it == pending_.end()) return nullptr;
  std::unique_ptr<DecodedSurface> out = it->second.result.get();
  pending_.erase(it);
  return out;
}

void ImagePreloader::dropUnused(std::int64_t startedBefore) {
  std::erase_if(pending_, [startedBefore](const auto& entry) {
    const Pending& p = entry.second;
    return p.stamp < startedBefore && p.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
}

}  // namespace pikto
