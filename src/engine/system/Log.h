#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The log. It may be written from any thread, also while no `Runtime` exists.
namespace engine {

enum class LogLevel { Debug, Error, BrokenAsset };

struct LogLine {
    LogLevel level = LogLevel::Debug;
    std::string tag;
    std::string text; ///< without a line break at its end
};

void writeLog(LogLevel level, std::string_view tag, std::string_view text);
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);
/// Reports a picture, sheet, font, shader or sound that is missing or can't be used.
void logBrokenAsset(std::string_view name, std::string_view reason);

using LogSink = std::function<void(const LogLine&)>;
/// Sends the log to `sink`, one line at a time. An empty sink restores `printLogLine`.
void setLogSink(LogSink sink);
/// Prints to standard error. Debug lines show only when the environment has LOG_DEBUG.
void printLogLine(const LogLine& line);

} // namespace engine
