/*
 * Tests the reactions stage of the calculation on BuildVariables. Each test sets input fields on
 * v, calls reactions(), and reads the derived mastery bonuses, reaction multipliers and damage
 * values. The fixture fixes level 90, where the reaction base is 723, and sets every resistance
 * multiplier to 1. Individual tests then override single inputs to isolate one term.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "stage_fixture.h"

namespace qm {
namespace {

using V = BuildVariables;

// Level 90 (reaction base 723), resistance multipliers 1 unless a test says otherwise.
class ReactionStage : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        gs.setLevel(90);
        // Each resistance multiplier is set to 1, so damage values equal the base times the
        // reaction factor unless a test changes them.
        for (double V::*m : kResMultipliers) v.*m = 1.0;
    }
};

// All fourteen reaction multipliers stay at 100 when no mastery, set or supporter term applies.
const double V::* const kMultipliers[] = {
    &V::aggravatemultiplier, &V::spreadmultiplier,     &V::superconductmultiplier,   &V::overloadedmultiplier,
    &V::bloommultiplier,     &V::bountifulcoresmultiplier, &V::hyperbloommultiplier, &V::burgeonmultiplier,
    &V::burningmultiplier,   &V::electrochargedmultiplier, &V::shatteredmultiplier,  &V::vaporizemultiplier,
    &V::meltmultiplier,      &V::swirlmultiplier,
};

TEST_F(ReactionStage, MasteryBonuses) {
    v.niloudreamydanceOn = false;
    struct Case {
        int em;
        double amplifying, transformative, catalyze;
    };
    // At EM 1000 the expected values equal 25/9·EM/(EM+1400), 16·EM/(EM+2000) and 5·EM/(EM+1200).
    // Negative EM gives no bonus at all.
    for (const Case& c : {Case{0, 0, 0, 0}, Case{1000, 25000.0 / 21600, 16000.0 / 3000, 5000.0 / 2200},
                          Case{-50, 0, 0, 0}}) {
        v.totalEM = c.em;
        reactions();
        EXPECT_DOUBLE_EQ(v.amplifyingEMbonus, c.amplifying) << c.em;
        EXPECT_DOUBLE_EQ(v.transformativeEMbonus, c.transformative) << c.em;
        EXPECT_DOUBLE_EQ(v.catalyzeEMbonus, c.catalyze) << c.em;
    }
    v.totalEM = 0;
    reactions();
    for (const double V::*m : kMultipliers) EXPECT_DOUBLE_EQ(v.*m, 100);
}

TEST_F(ReactionStage, LevelNinetyDamages) {
    // Only pyro resistance is lowered, so only the pyro-based results differ from 723 times their
    // factor.
    v.pyroRESmultiplier = 0.9;
    v.aggravateOn = v.spreadOn = true;
    reactions();
    struct Case {
        const char* name;
        double V::*result;
        double expected;
    };
    // Each value is 723 times a reaction factor: for example bloom 723 × 4 = 2892 and swirl 723 ×
    // 1.2 = 867.6. Burning is 723 × 0.5 × 0.9 because of the pyro multiplier.
    const Case cases[] = {
        {"superconduct", &V::superconductDMG, 723},       {"overloaded", &V::overloadedDMG, 2602.8},
        {"bloom", &V::bloomDMG, 2892},                    {"bountiful cores", &V::bountifulcoresDMG, 2892},
        {"hyperbloom", &V::hyperbloomDMG, 4338},          {"burgeon", &V::burgeonDMG, 4338},
        {"burning", &V::burningDMG, 361.5 * 0.9},         {"electro-charged", &V::electrochargedDMG, 1735.2},
        {"shattered", &V::shatteredDMG, 2169},            {"swirl hydro", &V::swirlHydroDMG, 867.6},
        {"swirl pyro", &V::swirlPyroDMG, 867.6 * 0.9},    {"aggravate", &V::aggravateincrease, 1662.9},
        {"spread", &V::spreadincrease, 1807.5},
    };
    for (const Case& c : cases) EXPECT_NEAR(v.*c.result, c.expected, 1e-9) << c.name;
}

TEST_F(ReactionStage, SwitchesOffMeanNoAdditions) {
    v.totalEM = 800;
    reactions();
    // With the aggravate and spread switches off, all six increases, including the mastery
    // variants, stay 0 even at EM 800.
    for (double V::*a : {&V::aggravateincrease, &V::aggravateincreaseem100, &V::aggravateincreaseem23,
                         &V::spreadincrease, &V::spreadincreaseem100, &V::spreadincreaseem23})
        EXPECT_EQ(v.*a, 0);
    EXPECT_EQ(v.seadyedfoamDMG, 0);
    v.oceanhued4pOn = true;
    v.physicalRESmultiplier = 0.9;
    reactions();
    EXPECT_DOUBLE_EQ(v.seadyedfoamDMG, 24300);
    v.oceanhued4pOn = false;
    v.physicalRESmultiplier = 0.5;
    reactions();
    // seadyedfoamDMG is not recomputed or cleared while the set is off, so the earlier 24300
    // remains after the multiplier changes.
    EXPECT_DOUBLE_EQ(v.seadyedfoamDMG, 24300);  // kept while the set is off
}

TEST_F(ReactionStage, SetTerms) {
    v.niloudreamydanceOn = false;
    v.thunderbird4pOn = v.witch4pOn = v.flower4pOn = true;
    v.flower4pstack = 4;
    reactions();
    EXPECT_DOUBLE_EQ(v.aggravatemultiplier, 120);
    EXPECT_DOUBLE_EQ(v.spreadmultiplier, 100);
    EXPECT_DOUBLE_EQ(v.superconductmultiplier, 140);
    EXPECT_DOUBLE_EQ(v.overloadedmultiplier, 180);
    EXPECT_DOUBLE_EQ(v.bloommultiplier, 180);
    EXPECT_DOUBLE_EQ(v.bountifulcoresmultiplier, 180);
    EXPECT_DOUBLE_EQ(v.hyperbloommultiplier, 220);
    EXPECT_DOUBLE_EQ(v.burgeonmultiplier, 220);
    // Spread and shattered stay at 100 because none of the three enabled sets raises them.
    EXPECT_DOUBLE_EQ(v.burningmultiplier, 140);  // no Flower term
    EXPECT_DOUBLE_EQ(v.vaporizemultiplier, 115);
    EXPECT_DOUBLE_EQ(v.shatteredmultiplier, 100);
}

TEST_F(ReactionStage, BaizhuAndNilou) {
    v.niloudreamydanceOn = false;
    v.allthingsareoftheearthOn = true;
    struct Case {
        const char* who;
        int baizhuhp;
        double totalHP;
        double catalyze, other, cores;
    };
    // Baizhu's term is 0.2 at 25000 HP and 0.4 at 60000 HP. When the character is 10000082,
    // totalHP is used instead of baizhuhp and the bountiful cores term is 0.
    const Case cases[] = {
        {"10000037", 25000, 0, 0.2, 0.5, 0.5},     // a supporting Baizhu
        {"10000037", 60000, 0, 0.4, 1, 1},
        {"10000082", 60000, 25000, 0.2, 0.5, 0},   // Baizhu himself: his own HP, no cores term
        {"10000082", 0, 70000, 0.4, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.who) + " " + std::to_string(c.totalHP));
        character(c.who);
        v.baizhuhp = c.baizhuhp;
        v.totalHP = c.totalHP;
        reactions();
        EXPECT_DOUBLE_EQ(v.aggravatemultiplier, 100 * (1 + c.catalyze));
        EXPECT_DOUBLE_EQ(v.spreadmultiplier, 100 * (1 + c.catalyze));
        for (double V::*m : {&V::bloommultiplier, &V::hyperbloommultiplier, &V::burgeonmultiplier,
                             &V::burningmultiplier})
            EXPECT_DOUBLE_EQ(v.*m, 100 * (1 + c.other));
        EXPECT_DOUBLE_EQ(v.bountifulcoresmultiplier, 100 * (1 + c.cores));
    }

    v.allthingsareoftheearthOn = false;
    v.niloudreamydanceOn = true;
    // The term is 0 up to 30000 HP and 0.09 per 1000 HP above that: 40000 gives 0.9. At 80000 it
    // would be 4.5, but it is capped at 4.0.
    for (auto [hp, term] : {std::pair{30000.0, 0.0}, std::pair{40000.0, 0.9}, std::pair{80000.0, 4.0}}) {
        v.totalHP = hp;
        reactions();
        EXPECT_DOUBLE_EQ(v.bountifulcoresmultiplier, 100 * (1 + term)) << hp;
    }
}

// The "+EM" variants are the plain amounts at the raised mastery, Baizhu's terms included, so
// they are never below the plain amounts.
TEST_F(ReactionStage, MasteryVariantsUseEveryTerm) {
    v.aggravateOn = v.spreadOn = v.thunderbird4pOn = v.allthingsareoftheearthOn = true;
    v.baizhuhp = 50000;
    v.totalEM = 900;
    reactions();
    const double aggravate = v.aggravateincrease, spread = v.spreadincrease;
    EXPECT_GT(v.aggravateincreaseem23, aggravate);
    EXPECT_GT(v.aggravateincreaseem100, v.aggravateincreaseem23);
    EXPECT_GT(v.spreadincreaseem100, spread);
    const double em100 = v.aggravateincreaseem100, em23 = v.aggravateincreaseem23;
    const double spread100 = v.spreadincreaseem100, spread23 = v.spreadincreaseem23;
    // Recomputing at EM 1000 and at EM 923 must reproduce the em100 and em23 values exactly. This
    // shows that the variants include every term the plain amounts use.
    for (auto [raise, aggravated, spreaded] : {std::tuple{100, em100, spread100}, std::tuple{23, em23, spread23}}) {
        v.totalEM = 900 + raise;
        reactions();
        EXPECT_DOUBLE_EQ(v.aggravateincrease, aggravated) << raise;
        EXPECT_DOUBLE_EQ(v.spreadincrease, spreaded) << raise;
    }
}

TEST_F(ReactionStage, ImmunityGivesNoDamage) {
    // A multiplier of 0 zeroes every pyro-based reaction, while hydro swirl is unaffected.
    v.pyroRESmultiplier = 0;  // resistance 999
    v.totalEM = 500;
    reactions();
    EXPECT_EQ(v.overloadedDMG, 0);
    EXPECT_EQ(v.burningDMG, 0);
    EXPECT_EQ(v.swirlPyroDMG, 0);
    EXPECT_GT(v.swirlHydroDMG, 0);
}

}  // namespace
}  // namespace qm
