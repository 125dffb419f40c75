/*
 * Drops messages below the process-wide level and hands the rest to the sink, or to stderr when
 * none is set.
 */
#include "base/log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace pikto::log {
namespace {

// The log is process-wide by nature (like stderr itself); it holds no game state.
Level g_level = Level::Info;
Sink g_sink;

void write(Level lvl, std::string_view message) {
  // The level applies to a sink too; with None, which ranks above Error, nothing passes.
  if (lvl < g_level) return;
  if (g_sink) {
    g_sink(lvl, message);
    return;
  }
  static constexpr const char* kNames[] = {"debug", "info", "warning", "error"};
  // A string_view need not end in a null byte, so the precision bounds the read.
  std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(lvl)], static_cast<int>(message.size()),
               message.data());
}

}  // namespace

void setLevel(Level level) {
  g_level = level;
}
Level level() {
  return g_level;
}
void debug(std::string_view message) {
  write(Level::Debug, message);
}
void info(std::string_view message) {
  write(Level::Info, message);
}
void warning(std::string_view message) {
  write(Level::Warning, message);
}
void error(std::string_view message) {
  write(Level::Error, message);
}
void setSink(Sink sink) {
  g_sink = std::move(sink);
}
// This refers to the live sink: copy it before setSink if it is to be restored.
const Sink& sink() {
  return g_sink;
}

}  // namespace pikto::log
