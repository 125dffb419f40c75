#pragma once
// The crash report: an exception that reaches the frame loop's boundary (an uncaught error of
// a handler) is reported as one `ErrorReportLog` line, sent as the query value `log` to
// the error-report endpoint of the platform (a setting, never logged), and logged as an error
// on the analytics service. Then, on a host with a native exception service (iOS, Android), a
// NativeScriptCrash is raised that the frame loop lets through and that ends the program; on
// the desktop the boundary returns and the frame loop goes on, the failed handler abandoned.
// Each distinct call stack is reported once per run; the same stack again is only counted in
// the log, so a handler that fails on every frame does not hold the game thread for a report
// each time.
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/state/startup_constants.h"

namespace pikto {

class GameCore;

// The name under which the native exception of a script crash is raised.
inline constexpr const char* kNativeScriptCrashName = "ScriptCrashException";

// The native exception of an iOS or Android host: it carries the message, one space and the
// call stack (the stack alone without a message).
class NativeScriptCrash : public std::runtime_error {
 public:
  NativeScriptCrash(NativeExceptionVariant hostVariant, const std::string& text)
      : std::runtime_error(text), variant(hostVariant) {}
  NativeExceptionVariant variant;
};

// Fields, each followed by "!#!".
std::string ErrorReportLog(const std::vector<std::string>& fields);

// Settings keys of the two endpoints (Android, and every other platform).
inline constexpr const char* kErrorReportUrlAndroidKey = "error_report.url_android";
inline constexpr const char* kErrorReportUrlOtherKey = "error_report.url_other";

class CrashReport {
 public:
  explicit CrashReport(GameCore& game) : game_(game) {}

  // Installs the handler and chooses the endpoint of the platform; the first step of every
  // game-state start-up. Until then exceptions pass the boundary to the host's own handling.
  void InitErrorReport();
  bool installed() const { return installed_; }

  // The handler of an uncaught error with its message (none: "msg") and call stack.
  void traceback(const std::optional<std::string>& msg, const std::string& callStack);

  // The frame loop's boundary: runs the handler; an exception that escapes it is reported by
  // traceback (once installed). True when the handler ran through.
  bool guard(const std::string& where, const std::function<void()>& handler);

  // The report line of an error as traceback sends it.
  std::string reportLine(const std::optional<std::string>& msg, const std::string& callStack) const;

  // Set by the game-state start-up once a progress record is loaded; before that the level
  // field reads "unknown".
  bool progressLoaded = false;

 private:
  GameCore& game_;
  bool installed_ = false;
  std::string URL_FOR_ERROR_REPORTS;
  std::map<std::string, int> reportsPerStack_;  // call stack -> times it failed this run
};

}  // namespace pikto
