// Idle CPU: the real game doing nothing the player can see, against a bare SDL2 window that waits
// for events (bare_window --idle). Target: the game within 2 % of one core of the bare window.
//
//   xvfb-run -a idle_bench [--seconds=S] [--settle=T] [--game=PATH]
//
// Each case starts the game (PATH, default the piktoterra next to this program, run from its own
// folder) in a throwaway home, waits T seconds (default 8: start-up, the keys' fly-in) and then
// reads the CPU time the process used over S seconds (default 10) from /proc:
//   still board         the player at level 2, the board dealt, nobody touching it (the idle-hint
//                       pulse every 7.5 s falls in the measurement, as it does in play);
//   minimised           the same, the window minimised (hidden when no window manager runs);
//   completed overlay   every level solved: the game-completed overlay.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench_home.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

void sleepFor(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

pid_t start(const std::vector<std::string>& command, const fs::path& workingDir) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const fs::path here = fs::current_path();
  fs::current_path(workingDir);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  fs::current_path(here);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    std::fprintf(stderr, "idle_bench: cannot run %s: %s\n", argv[0], std::strerror(failed));
    return -1;
  }
  return pid;
}

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

// User and system time of a running process, in seconds; negative once it is gone.
double cpuSeconds(pid_t pid) {
  FILE* in = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (!in) return -1;
  char line[1024] = {};
  const bool read = std::fgets(line, sizeof line, in) != nullptr;
  std::fclose(in);
  if (!read) return -1;
  const std::string text = line;
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  // After the command's closing parenthesis: state is field 3; utime and stime are fields 14, 15.
  std::vector<std::string> fields;
  std::size_t at = close + 2;
  while (at < text.size()) {
    const auto space = text.find(' ', at);
    fields.push_back(text.substr(at, space - at));
    if (space == std::string::npos) break;
    at = space + 1;
  }
  if (fields.size() < 13 || fields[0] == "Z") return -1;
  const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
  return (std::stod(fields[11]) + std::stod(fields[12])) / tick;
}

// The top-level window of a process (by its _NET_WM_PID), or 0.
Window windowOf(Display* display, pid_t pid) {
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  std::function<Window(Window)> search = [&](Window w) -> Window {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data) {
      const bool match = count == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
      XFree(data);
      if (match) return w;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(display, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i) found = search(children[i]);
    if (children) XFree(children);
    return found;
  };
  return search(DefaultRootWindow(display));
}

// Minimises the window; without a window manager to do it, hides it. Returns what it did.
std::string minimise(pid_t pid) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return "no display";
  const Window w = windowOf(display, pid);
  std::string done = "no window found";
  if (w) {
    XIconifyWindow(display, w, DefaultScreen(display));
    XSync(display, False);
    sleepFor(0.5);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, w, &attributes);
    done = "minimised";
    if (attributes.map_state == IsViewable) {
      XUnmapWindow(display, w);
      XSync(display, False);
      done = "hidden (no window manager)";
    }
  }
  XCloseDisplay(display);
  return done;
}

struct Case {
  const char* name;
  int level;  // 0: every level solved
  bool minimised;
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10, settle = 8;
  const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path();
  fs::path game = dir / "piktoterra";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("--seconds=")) {
      seconds = std::atof(arg.c_str() + 10);
    } else if (arg.starts_with("--settle=")) {
      settle = std::atof(arg.c_str() + 9);
    } else if (arg.starts_with("--game=")) {
      game = fs::absolute(arg.substr(7));
    } else {
      std::fprintf(stderr, "usage: idle_bench [--seconds=S] [--settle=T] [--game=PATH]\n");
      return 2;
    }
  }
  if (!std::getenv("DISPLAY")) {
    std::fprintf(stderr, "idle_bench: no display (run it under xvfb-run)\n");
    return 2;
  }
  unsetenv("SDL_VIDEODRIVER");
  setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);

  auto measure = [&](pid_t pid) {
    const double before = cpuSeconds(pid);
    sleepFor(seconds);
    const double after = cpuSeconds(pid);
    return before < 0 || after < 0 ? -1 : 100 * (after - before) / seconds;
  };

  std::printf("idle CPU over %.0f s after %.0f s of settling, %% of one core:\n", seconds, settle);
  const pid_t bare = start({(dir / "bare_window").string(), "507x900", "--idle"}, dir);
  if (bare < 0) return 1;
  sleepFor(2);
  const double bareCpu = measure(bare);
  stop(bare);
  std::printf("  %-22s %6.1f\n", "bare SDL2 window", bareCpu);

  const Case cases[] = {{"still board", 2, false}, {"minimised", 2, true}, {"completed overlay", 0, false}};
  bool ok = bareCpu >= 0;
  double worst = 0;
  for (const Case& c : cases) {
    char homeTemplate[] = "/tmp/pikto-idle-XXXXXX";
    if (!mkdtemp(homeTemplate)) return 1;
    const fs::path home = homeTemplate;
    if (!pikto::bench::prepareHome(home, c.level)) return 1;
    const pid_t pid = start({game.string()}, game.parent_path());
    if (pid < 0) return 1;
    sleepFor(settle);
    std::string note;
    if (c.minimised) {
      note = minimise(pid);
      sleepFor(1);
    }
    const double cpu = measure(pid);
    stop(pid);
    fs::remove_all(home);
    if (cpu < 0) {
      std::printf("  %-22s the game ended early\n", c.name);
      ok = false;
      continue;
    }
    worst = std::max(worst, cpu - bareCpu);
    std::printf("  %-22s %6.1f%s%s\n", c.name, cpu, note.empty() ? "" : "  ", note.c_str());
  }
  if (!ok) return 1;
  std::printf("game above the bare window: at most %.1f (target at most 2)\n", worst);
  return 0;
}
