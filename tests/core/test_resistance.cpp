/*
 * Checks calResistance against a table of cases. Each case picks an enemy number, turns on build
 * switches or adds a buff, and compares the eight resulting enemy resistances with expected
 * values. computed() is the one path from the calculation to the compared array, so both tests
 * read results in the same element order. The fixture's reset() runs before each case, and the
 * expectations assume nothing set by an earlier case carries over. A second test checks that the
 * calculation writes resistances without firing state listeners and leaves the user-defined
 * element alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "fresh_build_fixture.h"
#include "calculator/resistance.h"
#include "variables/build_variables.h"
#include "variables/enemy_table.h"

namespace qm {
namespace {

using Res = std::array<int, 8>;  // physical, pyro, hydro, dendro, electro, anemo, cryo, geo

class ResistanceTest : public FreshBuildTest {
protected:
    // Runs the calculation, then copies the resistance for each entry of kEnemyElements into the
    // matching slot, so slot i follows that array's order, which the Res alias labels. Slots start
    // at zero through value-initialisation.
    Res computed() {
        calResistance();
        Res r{};
        for (std::size_t i = 0; i < kEnemyElements.size(); ++i) r[i] = gs.getEnemyResistance(kEnemyElements[i]);
        return r;
    }
};

TEST_F(ResistanceTest, ReductionsByCase) {
    // A case holds a label for SCOPED_TRACE, an enemy number, a setup callback that gets both the
    // build variables and the global state, and the expected resistances.
    struct Case {
        const char* what;
        int enemy;
        std::function<void(BuildVariables&, GlobalState&)> set;
        Res expected;
    };
    // No-op setup for cases that depend only on the enemy number.
    const auto none = [](BuildVariables&, GlobalState&) {};
    const Case cases[] = {
        {"plain", 1, none, {10, 10, 10, 10, 10, 10, 10, 10}},
        {"zhongli and vset", 1,
         [](BuildVariables& v, GlobalState&) {
             // Against the plain base of 10, the expected row shows 20 off every element (10 − 20
             // = −10) and a further 40 off pyro, hydro, electro and cryo (10 − 20 − 40 = −50).
             v.zhonglieOn = true;
             v.vsetOn = true;
         },
         {-10, -50, -50, -10, -50, -10, -50, -10}},
        {"pyro slime, zhongli, vset, manual 30", 5,
         [](BuildVariables& v, GlobalState&) {
             // Reductions add up: physical is 10 − 20 − 30 = −40, and the four vset elements are
             // 10 − 20 − 40 − 30 = −80.
             v.zhonglieOn = true;
             v.vsetOn = true;
             v.manualresdebuffOn = true;
             v.manualresdebuff = 30;
         },
         {-40, 909, -80, -40, -80, -40, -80, -40}},
        {"manual reduction 0", 1,
         [](BuildVariables& v, GlobalState&) { v.manualresdebuffOn = true; },
         {10, 10, 10, 10, 10, 10, 10, 10}},
        {"manual reduction 15", 1,
         [](BuildVariables& v, GlobalState&) {
             // A manual value of 15 takes 10 to −5, so the reduction is subtracted as is, with no
             // special rule once the result goes below zero.
             v.manualresdebuffOn = true;
             v.manualresdebuff = 15;
         },
         {-5, -5, -5, -5, -5, -5, -5, -5}},
        {"manual value without its switch", 1, [](BuildVariables& v, GlobalState&) { v.manualresdebuff = 15; },
         {10, 10, 10, 10, 10, 10, 10, 10}},
        {"catalogue buff 40001", 1, [](BuildVariables&, GlobalState& gs) { gs.addBuff(Buff("40001")); },
         {10, 10, 10, 10, 10, 10, -5, 10}},
        {"superconduct", 1, [](BuildVariables& v, GlobalState&) { v.superconductOn = true; },
         {-30, 10, 10, 10, 10, 10, 10, 10}},
        {"shenhe burst level 8", 1, [](BuildVariables& v, GlobalState&) { v.shenheqOn = true; },
         {-3, 10, 10, 10, 10, 10, -3, 10}},
        {"shenhe burst level beyond the table", 1,
         [](BuildVariables& v, GlobalState&) {
             // With no level set, the previous case takes 13 off physical and cryo. Level 40 lies
             // beyond the table and takes 15 off, as the expected −5 shows.
             v.shenheqOn = true;
             v.shenheqlv = 40;
         },
         {-5, 10, 10, 10, 10, 10, -5, 10}},
        {"deepwood, faruzan, geo resonance", 1,
         [](BuildVariables& v, GlobalState&) {
             // Each switch acts on one element: 30 off dendro, 30 off anemo and 20 off geo.
             v.deepwood4On = true;
             v.faruzanqOn = true;
             v.geo2On = true;
         },
         {10, 10, 10, -20, 10, -20, 10, -10}},
        {"jean c4 while another character is current", 1, [](BuildVariables& v, GlobalState&) { v.jeanc4On = true; },
         {10, 10, 10, 10, 10, -30, 10, 10}},
        // Own-character switches (xianglingc1On and xingqiuc2On start on) count only for their character.
        {"own-character switches for another character", 1,
         [](BuildVariables& v, GlobalState&) {
             // All four switches are on, but another character is current, so none of them changes
             // any resistance.
             v.lyneyc4On = v.nilouc2On = v.naviac4On = v.eulagrimheart1On = true;
         },
         {10, 10, 10, 10, 10, 10, 10, 10}},
        {"xiangling c1 for xiangling", 1, [](BuildVariables& v, GlobalState&) { v.currentcharacter = "10000023"; },
         {10, -5, 10, 10, 10, 10, 10, 10}},
        {"xingqiu c2 for xingqiu", 1, [](BuildVariables& v, GlobalState&) { v.currentcharacter = "10000025"; },
         {10, 10, -5, 10, 10, 10, 10, 10}},
        {"lyney c4 for lyney", 1,
         [](BuildVariables& v, GlobalState&) {
             // With this id current, the switch takes 20 off pyro (10 → −10).
             v.currentcharacter = "10000084";
             v.lyneyc4On = true;
         },
         {10, -10, 10, 10, 10, 10, 10, 10}},
        {"nilou c2 for nilou", 1,
         [](BuildVariables& v, GlobalState&) {
             // Takes 35 off both hydro and dendro.
             v.currentcharacter = "10000070";
             v.nilouc2On = true;
         },
         {10, 10, -25, -25, 10, 10, 10, 10}},
        {"navia c4 for navia", 1,
         [](BuildVariables& v, GlobalState&) {
             // Takes 20 off geo.
             v.currentcharacter = "10000091";
             v.naviac4On = true;
         },
         {10, 10, 10, 10, 10, 10, 10, -10}},
        {"eula's icetide at skill level 8", 1,
         [](BuildVariables& v, GlobalState&) {
             // Physical and cryo both drop by the talent-table value read at the skill level: 10 −
             // 23 = −13.
             v.currentcharacter = "10000051";
             v.eulagrimheart1On = true;  // 23 at level 8
         },
         {-13, 10, 10, 10, 10, 10, -13, 10}},
        {"eula's icetide at a skill level beyond the table", 1,
         [](BuildVariables& v, GlobalState& gs) {
             v.currentcharacter = "10000051";
             v.eulagrimheart1On = true;
             // 10 − 25 = −15 on physical and cryo.
             gs.setEskillLv(20);  // read as 15: 25
         },
         {-15, 10, 10, 10, 10, 10, -15, 10}},
        {"immunity is reduced like any value", 10,
         [](BuildVariables& v, GlobalState&) {
             // Every slot, the immune one included, drops by the same 250.
             v.manualresdebuffOn = true;
             v.manualresdebuff = 250;
         },
         {-240, -240, -240, -240, -240, -240, 749, -240}},
        {"an enemy number the table lacks reads as the default enemy", 187, none, {10, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the state back before this case's enemy and setup are applied. The enemy type is
        // set before the callback runs, so a callback could still override it.
        reset();
        gs.setEnemyType(c.enemy);
        c.set(v, gs);
        EXPECT_EQ(computed(), c.expected);
    }
}

TEST_F(ResistanceTest, WritesWithoutNotifyingAndLeavesDiyAlone) {
    int calls = 0;
    // Counts every listener notification.
    gs.addListener([&] { ++calls; });
    gs.setEnemyType(2);
    // setEnemyType may notify. The count is cleared after it, so only notifications from the
    // calculation itself are counted.
    calls = 0;
    // Enemy 2 has a physical value of 70, with the other elements at 10.
    EXPECT_EQ(computed(), (Res{70, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(calls, 0);
    // The user-defined element is not among the eight read above and must stay 0 after the
    // calculation.
    EXPECT_EQ(gs.getEnemyResistance(ElementType::diy), 0);
}

}  // namespace
}  // namespace qm
