/*
 * Tests calcDMG, which turns a hit's scaling terms into damage from the shared build variables,
 * along with defFactor, expectedCritFactor and the string parsers. The CalcDmg fixture sets every
 * resistance multiplier to 1 with equal levels and no DEF reduction, so the DEF factor is 0.5 and
 * a 100 % ATK term on 2000 ATK gives 1000. Each test switches on one bonus, crit value, flat
 * addition or reaction and checks a hand-worked product. MarkerAgreement drives the build stages
 * and shows each what-if BonusMarker equals raising the stat for real and rerunning the later
 * stages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "stage_fixture.h"
#include "utils/calc_dmg.h"

namespace qm {
namespace {

using V = BuildVariables;
using E = ElementType;
using K = AttackKind;
using M = CritMode;

// Character and enemy level 80, no DEF reduction, every bonus 0 and every resistance multiplier 1.
class CalcDmg : public StageTest {
protected:
    // resetVars() leaves pyroRESmultiplier at 10, so without this loop over pointers to members
    // every fire hit would come out ten times larger.
    void SetUp() override {
        StageTest::SetUp();
        resetVars();
        for (double V::*m : kResMultipliers) v.*m = 1.0;
        weapon("diy");
    }
    // One term of ratio % of total ATK with no bonus list and no extra crit rate; the defaults
    // give a non-crit normal fire hit.
    static double atk(double ratio, E e = E::fire, K k = K::normal, M m = M::nc, DmgOptions o = {}) {
        return calcDMG({{ratio, Scaling::allatk}}, {}, e, k, m, 0, o);
    }
};

TEST_F(CalcDmg, OneAtkTerm) {
    v.totalATK = 2000;
    // 2000 x 100 % x DEF factor 0.5 = 1000.
    EXPECT_DOUBLE_EQ(atk(100), 1000);
    // Bonus, resistance and critical factors, one at a time.
    v.pyroDMGpercent = 46.6;
    v.normalDMGpercent = 20;
    v.allDMGpercent = 10;
    // The bonuses add into one factor: 1 + 0.466 + 0.20 + 0.10 = 1.766.
    EXPECT_DOUBLE_EQ(atk(100), 1000 * 1.766);
    // Entries of the bonus list join the same sum: 15 + 0 + 5 raises 1.766 to 1.966.
    EXPECT_DOUBLE_EQ(calcDMG({{100, Scaling::allatk}}, {15, 0, 5}, E::fire, K::normal, M::nc, 0), 1000 * 1.966);
    v.pyroRESmultiplier = 0.9;
    v.totalCDpercent = 150;
    v.totalCRpercent = 60;
    // Full crit multiplies by 1 + 150/100 = 2.5; the expectation by 1 + 0.6 x 1.5 = 1.9.
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::normal, M::c), 1000 * 1.766 * 0.9 * 2.5);
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::normal, M::exp), 1000 * 1.766 * 0.9 * 1.9);
}

TEST_F(CalcDmg, ScalingTermsAndAbsentEntries) {
    v.totalATK = 2000;
    v.totalDEF = 1000;
    v.totalHP = 30000;
    v.totalEM = 500;
    const double all = calcDMG({{100, Scaling::allatk}, {50, "alldef"}, {10, "allHP"}, {200, "allEM"}, {300, "fix"}},
                               {}, E::rock, K::skill, M::nc, 0);
    // (2000 x 100 % + 1000 x 50 % + 30000 x 10 % + 500 x 200 % + a flat 300) x 0.5; a "fix" term
    // adds its number as is.
    EXPECT_DOUBLE_EQ(all, (2000 + 500 + 3000 + 1000 + 300) * 0.5);
    // Absent and unknown entries add nothing; "ALLATK" is not a scaling word.
    const double with = calcDMG({{100, Scaling::allatk}, {}, {500, "ALLATK"}, {500, "atk"}}, {0, 10}, E::rock,
                                K::skill, M::nc, 0);
    // The bonus list {0, 10} equals {10}: a zero entry adds nothing.
    EXPECT_DOUBLE_EQ(with, calcDMG({{100, Scaling::allatk}}, {10}, E::rock, K::skill, M::nc, 0));
}

TEST_F(CalcDmg, UnknownElementAndKind) {
    v.totalATK = 2000;
    v.skillDMGpercent = 50;
    // An unknown element gives 0 in every crit mode, not unscaled damage.
    for (M m : {M::nc, M::exp, M::c}) EXPECT_EQ(atk(100, E::diy, K::normal, m), 0);
    // K::other takes no kind bonus, so the 50 % skill bonus shows only on the skill hit: 1000 x
    // 1.5 = 1500.
    EXPECT_DOUBLE_EQ(atk(100, E::water, K::other), 1000);
    EXPECT_DOUBLE_EQ(atk(100, E::water, K::skill), 1500);
    EXPECT_EQ(elementFromKey("fire"), std::nullopt);  // callers map an unknown key to diy
    // Unrecognised strings fall back: "Normal" gives K::other and "crit" gives M::nc.
    EXPECT_EQ(attackKindFromString("Normal"), K::other);
    EXPECT_EQ(critModeFromString("crit"), M::nc);
}

// Equal levels give 0.5; reduction and ignored DEF shrink the enemy's DEF multiplicatively: at 90
// against 90 with 50 % reduction the factor is 190/285, and adding 50 % ignored gives 190/(190 +
// 190 x 0.25) = 190/237.5. A reduction of -100 % doubles DEF: 180/540.
TEST_F(CalcDmg, DefFactor) {
    struct Case {
        int level, enemyLevel;
        double reduction, ignored, factor;
    };
    const Case cases[] = {
        {80, 80, 0, 0, 0.5}, {90, 90, 0, 0, 0.5}, {1, 1, 0, 0, 0.5}, {100, 100, 0, 0, 0.5},
        {80, 80, 0, 100, 1}, {80, 80, 100, 0, 1}, {90, 90, 50, 0, 190.0 / 285},
        {90, 90, 50, 50, 190.0 / 237.5},
        // Reductions beyond 100 % leave no DEF, never a negative one.
        {80, 80, 130, 0, 1}, {80, 80, 0, 160, 1}, {80, 80, 200, 200, 1}, {80, 80, -100, 0, 180.0 / 540},
    };
    for (const Case& c : cases) {
        const double d = defFactor(c.level, c.enemyLevel, c.reduction, c.ignored);
        EXPECT_DOUBLE_EQ(d, c.factor) << c.level << " " << c.reduction << " " << c.ignored;
        EXPECT_GT(d, 0);
        EXPECT_LE(d, 1);
    }
    // Through calcDMG: a DEF reduction of 300 % and the hit's own ignored DEF.
    v.totalATK = 2000;
    v.defReduction = 300;
    // A 300 % reduction leaves no DEF: factor 1, so 2000 x 100 % stays 2000.
    EXPECT_DOUBLE_EQ(atk(100), 2000);
    v.defReduction = 0;
    // Ignored DEF comes per hit through DmgOptions; 250 % clamps just as 100 % does.
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::normal, M::nc, {.ignoreDef = 100}), 2000);
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::normal, M::nc, {.ignoreDef = 250}), 2000);
}

TEST_F(CalcDmg, ExpectedValueClampsTheRate) {
    v.totalATK = 1000;
    v.totalCDpercent = 100;
    struct Case {
        double rate, extra, factor;
    };
    // The factor is 1 + clamp(rate + extra, 0, 100)/100 x CD/100 with CD 100: -10 + 30 = 20 gives
    // 1.2, 90 + 30 clamps to 100 and gives 2, and -95 + 20 stays under 0 and gives 1.
    for (const Case& c : {Case{120, 0, 2}, Case{100, 0, 2}, Case{50, 0, 1.5}, Case{0, 0, 1}, Case{-95, 0, 1},
                          Case{-95, 20, 1}, Case{90, 30, 2}, Case{-10, 30, 1.2}}) {
        v.totalCRpercent = c.rate;
        EXPECT_DOUBLE_EQ(calcDMG({{100, Scaling::allatk}}, {}, E::fire, K::normal, M::exp, c.extra), 500 * c.factor)
            << c.rate << " + " << c.extra;
    }
    // 130 % clamps to 100: 1 + 1 x 1.5 = 2.5.
    EXPECT_DOUBLE_EQ(expectedCritFactor(130, 150), 2.5);
    EXPECT_DOUBLE_EQ(expectedCritFactor(-30, 150), 1);
}

TEST_F(CalcDmg, CritAddOns) {
    v.totalATK = 1000;
    v.totalCDpercent = 100;
    v.totalCRpercent = 10;
    weapon("13415", 1);  // +6 for bursts
    // The add-on raises the rate only for its attack kind: 10 + 6 = 16 % with 100 % CD gives 1.16
    // on the burst, while the skill stays at 1.1.
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::burst, M::exp), 500 * 1.16);
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::skill, M::exp), 500 * 1.1);
    weapon("11413", 5);  // +12 for skills
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::skill, M::exp), 500 * 1.22);
    weapon("diy");
    v.xianyuntalent1On = true;
    v.xianyuntalent1count = 4;  // +10 for plunges
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::plunge, M::exp), 500 * 1.2);
    // Full crit ignores the extra rate: 1 + 100 % CD = 2.
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::plunge, M::c), 500 * 2);
    // Mika's constellation 6 raises physical CRIT DMG.
    v.mikac6On = true;
    EXPECT_DOUBLE_EQ(atk(100, E::physical, K::normal, M::nc), 500);
    // 60 more CD on physical hits: 2.6 on full crit and 1 + 0.1 x 1.6 = 1.16 expected; the
    // non-crit value is unchanged.
    EXPECT_DOUBLE_EQ(atk(100, E::physical, K::normal, M::c), 500 * 2.6);
    EXPECT_DOUBLE_EQ(atk(100, E::physical, K::normal, M::exp), 500 * 1.16);
    // alonebonusCD adds its 40 on top: 1 + 1.0 + 0.6 + 0.4 = 3.
    EXPECT_DOUBLE_EQ(atk(100, E::physical, K::normal, M::c, {.alonebonusCD = 40}), 500 * 3);
}

TEST_F(CalcDmg, FlatAdditions) {
    v.totalATK = 1000;
    v.totalCDpercent = 100;
    v.totalCRpercent = 50;
    v.echo4pOn = true;
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::normal, M::nc), 500);
    // The set adds 70 % of ATK as flat damage to normal hits: all 700 on full crit, 0.504 x 700 =
    // 352.8 in expectation, nothing on the non-crit value, and none on charged hits.
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::normal, M::exp), (1000 + 352.8) * 0.5 * 1.5);
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::normal, M::c), (1000 + 700) * 0.5 * 2);
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::charged, M::c), 1000);
    v.echo4pOn = false;

    v.xianyuntalent2On = true;
    v.xianyunatk = 6000;
    // Plunges gain 150 % of xianyunatk: 6000 x 1.5 = 9000; the constellation doubles it to 18000,
    // and normal hits get none.
    EXPECT_DOUBLE_EQ(atk(0, E::wind, K::plunge), 9000 * 0.5);
    v.xianyunc2On = true;
    EXPECT_DOUBLE_EQ(atk(0, E::wind, K::plunge), 18000 * 0.5);
    EXPECT_DOUBLE_EQ(atk(0, E::wind, K::normal), 0);
    v.xianyuntalent2On = false;

    v.daypast4pOn = true;
    v.daypast4phealing = 15000;
    // 8 % of the healing: 15000 x 0.08 = 1200.
    EXPECT_DOUBLE_EQ(atk(0, E::water, K::other), 1200 * 0.5);
    v.daypast4pOn = false;

    v.shenheeholdOn = true;  // 2700 x 73.05 % at level 8
    EXPECT_NEAR(atk(0, E::ice, K::other), 2700 * 73.05 / 100 * 0.5, 1e-9);
    v.faruzantalentOn = true;  // 32 % of 761
    EXPECT_NEAR(atk(0, E::wind, K::other), 761 * 32 / 100.0 * 0.5, 1e-9);
    v.yunjinqOn = true;  // 2000 x (51.46 + 7.5) %
    EXPECT_NEAR(atk(0, E::rock, K::normal), 2000 * 58.96 / 100 * 0.5, 1e-9);
    EXPECT_EQ(atk(0, E::rock, K::charged), 0);
}

TEST_F(CalcDmg, WeaponFlatAdditions) {
    v.totalDEF = 2000;
    v.totalHP = 40000;
    v.totalEM = 300;
    struct Case {
        const char* weapon;
        int r;
        K kind;
        double flat;
    };
    // Each weapon adds a share of DEF, HP or EM for some attack kinds, growing with refinement:
    // 12510 gives 40 % of 2000 DEF = 800 at r1 and 80 % = 1600 at r5, and nothing to skills.
    const Case cases[] = {
        {"12510", 1, K::normal, 800},  {"12510", 5, K::charged, 1600}, {"12510", 1, K::skill, 0},
        {"14506", 1, K::normal, 400},  {"14506", 5, K::normal, 1200},  {"14506", 1, K::charged, 0},
        {"11512", 1, K::normal, 360},  {"11512", 1, K::skill, 360},    {"11512", 1, K::burst, 0},
        {"15511", 2, K::charged, 600}, {"15511", 2, K::normal, 0},
    };
    // Both conditional passives are on, so the weapons that need them apply their additions.
    v.foliarOn = v.hunterOn = true;
    for (const Case& c : cases) {
        weapon(c.weapon, c.r);
        EXPECT_NEAR(atk(0, E::water, c.kind), c.flat * 0.5, 1e-9) << c.weapon << " " << static_cast<int>(c.kind);
    }
}

TEST_F(CalcDmg, AggravateAndSpread) {
    v.totalATK = 1000;
    v.aggravateincrease = 100;
    v.aggravateincreaseem100 = 200;
    v.aggravateincreaseem23 = 150;
    v.spreadincrease = 300;
    v.spreadincreaseem100 = 400;
    // Aggravate adds its increase to electric hits, spread to grass hits: 1000 + 100 = 1100, then
    // x 0.5.
    EXPECT_DOUBLE_EQ(atk(100, E::electric), 1100 * 0.5);
    // A matching EM marker swaps in the increase worked out with that much more EM: 200 for em100,
    // 150 for em23.
    EXPECT_DOUBLE_EQ(atk(100, E::electric, K::normal, M::nc, {.bonusstring = BonusMarker::em100}), 1200 * 0.5);
    EXPECT_DOUBLE_EQ(atk(100, E::electric, K::normal, M::nc, {.bonusstring = BonusMarker::em23}), 1150 * 0.5);
    const DmgOptions noReaction{.bonusstring = BonusMarker::em100, .ignorereaction = true};
    // ignorereaction drops the increase even when a marker is given.
    EXPECT_DOUBLE_EQ(atk(100, E::electric, K::normal, M::nc, noReaction), 1000 * 0.5);
    EXPECT_DOUBLE_EQ(atk(100, E::grass), 1300 * 0.5);
    EXPECT_DOUBLE_EQ(atk(100, E::grass, K::normal, M::nc, {.bonusstring = BonusMarker::em100}), 1400 * 0.5);
    EXPECT_DOUBLE_EQ(atk(100, E::grass, K::normal, M::nc, {.ignorereaction = true}), 1000 * 0.5);
    EXPECT_DOUBLE_EQ(atk(100, E::fire), 1000 * 0.5);
}

TEST_F(CalcDmg, MarkerTexts) {
    const char* texts[] = {"em100", "em23", "atk10", "atk58", "def10", "def73", "hp10",
                           "hp58",  "cd10", "cd78", "cr10",  "cr39",  "dmg10"};
    // The listed markers hold the enum values 1 to 13 in this order, and toString gives back each
    // text exactly.
    int i = 1;
    for (const char* t : texts) {
        const BonusMarker m = bonusMarkerFromString(t);
        EXPECT_EQ(static_cast<int>(m), i++) << t;
        EXPECT_EQ(toString(m), t);
    }
    EXPECT_EQ(bonusMarkerFromString(""), BonusMarker::none);
    // Matching is exact: uppercase or an unlisted amount gives none.
    EXPECT_EQ(bonusMarkerFromString("EM100"), BonusMarker::none);
    EXPECT_EQ(bonusMarkerFromString("hp100"), BonusMarker::none);
    EXPECT_EQ(toString(BonusMarker::none), "");
}

TEST_F(CalcDmg, CritMarkersActOnTheExpectationOnly) {
    v.totalATK = 1000;
    v.totalCRpercent = 50;
    v.totalCDpercent = 100;
    // Crit markers leave the non-crit and full-crit values alone and raise only the expectation.
    for (BonusMarker m : {BonusMarker::cd10, BonusMarker::cd78, BonusMarker::cr10, BonusMarker::cr39}) {
        EXPECT_DOUBLE_EQ(atk(100, E::fire, K::normal, M::nc, {.bonusstring = m}), atk(100, E::fire, K::normal, M::nc));
        EXPECT_DOUBLE_EQ(atk(100, E::fire, K::normal, M::c, {.bonusstring = m}), atk(100, E::fire, K::normal, M::c));
        EXPECT_GT(atk(100, E::fire, K::normal, M::exp, {.bonusstring = m}), atk(100, E::fire, K::normal, M::exp));
    }
    v.totalCRpercent = 95;  // the raised rate is clamped as well
    // 95 + 10 clamps to 100: 1 + 1 x 1 = 2, so 500 x 2.
    EXPECT_DOUBLE_EQ(atk(100, E::fire, K::normal, M::exp, {.bonusstring = BonusMarker::cr10}), 500 * 2);
    // A stat marker on a hit that does not scale with the stat changes nothing.
    const BaseSectionItem def[] = {{100, Scaling::alldef}};
    // An ATK marker on a pure-DEF hit changes nothing.
    EXPECT_DOUBLE_EQ(calcDMG(def, {}, E::rock, K::normal, M::exp, 0, {.bonusstring = BonusMarker::atk10}),
                     calcDMG(def, {}, E::rock, K::normal, M::exp, 0));
}

// Every what-if marker agrees with a recomputation in which the build really has that much more of
// the stat: the stat is raised where its stage computes it and the later stages run again.
class MarkerAgreement : public CalcDmg {
protected:
    struct Hit {
        std::vector<BaseSectionItem> terms;
        E element;
        K kind;
    };
    struct Scenario {
        const char* name;
        const char* who;
        const char* weapon;
        // Switches on the toggles a scenario needs, after its character and weapon are applied.
        std::function<void(V&)> set;
        Hit hit;
    };
    // Totals as the base attributes would leave them.
    void baseBuild() {
        gs.setLevel(90);
        gs.setEnemyLevel(90);
        v.baseATK = 900;
        v.totalATK = 2100;
        v.baseDEF = 800;
        v.totalDEF = 1300;
        v.baseHP = 15000;
        v.totalHP = 31000;
        v.totalEM = 350;
        v.totalER = 140;
        gs.setArtifactMainAttr(ArtifactType::circlet, ArtifactAttr::crPercent);
        gs.setEnemyResistance(ElementType::fire, 10);
    }
    // Raises the stat of a marker: totals before the stages run, critical values after the
    // critical stage, the damage bonus after the bonus stage.
    static void raiseTotal(V& v, BonusMarker m) {
        // Percent markers add a share of the base stat, e.g. atk10 on baseATK 900 adds 90 and
        // def73 on baseDEF 800 adds 58.4; the crit and dmg markers fall to default and are raised
        // at their own stage.
        switch (m) {
            case BonusMarker::em100: v.totalEM += 100; break;
            case BonusMarker::em23: v.totalEM += 23; break;
            case BonusMarker::atk10: v.totalATK += v.baseATK * 10.0 / 100; break;
            case BonusMarker::atk58: v.totalATK += v.baseATK * 5.8 / 100; break;
            case BonusMarker::def10: v.totalDEF += v.baseDEF * 10.0 / 100; break;
            case BonusMarker::def73: v.totalDEF += v.baseDEF * 7.3 / 100; break;
            case BonusMarker::hp10: v.totalHP += v.baseHP * 10.0 / 100; break;
            case BonusMarker::hp58: v.totalHP += v.baseHP * 5.8 / 100; break;
            default: break;
        }
    }
    static void raiseCrit(V& v, BonusMarker m) {
        if (m == BonusMarker::cd10) v.totalCDpercent += 10;
        if (m == BonusMarker::cd78) v.totalCDpercent += 7.8;
        if (m == BonusMarker::cr10) v.totalCRpercent += 10;
        if (m == BonusMarker::cr39) v.totalCRpercent += 3.9;
    }
    // No bonus list and no extra rate, so only the marker differs between the marked and
    // recomputed calls.
    double dmg(const Hit& h, M mode, BonusMarker m = BonusMarker::none) {
        return calcDMG(h.terms, {}, h.element, h.kind, mode, 0, {.bonusstring = m});
    }
};

TEST_F(MarkerAgreement, EveryMarkerEqualsARecomputation) {
    const Scenario scenarios[] = {
        {"yae skill from EM", "10000058", "diy", [](V&) {},
         {{{150, Scaling::allatk}}, E::electric, K::skill}},
        {"tighnari charged from EM", "10000069", "diy", [](V&) {},
         {{{200, Scaling::allatk}}, E::grass, K::charged}},
        {"tighnari burst with spread", "10000069", "diy", [](V& v) { v.spreadOn = true; },
         {{{100, Scaling::allatk}}, E::grass, K::burst}},
        {"nilou crit from HP", "10000070", "diy", [](V& v) { v.nilouc6On = true; },
         {{{10, Scaling::allHP}}, E::water, K::skill}},
        {"jadefall from HP", "10000037", "14505", [](V&) {},
         {{{100, Scaling::allatk}}, E::ice, K::charged}},
        {"baizhu aggravate from HP", "10000082", "diy",
         [](V& v) { v.aggravateOn = v.allthingsareoftheearthOn = v.thunderbird4pOn = true; },
         {{{5, Scaling::allHP}}, E::electric, K::normal}},
        {"supporting baizhu, spread", "10000073", "diy",
         [](V& v) { v.spreadOn = v.allthingsareoftheearthOn = true; v.baizhuhp = 40000; },
         {{{100, Scaling::allatk}, {200, Scaling::allEM}}, E::grass, K::skill}},
        {"redhorn from DEF", "10000057", "12510", [](V&) {},
         {{{100, Scaling::alldef}}, E::rock, K::normal}},
        {"moonglow from HP", "10000054", "14506", [](V&) {},
         {{{5, Scaling::allHP}}, E::water, K::normal}},
        {"echo from ATK", "10000037", "diy", [](V& v) { v.echo4pOn = true; },
         {{{80, Scaling::allatk}}, E::ice, K::normal}},
        {"foliar from EM", "10000042", "11512", [](V& v) { v.foliarOn = true; },
         {{{100, Scaling::allatk}}, E::electric, K::skill}},
        {"hunter from EM", "10000037", "15511", [](V& v) { v.hunterOn = true; },
         {{{100, Scaling::allatk}}, E::ice, K::charged}},
        {"every stat", "10000037", "diy", [](V&) {},
         {{{100, Scaling::allatk}, {50, Scaling::alldef}, {2, Scaling::allHP}, {100, Scaling::allEM}}, E::fire,
          K::burst}},
    };
    const BonusMarker crit[] = {BonusMarker::cd10, BonusMarker::cd78, BonusMarker::cr10, BonusMarker::cr39};
    for (const Scenario& sc : scenarios) {
        for (int i = 1; i < kBonusMarkerCount; ++i) {
            const BonusMarker m = static_cast<BonusMarker>(i);
            SCOPED_TRACE(std::string(sc.name) + ", " + std::string(toString(m)));
            const bool critMarker = std::find(std::begin(crit), std::end(crit), m) != std::end(crit);
            // Each pass starts from resetVars(), so a stat raised for one marker does not carry
            // into the next.
            resetVars();
            baseBuild();
            character(sc.who);
            weapon(sc.weapon, 2);
            sc.set(v);
            afterTotals();
            // Indexed by the mode's enum value, so each mode's value must be below 3.
            double marked[3];
            for (M mode : {M::nc, M::exp, M::c}) marked[static_cast<int>(mode)] = dmg(sc.hit, mode, m);

            // The raise follows the stage order: totals before critical, crit values before
            // bonuses, the dmg10 bonus before reactions, so a bonus or reaction increase worked
            // out from EM, HP or DEF sees the raised stat.
            raiseTotal(v, m);
            critical();
            raiseCrit(v, m);
            bonuses();
            if (m == BonusMarker::dmg10) v.allDMGpercent += 10;
            reactions();
            for (M mode : {M::nc, M::exp, M::c}) {
                // The critical markers describe the expectation only.
                if (critMarker && mode != M::exp) continue;
                const double recomputed = dmg(sc.hit, mode);
                EXPECT_NEAR(marked[static_cast<int>(mode)], recomputed, 1e-9 * recomputed)
                    << "mode " << static_cast<int>(mode);
            }
        }
    }
}

// The markers that depend on a derived result do change the damage beyond the scaling terms.
TEST_F(MarkerAgreement, DerivedResultsFollowTheMarker) {
    baseBuild();
    character("10000058");
    afterTotals();
    const Hit skill{{{150, Scaling::allatk}}, E::electric, K::skill};
    const double plain = dmg(skill, M::nc);
    // Yae's skill bonus is 15 % of EM: 100 more EM is 15 more bonus.
    const double bonusFactor = 1 + v.electroDMGpercent / 100 + v.skillDMGpercent / 100 + v.allDMGpercent / 100;
    // Only the bonus factor changes, so the marked damage is plain x (F + 0.15)/F with F the
    // summed bonus factor.
    EXPECT_NEAR(dmg(skill, M::nc, BonusMarker::em100), plain * (bonusFactor + 0.15) / bonusFactor, 1e-9 * plain);
}

}  // namespace
}  // namespace qm
