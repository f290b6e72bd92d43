/*
 * Filters and formats log events. write() drops any level that passes() rejects, stamps the event
 * with local time, has CustomLogPrinter turn it into lines and hands each line to the current
 * sink, which setSink() can swap. The one Logger lives in logger().
 */
#include "utils/log.h"

#include <cstdio>
#include <iostream>

namespace qm {

namespace {
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::debug: return "DEBUG";
        case LogLevel::info: return "INFO";
        case LogLevel::error: return "ERROR";
    }
    // Reached only for a value outside the three named levels, which then prints as INFO.
    return "INFO";
}
}  // namespace

std::vector<std::string> CustomLogPrinter::log(const LogEvent& event) const {
    // 96 bytes hold the stamp for any int year, so snprintf never truncates it.
    char stamp[96];
    const std::tm& t = event.time;
    std::snprintf(stamp, sizeof stamp, "%d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return {std::string(stamp) + "\t[" + levelName(event.level) + "]\t" + event.message};
}

Logger::Logger()
    : sink_([](const std::string& line) { std::cerr << line << '\n'; }),
#ifdef QM_DEVELOPMENT_BUILD
      development_(true)
#else
      development_(false)
#endif
{
}

// Release builds drop everything, and debug events are dropped even in development; there is no
// other threshold.
bool Logger::passes(LogLevel level) const { return development_ && level != LogLevel::debug; }

void Logger::write(LogLevel level, const std::string& message) {
    if (!passes(level)) return;
    LogEvent event;
    event.level = level;
    event.message = message;
    std::time_t now = std::time(nullptr);
    localtime_r(&now, &event.time);
    for (const auto& line : printer_.log(event)) sink_(line);
}

Logger::Sink Logger::setSink(Sink sink) {
    Sink old = std::move(sink_);
    sink_ = std::move(sink);
    return old;
}

Logger& logger() {
    static Logger instance;
    return instance;
}

}  // namespace qm
