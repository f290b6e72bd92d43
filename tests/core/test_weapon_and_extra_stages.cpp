/*
 * Checks the build stages `weaponEffectStage` and `extraValuesStage`. Both read their inputs from
 * the shared `BuildVariables` returned by `vars()` and from `GlobalState`, and write their results
 * back into named fields of the same object. Each fixture resets both singletons before and after
 * each test, so values written by one test never reach the next. A weapon effect has three fields:
 * the non-critical value, the critical value (non-critical × (1 + CRIT DMG)), and the expected
 * value, which uses the clamped CRIT rate.
 */
#include <gtest/gtest.h>

#include <string>

#include "buildcalc/stages.h"
#include "calculator/global_state.h"
#include "variables/build_variables.h"

namespace qm {
namespace {

class StageTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalState::instance().resetForTests();
        resetVars();
    }
    // Tearing down repeats the reset, so a test that changes level or variables leaves nothing
    // behind.
    void TearDown() override { SetUp(); }

    // Only the weapon id and refinement `r` are set; every other context field keeps its default.
    static BuildContext weapon(const std::string& id, int r) {
        BuildContext ctx;
        ctx.weaponId = id;
        ctx.r = r;
        return ctx;
    }
};

// Inputs: ATK 1000, CRIT 50 % / 100 %, physical +20 %, all +10 %, physical RES multiplier 0.9,
// character and enemy level 90, no DEF reduction: DEF factor 190 / (190 + 190) = 0.5, bonus
// factor 1.3. So the non-critical value is 1000 x k x 1.3 x 0.5 x 0.9 = 585 k, the critical one
// twice that, the expected one 1.5 times.
class WeaponEffectStageTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        GlobalState::instance().setLevel(90);
        GlobalState::instance().setEnemyLevel(90);
        BuildVariables& v = vars();
        v.totalATK = 1000;
        v.totalCRpercent = 50;
        v.totalCDpercent = 100;
        v.physicalDMGpercent = 20;
        v.allDMGpercent = 10;
        v.physicalRESmultiplier = 0.9;
        v.defReduction = 0;
    }
};

TEST_F(WeaponEffectStageTest, EffectsOfTheEquippedWeaponAndTheEveryRunOnes) {
    struct Case {
        std::string weapon;
        int r;
        // Pointers to members let one loop check the three result fields of any effect.
        double BuildVariables::*nc;
        double BuildVariables::*exp;
        double BuildVariables::*crit;
        double nc585k;  // expected non-critical value
    };
    using V = BuildVariables;
    // With CRIT DMG 100 % the critical value is 2× the non-critical one. The expected value is 1 +
    // 0.5 × 1.0 = 1.5×. Effects listed at two refinements with the same value do not scale with
    // `r`.
    const Case cases[] = {
        {"15502", 1, &V::skywardharpDMGnc, &V::skywardharpDMGexp, &V::skywardharpDMGcrit, 585 * 1.25},
        {"15502", 5, &V::skywardharpDMGnc, &V::skywardharpDMGexp, &V::skywardharpDMGcrit, 585 * 1.25},
        {"15502", 1, &V::skywardbladeDMGnc, &V::skywardbladeDMGexp, &V::skywardbladeDMGcrit, 585 * 0.20},
        {"15502", 3, &V::skywardspineDMGnc, &V::skywardspineDMGexp, &V::skywardspineDMGcrit, 585 * 0.70},
        {"12501", 2, &V::skywardprideDMGnc, &V::skywardprideDMGexp, &V::skywardprideDMGcrit, 585 * 1.00},
        {"12412", 1, &V::sealordDMGnc, &V::sealordDMGexp, &V::sealordDMGcrit, 585 * 1.00},
        {"15409", 5, &V::theviridescenthuntDMGnc, &V::theviridescenthuntDMGexp, &V::theviridescenthuntDMGcrit,
         585 * 0.80},
        {"13403", 1, &V::crescentpikeDMGnc, &V::crescentpikeDMGexp, &V::crescentpikeDMGcrit, 585 * 0.20},
        {"13409", 1, &V::dragonspineDMGnc, &V::dragonspineDMGexp, &V::dragonspineDMGcrit, 585 * 0.80},
        {"13409", 5, &V::dragonspinecryoDMGnc, &V::dragonspinecryoDMGexp, &V::dragonspinecryoDMGcrit, 585 * 3.60},
        {"12411", 5, &V::snowtombDMGnc, &V::snowtombDMGexp, &V::snowtombDMGcrit, 585 * 1.40},
        {"12411", 1, &V::snowtombcryoDMGnc, &V::snowtombcryoDMGexp, &V::snowtombcryoDMGcrit, 585 * 2.00},
        // k 1.6, bonus 1.3 - 0.12 = 1.18: 1000 x 1.6 x 1.18 x 0.5 x 0.9
        {"14501", 1, &V::skywardatlasDMGnc, &V::skywardatlasDMGexp, &V::skywardatlasDMGcrit, 849.6},
        // k 3.2, bonus 1.3 - 0.24 = 1.06
        {"14501", 5, &V::skywardatlasDMGnc, &V::skywardatlasDMGexp, &V::skywardatlasDMGcrit, 1526.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon + " r" + std::to_string(c.r));
        // The stage runs again for each case on the same variables, so each case's fields must be
        // written afresh on every run.
        weaponEffectStage(weapon(c.weapon, c.r));
        EXPECT_NEAR(vars().*c.nc, c.nc585k, 1e-9);
        EXPECT_NEAR(vars().*c.crit, 2 * c.nc585k, 1e-9);
        EXPECT_NEAR(vars().*c.exp, 1.5 * c.nc585k, 1e-9);
    }
}

