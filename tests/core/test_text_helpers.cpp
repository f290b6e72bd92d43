/*
 * Checks three text helpers: placeholder filling in descriptions, fixed-decimal rounding, and the
 * choice of image host. The URL tests read the process-wide wiki image hosts and the GlobalState
 * singleton, so their fixture saves the hosts and resets that state around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/global_state.h"
#include "utils/log.h"
#include "utils/text_helpers.h"

namespace qm {
namespace {

// Only an exact lowercase `{paramN:spec}` with N counted from 1 is filled. `F` plus digits sets
// the decimals, `P` scales by 100 and adds `%`, and `I` or an empty spec gives a whole number. Any
// other form stays literal. For example, `{param3:F0P}` with 0.005 gives 0.5, which rounds half
// away from zero to "1%".
TEST(ParseDesc, FillsEveryPlaceholderForm) {
    struct Case {
        std::string text;
        std::vector<double> params;
        std::string result;
    };
    const Case cases[] = {
        {"ATK +{param1:F1P}", {0.2}, "ATK +20.0%"},
        {"{param1:F2}s", {1.5}, "1.50s"},
        {"{param1:P}", {0.123}, "12%"},
        {"{param1:F1PI}", {0.5}, "0.5"},
        {"{param2:I}", {1.0, 3.0}, "3"},
        {"{param1:F1P} and {param1:F1P}", {0.1}, "10.0% and 10.0%"},
        {"{param1}", {0.1}, "{param1}"},
        {"{param1:}", {0.7}, "1"},
        {"{Param1:F1} {param1:f1} {param1:F1X}", {0.7}, "{Param1:F1} {param1:f1} {param1:F1X}"},
        {"CD {param2:F1}s, DMG {param1:F1P} and {param3:F0P} more", {1.1, 6.0, 0.005}, "CD 6.0s, DMG 110.0% and 1% more"},
        {"", {}, ""},
        {"no placeholders {", {1.0}, "no placeholders {"},
    };
    for (const Case& c : cases) EXPECT_EQ(parseDesc(c.text, c.params), c.result) << c.text;
}

// One log line is expected per placeholder left unfilled: two in the first call and one in each of
// the next three, five in all.
TEST(ParseDesc, PlaceholderOfAMissingParameterStaysAndIsLogged) {
    logger().setDevelopment(true);
    std::vector<std::string> lines;
    // `setSink` returns the sink it replaces. It is put back before the assertions because a
    // failing `ASSERT` returns early, and the lambda would otherwise keep writing into `lines`
    // after it goes out of scope.
    const auto previous = logger().setSink([&](const std::string& l) { lines.push_back(l); });

    EXPECT_EQ(parseDesc("{param1:F1} / {param3:F1P} / {param0:I}", {2.0, 3.0}), "2.0 / {param3:F1P} / {param0:I}");
    EXPECT_EQ(parseDesc("{param99999999999999999999:F1}", {1.0}), "{param99999999999999999999:F1}");
    EXPECT_EQ(parseDesc("{param1:F99999}", {1.0}), "{param1:F99999}");
    EXPECT_EQ(parseDesc("{param1:F1}", {}), "{param1:F1}");

    logger().setSink(previous);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("{param3:F1P}"), std::string::npos);
    EXPECT_NE(lines[0].find("[ERROR]"), std::string::npos);
}

// Rounding follows the decimal text of the value rather than its binary form. A carry can add a
// digit (99.95 becomes "100.0"), large values print without an exponent, and a result that rounds
// to zero has no sign.
TEST(FormatFixed, RoundsHalvesAwayFromZeroOnTheShownDigits) {
    struct Case {
        double value;
        int decimals;
        std::string text;
    };
    const Case cases[] = {
        {0.15, 1, "0.2"},          // binary 0.1499999..., but reads as a half
        {0.25, 1, "0.3"},          // an exact half goes up, not to the even digit
        {1.25, 1, "1.3"},
        {2.675, 2, "2.68"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {-0.15, 1, "-0.2"},
        {0.04, 1, "0.0"},
        {-0.04, 1, "0.0"},         // no minus sign on a zero
        {99.95, 1, "100.0"},
        {999.96, 1, "1000.0"},
        {0.0, 1, "0.0"},
        {46.6, 1, "46.6"},
        {1234.5678, 0, "1235"},
        {1e-7, 2, "0.00"},
        {0.000051, 4, "0.0001"},
        {123456789012.5, 0, "123456789013"},
        {1e21, 1, "1000000000000000000000.0"},
        {7.0, 3, "7.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value;
    // `formatFigure` gives one decimal with the same half-away rounding: 12.35 becomes "12.4".
    EXPECT_EQ(formatFigure(12.345), "12.3");
    EXPECT_EQ(formatFigure(12.35), "12.4");
}

class UrlEndpointTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Hosts are saved here because `HostsAreOverridable` replaces them for the whole process.
        saved_ = wikiImageHosts();
        GlobalState::instance().resetForTests();
    }
    void TearDown() override {
        setWikiImageHosts(saved_);
        GlobalState::instance().resetForTests();
    }
    WikiImageHosts saved_;
};

TEST_F(UrlEndpointTest, DataSourceSwitchChoosesTheHost) {
    const WikiImageHosts defaults;
    EXPECT_EQ(getUrlEndpoint(), defaults.international);
    GlobalState::instance().setCnMode(true);
    EXPECT_EQ(getUrlEndpoint(), defaults.china);
    EXPECT_NE(defaults.international, defaults.china);
    // Both defaults end in '/', so callers can append a path directly.
    EXPECT_EQ(defaults.international.back(), '/');
    EXPECT_EQ(defaults.china.back(), '/');
}

TEST_F(UrlEndpointTest, HostsAreOverridable) {
    setWikiImageHosts({"http://127.0.0.1:8123", ""});
    // A host given without a trailing slash gets one added.
    EXPECT_EQ(getUrlEndpoint(), "http://127.0.0.1:8123/");
    GlobalState::instance().setCnMode(true);
    EXPECT_EQ(getUrlEndpoint(), WikiImageHosts{}.china);  // an empty address keeps the one in force
    setWikiImageHosts({"", "http://127.0.0.1:8124/cn/"});
    EXPECT_EQ(getUrlEndpoint(), "http://127.0.0.1:8124/cn/");
}

}  // namespace
}  // namespace qm
