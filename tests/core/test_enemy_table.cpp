/*
 * Checks the enemy table: 186 rows numbered from 1 in index order, distinct names, and eight
 * resistance columns. `findEnemy` looks up a row by its number and returns null for a number
 * outside the table. `enemyRowOrDefault` falls back to row 1 instead. `EnemyRow::resistance` maps
 * an `ElementType` to its column and reads 0 for `diy`.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "variables/enemy_table.h"

namespace qm {
namespace {

using Res = std::array<int, 8>;  // physical, pyro, hydro, dendro, electro, anemo, cryo, geo

TEST(EnemyTable, HoldsRows1To186InOrderWithDistinctNames) {
    std::set<std::string_view> names;
    for (int i = 0; i < kEnemyCount; ++i) {
        // Each row's number is its index plus one, so numbers and positions never drift apart.
        EXPECT_EQ(enemyTable[i].number, i + 1);
        EXPECT_FALSE(enemyTable[i].name.empty());
        names.insert(enemyTable[i].name);
    }
    // A set of 186 names means no two rows share a name.
    EXPECT_EQ(names.size(), 186u);
    EXPECT_EQ(enemyTable.front().name, "Hilichurl");
    EXPECT_EQ(enemyTable.back().name, "Tainted Water-Spouting Phantasm");
}

// One row of each way a row deviates from the plain 10 everywhere.
TEST(EnemyTable, RowsOfEachKind) {
    struct Case {
        int number;
        const char* name;
        Res res;
    };
    // The comments name how each row departs from the plain 10 everywhere. A value of 999 marks an
    // immunity, and an override can be negative or 0. The physical column may differ from the
    // others, as in row 97, where physical is 0 and hydro is 50.
    const Case cases[] = {
        {1, "Hilichurl", {10, 10, 10, 10, 10, 10, 10, 10}},                          // plain
        {2, "Ruin Guard", {70, 10, 10, 10, 10, 10, 10, 10}},                         // one override
        {3, "Treasure Hoarder", {-20, 10, 10, 10, 10, 10, 10, 10}},                  // negative override
        {4, "Andrius, Dominator of Wolves", {10, 10, 10, 10, 10, 999, 999, 10}},     // two immunities
        {18, "Stonehide Lawachurl", {50, 10, 10, 10, 10, 10, 10, 70}},               // two overrides
        {20, "Pyro Whopperflower", {35, 75, 35, 35, 35, 35, 35, 35}},                // all, then one
        {33, "Pyro Regisvine", {130, 170, 110, 110, 110, 110, 110, 110}},            // all, then two
        {59, "Perpetual Mechanical Array(Stunned)", {20, -40, -40, -40, -40, -40, -40, -40}},  // all negative
        {66, "Hydro Mimic Boar", {15, -40, 999, 15, 15, 15, 15, 15}},                // all, negative and immune
        {87, "Golden Wolflord(Normal)", {25, 25, 25, 25, 25, 25, 25, 25}},           // all alone
        {97, "Childe Phase1(Normal)", {0, 0, 50, 0, 0, 0, 0, 0}},                    // all 0
        {100, "Childe Phase2(Stunned)", {-50, -50, -50, -50, 0, -50, -50, -50}},     // override to 0
        {149, "Everlasting Lord of Arcane Wisdom(Phase 2 Paralyzed)", {-140, -140, -140, -140, -80, -140, -140, -140}},
        {180, "Icewind Suite(Beginning of Fight)", {310, 310, 310, 310, 310, 370, 370, 310}},
        {184, "Emperor of Fire and Iron(Horns Intact (Spiral Abyss))", {90, 140, 90, 90, 90, 90, 90, 90}},
        {186, "Tainted Water-Spouting Phantasm", {10, 10, 999, 10, 10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        const EnemyRow* row = findEnemy(c.number);
        ASSERT_NE(row, nullptr) << c.number;
        EXPECT_EQ(row->name, c.name);
        EXPECT_EQ(row->res, c.res) << c.number;
    }
}

TEST(EnemyTable, ResistanceByElementFollowsTheColumns) {
    // The 15, −40 and 999 read here match the boar's physical, pyro and hydro columns, confirming
    // that element names map to the columns in the order given by `Res`.
    const EnemyRow& boar = *findEnemy(66);
    EXPECT_EQ(boar.resistance(ElementType::physical), 15);
    EXPECT_EQ(boar.resistance(ElementType::fire), -40);
    EXPECT_EQ(boar.resistance(ElementType::water), 999);
    const EnemyRow& slime = *findEnemy(10);
    EXPECT_EQ(slime.resistance(ElementType::ice), 999);
    EXPECT_EQ(slime.resistance(ElementType::rock), 10);
    // `diy` has no column and reads 0.
    EXPECT_EQ(slime.resistance(ElementType::diy), 0);
}

TEST(EnemyTable, UnknownNumbersReadAsTheDefaultEnemy) {
    for (int n : {0, -3, 187, 100000}) {
        EXPECT_EQ(findEnemy(n), nullptr);
        // Zero, negative and past-the-end numbers all fall back to row 1, while a valid number
        // such as 5 returns its own row.
        EXPECT_EQ(enemyRowOrDefault(n).number, 1);
    }
    EXPECT_EQ(enemyRowOrDefault(5).number, 5);
}

}  // namespace
}  // namespace qm
