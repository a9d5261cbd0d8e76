#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace fe {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

// Writes one line "<level> <tag>: <message>" to stderr when the level is at or above the
// threshold (warnings by default; --verbose lowers it to debug). Every line also reaches the
// sink when one is set, whatever the threshold, so that tests can read the log.
void logMessage(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void logMessageV(LogLevel level, const char* tag, const char* format, va_list args);

void setLogThreshold(LogLevel level);
LogLevel logThreshold();

using LogSink = std::function<void(LogLevel, const std::string& tag, const std::string& message)>;
// Installs a sink (an empty one removes it). Sinks are called on the logging thread.
void setLogSink(LogSink sink);

}  // namespace fe

#define FE_LOGD(tag, ...) ::fe::logMessage(::fe::LogLevel::Debug, tag, __VA_ARGS__)
#define FE_LOGI(tag, ...) ::fe::logMessage(::fe::LogLevel::Info, tag, __VA_ARGS__)
#define FE_LOGW(tag, ...) ::fe::logMessage(::fe::LogLevel::Warn, tag, __VA_ARGS__)
#define FE_LOGE(tag, ...) ::fe::logMessage(::fe::LogLevel::Error, tag, __VA_ARGS__)
