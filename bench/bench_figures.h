#pragma once
// What the game benchmarks share: CPU and wall clocks in milliseconds, the median and the worst
// of a series, and deployment settings of a throwaway home in `dir` at 640 x 1136.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/settings.h"

namespace pikto::bench {

inline double cpuMillis() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

inline double wallMillis() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

inline double worst(const std::vector<double>& v) {
  return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

inline Settings benchSettings(const std::filesystem::path& dir) {
  Settings settings;
  settings.set("progress.salt", "ÄÖÜßabcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWX");
  settings.set("progress.key_offset", "20");
  settings.set("progress.shift_min", "3");
  settings.set("progress.shift_max", "90");
  settings.set("storage.data_dir", (dir / "data").string());
  settings.set("storage.cache_dir", (dir / "cache").string());
  settings.set("device.screen_resolution", "640x1136");
  return settings;
}

}  // namespace pikto::bench
