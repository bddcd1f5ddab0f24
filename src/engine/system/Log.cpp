/*
 * Turns each message into a `LogLine` and hands it to the sink, or to `printLogLine` while there
 * is none. The printf-style functions format their text first and then go through `writeLog`,
 * whose lock spans the delivery, so that lines from several threads arrive one after another.
 */
#include "engine/system/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

struct Output {
    std::recursive_mutex mutex; // A sink may log.
    LogSink sink;
};

/// Never destroyed, so that the destructors of static objects can still log.
Output& output() {
    static auto* const instance = new Output;
    return *instance;
}

void logFormatted(LogLevel level, const char* format, std::va_list arguments) {
    // Measuring uses up a `va_list`, so the first pass runs on a copy and leaves the original for
    // the second.
    std::va_list copy;
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);

    // A failed measurement is negative and gives an empty text. The size passed below counts the
    // terminating null, which lands on the string's own: "abc" has length 3 and passes 4.
    std::string text(length > 0 ? length : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    writeLog(level, {}, text);
}

} // namespace

void writeLog(LogLevel level, std::string_view tag, std::string_view text) {
    while (text.ends_with('\n'))
        text.remove_suffix(1);
    const LogLine line{level, std::string(tag), std::string(text)};

    // Held while the sink runs, so a `setLogSink` on another thread returns only once the old sink
    // has finished its line.
    const std::lock_guard lock(output().mutex);
    if (output().sink)
        output().sink(line);
    else
        printLogLine(line);
}

void logDebug(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    logFormatted(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    logFormatted(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void logBrokenAsset(std::string_view name, std::string_view reason) {
    writeLog(LogLevel::BrokenAsset, "asset", std::string(name).append(": ").append(reason));
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(output().mutex);
    output().sink = std::move(sink);
}

void printLogLine(const LogLine& line) {
    static const bool showDebug = std::getenv("LOG_DEBUG") != nullptr;
    const bool isDebug = line.level == LogLevel::Debug;
    if (isDebug && !showDebug)
        return;
    std::fprintf(stderr, "%s: %s%s%s\n", isDebug ? "debug" : "error", line.tag.c_str(), line.tag.empty() ? "" : ": ",
                 line.text.c_str());
}

} // namespace engine
