// The outside-text parser: the same trees and errors as nlohmann's parse, and a depth bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "utils/asset_text.h"
#include "utils/json_text.h"

namespace qm {
namespace {

namespace fs = std::filesystem;
using OJson = nlohmann::ordered_json;

// Every file of the committed bundle gives the tree nlohmann's parse gives, key order included.
TEST(JsonText, BundleFilesParseAsNlohmannDoes) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(bundleRoot()) / "assets")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_EQ(parseJsonText<OJson>(text.str()), OJson::parse(text.str())) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 300);
}

TEST(JsonText, ValuesDuplicatesAndErrorsAsNlohmann) {
    const std::string same[] = {
        R"({"b":1,"a":[true,null,-3,18446744073709551615,1.5e3,"x\u00e9"],"c":{}})",
        // A repeated key keeps its first place and takes its last value.
        R"({"k":1,"j":2,"k":{"z":[3]}})",
        R"([[],{},[[{"a":[]}]]])",
        R"("top")",
        "  42  ",
    };
    for (const std::string& text : same) {
        EXPECT_EQ(parseJsonText<OJson>(text), OJson::parse(text)) << text;
        EXPECT_EQ(parseJsonText<OJson>(text).dump(), OJson::parse(text).dump()) << text;
        EXPECT_EQ(parseJsonText<nlohmann::json>(text), nlohmann::json::parse(text)) << text;
    }
    const std::string bad[] = {"", "{", R"({"a":1,})", "[1] x", "\xff", "1e999999"};
    for (const std::string& text : bad) {
        std::string ours, theirs;
        try {
            const OJson ignored = parseJsonText<OJson>(text);
        } catch (const nlohmann::json::exception& e) {
            ours = e.what();
        }
        try {
            const OJson ignored = OJson::parse(text);
        } catch (const nlohmann::json::exception& e) {
            theirs = e.what();
        }
        EXPECT_FALSE(ours.empty()) << text;
        EXPECT_EQ(ours, theirs) << text;
    }
}

// A deeper tree would overflow the stack in the recursive walks (copy, text form, dump).
TEST(JsonText, RefusesNestingDeeperThanTheBound) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(parseJsonText<OJson>(nested(kMaxJsonDepth)));
    EXPECT_THROW(parseJsonText<OJson>(nested(kMaxJsonDepth + 1)), JsonDepthError);
    EXPECT_NO_THROW(parseJsonText<nlohmann::json>(nested(kMaxJsonDepth)));
    EXPECT_THROW(parseJsonText<nlohmann::json>(nested(kMaxJsonDepth + 1)), JsonDepthError);
    EXPECT_THROW(parseJsonText<nlohmann::json>("{\"a\":" + nested(100000) + "}"), JsonDepthError);
    // Brackets inside texts, escaped quotes included, are no nesting.
    const std::string inText = "[\"\\\"" + nested(kMaxJsonDepth + 1) + "\"]";
    EXPECT_EQ(parseJsonText<nlohmann::json>(inText), nlohmann::json::parse(inText));
    EXPECT_EQ(parseJsonText<OJson>(inText), OJson::parse(inText));
}

}  // namespace
}  // namespace qm
