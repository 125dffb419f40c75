/*
 * Turns each analytics call into one log line through `line`, masking secret values on the way,
 * and falls back to this logging service when no other is given.
 */
#include "platform/analytics.h"

#include <cctype>

#include "base/log.h"

namespace pikto {
namespace {

// One substitute line: "analytics.<operation>", then each argument, tab-separated.
void line(std::string_view operation, std::initializer_list<std::string_view> args) {
  std::string text = "analytics.";
  text += operation;
  for (std::string_view a : args) {
    text += '\t';
    text += a;
  }
  log::info(text);
}

}  // namespace

// "apiKey" is secret by its ending and "tokens" by its content, while "keyboard" passes.
bool isSecretParam(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("token") != std::string::npos || lower.find("secret") != std::string::npos ||
         lower.find("password") != std::string::npos || lower.ends_with("key");
}

AnalyticsParams loggableParams(const AnalyticsParams& params) {
  // Masks a copy, so the caller's map keeps its real values.
  AnalyticsParams shown = params;
  for (auto& [name, value] : shown) {
    if (isSecretParam(name)) value = "<hidden>";
  }
  return shown;
}

Analytics::~Analytics() = default;

void LoggingAnalytics::setAppVersion(const std::string& version) {
  line("setAppVersion", {version});
}

// The key parameter has no name, so its value can't reach the line.
void LoggingAnalytics::startSession(const std::string&) {
  line("startSession", {"<key hidden>"});
}

void LoggingAnalytics::logEvent(const std::string& name, const AnalyticsParams& params) {
  std::string text;
  // The map yields names in sorted order; b=2 and a=1 come out as "a=1 b=2".
  for (const auto& [key, value] : loggableParams(params)) {
    if (!text.empty()) text += ' ';
    text += key + "=" + value;
  }
  line("logEvent", {name, text});
}

void LoggingAnalytics::logError(const std::string& message, const std::string& callStack) {
  line("logError", {message, callStack});
}

void LoggingAnalytics::setCrashTracking(bool on) {
  line("setCrashTracking", {on ? "true" : "false"});
}

// Ownership passes through, and the result is never null.
std::unique_ptr<Analytics> mockGlobal(std::unique_ptr<Analytics> service) {
  if (service) return service;
  return std::make_unique<LoggingAnalytics>();
}

}  // namespace pikto
