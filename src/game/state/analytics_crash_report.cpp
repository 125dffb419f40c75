/*
 * Turns an exception that escapes a handler into one report line, sends it and logs it. guard runs
 * the handler and, inside its catch clause, builds the call stack text and passes it to traceback.
 * traceback uses that text as the key that tells a new failure from a repeated one, then either
 * returns or raises NativeScriptCrash, depending on the host.
 */
#include "game/state/analytics_crash_report.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "base/log.h"
#include "base/urlencode.h"
#include "game/game_core.h"
#include "game/state/monetization.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/settings.h"

namespace pikto {

namespace {

std::string orUnknown(const std::string& value) {
  return value.empty() ? std::string("unknown") : value;
}

std::string currentExceptionType() {
  // This works only while an exception is being handled, so callStackText has to be called from
  // within a catch clause. The type is null for an exception that did not come from C++.
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (type == nullptr) {
    return "unknown exception";
  }
  int status = 0;
  // Turns a mangled name such as "St13runtime_error" into "std::runtime_error"; the result is
  // allocated with malloc, hence std::free. If that fails, the mangled name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type->name());
}

// The call stack where the boundary caught the error, one frame per line, under the boundary's
// name and the exception's type.
std::string callStackText(const std::string& where) {
  std::string text = "exception " + currentExceptionType() + " in " + where;
  void* frames[32];
  const int count = backtrace(frames, 32);
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
  // Frame 0 belongs to the reporting code itself, so the list starts at 1. Without symbols the
  // text is just its first line.
  for (int i = 1; symbols && i < count; ++i) {
    text += "\n";
    // The strings lie in the same block as the array, so freeing the array frees them too.
    text += symbols.get()[i];
  }
  return text;
}

}  // namespace

std::string ErrorReportLog(const std::vector<std::string>& fields) {
  std::string line;
  // {"a", "b"} gives "a!#!b!#!"; the mark also follows the last field.
  for (const std::string& field : fields) {
    line += field + "!#!";
  }
  return line;
}

void CrashReport::InitErrorReport() {
  installed_ = true;
  const bool android = game_.services.device.platform() == Platform::Android;
  URL_FOR_ERROR_REPORTS =
      game_.services.settings.get(android ? kErrorReportUrlAndroidKey : kErrorReportUrlOtherKey);
}

std::string CrashReport::reportLine(const std::optional<std::string>& msg,
                                    const std::string& callStack) const {
  const Device& device = game_.services.device;
  // The fields carry no names, so their order is their meaning; an empty value becomes "unknown"
  // rather than leaving a gap.
  return ErrorReportLog(
      {orUnknown(game_.osBrand()), orUnknown(device.appVersion()), "ERROR", msg.value_or("msg"), callStack,
       orUnknown(game_.localization.curLanguage),
       progressLoaded ? std::to_string(game_.gameData.getCurrentLevel()) : std::string("unknown"),
       orUnknown(game_.config.GAME_NAME)});
}

void CrashReport::traceback(const std::optional<std::string>& msg, const std::string& callStack) {
  // The message is not part of the key: two errors of the same type, in the same place and with
  // the same frames, count as one even if their messages differ.
  const int seen = ++reportsPerStack_[callStack];
  if (seen == 1) {
    log::error("uncaught error: " + msg.value_or("msg"));
    // Blocking, so the report has left before anything else happens; the answer is not read.
    const std::string line = reportLine(msg, callStack);
    game_.services.http.getBlocking(URL_FOR_ERROR_REPORTS + urlencode::table({{"log", line}}),
                                    kStartupRequestTimeoutSeconds);
    game_.services.analytics.logError(msg.value_or("msg"), callStack);
  } else {
    // The same failure again (a handler that fails on every frame): counted, not sent again, so
    // the game thread does not wait for a report each time.
    log::error("uncaught error, " + std::to_string(seen) +
               " times with this call stack, reported once: " + msg.value_or("msg"));
  }
  // Applies to repeated failures too, not just to the first. Thrown from within guard's catch
  // clause, it is not caught by the clauses beside it and leaves guard.
  if (game_.startup.nativeExceptions != NativeExceptionVariant::None) {
    throw NativeScriptCrash(game_.startup.nativeExceptions, msg ? *msg + " " + callStack : callStack);
  }
}

bool CrashReport::guard(const std::string& where, const std::function<void()>& handler) {
  if (!installed_) {
    handler();
    return true;
  }
  try {
    handler();
    return true;
  } catch (const NativeScriptCrash&) {
    // This clause must stand before the one for std::exception, from which NativeScriptCrash
    // derives; otherwise a crash coming out of a nested guard would be reported a second time.
    throw;
  } catch (const std::exception& error) {
    // An empty message is passed on as none, so the report shows "msg" instead of a blank field.
    const std::string message = error.what();
    traceback(message.empty() ? std::nullopt : std::optional<std::string>(message), callStackText(where));
  } catch (...) {
    traceback(std::nullopt, callStackText(where));
  }
  return false;
}

}  // namespace pikto
