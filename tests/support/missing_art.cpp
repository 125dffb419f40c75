/*
 * Listens in on the log through a replacement sink, collects error lines that match the loader's
 * wording, and turns them into test failures on destruction. Judging only at the end means allow()
 * also covers lines logged before it was called.
 */
#include "support/missing_art.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace pikto::test {

// Matches by text, so a reworded message in the loader must be changed here too, or it passes
// unnoticed.
bool FailOnMissingArt::isMissingArt(std::string_view line) {
  // engine/resources.cpp and engine/image.cpp
  return line.starts_with("image missing or unreadable: ") ||
         line.starts_with("atlas image missing or unreadable: ") ||
         line.starts_with("atlas descriptor missing: ") ||
         line.starts_with("atlas descriptor unreadable: ") ||
         (line.starts_with("atlas ") && line.find(" has no frame ") != std::string_view::npos);
}

FailOnMissingArt::FailOnMissingArt() : previous_(log::sink()) {
  log::setSink([this](log::Level level, std::string_view line) {
    if (level == log::Level::Error && isMissingArt(line)) missing_.emplace_back(line);
    if (previous_) {
      previous_(level, line);
    } else {
      // Indexed by the level's numeric value, so the order must follow log::Level.
      static constexpr const char* kNames[] = {"debug", "info", "warning", "error"};
      std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(line.size()),
                   line.data());
    }
  });
}

FailOnMissingArt::~FailOnMissingArt() {
  log::setSink(previous_);
  for (const std::string& line : missing_) {
    const bool allowed = std::any_of(allowed_.begin(), allowed_.end(), [&](const std::string& file) {
      // The separator before the name makes it match whole: allowing "b.png" accepts "...: b.png"
      // but not "...: ab.png".
      return line.ends_with(": " + file) || line.ends_with(" " + file);
    });
    if (!allowed) ADD_FAILURE() << "the resource loader logged: " << line;
  }
}

}  // namespace pikto::test
