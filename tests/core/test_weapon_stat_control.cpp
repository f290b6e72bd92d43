/*
 * Tests that weaponstatcontrol, given the weapon id stored through GlobalState::setWeaponSelect,
 * turns on that weapon's own switches and preset stacks and sets the other weapons' entries to off
 * and 0. kSwitches and kStacks map variable names to pointers-to-member, so one loop can write or
 * check every variable the reset owns. Each kRows entry lists only the values that differ from
 * those defaults. Each check runs in the same order: scramble the variables, select a weapon, call
 * weaponstatcontrol, then compare with expectRow.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "buildcalc/weapon_stat_control.h"
#include "calculator/global_state.h"
#include "variables/build_variables.h"

namespace qm {
namespace {

using V = BuildVariables;

// Every variable the reset writes, with the value it takes while another weapon is selected.
const std::map<std::string, bool V::*> kSwitches = {
    {"amos1On", &V::amos1On}, {"amos2On", &V::amos2On}, {"skywardharpOn", &V::skywardharpOn},
    {"prototypecrescentOn", &V::prototypecrescentOn}, {"thunderingpulse1On", &V::thunderingpulse1On},
    {"thunderingpulse2On", &V::thunderingpulse2On}, {"rustOn", &V::rustOn},
    {"mistsplitterreforged1On", &V::mistsplitterreforged1On},
    {"mistsplitterreforged2On", &V::mistsplitterreforged2On}, {"jadecutterOn", &V::jadecutterOn},
    {"foliarOn", &V::foliarOn}, {"hunterOn", &V::hunterOn}, {"khajmaxOn", &V::khajmaxOn},
    {"skywardblade1On", &V::skywardblade1On}, {"skywardblade2On", &V::skywardblade2On},
    {"amenomakageuchiOn", &V::amenomakageuchiOn}, {"blackclifflongswordOn", &V::blackclifflongswordOn},
    {"theblackswordOn", &V::theblackswordOn}, {"engulfinglightning1On", &V::engulfinglightning1On},
    {"engulfinglightning2On", &V::engulfinglightning2On}, {"skywardspine1On", &V::skywardspine1On},
    {"skywardspine2On", &V::skywardspine2On}, {"primordialjadewingedspear1On", &V::primordialjadewingedspear1On},
    {"primordialjadewingedspear2On", &V::primordialjadewingedspear2On}, {"deathmatch1On", &V::deathmatch1On},
    {"deathmatch2On", &V::deathmatch2On}, {"dragonsbaneOn", &V::dragonsbaneOn}, {"magicguideOn", &V::magicguideOn},
    {"brokenpinesOn", &V::brokenpinesOn}, {"reedseaatk1On", &V::reedseaatk1On}, {"reedseaatk2On", &V::reedseaatk2On},
    {"reedseahpOn", &V::reedseahpOn}, {"weapon14425hpOn", &V::weapon14425hpOn},
    {"weapon14425dmgOn", &V::weapon14425dmgOn},
};  // all off otherwise
// khajstack is kept out of this table because the reset sets it only when 11511 is selected;
// expectRow checks it on its own.
const std::map<std::string, int V::*> kStacks = {
    {"thefirstgreatmagicstack", &V::thefirstgreatmagicstack}, {"weapon14514stack", &V::weapon14514stack},
    {"weapon14513stack", &V::weapon14513stack}, {"weapon14426stack", &V::weapon14426stack},
    {"weapon14425stack", &V::weapon14425stack}, {"weapon11513skillstack", &V::weapon11513skillstack},
    {"weapon11513hpstack", &V::weapon11513hpstack}, {"weapon12512stack", &V::weapon12512stack},
};  // all 0 otherwise; khajstack is left alone otherwise

// stacks may name khajstack even though kStacks does not list it; expectRow looks it up by that
// name.
struct WeaponRow {
    std::string id;
    std::map<std::string, bool> switches;  // values while selected (the others: off)
    std::map<std::string, int> stacks;     // values while selected (the others: 0)
};

// The last two rows list no values, so every listed switch must be off and every listed stack 0,
// while khajstack keeps its scrambled 7.
const std::vector<WeaponRow> kRows = {
    {"15502", {{"amos1On", true}, {"amos2On", true}}, {}},
    {"15501", {{"skywardharpOn", true}}, {}},
    {"15406", {{"prototypecrescentOn", true}}, {}},
    {"15509", {{"thunderingpulse1On", true}, {"thunderingpulse2On", true}}, {}},
    {"15405", {{"rustOn", true}}, {}},
    {"11509", {{"mistsplitterreforged1On", true}, {"mistsplitterreforged2On", true}}, {}},
    {"11505", {{"jadecutterOn", true}}, {}},
    {"11512", {{"foliarOn", true}}, {}},
    {"15511", {{"hunterOn", true}}, {}},
    {"11511", {{"khajmaxOn", true}}, {{"khajstack", 3}}},
    {"11502", {{"skywardblade1On", true}, {"skywardblade2On", true}}, {}},
    {"11414", {{"amenomakageuchiOn", true}}, {}},
    {"11408", {{"blackclifflongswordOn", true}}, {}},
    {"11409", {{"theblackswordOn", true}}, {}},
    {"13509", {{"engulfinglightning1On", true}, {"engulfinglightning2On", true}}, {}},
    {"13502", {{"skywardspine1On", true}, {"skywardspine2On", true}}, {}},
    {"13505", {{"primordialjadewingedspear1On", true}}, {}},
    {"13405", {{"deathmatch1On", true}}, {}},
    {"13401", {{"dragonsbaneOn", true}}, {}},
    {"14301", {{"magicguideOn", true}}, {}},
    {"12503", {{"brokenpinesOn", true}}, {}},
    {"12511", {{"reedseaatk1On", true}, {"reedseaatk2On", true}, {"reedseahpOn", true}}, {}},
    {"15512", {}, {{"thefirstgreatmagicstack", 1}}},
    {"14514", {}, {{"weapon14514stack", 3}}},
    {"14513", {}, {{"weapon14513stack", 3}}},
    {"14426", {}, {{"weapon14426stack", 3}}},
    {"14425", {{"weapon14425dmgOn", true}}, {{"weapon14425stack", 6}}},
    {"11513", {}, {{"weapon11513skillstack", 3}, {"weapon11513hpstack", 2}}},
    {"12512", {}, {{"weapon12512stack", 2}}},
    {"bow", {}, {}},     // a user-defined weapon matches no id
    {"12401", {}, {}},   // a weapon without presets
};

class WeaponStatControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetVars();
        GlobalState::instance().resetForTests();
    }
    // Running the reset again after each test keeps the selected weapon and changed variables from
    // carrying into later tests.
    void TearDown() override { SetUp(); }

    // Every written variable in the state its "otherwise" value must overwrite, and the ones the
    // reset must never touch at values of their own.
    static void scramble() {
        V& v = vars();
        // true and 99 differ from the reset's off and 0, so any variable the reset skips fails the
        // check.
        for (const auto& [name, p] : kSwitches) v.*p = true;
        for (const auto& [name, p] : kStacks) v.*p = 99;
        // 7 is the value expectRow expects khajstack to keep for every row except 11511.
        v.khajstack = 7;
        // These markers must come through the reset unchanged; expectUntouched checks each one.
        v.whiteblindstack = 2;
        v.polarstarstack = 1;
        v.unforgedstack = 3;
        v.unforgedshieldOn = false;
        v.wolfOn = true;
        v.widsithselect = 3;
        v.atfdsamecount = 2;
        v.hplessthan50On = true;
    }

    static void expectUntouched() {
        const V& v = vars();
        EXPECT_EQ(v.whiteblindstack, 2);
        EXPECT_EQ(v.polarstarstack, 1);
        EXPECT_EQ(v.unforgedstack, 3);
        EXPECT_FALSE(v.unforgedshieldOn);
        EXPECT_TRUE(v.wolfOn);
        EXPECT_EQ(v.widsithselect, 3);
        EXPECT_EQ(v.atfdsamecount, 2);
        EXPECT_TRUE(v.hplessthan50On);
    }

    static void expectRow(const WeaponRow& row) {
        for (const auto& [name, p] : kSwitches) {
            const auto it = row.switches.find(name);
            // For row 15502, amos1On must be true, while skywardharpOn is absent from the row and
            // must be false; the name is printed with any failure.
            EXPECT_EQ(vars().*p, it != row.switches.end() && it->second) << name;
        }
        for (const auto& [name, p] : kStacks) {
            const auto it = row.stacks.find(name);
            // For row 14425, weapon14425stack must be 6, and every other listed stack must be 0.
            EXPECT_EQ(vars().*p, it != row.stacks.end() ? it->second : 0) << name;
        }
        const auto khaj = row.stacks.find("khajstack");
        // Row 11511 expects 3; every other row expects scramble's 7, which shows the reset left it
        // alone.
        EXPECT_EQ(vars().khajstack, khaj != row.stacks.end() ? khaj->second : 7);
        expectUntouched();
    }
};

TEST_F(WeaponStatControlTest, EachWeaponGetsItsPresetsAndClearsTheOthers) {
    for (const WeaponRow& row : kRows) {
        // All rows run inside one test, so the trace tags each failure with the weapon id.
        SCOPED_TRACE(row.id);
        // Scrambling before each row stops the previous row's values from passing the checks by
        // chance.
        scramble();
        GlobalState::instance().setWeaponSelect(row.id);
        weaponstatcontrol();
        expectRow(row);
        weaponstatcontrol();  // a second call changes nothing
        expectRow(row);
    }
}

// Selecting 11511 sets khajstack to 3; after the user changes it to 1, switching to 15502 must
// turn khajmaxOn off but keep the 1.
TEST_F(WeaponStatControlTest, KhajStackSurvivesAWeaponChange) {
    GlobalState::instance().setWeaponSelect("11511");
    weaponstatcontrol();
    vars().khajstack = 1;  // the user's choice
    GlobalState::instance().setWeaponSelect("15502");
    weaponstatcontrol();
    EXPECT_FALSE(vars().khajmaxOn);
    EXPECT_EQ(vars().khajstack, 1);
}

}  // namespace
}  // namespace qm
