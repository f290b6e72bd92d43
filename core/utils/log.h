#pragma once
// The program's logger: "yyyy-MM-dd HH:mm:ss<TAB>[LEVEL]<TAB>message", one line per event.
// Development builds print info and above; release builds print nothing.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace qm {

enum class LogLevel { debug, info, error };

struct LogEvent {
    LogLevel level = LogLevel::info;
    std::string message;
    std::tm time{};  // local time of the event
};

class CustomLogPrinter {
public:
    std::vector<std::string> log(const LogEvent& event) const;
};

class Logger {
public:
    using Sink = std::function<void(const std::string&)>;

    void d(const std::string& message) { write(LogLevel::debug, message); }
    void i(const std::string& message) { write(LogLevel::info, message); }
    void e(const std::string& message) { write(LogLevel::error, message); }
    void write(LogLevel level, const std::string& message);

    // Whether events of this level get through the filter.
    bool passes(LogLevel level) const;

    // Where printed lines go (the console by default); returns the previous sink.
    Sink setSink(Sink sink);
    // Development builds pass info and above; release builds pass nothing. Tests switch it.
    void setDevelopment(bool development) { development_ = development; }
    bool development() const { return development_; }

private:
    Logger();
    friend Logger& logger();
    CustomLogPrinter printer_;
    Sink sink_;
    bool development_;
};

// The application logger, created on first use.
Logger& logger();

}  // namespace qm
