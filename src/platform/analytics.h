#pragma once
// The analytics service, and the logging substitute that stands in where the platform has
// none (every desktop build): each call writes one line "analytics.<operation>" followed by its
// arguments, separated by tabs. The session's API key is never written; the line shows
// "<key hidden>" in its place, and so is the value of an event parameter that names a token, a
// key, a secret or a password.
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pikto {

using AnalyticsParams = std::map<std::string, std::string>;

// True when a parameter of that name carries a value no log line may show: the name holds
// "token", "secret" or "password", or ends in "key" (any case).
bool isSecretParam(std::string_view name);
// The parameters as a log line may show them: every secret value replaced by "<hidden>".
AnalyticsParams loggableParams(const AnalyticsParams& params);

class Analytics {
 public:
  virtual ~Analytics();

  virtual void setAppVersion(const std::string& version) = 0;
  virtual void startSession(const std::string& apiKey) = 0;
  virtual void logEvent(const std::string& name, const AnalyticsParams& params) = 0;
  virtual void logError(const std::string& message, const std::string& callStack) = 0;
  virtual void setCrashTracking(bool on) = 0;
};

class LoggingAnalytics final : public Analytics {
 public:
  void setAppVersion(const std::string& version) override;
  void startSession(const std::string& apiKey) override;
  void logEvent(const std::string& name, const AnalyticsParams& params) override;
  void logError(const std::string& message, const std::string& callStack) override;
  void setCrashTracking(bool on) override;
};

// The real service when there is one, else the logging substitute.
std::unique_ptr<Analytics> mockGlobal(std::unique_ptr<Analytics> service);

}  // namespace pikto
