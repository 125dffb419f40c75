// Links open through xdg-open with the address as its one argument, or are refused.
#include "platform/url_opener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "base/log.h"
#include "support/fixtures.h"

namespace pikto {
namespace {

using namespace std::chrono_literals;

// A file that can't be opened reads as empty text, which argumentsSeen() then reports as no
// arguments.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A stand-in xdg-open first on PATH: writes its arguments, one per line after their count, to
// "argv", then waits for the file "release" (at most 10 s, or until the folder is gone) and
// writes "done".
class StandInXdgOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The arguments go to "argv.part" and are then renamed, so a test polling for "argv" never
    // reads a half-written file. The wait is 200 rounds of 0.05 s, which is the 10 s limit.
    dir_.write("bin/xdg-open",
               "#!/bin/sh\n"
               "out=\"$(dirname \"$0\")/..\"\n"
               "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out/argv.part\"\n"
               "mv \"$out/argv.part\" \"$out/argv\"\n"
               "i=0; while [ -d \"$out\" ] && [ ! -e \"$out/release\" ] && [ $i -lt 200 ]; do\n"
               "  sleep 0.05; i=$((i+1)); done\n"
               "touch \"$out/done\" 2>/dev/null\n");
    ASSERT_EQ(std::system(("chmod +x '" + dir_.file("bin/xdg-open") + "'").c_str()), 0);
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    ::setenv("PATH", (dir_.path() + "/bin:" + oldPath_).c_str(), 1);
    log::setSink([this](log::Level, std::string_view line) { logged_ += std::string(line) + "\n"; });
  }
  void TearDown() override {
    dir_.write("release", "");
    ::setenv("PATH", oldPath_.c_str(), 1);
    log::setSink({});
  }
  // The arguments the stand-in got, once it wrote them; none after 10 s.
  std::optional<std::vector<std::string>> argumentsSeen() {
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!std::ifstream(dir_.file("argv")) && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(5ms);
    }
    std::istringstream lines(readFile(dir_.file("argv")));
    std::size_t count = 0;
    if (!(lines >> count)) return std::nullopt;
    // Skips the line end after the count; without this the first getline() would return an empty
    // argument and shift the rest.
    lines.ignore();
    std::vector<std::string> args(count);
    for (auto& a : args) std::getline(lines, a);
    return args;
  }

  test::TempDir dir_;
  std::string oldPath_;
  std::string logged_;
};

TEST_F(StandInXdgOpen, OnlyHttpAndHttpsAddressesAreOpenedEachAsOneArgument) {
  // The accepted addresses include an upper-case scheme and one full of spaces, quotes and shell
  // characters, which must arrive unchanged as a single argument. The refused ones cover other
  // schemes, no scheme, no host and a line break.
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"https://apps.example.com/app/id000000000", true},
      {"http://example.com/promo?os=android&locale=en", true},
      {"HTTPS://Example.com/", true},
      {"https://example.com/a b\"c'd;rm -rf ~ `x` $(y)", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"example.com/no-scheme", false},
      {"", false},
      {"https://", false},
      {"https:///path-without-host", false},
      {"https://example.com/line\nbreak", false},
      {"ftp://example.com/file", false},
  };
  for (const auto& c : cases) {
    ::unlink(dir_.file("argv").c_str());
    XdgUrlOpener opener;
    logged_.clear();
    EXPECT_EQ(opener.canOpen(c.url), c.opens) << c.url;
    EXPECT_EQ(opener.open(c.url), c.opens) << c.url;
    if (c.opens) {
      const auto args = argumentsSeen();
      ASSERT_TRUE(args) << c.url;
      EXPECT_EQ(*args, std::vector<std::string>{c.url});
    } else {
      EXPECT_NE(logged_.find("refused"), std::string::npos) << c.url;
    }
  }
  // A process starts on its own time, so one started by mistake gets 50 ms to write "argv" before
  // the check.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(std::ifstream(dir_.file("argv"))) << "a refused address started xdg-open";
}

TEST_F(StandInXdgOpen, OpeningDoesNotWaitForTheBrowser) {
  XdgUrlOpener opener;
  ASSERT_TRUE(opener.open("https://example.com/store"));
  ASSERT_TRUE(argumentsSeen());
  // xdg-open is still waiting for its release: open() came back without waiting for it.
  EXPECT_FALSE(std::ifstream(dir_.file("done")));
  dir_.write("release", "");
  const auto giveUp = std::chrono::steady_clock::now() + 10s;
  while (!std::ifstream(dir_.file("done")) && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(std::ifstream(dir_.file("done")));
}

TEST(UrlOpener, MissingXdgOpenIsAFailureNotACrash) {
  const char* path = std::getenv("PATH");
  const std::string oldPath = path ? path : "";
  // An empty folder as the whole PATH means xdg-open can't be found. open() must still report
  // this, although it doesn't wait for a program that did start. This test is outside the fixture,
  // so it restores PATH itself.
  test::TempDir empty;
  ::setenv("PATH", empty.path().c_str(), 1);
  XdgUrlOpener opener;
  EXPECT_FALSE(opener.open("https://example.com/"));
  ::setenv("PATH", oldPath.c_str(), 1);
}

}  // namespace
}  // namespace pikto
