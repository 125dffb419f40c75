// Start-up to the first interactive frame of the main scene, the game against a bare SDL2 program
// (bare_window: a window, one presented frame). Target: the game's median at most 2 times the
// bare program's.
//
//   startup_bench [--runs=N] [--level=L]        N runs of each (default 10), the player at level L
//                                                (default 2; 1 starts with the tutorial)
//   startup_bench --prepare-home=DIR [--level=L] only makes DIR a home with the player at level L
//
// The runs share one throwaway home (settings with fresh progress integrity values, a progress
// file at level L) and the build directory as their working directory; each program is run once
// first, untimed, so that both start with warm file caches. The video driver is $SDL_VIDEODRIVER
// (under xvfb-run: x11), else "dummy"; sound is the dummy driver unless $SDL_AUDIODRIVER is set.
// A run is timed from its start to its line "first interactive frame" on stdout (the game prints
// it after the first frame drawn with the scene taking input: PIKTO_EXIT_AFTER_FIRST_FRAME=scene).
// For information it also times the game to the first frame in which its letter keys take taps
// (=keys), which includes the keys' fly-in, a timed animation of 0.1 s per key and 0.2 s.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench_home.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMarker = "first interactive frame";
constexpr const char* kResolution = "640x1136";
constexpr int kTimeoutMillis = 30000;

struct Run {
  double toMarker = 0;  // ms from the start to the marker line
  double cpu = 0;       // ms of CPU time of the whole run (user + system)
};

double millis(const timeval& t) {
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

// Runs a program with its stdout on a pipe; nullopt when it failed or never printed the marker.
std::optional<Run> timeRun(const std::vector<std::string>& command) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    std::fprintf(stderr, "startup_bench: cannot run %s: %s\n", argv[0], std::strerror(spawned));
    return std::nullopt;
  }
  std::string text;
  std::optional<Clock::time_point> marked;
  while (!marked) {
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    if (waited > kTimeoutMillis) break;
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(kTimeoutMillis - waited)) <= 0) break;
    char buffer[4096];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.find(kMarker) != std::string::npos) marked = Clock::now();
  }
  if (!marked) kill(pid, SIGKILL);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!marked) {
    std::fprintf(stderr, "startup_bench: %s ended without its first interactive frame\n", argv[0]);
    return std::nullopt;
  }
  Run run;
  run.toMarker = std::chrono::duration<double, std::milli>(*marked - start).count();
  run.cpu = millis(usage.ru_utime) + millis(usage.ru_stime);
  return run;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
  const char* name;
  std::vector<std::string> command;
  const char* exitAfter;  // the game's switch, or nullptr for the bare program
  std::vector<double> toMarker, cpu;
};

bool runOnce(Series& s, bool record) {
  if (s.exitAfter) setenv("PIKTO_EXIT_AFTER_FIRST_FRAME", s.exitAfter, 1);
  const auto run = timeRun(s.command);
  unsetenv("PIKTO_EXIT_AFTER_FIRST_FRAME");
  if (!run) return false;
  if (record) {
    s.toMarker.push_back(run->toMarker);
    s.cpu.push_back(run->cpu);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10, level = 2;
  std::string prepareOnly;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("--runs=")) {
      runs = std::max(1, std::atoi(arg.c_str() + 7));
    } else if (arg.starts_with("--level=")) {
      level = std::max(1, std::atoi(arg.c_str() + 8));
    } else if (arg.starts_with("--prepare-home=")) {
      prepareOnly = arg.substr(15);
    } else {
      std::fprintf(stderr, "usage: startup_bench [--runs=N] [--level=L] | --prepare-home=DIR [--level=L]\n");
      return 2;
    }
  }
  if (!prepareOnly.empty()) return pikto::bench::prepareHome(fs::absolute(prepareOnly), level) ? 0 : 1;

  // The programs sit next to this one; the game runs from there (its data, art and fonts).
  const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path();
  fs::current_path(dir);
  char homeTemplate[] = "/tmp/pikto-startup-XXXXXX";
  if (!mkdtemp(homeTemplate)) return 1;
  const fs::path home = homeTemplate;
  if (!pikto::bench::prepareHome(home, level)) return 1;
  pikto::bench::useHome(home);
  setenv("SDL_VIDEODRIVER", std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "dummy", 1);
  setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);

  const std::string game = (dir / "piktoterra").string();
  const std::string resolution = std::string("--resolution=") + kResolution;
  std::vector<Series> series = {
      {"bare SDL2 program", {(dir / "bare_window").string(), kResolution}, nullptr, {}, {}},
      {"game, first interactive frame", {game, resolution}, "scene", {}, {}},
      {"game, keys take taps", {game, resolution}, "keys", {}, {}}};
  bool ok = true;
  for (Series& s : series) ok = ok && runOnce(s, false);
  for (int i = 0; i < runs && ok; ++i) {
    for (Series& s : series) ok = ok && runOnce(s, true);
  }
  fs::remove_all(home);
  if (!ok) return 1;

  std::printf("start-up, %d runs each, video driver %s, %s, player at level %d:\n", runs,
              std::getenv("SDL_VIDEODRIVER"), kResolution, level);
  for (const Series& s : series) {
    std::printf("  %-30s median %7.1f ms (min %.1f, max %.1f), CPU of the whole run %.1f ms\n", s.name,
                median(s.toMarker), *std::min_element(s.toMarker.begin(), s.toMarker.end()),
                *std::max_element(s.toMarker.begin(), s.toMarker.end()), median(s.cpu));
  }
  const double bare = median(series[0].toMarker);
  std::printf("game / bare program: %.2f (target at most 2)\n",
              bare > 0 ? median(series[1].toMarker) / bare : 0);
  return 0;
}
