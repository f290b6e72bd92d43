/*
 * Runs the damage-bonus stage through `bonuses()` and checks the resistance multipliers, weapon
 * terms, talent terms and per-element sums it writes into `v`. Most tests change a few fixture
 * inputs on top of the state left by the last call. The table-driven weapon test is the exception:
 * it calls `resetVars()` for each case and switches off the blizzard set terms so that only the
 * weapon under test contributes. Pointers to members of `BuildVariables` let one loop check
 * whichever field a case names. The last test builds a weapon and character by hand so the stage
 * reads catalogue figures at the weapon's level.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "characters/character.h"
#include "stage_fixture.h"
#include "variables/character_info_table.h"
#include "weapons/weapon.h"
#include "variables/talent_tables.h"

namespace qm {
namespace {

using V = BuildVariables;
using DamageBonusStage = StageTest;

TEST_F(DamageBonusStage, ResistanceMultipliers) {
    struct Case {
        int res;
        double multiplier;
    };
    const Case cases[] = {
        {-20, 1.1}, {0, 1}, {10, 0.9}, {75, 0.25}, {76, 1 / 4.04}, {799, 1 / 32.96}, {800, 0}, {999, 0},
    };
    for (const Case& c : cases) {
        for (ElementType e : kAllElementTypes) gs.setEnemyResistance(e, c.res);
        bonuses();
        // Every multiplier listed in `kResMultipliers` must match, since every element was given
        // the same resistance.
        for (double V::*m : kResMultipliers) EXPECT_DOUBLE_EQ(v.*m, c.multiplier) << c.res;
    }
    // Each element reads its own resistance.
    gs.setEnemyResistance(ElementType::fire, 999);
    gs.setEnemyResistance(ElementType::ice, -20);
    gs.setEnemyResistance(ElementType::rock, 10);
    bonuses();
    EXPECT_DOUBLE_EQ(v.pyroRESmultiplier, 0);
    EXPECT_DOUBLE_EQ(v.cryoRESmultiplier, 1.1);
    EXPECT_DOUBLE_EQ(v.geoRESmultiplier, 0.9);
}

// Weapon terms that scale with a stack count, a total or a refinement: each case sets the weapon
// and its inputs on a fresh build and checks one result.
TEST_F(DamageBonusStage, WeaponStackTerms) {
    struct Case {
        const char* name;
        const char* weapon;
        int r;
        std::function<void(V&)> set;
        double V::*result;
        double expected;
    };
    const Case cases[] = {
        {"amos 5 stacks, normal", "15502", 1, [](V& v) { v.amosstack = 5; }, &V::normalDMGpercent, 52},
        {"amos 5 stacks, charged", "15502", 1, [](V& v) { v.amosstack = 5; }, &V::chargedDMGpercent, 52},
        {"amos bloom at 5", "15502", 1, [](V& v) { v.amosstack = 5; }, &V::amosbloomDMGpercent, 0},
        {"amos bloom at 4", "15502", 1, [](V& v) { v.amosstack = 4; }, &V::amosbloomDMGpercent, 8},
        {"amos bloom at 3", "15502", 1, [](V& v) { v.amosstack = 3; }, &V::amosbloomDMGpercent, 16},
        {"amos bloom at 2", "15502", 1, [](V& v) { v.amosstack = 2; }, &V::amosbloomDMGpercent, 24},
        {"amos bloom, switch off", "15502", 1, [](V& v) { v.amos2On = false; v.amosstack = 2; },
         &V::amosbloomDMGpercent, 0},
        {"rust r5, normal", "15503", 5, [](V& v) { v.amos1On = v.amos2On = false; v.rustOn = true; },
         &V::normalDMGpercent, 80},
        {"rust r5, charged", "15503", 5, [](V& v) { v.amos1On = v.amos2On = false; v.rustOn = true; },
         &V::chargedDMGpercent, -10},
        {"thundering pulse 1", "15509", 1,
         [](V& v) { v.amos1On = v.amos2On = false; v.thunderingpulse2On = true; v.thunderingpulsestack = 1; },
         &V::normalDMGpercent, 12},
        {"thundering pulse 2", "15509", 1,
         [](V& v) { v.amos1On = v.amos2On = false; v.thunderingpulse2On = true; v.thunderingpulsestack = 2; },
         &V::normalDMGpercent, 24},
        {"thundering pulse 3", "15509", 1,
         [](V& v) { v.amos1On = v.amos2On = false; v.thunderingpulse2On = true; v.thunderingpulsestack = 3; },
         &V::normalDMGpercent, 40},
        {"jadefall 30000 HP", "14505", 1, [](V& v) { v.totalHP = 30000; }, &V::allDMGpercent, 9},
        {"jadefall capped", "14505", 1, [](V& v) { v.totalHP = 50000; }, &V::allDMGpercent, 12},
        {"bond below 30", "13512", 1, [](V& v) { v.lifebondpercent = 29.9; }, &V::allDMGpercent, 12},
        {"bond at 30", "13512", 1, [](V& v) { v.lifebondpercent = 30; }, &V::allDMGpercent, 12 + 24},
        {"lost prayer 4 stacks r2", "14502", 2, [](V& v) { v.lostprayerstack = 4; }, &V::allDMGpercent, 40},
        {"atfd 3 alike", "14511", 1, [](V& v) { v.atfdsamecount = 3; }, &V::allDMGpercent, 10},
        {"kagura 3 stacks, skill", "14509", 1, [](V& v) { v.kagurastack = 3; }, &V::skillDMGpercent, 36},
        {"kagura 3 stacks, all", "14509", 1, [](V& v) { v.kagurastack = 3; }, &V::allDMGpercent, 12},
        {"kagura 2 stacks, all", "14509", 1, [](V& v) { v.kagurastack = 2; }, &V::allDMGpercent, 0},
        {"haran 2 stacks", "11510", 1, [](V& v) { v.amos1On = v.amos2On = false; v.haranstack = 2; },
         &V::normalDMGpercent, 40},
        {"weapon 14425 stacks", "14425", 3,
         [](V& v) { v.weapon14425dmgOn = true; v.weapon14425stack = 4; }, &V::pyroDMGpercent, 12 + 12},
        {"weapon 11514 doubled", "11514", 1, [](V& v) { v.amos1On = v.amos2On = false; },
         &V::skillDMGpercent, 48},
        {"weapon 11514 single", "11514", 1, [](V& v) { v.weapon11514On = false; }, &V::skillDMGpercent, 24},
    };
    // `resetVars()` runs before each case so one case's switches never leak into the next. The
    // blizzard switches are then turned off by hand after the reset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetVars();
        v.blizzard2pOn = v.blizzard4pOn = v.blizzard4pfrozenOn = false;
        weapon(c.weapon, c.r);
        c.set(v);
        bonuses();
        // A tolerance is used because some expected values are sums of fractional terms.
        EXPECT_NEAR(v.*c.result, c.expected, 1e-9);
    }
}

TEST_F(DamageBonusStage, TotalsAndTalentValues) {
    v.tsuba4pOn = true;
    v.totalER = 200;
    bonuses();
    // The cases fit a quarter of total ER capped at 75: 200 ER gives 50, and 320 ER would give 80
    // but reads 75.
    EXPECT_DOUBLE_EQ(v.burstDMGpercent, 50);
    v.totalER = 320;
    bonuses();
    EXPECT_DOUBLE_EQ(v.burstDMGpercent, 75);
    v.tsuba4pOn = false;

    character("10000052");
    gs.setEskillLv(10);
    v.raideneOn = true;  // the teammate term is never Raiden's own
    v.totalER = 250;
    bonuses();
    // With character 10000052 current, the burst term is the level-10 talent value times 90 at 250
    // ER.
    EXPECT_DOUBLE_EQ(v.burstDMGpercent, talentValue("10000052", "transcendencebuff", 10) * 90);
    EXPECT_DOUBLE_EQ(v.electroDMGpercent, 60);

    character("10000058");
    v.raideneOn = false;
    v.totalEM = 400;
    v.yaec4On = true;
    bonuses();
    // 400 EM gives 60 skill damage, which fits 0.15 per point.
    EXPECT_DOUBLE_EQ(v.skillDMGpercent, 60);
    EXPECT_DOUBLE_EQ(v.electroDMGpercent, 20);
    character("10000037");
    bonuses();
    EXPECT_DOUBLE_EQ(v.skillDMGpercent, 0);
    EXPECT_DOUBLE_EQ(v.electroDMGpercent, 0);  // Yae's constellation only while she is current

    character("10000069");
    v.amos1On = v.amos2On = false;
    // 500 EM gives 30, fitting 0.06 per point. 1200 EM would give 72, so 60 is a cap.
    for (auto [em, bonus] : {std::pair{500, 30.0}, std::pair{1200, 60.0}}) {
        v.totalEM = em;
        bonuses();
        EXPECT_DOUBLE_EQ(v.chargedDMGpercent, bonus);
        EXPECT_DOUBLE_EQ(v.burstDMGpercent, bonus);
    }

    character("10000089");
    gs.setEburstLv(9);
    v.furinafanfare = 250;
    bonuses();
    // The all-damage bonus is the level-9 burst talent value times 250 fanfare points.
    EXPECT_DOUBLE_EQ(v.allDMGpercent, talentValue("10000089", "Fanfare to DMG", 9) * 250);
}

// Tighnari's constellation 2 is his own: a switch left on in his panel adds nothing to another
// character.
TEST_F(DamageBonusStage, TighnariConstellationCountsOnlyForTighnari) {
    v.tighnaric2On = true;
    bonuses();
    EXPECT_DOUBLE_EQ(v.dendroDMGpercent, 0);
    character("10000069");
    gs.setLevel(90);
    bonuses();
    // At level 90 the character's own dendro row gives 28.8, and the constellation adds 20 on top.
    EXPECT_DOUBLE_EQ(v.dendroDMGpercent, 28.8 + 20);
}

TEST_F(DamageBonusStage, CharacterElementRows) {
    struct Case {
        const char* who;
        int level;
        double V::*part;
        double expected;
    };
    const Case cases[] = {
        {"10000033", 90, &V::characterHydroDMGpercent, 28.8}, {"10000054", 50, &V::characterHydroDMGpercent, 7.2},
        {"10000030", 90, &V::characterGeoDMGpercent, 28.8},   {"10000078", 80, &V::characterDendroDMGpercent, 21.6},
        {"10000037", 90, &V::characterHydroDMGpercent, 0},    {"10000037", 90, &V::characterGeoDMGpercent, 0},
    };
    for (const Case& c : cases) {
        character(c.who);
        gs.setLevel(c.level);
        bonuses();
        EXPECT_DOUBLE_EQ(v.*c.part, c.expected) << c.who;
    }
    // The empty level tables leave their parts as they were.
    v.characterPyroDMGpercent = 3;
    v.weaponPyroDMGpercent = 4;
    bonuses();
    // The pyro total is the sum of its character and weapon parts, 3 + 4.
    EXPECT_DOUBLE_EQ(v.pyroDMGpercent, 7);
}

TEST_F(DamageBonusStage, ElementTermsInTheirElements) {
    gs.setArtifactMainAttr(ArtifactType::goblet, ArtifactAttr::pyroDmg);  // 46.6
    v.kazuhatOn = true;
    v.kazuhaem = 1000;
    v.witch2pOn = v.witch4pOn = true;
    v.witch4pstack = 2;
    v.nymph4pOn = true;
    v.nymph4pstack = 0;
    v.mikasOn = true;
    v.mikascount = 3;
    v.pale2pOn = v.pale4pOn = true;
    v.pale4pstack = 2;
    bonuses();
    // The goblet's 46.6 lands in pyro only, and anemo stays at 0, so each term reaches only its
    // own element or elements.
    EXPECT_DOUBLE_EQ(v.pyroDMGpercent, 46.6 + 15 + 15 + 40);
    EXPECT_DOUBLE_EQ(v.hydroDMGpercent, 40);  // nymph with no stacks adds nothing
    EXPECT_DOUBLE_EQ(v.physicalDMGpercent, 50 + 30);
    EXPECT_DOUBLE_EQ(v.anemoDMGpercent, 0);
}

TEST_F(DamageBonusStage, GladiatorByWeaponClass) {
    v.amos1On = v.amos2On = false;
    v.gladiator4pOn = true;
    struct Case {
        const char* who;  // a bow, a catalyst, a sword, the user-defined character, no row at all
        double bonus;
    };
    // Bow and catalyst characters get no gladiator bonus. A sword, the user-defined character and
    // an unknown id all get 35, so a missing row does not block the term.
    for (const Case& c : {Case{"10000037", 0}, Case{"10000058", 0}, Case{"10000042", 35}, Case{"diy", 35},
                          Case{"99999999", 35}}) {
        character(c.who);
        bonuses();
        EXPECT_DOUBLE_EQ(v.normalDMGpercent, c.bonus) << c.who;
    }
}

TEST_F(DamageBonusStage, RaidenTeammateTermByEnergy) {
    v.raideneOn = true;
    v.raidenelv = 9;  // 0.3 per point of energy
    character("10000031");
    bonuses();
    // The teammate term is the current character's energy from its information row times 0.3 at
    // talent level 9.
    EXPECT_DOUBLE_EQ(v.burstDMGpercent, findCharacterInfo("10000031")->energy * 0.3);
    character("99999999");  // no information row: no energy
    bonuses();
    EXPECT_DOUBLE_EQ(v.burstDMGpercent, 0);
}

// The catalogue figures: the weapon's physical and Cryo bonus at its level, and the current
// character's element for the Mistsplitter stacks.
TEST_F(DamageBonusStage, CatalogueFigures) {
    Weapon w;
    WeaponLeveldata row;
    row.level = "90";
    row.physicalAddHurt = 0.413;
    row.iceAddHurt = 0.2;
    w.entity.leveldata = {row};
    Character pyro;
    pyro.elementType = ElementType::fire;
    ctx.weapon = &w;
    ctx.weaponLv = 90;
    ctx.character = &pyro;
    v.mistsplitterreforged2On = true;
    v.mistsplitterreforgedstack = 3;
    bonuses();
    // Catalogue fractions become percents: 0.413 becomes 41.3 and 0.2 becomes 20.
    EXPECT_DOUBLE_EQ(v.weaponPhysicalDMGpercent, 41.3);
    EXPECT_DOUBLE_EQ(v.physicalDMGpercent, 41.3);
    EXPECT_DOUBLE_EQ(v.weaponCryoDMGpercent, 20);
    // Three Mistsplitter stacks add 28 to pyro, the hand-built character's element, and nothing to
    // hydro.
    EXPECT_DOUBLE_EQ(v.pyroDMGpercent, 28);  // the stacks count for the character's own element only
    EXPECT_DOUBLE_EQ(v.cryoDMGpercent, 20);
    EXPECT_DOUBLE_EQ(v.hydroDMGpercent, 0);
    // No leveldata row has level "80", so the weapon's figures drop to 0.
    ctx.weaponLv = 80;  // no row: 0
    bonuses();
    EXPECT_DOUBLE_EQ(v.physicalDMGpercent, 0);
}

}  // namespace
}  // namespace qm
