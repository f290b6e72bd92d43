// The fuzz targets' seeds, and every input a fuzz run found to crash, replayed through the same
// entries (fuzz/fuzz_entries.h): an entry stops the program on a broken invariant, so a finding
// that comes back fails this run.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calculator/build_reader.h"
#include "characters/character.h"
#include "fuzz_entries.h"
#include "utils/whole_number.h"
#include "weapons/weapon.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

class FuzzInputs : public ::testing::Test {
protected:
    void SetUp() override { fuzz::setUp(); }
    void TearDown() override { fuzz::tearDown(); }

    static void run(std::string_view target, std::string_view input) {
        const fuzz::Target* t = fuzz::findTarget(target);
        ASSERT_NE(t, nullptr) << target;
        t->run(input);
    }
};

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(FuzzInputs, SeedsOfEveryTarget) {
    for (const fuzz::Target& t : fuzz::targets()) {
        const fs::path folder = fs::path(QM_FUZZ_SEEDS) / t.name;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        int seeds = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            run(t.name, fileText(entry.path()));
            ++seeds;
        }
        EXPECT_GT(seeds, 0) << t.name;
    }
}

// What the fuzz runs found, each as a small input of the target that found it.
struct Finding {
    const char* target;
    std::string input;
};

// Nesting far deeper than any real file: the recursive walks over such a tree (text forms of a
// record field, copies, dumps) overflowed the stack.
std::string deeplyNested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

const Finding kFindings[] = {
    {"catalogue_list", std::string(1, '\0') + R"({"data":[{"id":"x","spoiler":false,"supported":true,"order":1,"ENname":)" +
                           deeplyNested(100000) + "}]}"},
    {"buff_list", R"({"data":[{"id":"a","belongTo":"b","source":"weapon","display":"none","displayParams":{"m":)" +
                      deeplyNested(100000) + R"(},"order":1}]})"},
    {"saved_build", R"({"character":)" + deeplyNested(30000) + "}"},
    // Catalogue figures beyond int's range, or NaN through the lenient text conversion: the whole
    // base stats were undefined conversions.
    {"weapon_record", R"({"leveldata":[{"level":"1","base_attack":4.6888e25,"element_mastery":"NaN"}]})"},
    {"character_record",
     R"({"leveldata":[{"level":"90","base_hp":-1e300,"base_attack":"NaN","base_defense":"Infinity"}]})"},
    // A number JSON cannot hold is the parser's error, not a record error, and leaves no buff.
    {"buff_list", R"({"data":[{"id":"a","order":777777777777777777777000000E00000000001247}]})"},
};

TEST_F(FuzzInputs, FindingsStayFixed) {
    for (const Finding& f : kFindings) {
        SCOPED_TRACE(std::string(f.target) + ": " + f.input);
        run(f.target, f.input);
    }
}

TEST(DeepNesting, APastedBuildIsRefusedWithAMessage) {
    try {
        readSavedBuild(R"({"character":)" + deeplyNested(30000) + "}");
        FAIL() << "a build nested 30000 deep was read";
    } catch (const SavedBuildError& e) {
        EXPECT_STREQ(e.what(), "Not a build: JSON nested deeper than 512 levels");
    }
}

TEST(WholeNumber, OutOfRangeAndNaNHaveAValue) {
    const struct {
        double v;
        int truncated;
        int rounded;
    } cases[] = {
        {12.9, 12, 13},     {-12.9, -12, -13},  {2.5, 2, 3},
        {-2.5, -2, -3},     {0.0, 0, 0},        {2147483647.9, INT_MAX, INT_MAX},
        {1e300, INT_MAX, INT_MAX}, {-2147483648.9, INT_MIN, INT_MIN}, {-1e300, INT_MIN, INT_MIN},
        {std::nan(""), 0, 0}, {INFINITY, INT_MAX, INT_MAX}, {-INFINITY, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncatedInt(c.v), c.truncated) << c.v;
        EXPECT_EQ(roundedInt(c.v), c.rounded) << c.v;
    }
}

TEST(WholeNumber, CatalogueFiguresBeyondIntReadAsTheRangeEnd) {
    const Weapon w = Weapon::fromJson(
        Json::parse(R"({"leveldata":[{"level":"1","base_attack":4.6888e25,"element_mastery":"NaN"}]})"), false);
    EXPECT_EQ(w.getAtk(1), INT_MAX);
    EXPECT_EQ(w.getElementMastery(1), 0);
    const Character c = Character::fromJson(
        Json::parse(R"({"leveldata":[{"level":"90","base_hp":-1e300,"base_attack":"NaN","base_defense":1e10}]})"), 0,
        false, true);
    EXPECT_EQ(c.getBaseHp(90), INT_MIN);
    EXPECT_EQ(c.getBaseAtk(90), 0);
    EXPECT_EQ(c.getBaseDef(90), INT_MAX);
}

}  // namespace
}  // namespace qm
