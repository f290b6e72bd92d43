// Bundle paths: names that could leave the bundle or reach another file are refused.
#include <gtest/gtest.h>

#include <string>

#include "utils/asset_text.h"

namespace qm {
namespace {

TEST(AssetText, RefusesPathsOutsideTheBundle) {
    using namespace std::string_literals;
    const std::string refused[] = {
        "",
        "/",
        "../CMakeLists.txt",
        "assets/../CMakeLists.txt",
        "assets\\characterlist.json",
        // An id with a NUL from a list file or a pasted build: the name the system opens would
        // end at the NUL and read the first file instead.
        "assets/characterlist.json\0.json"s,
    };
    for (const std::string& path : refused) EXPECT_THROW(loadLibJsonString(path), AssetError) << path;
}

TEST(AssetText, ReadsABundleFileWithOrWithoutLeadingSlash) {
    const std::string text = loadLibJsonString("assets/characterlist.json");
    EXPECT_EQ(text.front(), '{');
    EXPECT_EQ(loadLibJsonString("/assets/characterlist.json"), text);
    EXPECT_THROW(loadLibJsonString("assets/no-such-file.json"), AssetError);
}

}  // namespace
}  // namespace qm
