/*
 * Runs the critical stage on a fixture build and checks the CRIT, shield and healing figures it
 * writes into `v`. Each test sets the character, level, weapon, artifacts and switches through the
 * fixture and `gs`, then calls `critical()` and reads the base, bonus and total fields. Because
 * the fixture state carries over between loop iterations, each case sets every input it depends on
 * before calling `critical()`. The last test steps through a sequence of builds to show the Bond
 * of Life percentage is clamped and reset across runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "stage_fixture.h"
#include "variables/talent_tables.h"
#include "weapons/weapon.h"

namespace qm {
namespace {

using CriticalStage = StageTest;

TEST_F(CriticalStage, BaseCritByCharacterAndLevel) {
    struct Case {
        const char* who;
        int level;
        double cr, cd;
    };
    // With no row the base is 5 CR and 50 CD. A row adds its value at the highest listed level not
    // above the current one, so level 55 reads the level-50 value of 9.8.
    const Case cases[] = {
        {"10000031", 90, 5, 50},       // no row: 5 and 50 at every level
        {"10000031", 1, 5, 50},
        {"10000058", 90, 24.2, 50},    // CRIT Rate row
        {"10000058", 50, 9.8, 50},
        {"10000058", 55, 9.8, 50},     // between the listed levels: the lower one's value
        {"10000037", 90, 5, 88.4},     // CRIT DMG row
        {"10000037", 40, 5, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " at " + std::to_string(c.level));
        character(c.who);
        gs.setLevel(c.level);
        critical();
        // With nothing else switched on, each total must equal its base.
        EXPECT_DOUBLE_EQ(v.baseCRpercent, c.cr);
        EXPECT_DOUBLE_EQ(v.baseCDpercent, c.cd);
        EXPECT_DOUBLE_EQ(v.totalCRpercent, c.cr);
        EXPECT_DOUBLE_EQ(v.totalCDpercent, c.cd);
    }
}

TEST_F(CriticalStage, ArtifactsAndSwitches) {
    character("10000031");  // no row in either base table
    gs.setArtifactMainAttr(ArtifactType::circlet, ArtifactAttr::crPercent);  // 31.1 at 5 stars, level 20
    gs.setArtifactAttrValue(ArtifactType::flower, ArtifactAttr::crPercent, 3.9);
    gs.setArtifactAttrOn(ArtifactType::flower, ArtifactAttr::crPercent, true);
    gs.setArtifactAttrValue(ArtifactType::flower, ArtifactAttr::cdPercent, 7.8);
    gs.setArtifactAttrOn(ArtifactType::flower, ArtifactAttr::cdPercent, true);
    v.blizzard4pOn = v.blizzard4pfrozenOn = v.cryo2On = true;
    v.gorouc6On = v.goroue1On = v.goroue3On = true;
    critical();
    // The total adds the base 5, the 31.1 circlet main stat, the 3.9 flower substat and 20, 20 and
    // 15 from the switches. The CD total is 50 base, 7.8 from the flower and 40 from the switches.
    EXPECT_DOUBLE_EQ(v.totalCRpercent, 5 + 31.1 + 3.9 + 20 + 20 + 15);
    EXPECT_DOUBLE_EQ(v.totalCDpercent, 50 + 7.8 + 40);
}

TEST_F(CriticalStage, KokomiHasNoLowerLimit) {
    character("10000054");
    critical();
    // An expected −95 shows the total is not clamped at 0.
    EXPECT_DOUBLE_EQ(v.totalCRpercent, -95);
}

// Hu Tao's constellation 6 is her own: a switch left on in her panel adds nothing to another
// character.
TEST_F(CriticalStage, HuTaoConstellationCountsOnlyForHuTao) {
    v.hutaoc6On = true;
    critical();
    EXPECT_DOUBLE_EQ(v.totalCRpercent, 5);
    character("10000046");
    critical();
    // The switch adds 100 CR only while character 10000046 is current, so the total goes from 5 to
    // 105.
    EXPECT_DOUBLE_EQ(v.totalCRpercent, 105);
}

TEST_F(CriticalStage, NilouConstellationSixFromHp) {
    character("10000070");
    v.nilouc6On = true;
    struct Case {
        double hp, cr, cd;
    };
    // The cases fit 0.6 CR and 1.2 CD per 1000 HP, capped at 30 and 60. For example, 25000 HP
    // gives 15 and 30, while 80000 HP stays at the cap set by 50000.
    for (const Case c : {Case{25000, 15, 30}, Case{50000, 30, 60}, Case{80000, 30, 60}}) {
        v.totalHP = c.hp;
        critical();
        EXPECT_DOUBLE_EQ(v.bonusCRpercent, c.cr) << c.hp;
        EXPECT_DOUBLE_EQ(v.bonusCDpercent, c.cd) << c.hp;
    }
}

TEST_F(CriticalStage, WeaponTerms) {
    struct Case {
        const char* weapon;
        int r;
        double burstCR, bonusCR;
    };
    const Case cases[] = {
        {"13415", 1, 6, 0}, {"13415", 5, 12, 0}, {"diy", 5, 0, 0}, {"11302", 1, 0, 14}, {"11512", 5, 0, 8},
    };
    for (const Case& c : cases) {
        weapon(c.weapon, c.r);
        critical();
        EXPECT_DOUBLE_EQ(v.burstCRpercent, c.burstCR) << c.weapon;
        EXPECT_DOUBLE_EQ(v.bonusCRpercent, c.bonusCR) << c.weapon;
    }
}

TEST_F(CriticalStage, WeaponCritFromTheCatalogue) {
    Weapon w;
    WeaponLeveldata row;
    // The weapon's row is found by its level string, and its fractions are turned into percents:
    // 0.331 becomes 33.1, giving a total of 5 + 33.1 = 38.1.
    row.level = "90";
    row.critical = 0.331;
    row.criticalHurt = 0.662;
    w.entity.leveldata = {row};
    ctx.weapon = &w;
    ctx.weaponLv = 90;
    character("10000031");
    critical();
    EXPECT_DOUBLE_EQ(v.weaponCRpercent, 33.1);
    EXPECT_DOUBLE_EQ(v.totalCRpercent, 38.1);
    EXPECT_DOUBLE_EQ(v.weaponCDpercent, 66.2);
    EXPECT_DOUBLE_EQ(v.totalCDpercent, 116.2);
}

TEST_F(CriticalStage, ShieldAndHealing) {
    character("10000030");
    weapon("13504", 2);
    v.tenacity4pOn = v.geo2On = v.bolide2pOn = v.zhonglieOn = true;
    v.zhongliresonantwavesstack = 5;
    critical();
    // Shield strength is the plain sum of the five switch and weapon terms, 130 in all.
    EXPECT_DOUBLE_EQ(v.shieldstrength, 30 + 15 + 35 + 25 + 25);

    character("10000003");
    gs.setLevel(90);
    weapon("14506", 1);
    gs.setArtifactMainAttr(ArtifactType::circlet, ArtifactAttr::healingBonus);  // 35.9
    v.maiden2pOn = v.maiden4pOn = true;
    critical();
    // Only character 10000003's own healing term, 22.1 at level 90, lands in
    // `characterhealingbonus`. The circlet, set and weapon terms are added on top of it in
    // `totalhealingbonus`.
    EXPECT_DOUBLE_EQ(v.characterhealingbonus, 22.1);
    EXPECT_DOUBLE_EQ(v.totalhealingbonus, 22.1 + 10 + 35.9 + 15);
    EXPECT_DOUBLE_EQ(v.incominghealingbonus, 20);

    character("10000089");
    gs.setEburstLv(10);
    v.maiden4pOn = false;
    v.furinafanfare = 300;
    critical();
    // Incoming healing becomes the burst talent value at level 10 times the 300 fanfare points,
    // with the 20 from the switch turned off.
    EXPECT_DOUBLE_EQ(v.incominghealingbonus, talentValue("10000089", "Fanfare to Incoming Healing", 10) * 300);
}

// The percentage in use stays within 0 and the maximum, and starts again from the maximum
// whenever the maximum changes, so a character chosen later still gets its default.
TEST_F(CriticalStage, BondOfLifeFollowsTheMaximum) {
    struct Step {
        const char* who;
        const char* weapon;
        double slider;  // -2: leave as it is
        double max, percent;
    };
    const Step steps[] = {
        {"10000037", "diy", -2, 0, 0},      // first run: the maximum, here 0
        {"10000096", "diy", -2, 145, 145},  // another maximum: its default
        {"10000096", "diy", 100, 145, 100}, // the slider's value stays
        {"10000096", "13512", -2, 170, 170},
        {"10000096", "13512", 500, 170, 170},  // beyond the maximum
        {"10000096", "13512", -5, 170, 0},     // below 0
        {"10000037", "13512", -2, 25, 25},
        {"10000037", "diy", -2, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.who) + " " + s.weapon + " " + std::to_string(s.slider));
        character(s.who);
        weapon(s.weapon);
        // The value −2 marks a step that keeps the percentage the previous run left behind.
        if (s.slider != -2) v.lifebondpercent = s.slider;
        critical();
        // The maximum comes from the character and weapon together: 145 with "diy", 170 with
        // 13512, and 25 for 10000037 holding 13512. A step that changes the maximum resets the
        // percentage to it, which is why 500 reads 170 and −5 reads 0.
        EXPECT_DOUBLE_EQ(v.lifebondmaxpercent, s.max);
        EXPECT_DOUBLE_EQ(v.lifebondpercent, s.percent);
    }
}

}  // namespace
}  // namespace qm
