/*
 * Tests the JSON conversion service: how it reads integers, reals, booleans and text from loose
 * JSON, how record types are found through its registry, and what it writes to its console on
 * failure. The fixture swaps the console for a collector and restores the old one afterwards. Each
 * convert call clears the collected lines first, so each check sees only its own output. The tests
 * separate silent failures (nullopt and no line) from reported ones (nullopt and one line each).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/character_entity.h"
#include "generated/json/json_convert.h"

namespace qm {
namespace {

// Captures the console lines of the conversion service for one test.
class ConvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        // setConsole returns the previous console, which is kept so TearDown can put it back.
        old_ = jsonConvert().setConsole([this](const std::string& l) { lines_.push_back(l); });
    }
    void TearDown() override { jsonConvert().setConsole(old_); }

    template <typename T>
    std::optional<T> convert(const char* json) {
        lines_.clear();
        return jsonConvert().convert<T>(Json::parse(json));
    }

    std::vector<std::string> lines_;
    JsonConvert::Console old_;
};

struct IntCase {
    const char* json;
    std::optional<std::int64_t> want;
    std::size_t lines;
};

TEST_F(ConvertTest, Integer) {
    // Fractional values are truncated toward zero: "-3.7" gives -3 and "-0.5" gives 0. Non-numeric
    // input fails silently, while NaN, infinity and out-of-range values fail with one console line
    // each.
    const IntCase cases[] = {
        {R"("12")", 12, 0},
        {"12.9", 12, 0},
        {R"("12.9")", 12, 0},
        {R"("-3.7")", -3, 0},
        {R"("-0.5")", 0, 0},
        {"5.0", 5, 0},
        {"7", 7, 0},
        {R"(" 42 ")", 42, 0},
        {R"("+8")", 8, 0},
        {R"("1e3")", 1000, 0},
        {R"("abc")", std::nullopt, 0},
        {"true", std::nullopt, 0},
        {"[1]", std::nullopt, 0},
        {"null", std::nullopt, 0},
        {R"("NaN")", std::nullopt, 1},
        {R"("-Infinity")", std::nullopt, 1},
        {"1e300", std::nullopt, 1},
    };
    for (const IntCase& c : cases) {
        EXPECT_EQ(convert<std::int64_t>(c.json), c.want) << c.json;
        EXPECT_EQ(lines_.size(), c.lines) << c.json;
    }
}

TEST_F(ConvertTest, Real) {
    const std::pair<const char*, double> good[] = {
        {"5", 5.0}, {R"("2.50")", 2.5}, {"1.25", 1.25}, {R"("-1e2")", -100.0}, {R"(".5")", 0.5}, {R"("5.")", 5.0},
        {R"(" 3 ")", 3.0},
    };
    for (const auto& [json, want] : good) {
        EXPECT_EQ(convert<double>(json), want) << json;
        EXPECT_TRUE(lines_.empty()) << json;
    }
    // Text that is not a decimal number fails with one line starting "asT<double> ". This covers a
    // comma decimal, hex and "inf".
    for (const char* json : {R"("x")", "true", R"("1,5")", R"("0x10")", R"("inf")", "{}"}) {
        EXPECT_EQ(convert<double>(json), std::nullopt) << json;
        ASSERT_EQ(lines_.size(), 1u) << json;
        EXPECT_EQ(lines_[0].rfind("asT<double> ", 0), 0u) << lines_[0];
    }
    // The string "NaN" converts to a NaN double. Null converts to nullopt without a console line.
    EXPECT_TRUE(std::isnan(*convert<double>(R"("NaN")")));
    EXPECT_EQ(convert<double>("null"), std::nullopt);
    EXPECT_TRUE(lines_.empty());
}

TEST_F(ConvertTest, Boolean) {
    // Only 1, "1", true and "true" give true. Any other value gives false, including 1.0, 2,
    // "True" and "yes", and no case logs. Null alone gives nullopt.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"1", true},       {"1.0", false},     {R"("True")", false}, {"true", true},     {"false", false},
        {"0", false},      {R"("1")", true},   {R"("true")", true},  {R"("TRUE")", false}, {R"("yes")", false},
        {"2", false},      {"null", std::nullopt},
    };
    for (const auto& [json, want] : cases) {
        EXPECT_EQ(convert<bool>(json), want) << json;
        EXPECT_TRUE(lines_.empty()) << json;
    }
}

TEST_F(ConvertTest, TextForms) {
    // Numbers keep their JSON form, so 2.0 stays "2.0" and 1e21 becomes "1e+21". Strings inside
    // arrays and objects are written without quotes.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"5", "5"},
        {"false", "false"},
        {"null", std::nullopt},
        {"2.0", "2.0"},
        {"1.5", "1.5"},
        {"-0.25", "-0.25"},
        {"100000000.0", "100000000.0"},
        {"1e21", "1e+21"},
        {"1.5e-7", "1.5e-7"},
        {"0.000001", "0.000001"},
        {R"("as is")", "as is"},
        {R"([1, "a", 2.0, true])", "[1, a, 2.0, true]"},
        {R"({"k": 1, "m": {"n": null}})", "{k: 1, m: {n: null}}"},
    };
    for (const auto& [json, want] : cases) EXPECT_EQ(convert<std::string>(json), want) << json;
    EXPECT_TRUE(lines_.empty());
}

TEST_F(ConvertTest, RecordTypesGoThroughTheRegistry) {
    // A plain string where a record object is expected fails with one line naming the record type.
    EXPECT_EQ(convert<CharacterLeveldata>(R"("80")"), std::nullopt);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_EQ(lines_[0].rfind("asT<CharacterLeveldata> ", 0), 0u) << lines_[0];

    // A numeric level converts to the text "80", and the string "12.5" converts to the double
    // 12.5.
    const auto row = convert<CharacterLeveldata>(R"({"level": 80, "base_hp": "12.5"})");
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->level, "80");
    EXPECT_EQ(row->baseHp, 12.5);

    std::vector<std::string> names;
    for (const auto& [name, reader] : jsonConvert().convertFuncMap()) names.push_back(name);
    // The registry is expected to list exactly these fifteen record names in this order.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "ArtifactEntity", "ArtifactSkill", "ArtifactSetSkill", "ArtifactSuit", "ArtifactSuitProp",
                         "CharacterEntity", "CharacterLeveldata", "CharacterTalentdata",
                         "CharacterTalentdataLevelmultiplier", "CharacterConstellation", "WeaponEntity",
                         "WeaponLeveldata", "WeaponRefinement", "WeaponRefinementDesc", "WeaponRefinementUpgrade"}));
}

// The type has a kTypeName but no registered reader, so converting to it reaches the unimplemented
// branch.
struct Unregistered {
    static constexpr std::string_view kTypeName = "Unregistered";
};

TEST_F(ConvertTest, UnregisteredTypeIsReportedAsUnimplemented) {
    EXPECT_FALSE(convert<Unregistered>("{}").has_value());
    ASSERT_EQ(lines_.size(), 1u);
    const std::string prefix = "asT<Unregistered> Unregistered unimplemented ";
    EXPECT_EQ(lines_[0].substr(0, prefix.size()), prefix);
}

TEST_F(ConvertTest, NestedFailureGivesOneLinePerLevelWithItsStack) {
    const char* talent = R"({"levelmultiplier": [{"level": 1, "DescriptionEN": [], "DescriptionCN": [],
                              "DescriptionJP": [], "params": [0.5, null]}]})";
    // The null at params[1] fails the inner multiplier record first, and then the outer talent
    // record fails because of it.
    EXPECT_FALSE(convert<CharacterTalentdata>(talent).has_value());
    ASSERT_EQ(lines_.size(), 2u);
    EXPECT_EQ(lines_[0].rfind("asT<CharacterTalentdataLevelmultiplier> ", 0), 0u) << lines_[0];
    // The inner line carries the path to the failing element and the stack entry of the outer
    // conversion.
    EXPECT_NE(lines_[0].find("params[1]"), std::string::npos) << lines_[0];
    EXPECT_NE(lines_[0].find("#1 _asT<CharacterTalentdata>"), std::string::npos) << lines_[0];
    EXPECT_EQ(lines_[1].rfind("asT<CharacterTalentdata> ", 0), 0u) << lines_[1];
}

}  // namespace
}  // namespace qm
