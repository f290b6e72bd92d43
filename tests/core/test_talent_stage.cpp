/*
 * Checks talentStage, which fills the build variables' damage ratios from the talent tables for
 * the current character, at the talent levels held in the global state. Every test goes through
 * run, which sets the three levels and the character and then calls the stage. Shared slots such
 * as hit and plunge ratios are first filled with a marker, so a test can tell which slots a
 * character writes. Further tests check which talent level each key reads, that slots a new
 * character lacks keep their old values, and that out-of-range levels are clamped instead of
 * thrown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "buildcalc/stages.h"
#include "calculator/global_state.h"
#include "utils/errors.h"
#include "variables/build_variables.h"
#include "variables/talent_tables.h"

namespace qm {
namespace {

using V = BuildVariables;

class TalentStage : public ::testing::Test {
protected:
    // Both the singleton state and the variables are process-wide, so they are reset before and
    // after each test.
    void SetUp() override {
        GlobalState::instance().resetForTests();
        resetVars();
    }
    void TearDown() override {
        GlobalState::instance().resetForTests();
        resetVars();
    }

    // The levels go into the global state and the id into the build variables. All of them must be
    // in place before talentStage reads them.
    static void run(const std::string& id, int natk, int eskill, int eburst) {
        GlobalState& gs = GlobalState::instance();
        gs.setNatkLv(natk);
        gs.setEskillLv(eskill);
        gs.setEburstLv(eburst);
        vars().currentcharacter = id;
        talentStage();
    }
};

// The shared slots, each with a marker value that no talent row holds.
const std::vector<std::pair<const char*, double V::*>>& sharedSlots() {
    // Pointers to members let one loop mark or read every shared slot, with its name for failure
    // messages.
    static const std::vector<std::pair<const char*, double V::*>> slots = {
        {"normal1hitratio", &V::normal1hitratio},   {"normal2hitratio", &V::normal2hitratio},
        {"normal3hitratio", &V::normal3hitratio},   {"normal4hitratio", &V::normal4hitratio},
        {"normal5hitratio", &V::normal5hitratio},   {"normal6hitratio", &V::normal6hitratio},
        {"aimshootratio", &V::aimshootratio},       {"chargedratio", &V::chargedratio},
        {"chargedcyclicratio", &V::chargedcyclicratio}, {"chargedfinalratio", &V::chargedfinalratio},
        {"plungeratio", &V::plungeratio},           {"lowplungeratio", &V::lowplungeratio},
        {"highplungeratio", &V::highplungeratio},
    };
    return slots;
}

// Negative, so it cannot be mistaken for a written ratio, which the tests expect to be above 0.
constexpr double kMarker = -12345.0;

void markSharedSlots() {
    for (const auto& [name, var] : sharedSlots()) vars().*var = kMarker;
}

// One supported character. hits is how many normal-attack hit slots it writes, charged says which
// charged-attack slots it writes, and aimed says whether it writes aimshootratio.
struct SharedSlotCase {
    const char* id;
    int hits;
    const char* charged;  // "-", "attack" or "cyclic"
    bool aimed;
};

// Which shared slots each supported character writes (plunges: every one of them).
const SharedSlotCase kSharedSlotCases[] = {
    {"10000049", 5, "-", true},       {"10000037", 6, "-", true},       {"10000002", 5, "attack", false},
    {"10000052", 5, "attack", false}, {"10000046", 6, "attack", false}, {"10000051", 5, "cyclic", false},
    {"10000057", 4, "-", false},      {"10000026", 6, "attack", false}, {"10000030", 6, "attack", false},
    {"10000058", 3, "attack", false}, {"10000066", 5, "attack", false}, {"10000023", 5, "attack", false},
    {"10000025", 5, "attack", false}, {"10000060", 4, "-", true},       {"10000033", 6, "-", true},
    {"10000054", 3, "attack", false}, {"10000069", 4, "-", true},       {"10000070", 3, "attack", false},
    {"10000071", 5, "attack", false}, {"10000073", 4, "attack", false}, {"10000042", 5, "attack", false},
    {"10000031", 5, "-", true},       {"10000075", 3, "attack", false}, {"10000078", 5, "attack", false},
    {"10000079", 4, "cyclic", false}, {"10000034", 4, "cyclic", false}, {"10000003", 5, "attack", false},
    {"10000082", 4, "attack", false}, {"10000084", 4, "-", true},       {"10000087", 3, "attack", false},
    {"10000086", 5, "attack", false}, {"10000089", 4, "attack", false}, {"10000091", 4, "cyclic", false},
    {"10000094", 4, "attack", false}, {"10000096", 6, "attack", false},
};

TEST_F(TalentStage, EachCharacterWritesItsSharedSlotsAndNoOthers) {
    for (const SharedSlotCase& c : kSharedSlotCases) {
        SCOPED_TRACE(c.id);
        // Re-mark before each character, since the previous one wrote some of the slots.
        markSharedSlots();
        // Level 1 for all three talents, the lowest table level.
        ASSERT_NO_THROW(run(c.id, 1, 1, 1));
        const std::string charged = c.charged;
        for (const auto& [name, var] : sharedSlots()) {
            const std::string n = name;
            // Plunge slots are always expected. The checks below override this for the other kinds
            // of slot.
            bool expected = n.find("plunge") != std::string::npos;
            // For normalNhitratio the character after the six-letter prefix is the hit number. For
            // 10000057 (hits 4), slots 1 to 4 are expected and slots 5 and 6 must still hold the
            // marker.
            if (n.rfind("normal", 0) == 0) expected = (n[6] - '0') <= c.hits;
            if (n == "aimshootratio") expected = c.aimed;
            if (n == "chargedratio") expected = charged == "attack";
            // A cyclic charged attack writes both the cyclic and the final slot, but not
            // chargedratio.
            if (n == "chargedcyclicratio" || n == "chargedfinalratio") expected = charged == "cyclic";
            const double value = vars().*var;
            // Written slots only need to be positive here. Exact values are checked in later
            // tests.
            if (expected)
                EXPECT_GT(value, 0.0) << name;
            else
                EXPECT_EQ(value, kMarker) << name;
        }
    }
}

// Levels 1 and 15 are the two ends of the tables, so every lookup of every character must succeed
// at both.
TEST_F(TalentStage, EveryBranchRunsAtTheLowestAndHighestLevels) {
    for (const SharedSlotCase& c : kSharedSlotCases) {
        EXPECT_NO_THROW(run(c.id, 1, 1, 1)) << c.id;
        EXPECT_NO_THROW(run(c.id, 15, 15, 15)) << c.id;
    }
}

TEST_F(TalentStage, ReadsEachKeyAtItsOwnTalentLevel) {
    // Distinct levels show which level each key reads: the hit and aimed-shot rows use normal
    // attack 8 (56.29 is the level-8 value), the fire dance bonus uses skill 10, and the saxifrage
    // uses burst 3.
    run("10000049", 8, 10, 3);
    const V& v = vars();
    EXPECT_EQ(v.normal1hitratio, 56.29);
    EXPECT_EQ(v.normal2hitratio, 108.0);
    EXPECT_EQ(v.aimshootratio, talentValue("10000049", "AimShootDMG", 8));
    EXPECT_EQ(v.yoimiyachargedaimshootratio, talentValue("10000049", "ChargedAimShootDMG", 8));
    EXPECT_EQ(v.yoimiyafiredancebonusratio, talentValue("10000049", "Teika Fire Dance Bonus", 10));
    EXPECT_EQ(v.yoimiyaryukinsaxifrageratio, talentValue("10000049", "Ryukin Saxifrage DMG", 3));

    run("10000051", 1, 1, 1);
    // 16 and 25 are the row's values at skill levels 1 and 10. Level 15 still gives 25, because
    // the row stays at 25 from level 10 on.
    EXPECT_EQ(v.eulaicetideRESdecreaseratio, 16.0);
    EXPECT_EQ(v.chargedcyclicratio, talentValue("10000051", "ChargedAttackSpinningDMG", 1));
    run("10000051", 1, 10, 1);
    EXPECT_EQ(v.eulaicetideRESdecreaseratio, 25.0);
    run("10000051", 1, 15, 1);
    EXPECT_EQ(v.eulaicetideRESdecreaseratio, 25.0);

    // The shield reads the skill level: 1232 is the row's level-1 value, while normal attack and
    // burst are at 5.
    run("10000030", 5, 1, 5);
    EXPECT_EQ(v.zhonglishieldbaseratio, 1232.0);

    // The masque bonus follows the normal-attack level, and 238 is its level-10 value.
    run("10000096", 10, 1, 1);
    EXPECT_EQ(v.arlecchinomasquebonusratio, 238.0);
    EXPECT_EQ(v.normal6hitratio, talentValue("10000096", "6hitDMG", 10));

    // Burst level 4 gives 50, the fourth value of the sweeping-time row.
    run("10000034", 1, 1, 4);
    EXPECT_EQ(v.noellesweepingtimeATKbonusratio, 50.0);

    // Both fanfare ratios follow the burst level: 0.25 and 0.1 at level 10, 0.35 and 0.15 at level
    // 15.
    run("10000089", 1, 1, 10);
    EXPECT_EQ(v.furinafanfareDMGratio, 0.25);
    EXPECT_EQ(v.furinafanfarehealingratio, 0.1);
    run("10000089", 1, 1, 15);
    EXPECT_EQ(v.furinafanfareDMGratio, 0.35);
    EXPECT_EQ(v.furinafanfarehealingratio, 0.15);
}

TEST_F(TalentStage, LeavesSlotsTheNewCharacterLacks) {
    const V& v = vars();
    // The stage writes only the slots the new character has, so slots it lacks keep what the
    // previous character wrote.
    run("10000037", 9, 9, 9);  // ganyu: six hits
    const double ganyuSixth = v.normal6hitratio;
    run("10000049", 9, 9, 9);  // yoimiya: five hits
    EXPECT_EQ(v.normal1hitratio, talentValue("10000049", "1hitDMG", 9));
    EXPECT_EQ(v.normal5hitratio, talentValue("10000049", "5hitDMG", 9));
    // The sixth-hit slot still holds the previous character's value.
    EXPECT_EQ(v.normal6hitratio, ganyuSixth);
    EXPECT_EQ(v.aimshootratio, talentValue("10000049", "AimShootDMG", 9));

    run("10000003", 7, 7, 7);  // jean
    const double jeanCharged = v.chargedratio;
    run("10000084", 7, 7, 7);  // lyney: no charged attack, no fifth hit
    EXPECT_EQ(v.aimshootratio, talentValue("10000084", "AimShootDMG", 7));
    EXPECT_EQ(v.lyneychargedaimshootratio, talentValue("10000084", "ChargedAimShootDMG", 7));
    // chargedratio and the fifth hit keep what 10000003 wrote at level 7.
    EXPECT_EQ(v.chargedratio, jeanCharged);
    EXPECT_EQ(v.normal5hitratio, talentValue("10000003", "5hitDMG", 7));

    run("10000078", 6, 6, 6);  // alhaitham
    const double fifth = v.normal5hitratio;
    const double charged = v.chargedratio;
    run("10000079", 6, 6, 6);  // dehya: four hits, cyclic charged attack
    EXPECT_EQ(v.normal4hitratio, talentValue("10000079", "4hitDMG", 6));
    EXPECT_EQ(v.normal5hitratio, fifth);
    // The cyclic charged attack writes chargedfinalratio but leaves chargedratio and the fifth hit
    // as 10000078 left them.
    EXPECT_EQ(v.chargedratio, charged);
    EXPECT_EQ(v.chargedfinalratio, talentValue("10000079", "ChargedAttackFinalDMG", 6));
}

TEST_F(TalentStage, WritesNothingForTheUserDefinedOrAnUnknownCharacter) {
    // The last id has a trailing blank, so ids are matched exactly. None of these ids selects a
    // branch.
    for (const char* id : {"diy", "10000000", "", "10000049 "}) {
        // A character-specific slot is marked too, to show that nothing outside the shared list is
        // written either. The levels 20, 0 and −1 all lie outside the tables.
        markSharedSlots();
        vars().yoimiyachargedaimshootratio = kMarker;
        EXPECT_NO_THROW(run(id, 20, 0, -1)) << id;  // no branch, so no lookup either
        for (const auto& [name, var] : sharedSlots()) EXPECT_EQ(vars().*var, kMarker) << id << " " << name;
        EXPECT_EQ(vars().yoimiyachargedaimshootratio, kMarker) << id;
    }
}

TEST_F(TalentStage, CynoHitsFollowHisBurstMode) {
    V& v = vars();
    // Off: the hits and charged attack use the normal-attack rows at level 4. The fifth hit is
    // still read from its burst-mode row at burst level 11, and the skill row uses level 6.
    v.cynowolfsswiftnessOn = false;
    run("10000071", 4, 6, 11);
    EXPECT_EQ(v.normal1hitratio, talentValue("10000071", "1hitDMG", 4));
    EXPECT_EQ(v.normal4hitratio, talentValue("10000071", "4hitDMG", 4));
    EXPECT_EQ(v.chargedratio, talentValue("10000071", "ChargedAttackDMG", 4));
    EXPECT_EQ(v.normal5hitratio, talentValue("10000071", "Wolfs Swiftness 5hitDMG", 11));
    EXPECT_EQ(v.plungeratio, talentValue("10000071", "PlungeDMG", 4));
    EXPECT_EQ(v.cynochasmicsoulfarerratio, talentValue("10000071", "Chasmic Soulfarer DMG", 6));

    // On: every hit row and the charged row switch to the burst-mode rows at burst level 11, while
    // the plunges keep the normal-attack level.
    v.cynowolfsswiftnessOn = true;
    run("10000071", 4, 6, 11);
    EXPECT_EQ(v.normal1hitratio, talentValue("10000071", "Wolfs Swiftness 1hitDMG", 11));
    EXPECT_EQ(v.normal4hitratio, talentValue("10000071", "Wolfs Swiftness 4hitDMG", 11));
    EXPECT_EQ(v.chargedratio, talentValue("10000071", "Wolfs Swiftness ChargedAttackDMG", 11));
    EXPECT_EQ(v.normal5hitratio, talentValue("10000071", "Wolfs Swiftness 5hitDMG", 11));
    EXPECT_EQ(v.plungeratio, talentValue("10000071", "PlungeDMG", 4));
    EXPECT_EQ(v.highplungeratio, talentValue("10000071", "HPlungeDMG", 4));
}

TEST_F(TalentStage, YaeSakuraRowFollowsHerSakuraLevel) {
    V& v = vars();
    // yaesesshousakuralv picks which of the four sakura rows is read, here always at skill level
    // 9.
    for (int lv = 1; lv <= 4; ++lv) {
        v.yaesesshousakuralv = lv;
        run("10000058", 1, 9, 1);
        EXPECT_EQ(v.yaesesshousakuraratio,
                  talentValue("10000058", "Sesshou Sakura LV" + std::to_string(lv) + " DMG", 9))
            << lv;
    }
    // After the loop the slot holds the LV4 value, which must exceed LV1, so the rows are not all
    // the same.
    EXPECT_LT(talentValue("10000058", "Sesshou Sakura LV1 DMG", 9), v.yaesesshousakuraratio);
    // A level outside 1..4 (a hand-edited build) is clamped, never a failed recomputation.
    const std::pair<int, int> clamped[] = {{0, 1}, {-3, 1}, {5, 4}, {99, 4}};
    // Levels below 1 read the LV1 row, and levels above 4 read the LV4 row.
    for (auto [lv, row] : clamped) {
        v.yaesesshousakuralv = lv;
        ASSERT_NO_THROW(run("10000058", 1, 9, 1)) << lv;
        EXPECT_EQ(v.yaesesshousakuraratio,
                  talentValue("10000058", "Sesshou Sakura LV" + std::to_string(row) + " DMG", 9))
            << lv;
    }
}

TEST_F(TalentStage, SharedThornAndBladeFollowTheCurrentCharactersLevel) {
    const V& v = vars();
    run("10000084", 1, 9, 9);  // lyney: normal-attack level
    // 27.552 is the thorn row's level-1 value, matching normal-attack level 1. Skill 9 and burst 9
    // are not used.
    EXPECT_EQ(v.spiritbreaththornratio, 27.552);
    run("10000087", 1, 4, 9);  // neuvillette: skill level
    EXPECT_EQ(v.spiritbreaththornratio, 26.0);
    // Raising the normal-attack level leaves 26.0, so for this character only the skill level
    // counts.
    run("10000087", 12, 4, 9);
    EXPECT_EQ(v.spiritbreaththornratio, 26.0);

    struct Case {
        const char* id;
        const char* key;
        int natk, eskill, eburst, level;
    };
    // Each case gives the three levels and the level the row should be read at. Only one of the
    // three talents sits at that level, so a value read at a wrong level would not match.
    const Case cases[] = {
        {"10000086", "Surging Blade DMG", 2, 3, 11, 11},                     // wriothesley: burst
        {"10000089", "Spiritbreath Thorn/Surging Blade DMG", 12, 3, 5, 12},  // furina: normal attack
        {"10000091", "Surging Blade DMG", 2, 13, 5, 13},                     // navia: skill
    };
    for (const Case& c : cases) {
        run(c.id, c.natk, c.eskill, c.eburst);
        EXPECT_EQ(v.surgingbladeratio, talentValue(c.id, c.key, c.level)) << c.id;
    }
    run("10000084", 5, 5, 5);  // lyney leaves the blade of navia
    // surgingbladeratio keeps the last writer's value (10000091 at skill 13), because 10000084
    // does not write it.
    EXPECT_EQ(v.surgingbladeratio, talentValue("10000091", "Surging Blade DMG", 13));
}

TEST_F(TalentStage, LevelOutsideTheTablesIsClampedToTheTable) {
    struct Case {
        int natk, eskill, eburst;
        int wantNatk;
    };
    // The normal-attack level maps 16 → 15, 0 → 1, −5 → 1 and 99 → 15. Skill and burst levels of 0
    // and 99 must not throw either.
    const Case cases[] = {{16, 8, 8, 15}, {0, 0, 8, 1}, {-5, 8, 99, 1}, {99, 99, 99, 15}};
    for (const Case& c : cases) {
        ASSERT_NO_THROW(run("10000049", c.natk, c.eskill, c.eburst));
        EXPECT_EQ(vars().normal1hitratio, talentValue("10000049", "1hitDMG", c.wantNatk)) << c.natk;
    }
}

}  // namespace
}  // namespace qm