// Fields of an effect that depends on the equipped weapon are left untouched when another weapon
// is set, even one such as "diy".
TEST_F(WeaponEffectStageTest, GatedEffectsKeepTheirValuesWithAnotherWeapon) {
    vars().skywardprideDMGnc = 123;
    vars().snowtombcryoDMGexp = 456;
    weaponEffectStage(weapon("diy", 1));
    EXPECT_EQ(vars().skywardprideDMGnc, 123);
    EXPECT_EQ(vars().snowtombcryoDMGexp, 456);
    EXPECT_NEAR(vars().skywardharpDMGnc, 585 * 1.25, 1e-9);  // every run
}

// Expected over non-critical equals 1 + clamp(CR, 0, 100)/100 × CD/100. For example, 130 % and 150
// % give 1 + 1.0 × 1.5 = 2.5, and 20 % and 50 % give 1 + 0.2 × 0.5 = 1.1.
TEST_F(WeaponEffectStageTest, ExpectedValueUsesACritRateClampedToZeroToHundred) {
    struct Case {
        double cr, cd, expOverNc;
    };
    // A negative rate (a debuff larger than the build's rate) never makes crits a loss.
    const Case cases[] = {{130, 150, 2.5}, {100, 150, 2.5}, {0, 150, 1.0}, {-20, 150, 1.0}, {20, 50, 1.1}};
    for (const Case& c : cases) {
        vars().totalCRpercent = c.cr;
        vars().totalCDpercent = c.cd;
        weaponEffectStage(weapon("15502", 1));
        EXPECT_NEAR(vars().skywardharpDMGexp / vars().skywardharpDMGnc, c.expOverNc, 1e-12) << c.cr;
    }
}

// The expected values fit the factor (level + 100) / ((level + 100) + (enemy level + 100) × (1 −
// reduction)), with the reduction capped at 100 %. At reduction 100 this gives 1000 × 1.25 × 1.3 ×
// 1 × 0.9 = 1462.5.
TEST_F(WeaponEffectStageTest, DefenceFactor) {
    vars().defReduction = 100;  // the enemy's DEF no longer counts: factor 1
    weaponEffectStage(weapon("15502", 1));
    EXPECT_NEAR(vars().skywardharpDMGnc, 1170 * 1.25, 1e-9);

    vars().defReduction = 250;  // more than all of it: still factor 1, no negative or infinite damage
    weaponEffectStage(weapon("15502", 1));
    EXPECT_NEAR(vars().skywardharpDMGnc, 1170 * 1.25, 1e-9);

    vars().defReduction = 0;
    GlobalState::instance().setLevel(80);  // 180 / (190 + 180)
    weaponEffectStage(weapon("15502", 1));
    EXPECT_NEAR(vars().skywardharpDMGnc, 1000 * 1.25 * 1.3 * 180.0 / 370.0 * 0.9, 1e-9);
}

