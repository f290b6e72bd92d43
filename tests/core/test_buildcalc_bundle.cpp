// The recomputation over the committed asset bundle: real catalogue figures, hand-worked totals.
#include <gtest/gtest.h>

#include "buildcalc/buildcalc.h"
#include "characters/character_manager.h"
#include "fresh_build_fixture.h"
#include "utils/background_tasks.h"
#include "utils/log.h"
#include "weapons/weapon_manager.h"

namespace qm {
namespace {

class BuildcalcBundleTest : public FreshBuildTest {
protected:
    static void SetUpTestSuite() {
        oldSink_ = logger().setSink([](const std::string&) {});  // a line per detail file
        CharacterManager::clearForTests();
        WeaponManager::clearForTests();
        CharacterManager::init();
        WeaponManager::init();
        runBackgroundTasks();  // the weapon details, so no task is left for another test
    }
    static void TearDownTestSuite() {
        CharacterManager::clearForTests();
        WeaponManager::clearForTests();
        logger().setSink(oldSink_);
    }
    // Character and weapon at level 90, refinement 1, no sub stat on, no buff.
    void build(const std::string& character, const std::string& weapon) {
        v.currentcharacter = character;
        gs.setCurrentCharacter(character);
        gs.setLevel(90);
        gs.setWeaponSelect(weapon);
        gs.setWeaponLv(90);
        gs.setWeaponRef(1);
        buildcalc();
    }
    static inline Logger::Sink oldSink_;
};

// Hu Tao with Amos' Bow. No sub stat is on; the default pieces' main stats still count, as every
// main stat does: flower 4780 HP, plume 311 ATK, sands 46.6 % ATK (the goblet's Cryo and the
// circlet's CRIT Rate do not touch these stats).
//   base ATK  = 106 + 608 (both truncated by the catalogue)                = 714
//   weapon    = 714 x 49.6152 / 100                                        = 354.252528
//   sands     = trunc(46.6 x 714 / 100) = trunc(332.724)                   = 332
//   bonus ATK = 354.252528 + 311 + 332                                     = 997.252528
//   HP        = 15552 + 4780; DEF = 876; EM = 0; ER = 100
TEST_F(BuildcalcBundleTest, HuTaoWithAmosAtLevel90) {
    build("10000046", "15502");
    EXPECT_EQ(v.characterbaseATK, 106);
    EXPECT_EQ(v.weaponbaseATK, 608);
    EXPECT_EQ(v.baseATK, 714);
    EXPECT_DOUBLE_EQ(v.characterATKpercent, 0);
    EXPECT_NEAR(v.weaponATKpercent, 49.6152, 1e-9);
    EXPECT_NEAR(v.weaponbonusATK, 354.252528, 1e-9);
    EXPECT_NEAR(v.bonusATK, 997.252528, 1e-9);
    EXPECT_NEAR(v.totalATK, 1711.252528, 1e-9);
    EXPECT_EQ(v.baseHP, 15552);
    EXPECT_DOUBLE_EQ(v.bonusHP, 4780);
    EXPECT_DOUBLE_EQ(v.totalHP, 20332);
    EXPECT_EQ(v.baseDEF, 876);
    EXPECT_DOUBLE_EQ(v.totalDEF, 876);
    EXPECT_EQ(v.baseEM, 0);
    EXPECT_EQ(v.totalEM, 0);  // the default Khaj switch no longer adds 41 from HP
    EXPECT_DOUBLE_EQ(v.baseER, 100);
    EXPECT_DOUBLE_EQ(v.weaponER, 0);
    EXPECT_DOUBLE_EQ(v.totalER, 100);
    EXPECT_FALSE(v.anybuffselected);
    EXPECT_EQ(gs.getEnemyResistance(ElementType::fire), 10);
}

// Hu Tao with Staff of Homa and Paramita at skill level 10 (6.26 % of max HP).
//   HP  = 15552 + 4780 + 15552 x 20 / 100 = 20332 + 3110.4                 = 23442.4
//   ATK = 714 + 311 + 332 + 23442.4 x 0.8 / 100 + 23442.4 x 6.26 / 100
//       = 714 + 643 + 187.5392 + 1467.49424                                = 3012.03344
TEST_F(BuildcalcBundleTest, HuTaoWithHomaAndParamita) {
    v.hutaoparamitaOn = true;
    gs.setEskillLv(10);
    build("10000046", "13501");
    EXPECT_NEAR(v.totalHP, 23442.4, 1e-9);
    EXPECT_NEAR(v.totalATK, 3012.03344, 1e-9);
}

// Noelle with Redhorn Stonethresher; Sweeping Time and her sixth constellation start on.
//   DEF = 799 + 30 x 799 / 100 + 28 x 799 / 100 = 799 + 239.7 + 223.72     = 1262.42
//   ATK = 733 + 311 + trunc(46.6 x 733 / 100) + (64 + 50) x 1262.42 / 100
//       = 733 + 311 + 341 + 1439.1588                                      = 2824.1588
TEST_F(BuildcalcBundleTest, NoelleWithRedhorn) {
    build("10000034", "12510");
    EXPECT_DOUBLE_EQ(v.characterDEFpercent, 30);
    EXPECT_NEAR(v.totalDEF, 1262.42, 1e-9);
    EXPECT_EQ(v.baseATK, 733);
    EXPECT_NEAR(v.totalATK, 2824.1588, 1e-9);
}

TEST_F(BuildcalcBundleTest, UnknownIdsGiveEmptyEntriesInsteadOfStoppingHalfway) {
    build("10000046", "15502");
    gs.setEnemyType(2);
    v.currentcharacter = "99999999";
    gs.setCurrentCharacter("99999999");
    gs.setWeaponSelect("99999");
    gs.setWeaponRef(9);
    EXPECT_NO_THROW(buildcalc());
    // Every result is of this run: no catalogue figures, and the new enemy's resistances.
    EXPECT_EQ(v.baseATK, 0);
    EXPECT_EQ(v.baseHP, 0);
    EXPECT_DOUBLE_EQ(v.totalER, 100);
    EXPECT_EQ(gs.getEnemyResistance(ElementType::physical), 70);
}

TEST_F(BuildcalcBundleTest, TheListenerRecomputesOnEverySetterOnceLoaded) {
    gs.setCharacterLoaded(true);
    gs.setWeaponLoaded(true);
    gs.setArtifactLoaded(true);
    v.currentcharacter = "10000046";
    gs.setCurrentCharacter("10000046");
    gs.setLevel(90);
    gs.setWeaponLv(90);
    EXPECT_EQ(v.baseATK, 714);
    EXPECT_NO_THROW(gs.setCurrentCharacter("no such character"));
    EXPECT_EQ(v.baseATK, 608);
}

}  // namespace
}  // namespace qm
