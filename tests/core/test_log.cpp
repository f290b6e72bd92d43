/*
 * Tests log formatting and filtering. CustomLogPrinter turns one event into one line: the time, a
 * tab, the bracketed level, a tab and the message. The Logger fixture swaps the sink for a
 * collector and saves the development flag, then restores both in TearDown, so the global logger
 * is left as it was found.
 */
#include <gtest/gtest.h>

#include <vector>

#include "utils/log.h"

namespace qm {
namespace {

// tm_year counts from 1900 and tm_mon counts from 0, so the calendar values are shifted before
// they are stored.
std::tm at(int year, int mon, int day, int h, int m, int s) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = mon - 1;
    t.tm_mday = day;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    return t;
}

TEST(LogPrinter, FormatsTimeLevelAndMessage) {
    struct Case {
        LogLevel level;
        std::tm time;
        const char* message;
        const char* line;
    };
    const Case cases[] = {
        {LogLevel::error, at(2026, 3, 5, 9, 4, 7), "invalid buff: x", "2026-03-05 09:04:07\t[ERROR]\tinvalid buff: x"},
        {LogLevel::info, at(2026, 12, 31, 23, 59, 5), "loaded", "2026-12-31 23:59:05\t[INFO]\tloaded"},
        {LogLevel::debug, at(2027, 1, 1, 0, 0, 0), "", "2027-01-01 00:00:00\t[DEBUG]\t"},
    };
    CustomLogPrinter printer;
    for (const Case& c : cases) {
        LogEvent e{c.level, c.message, c.time};
        const auto lines = printer.log(e);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], c.line);
    }
}

class LoggerFilter : public ::testing::Test {
protected:
    void SetUp() override {
        // setSink returns the previous sink, which is kept so TearDown can put it back.
        old_ = logger().setSink([this](const std::string& l) { lines_.push_back(l); });
        wasDev_ = logger().development();
    }
    void TearDown() override {
        logger().setSink(old_);
        logger().setDevelopment(wasDev_);
    }
    std::vector<std::string> lines_;
    Logger::Sink old_;
    bool wasDev_ = true;
};

TEST_F(LoggerFilter, DevelopmentPrintsInfoAndErrorButNeverDebug) {
    logger().setDevelopment(true);
    logger().d("change cn mode: true");
    logger().i("loaded character: 10000037");
    logger().e("invalid buff: 1");
    // The debug line is dropped even in development mode, so only the info and error lines arrive.
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_NE(lines_[0].find("\t[INFO]\tloaded character: 10000037"), std::string::npos);
    EXPECT_NE(lines_[1].find("\t[ERROR]\tinvalid buff: 1"), std::string::npos);
}

TEST_F(LoggerFilter, ReleasePrintsNothing) {
    logger().setDevelopment(false);
    logger().e("invalid buff: 1");
    logger().i("x");
    // With development off, even errors are dropped.
    EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace qm
