// The crash report: one report line to the error-report endpoint when a handler throws, and
// the game goes on (desktop) or the native exception is raised (phone hosts).
#include <gtest/gtest.h>

#include "base/log.h"
#include "game/state/analytics_crash_report.h"
#include "game/state/startup_sequence.h"
#include "startup_game.h"
#include "support/loopback_server.h"

namespace pikto {
namespace {

using test::HttpKind;
using test::LoopbackServer;
using test::StartupGame;

// Cuts the line at "!#!" and returns the text before each separator, empty fields included.
// "a!#!!#!c!#!" is cut at 1, 4 and 8 and gives "a", "" and "c", with start ending at 11, the
// length of the line. Text after the last separator is not returned, so the expectation fails the
// test instead.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = line.find("!#!"); at != std::string::npos; at = line.find("!#!", start)) {
    parts.push_back(line.substr(start, at - start));
    start = at + 3;
  }
  EXPECT_EQ(start, line.size()) << "the line ends with the separator";
  return parts;
}

// The server is declared before the game and so is destroyed after it, which keeps the endpoint
// answering while the game is torn down.
class CrashReportTest : public testing::Test {
 protected:
  CrashReportTest() : g(HttpKind::Real) {
    server.respond(200, "ok");
    endpoint = server.base() + "/macros/s/" + std::string(56, 'A') + "/exec?";
    g.settings.set("error_report.url_other", endpoint);
    // This path lacks "/macros/s/", so the path of a request shows which of the two settings the
    // game used.
    g.settings.set("error_report.url_android", server.base() + "/android/exec?");
    log::setSink([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
  }
  // The sink holds a pointer to this fixture and writes to logLines, so it is replaced before the
  // members are destroyed.
  ~CrashReportTest() override { log::setSink({}); }

  LoopbackServer server;
  StartupGame g;
  std::string endpoint;
  std::vector<std::string> logLines;
};

TEST_F(CrashReportTest, AThrowingHandlerIsReportedOnceAndTheGameGoesOn) {
  g.device.languageValue = "es";
  g.device.osNameValue = "iPhone OS";
  g.device.appVersionValue = "2.3";
  Game& game = g.start();
  game.gameData.setCurrentLevel(15);

  int ranAfter = 0;
  // guard returns false when the handler threw and true when it ran to its end; the second call
  // shows that a failure does not stop later handlers.
  EXPECT_FALSE(game.crashReport.guard("touch handler", [] { throw std::runtime_error("bad index"); }));
  EXPECT_TRUE(game.crashReport.guard("next frame", [&] { ++ranAfter; }));
  EXPECT_EQ(ranAfter, 1);

  const auto reports = server.requestsTo("/exec");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].path, "/macros/s/" + std::string(56, 'A') + "/exec");
  const auto parts = fields(reports[0].param("log"));
  ASSERT_EQ(parts.size(), 8u);
  EXPECT_EQ(parts[0], "iPhone OS");
  EXPECT_EQ(parts[1], "2.3");
  EXPECT_EQ(parts[2], "ERROR");
  EXPECT_EQ(parts[3], "bad index");
  EXPECT_NE(parts[4].find("touch handler"), std::string::npos);
  EXPECT_NE(parts[4].find("std::runtime_error"), std::string::npos);
  EXPECT_EQ(parts[5], "es");
  EXPECT_EQ(parts[6], "15");
  EXPECT_EQ(parts[7], "PiktoTerra");
  // Line breaks of the call stack go out as CR LF.
  EXPECT_NE(reports[0].target.find("%0D%0A"), std::string::npos);

  ASSERT_EQ(g.analytics.errors.size(), 1u);
  EXPECT_EQ(g.analytics.errors[0].first, "bad index");
  // The report goes to this endpoint, but the 56-letter part of its path must not reach the log.
  for (const std::string& line : logLines) {
    EXPECT_EQ(line.find(std::string(56, 'A')), std::string::npos) << line;
  }
}

// A handler that fails on every frame: one report per distinct call stack, the rest counted.
TEST_F(CrashReportTest, EachCallStackIsReportedOncePerRun) {
  Game& game = g.start();
  for (int frame = 0; frame < 30; ++frame) {
    game.crashReport.guard("frame", [] { throw std::runtime_error("every frame"); });
  }
  // Another label, or the same label with another exception type, counts as a new call stack, so
  // 32 throws give 3 reports.
  game.crashReport.guard("input", [] { throw std::runtime_error("once"); });
  game.crashReport.guard("frame", [] { throw std::logic_error("another kind"); });
  EXPECT_EQ(server.requestsTo("/exec").size(), 3u);
  EXPECT_EQ(g.analytics.errors.size(), 3u);
  // A match adds 1, so the total of 30 has to be logged in a single line, and while the game is
  // still running.
  int counted = 0;
  for (const std::string& line : logLines)
    counted += line.find("30 times with this call stack") != std::string::npos;
  EXPECT_EQ(counted, 1);
}

TEST_F(CrashReportTest, BeforeAnyProgressTheLevelIsUnknown) {
  g.restart();
  g->crashReport.InitErrorReport();
  // An int carries no what() text, so the message field falls back to "msg".
  g->crashReport.guard("early", [] { throw 42; });
  const auto parts = fields(server.requestsTo("/exec").at(0).param("log"));
  EXPECT_EQ(parts[3], "msg");
  EXPECT_EQ(parts[6], "unknown");
}

// Without InitErrorReport() the exception leaves guard with its own type and nothing is sent.
TEST_F(CrashReportTest, BeforeTheGameStateStartUpTheHostHandlesErrors) {
  g.restart();
  EXPECT_THROW(g->crashReport.guard("early", [] { throw std::runtime_error("x"); }), std::runtime_error);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(CrashReportTest, PhoneHostsRaiseTheNativeExceptionAfterReporting) {
  struct Case {
    Platform platform;
    const char* path;
    NativeExceptionVariant variant;
  };
  for (const Case& c : {Case{Platform::Ios, "/macros/s/", NativeExceptionVariant::Ios},
                        Case{Platform::Android, "/android/exec", NativeExceptionVariant::Android}}) {
    // Each platform gets its own game with the fixture's settings copied in, so its reports reach
    // the same server.
    StartupGame phone(HttpKind::Real);
    phone.settings = g.settings;
    phone.device.platformValue = c.platform;
    phone.restart();
    struct Host final : StartupHost {
      void enableDiagnostics() override {}
      void openWindow(const std::string&, PixelSize) override {}
      void openScene(const std::string&) override {}
    } host;
    runStartup(*phone.game, host);
    const std::size_t before = server.requestsTo(c.path).size();
    try {
      phone->crashReport.guard("frame", [] { throw std::logic_error("boom"); });
      ADD_FAILURE() << "no native exception";
    } catch (const NativeScriptCrash& crash) {
      EXPECT_EQ(crash.variant, c.variant);
      // rfind from position 0 tests for a prefix, so more text may follow the label.
      EXPECT_EQ(std::string(crash.what()).rfind("boom exception std::logic_error in frame", 0), 0u)
          << crash.what();
    }
    EXPECT_EQ(server.requestsTo(c.path).size(), before + 1);
  }
  log::setLevel(log::Level::Info);
}

// The last field is closed as well, and an empty one leaves two separators side by side; fields()
// depends on both.
TEST(ErrorReportLogLine, EveryFieldIsFollowedByTheSeparator) {
  EXPECT_EQ(ErrorReportLog({"a", "", "c"}), "a!#!!#!c!#!");
}

}  // namespace
}  // namespace pikto