// `extraValuesStage` fills only the values of the character in `currentcharacter`, each scaled
// from total HP, ER, shield strength or the healing bonuses set below.
TEST_F(StageTest, CharacterExtraValues) {
    BuildVariables& v = vars();
    v.totalHP = 20000;
    v.totalER = 250;
    v.shieldstrength = 20;
    v.totalhealingbonus = 15;
    v.incominghealingbonus = 5;
    v.ganyuqilinHPratio = 120;
    v.raidenenergyrestorationratio = 2.5;
    v.zhonglishieldbaseratio = 2000;
    v.zhonglishieldadditionalratio = 20;
    v.kokomikurageregenerationratio = 6;
    v.kokomikurageregenerationplus = 500;
    v.kokominereidsregenerationratio = 1;
    v.kokominereidsregenerationplus = 100;
    v.lyneyhatHPratio = 60;

    v.currentcharacter = "10000037";
    // An empty `BuildContext` is enough, since these values come only from `vars()`.
    extraValuesStage({});
    EXPECT_DOUBLE_EQ(v.ganyuqilinHP, 24000);  // 120 % of 20000

    v.currentcharacter = "10000052";  // (250 - 100) x 0.6 = 90 %: 1.9 x 2.5
    extraValuesStage({});
    EXPECT_DOUBLE_EQ(v.raidenenergyrestorationbonus, 90);
    EXPECT_DOUBLE_EQ(v.raidenenergyrestoration, 4.75);
    v.totalER = 100;
    // At ER 100 the bonus (ER − 100) × 0.6 is 0, so the restoration stays at its base ratio of
    // 2.5.
    extraValuesStage({});
    EXPECT_DOUBLE_EQ(v.raidenenergyrestorationbonus, 0);
    EXPECT_DOUBLE_EQ(v.raidenenergyrestoration, 2.5);

    v.currentcharacter = "10000030";  // (2000 + 4000) x 1.2 x 1.5
    extraValuesStage({});
    EXPECT_DOUBLE_EQ(v.zhonglishieldabsorption, 10800);

    // H is 1 + (15 + 5)/100, the sum of outgoing and incoming healing bonus. The jellyfish value
    // is 6 % of 20000 = 1200, plus 500.
    v.currentcharacter = "10000054";  // H = 1.2: (1200 + 500) x 1.2 and (200 + 100) x 1.2
    extraValuesStage({});
    EXPECT_DOUBLE_EQ(v.kokomikurageregeneration, 2040);
    EXPECT_DOUBLE_EQ(v.kokominereidsregeneration, 360);
    v.kokomic2On = true;  // +4.5 % and +0.6 % of HP: (2100 + 500) x 1.2 and (320 + 100) x 1.2
    extraValuesStage({});
    EXPECT_DOUBLE_EQ(v.kokomikurageregeneration, 3120);
    EXPECT_DOUBLE_EQ(v.kokominereidsregeneration, 504);

    v.currentcharacter = "10000084";
    extraValuesStage({});
    EXPECT_DOUBLE_EQ(v.lyneyhatHP, 12000);

    // Values of characters that are not current keep what their last run wrote.
    v.totalHP = 1;
    // The HP change to 1 would alter every value above if any of them were recomputed.
    v.currentcharacter = "10000089";
    extraValuesStage({});
    EXPECT_DOUBLE_EQ(v.ganyuqilinHP, 24000);
    EXPECT_DOUBLE_EQ(v.zhonglishieldabsorption, 10800);
    EXPECT_DOUBLE_EQ(v.lyneyhatHP, 12000);
    EXPECT_DOUBLE_EQ(v.kokomikurageregeneration, 3120);
}

}  // namespace
}  // namespace qm
