/*
 * Formats a message, then under one mutex prints it if its level reaches the threshold and hands
 * it to the sink if one is set. The setters take the same mutex, so they wait for a line in
 * progress. A sink runs with it held and must not log or change these settings itself.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace fe {

namespace {
std::mutex gLogMutex;
LogLevel gThreshold = LogLevel::Warn;
LogSink gSink;

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warn:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}
}  // namespace

void logMessageV(LogLevel level, const char* tag, const char* format, va_list args) {
  char buffer[2048];
  // Longer text is cut to 2047 characters plus the terminating zero.
  vsnprintf(buffer, sizeof buffer, format, args);
  std::lock_guard lock(gLogMutex);
  if (level >= gThreshold) std::fprintf(stderr, "%s %s: %s\n", levelName(level), tag, buffer);
  if (gSink) gSink(level, tag, buffer);
}

void logMessage(LogLevel level, const char* tag, const char* format, ...) {
  va_list args;
  va_start(args, format);
  logMessageV(level, tag, format, args);
  va_end(args);
}

void setLogThreshold(LogLevel level) {
  std::lock_guard lock(gLogMutex);
  gThreshold = level;
}

LogLevel logThreshold() {
  std::lock_guard lock(gLogMutex);
  return gThreshold;
}

void setLogSink(LogSink sink) {
  std::lock_guard lock(gLogMutex);
  gSink = std::move(sink);
}

}  // namespace fe
