/*
 * Tests the level tables. find returns an empty result for a key outside the table, and at clamps
 * the key to the nearest end instead. The cases cover the reaction base by character level, the
 * supporter tables by talent level or party size, the empty elemental-bonus tables and the stepped
 * ascension values.
 */
#include <gtest/gtest.h>

#include "variables/level_tables.h"

namespace qm {
namespace {

TEST(LevelTables, ReactionBaseCoversLevels1To90Only) {
    EXPECT_DOUBLE_EQ(*electroReactionBaseBYlv.find(1), 8);
    EXPECT_DOUBLE_EQ(*electroReactionBaseBYlv.find(11), 18);
    EXPECT_DOUBLE_EQ(*electroReactionBaseBYlv.find(55), 199);
    EXPECT_DOUBLE_EQ(*electroReactionBaseBYlv.find(80), 538);
    EXPECT_DOUBLE_EQ(*electroReactionBaseBYlv.find(90), 723);
    // Levels 0 and 91 lie outside the 1..90 range, so find gives no value.
    EXPECT_FALSE(electroReactionBaseBYlv.find(0));
    EXPECT_FALSE(electroReactionBaseBYlv.find(91));
    // The total lookup reads the nearest end instead of failing.
    EXPECT_DOUBLE_EQ(electroReactionBaseBYlv.at(0), 8);
    EXPECT_DOUBLE_EQ(electroReactionBaseBYlv.at(120), 723);
}

TEST(LevelTables, SupporterTablesByTalentLevel) {
    struct Case {
        const LevelTable* table;
        int key;
        double value;
    };
    const Case cases[] = {
        {&raidenelvtoratio, 8, 0.29},   {&raidenelvtoratio, 9, 0.3},     {&raidenelvtoratio, 15, 0.3},
        {&kujoelvtoratio, 1, 42.96},    {&kujoelvtoratio, 15, 102.03},   {&gorouelvtodef, 8, 330},
        {&gorouelvtodef, 15, 490},      {&shenheelvtoratio, 13, 97.02},  {&bennetqlvtoratio, 8, 89.6},
        {&bennetqlvtoratio, 13, 119},   {&monaqlvtoratio, 9, 58},        {&monaqlvtoratio, 10, 60},
        {&monaqlvtoratio, 15, 60},      {&shenheqlvtoratio, 1, 6},       {&shenheqlvtoratio, 10, 15},
        {&shenheqlvtoratio, 15, 15},    {&yunjinqlvtoratio, 4, 40.2},    {&faruzanqlvtoratio, 2, 19.4},
        {&faruzanqlvtoratio, 15, 42.8}, {&yunjinpartynumtoratio, 1, 2.5}, {&yunjinpartynumtoratio, 4, 11.5},
    };
    // Keys that are not listed read as an empty result, which never equals the expected double. So
    // each key here must be present in its table.
    for (const Case& c : cases) EXPECT_EQ(c.table->find(c.key), c.value) << c.key;
    for (const LevelTable* t : {&raidenelvtoratio, &kujoelvtoratio, &gorouelvtodef, &shenheelvtoratio,
                                &bennetqlvtoratio, &monaqlvtoratio, &shenheqlvtoratio, &yunjinqlvtoratio,
                                &faruzanqlvtoratio}) {
        EXPECT_EQ(t->minKey(), 1);
        EXPECT_EQ(t->maxKey(), 15);
    }
    // The party-size table covers only keys 1..4.
    EXPECT_FALSE(yunjinpartynumtoratio.find(0));
    EXPECT_FALSE(yunjinpartynumtoratio.find(5));
    // Supporter levels from a saved build may lie outside the table: clamped, never a failure.
    EXPECT_DOUBLE_EQ(bennetqlvtoratio.at(0), 56);
    EXPECT_DOUBLE_EQ(bennetqlvtoratio.at(99), 133);
    EXPECT_DOUBLE_EQ(yunjinpartynumtoratio.at(7), 11.5);
}

TEST(LevelTables, ElementalBonusTablesAreEmpty) {
    for (const LevelTable* t : {&weapontoPyroDMGpercent, &weapontoDendroDMGpercent, &cleveltoPhysicalDMGpercent,
                                &cleveltoAnemoDMGpercent}) {
        // An empty table has no key at all, and at still returns 0.0 for it instead of failing.
        EXPECT_TRUE(t->empty());
        EXPECT_FALSE(t->find(90));
        EXPECT_DOUBLE_EQ(t->at(90), 0.0);
    }
}

TEST(LevelTables, AscensionValueStepsAtTheListedLevels) {
    // The ten entries give the value at successive listed levels. The cases show 7.2 holding from
    // 50 to 59 and 14.4 from 60 to 79.
    const AscensionRow hp{0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8};
    struct Case {
        int level;
        double value;
    };
    // Levels below the first listed one read 0. Levels past 90 keep the last value, 28.8.
    const Case cases[] = {{1, 0},     {49, 0},      {50, 7.2},    {59, 7.2}, {60, 14.4},  {79, 14.4},
                          {80, 21.6}, {85, 21.6},   {90, 28.8},   {0, 0},    {-5, 0},     {200, 28.8}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ascensionValue(hp, c.level), c.value) << c.level;
}

}  // namespace
}  // namespace qm
