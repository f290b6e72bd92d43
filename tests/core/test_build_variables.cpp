/*
 * Checks the build-variable record reached through vars(): after resetVars() each field holds its
 * starting value, and a reset restores fields of every kind a test changed, string, bool, int and
 * double alike.
 */
#include <gtest/gtest.h>

#include "variables/build_variables.h"

namespace qm {
namespace {

TEST(BuildVariables, StartWithTheirInitialValues) {
    resetVars();
    const BuildVariables& v = vars();
    EXPECT_EQ(v.currentcharacter, "10000037");
    EXPECT_EQ(v.serverVersion, "3.6");
    EXPECT_DOUBLE_EQ(v.baseCRpercent, 5.0);
    EXPECT_DOUBLE_EQ(v.baseCDpercent, 50.0);
    EXPECT_DOUBLE_EQ(v.lifebondpercent, -1.0);
    EXPECT_EQ(v.bennetqlv, 8);
    EXPECT_EQ(v.raidenelv, 9);
    EXPECT_TRUE(v.xianglingc1On);
    EXPECT_TRUE(v.blizzard4pOn);
    EXPECT_FALSE(v.troupe2pOn);
    EXPECT_EQ(v.currentartifactsetA, "blizzard");
    EXPECT_EQ(v.daypast4phealing, 15000);
    EXPECT_DOUBLE_EQ(v.manualelementalburst, 500.0);
    EXPECT_DOUBLE_EQ(v.yelanadaptdmg, 1.0);
    EXPECT_DOUBLE_EQ(v.pyroRESmultiplier, 10.0);
    EXPECT_EQ(v.rankallpt, "999");
}

TEST(BuildVariables, ResetRestoresEveryKind) {
    BuildVariables& v = vars();
    v.currentcharacter = "diy";
    v.spoilermode = true;
    v.amosstack = 5;
    v.totalATK = 1234.5;
    // The reference taken before this call sees the restored values, so resetVars() rewrites the
    // object vars() refers to in place.
    resetVars();
    EXPECT_EQ(v.currentcharacter, "10000037");
    EXPECT_FALSE(v.spoilermode);
    EXPECT_EQ(v.amosstack, 1);
    EXPECT_DOUBLE_EQ(v.totalATK, 0.0);
}

}  // namespace
}  // namespace qm
