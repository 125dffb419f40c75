#pragma once
// Captures every log line (all levels) while it lives and passes it on to the sink before it, if
// any; the previous level and sink come back.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"

namespace pikto::test {

class LogCapture {
 public:
  LogCapture() : previous_(log::level()), previousSink_(log::sink()) {
    log::setSink([this](log::Level level, std::string_view line) {
      lines.emplace_back(line);
      if (previousSink_) previousSink_(level, line);
    });
    log::setLevel(log::Level::Debug);
  }
  ~LogCapture() {
    log::setLevel(previous_);
    log::setSink(previousSink_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool has(std::string_view line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  // Lines that contain `part`.
  std::vector<std::string> containing(std::string_view part) const {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
      if (l.find(part) != std::string::npos) out.push_back(l);
    }
    return out;
  }

  std::vector<std::string> lines;

 private:
  log::Level previous_;
  log::Sink previousSink_;
};

}  // namespace pikto::test
