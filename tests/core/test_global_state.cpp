/*
 * Checks the process-wide GlobalState singleton: its default build, which calls notify listeners,
 * how Batch folds notifications together, the buff set, the artifact sums and the clamping of
 * numeric settings. Each test resets the singleton before and after it runs, so no state from one
 * test carries into the next. Most tests register a counting listener and compare the count with
 * the number of mutating calls. The count shows which setters notify and which stay silent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calculator/global_state.h"

namespace qm {
namespace {

class GlobalStateTest : public ::testing::Test {
protected:
    // The singleton lives across tests, so it is reset on both sides of each test. Every test then
    // starts from the default build and leaves that build behind.
    void SetUp() override { GlobalState::instance().resetForTests(); }
    void TearDown() override { GlobalState::instance().resetForTests(); }
    // The reference is bound when the fixture is built, before SetUp runs. That is fine because
    // instance() always returns the same object, which resetForTests changes in place.
    GlobalState& gs = GlobalState::instance();
};

TEST_F(GlobalStateTest, DefaultBuild) {
    EXPECT_EQ(gs.currentCharacter(), "10000037");
    EXPECT_EQ(gs.level(), 80);
    EXPECT_EQ(gs.natkLv(), 8);
    EXPECT_EQ(gs.cons(), 0);
    EXPECT_EQ(gs.weaponSelect(), "15502");
    EXPECT_EQ(gs.weaponRef(), 1);
    EXPECT_EQ(gs.artifactSetA(), "blizzard");
    EXPECT_EQ(gs.enemyType(), 1);
    EXPECT_EQ(gs.dmgScale(), 10);
    // The default main stats are indexed by the integer value of ArtifactType. This relies on
    // allArtifactTypes() listing the types in that same order.
    const ArtifactAttr mains[] = {ArtifactAttr::hp, ArtifactAttr::atk, ArtifactAttr::atkPercent, ArtifactAttr::cryoDmg,
                                  ArtifactAttr::crPercent};
    for (ArtifactType t : allArtifactTypes()) {
        EXPECT_EQ(gs.getArtifactMainAttr(t), mains[static_cast<int>(t)]);
        EXPECT_EQ(gs.getArtifactStar(t), 5);
        EXPECT_EQ(gs.getArtifactLevel(t), 20);
    }
    // Only one default piece has hp as its main stat: the 5-star level-20 piece at index 0. So
    // 4780 is that one piece's main value.
    EXPECT_DOUBLE_EQ(gs.getSumMainArtifactAttrValue(ArtifactAttr::hp), 4780);
    EXPECT_EQ(gs.getEnemyResistance(ElementType::fire), 10);
    // The diy element has resistance 0 by default, while fire starts at 10.
    EXPECT_EQ(gs.getEnemyResistance(ElementType::diy), 0);
}

TEST_F(GlobalStateTest, EverySetterNotifiesEvenWithAnEqualValue) {
    int calls = 0;
    gs.addListener([&] { ++calls; });
    gs.setLevel(80);
    gs.setWeaponSelect("15502");
    gs.setArtifactAttrValue(ArtifactType::flower, ArtifactAttr::em, -5);  // value unchanged, still notifies
    gs.setCnMode(false);
    gs.updateBuff();
    // All five calls count, including the one that passes the flower's current em value and the
    // one to updateBuff.
    EXPECT_EQ(calls, 5);
    // setEnemyResistance changes the value without notifying, so calling it from inside a
    // recomputation cannot start another recomputation.
    gs.setEnemyResistance(ElementType::fire, 30);  // written by the recomputation: silent
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(gs.getEnemyResistance(ElementType::fire), 30);
}

TEST_F(GlobalStateTest, ListenersRunInRegistrationOrderAndCanBeRemoved) {
    std::vector<int> order;
    const int a = gs.addListener([&] { order.push_back(1); });
    gs.addListener([&] { order.push_back(2); });
    gs.notifyListeners();
    gs.removeListener(a);
    gs.notifyListeners();
    // Listener 1 runs only on the first notify. Listener 2 runs on both, so the order is 1, 2, 2.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

TEST_F(GlobalStateTest, BatchNotifiesOnceAtTheEnd) {
    int calls = 0;
    gs.addListener([&] { ++calls; });
    {
        GlobalState::Batch batch(gs);
        gs.setLevel(90);
        gs.setCons(6);
        {
            GlobalState::Batch inner(gs);
            gs.setWeaponRef(5);
        }
        // Three setters have run across two nested batches, and still nothing has been sent,
        // because the inner batch closing does not notify.
        EXPECT_EQ(calls, 0);
    }
    // The single notification comes when the outermost batch is destroyed.
    EXPECT_EQ(calls, 1);
    { GlobalState::Batch empty(gs); }
    // A batch with no setter calls inside it sends nothing when it closes.
    EXPECT_EQ(calls, 1);
}

TEST_F(GlobalStateTest, BuffsAreASetById) {
    int calls = 0;
    gs.addListener([&] { ++calls; });
    Buff first("40001");
    first.order = 7;
    Buff second("40001");
    second.belongTo = "x";
    gs.addBuff(first);
    gs.addBuff(second);
    ASSERT_EQ(gs.buffs().size(), 1u);
    // The second buff has the same id, so it is dropped and its belongTo value never enters the
    // set.
    EXPECT_EQ(gs.buffs()[0].order, 7);  // the first object stays
    EXPECT_TRUE(gs.hasBuff(Buff("40001")));
    gs.removeBuff(Buff("99999"));
    EXPECT_EQ(gs.buffs().size(), 1u);
    gs.removeBuff(Buff("40001"));
    EXPECT_FALSE(gs.hasBuffById("40001"));
    // There are four calls: two adds, including the duplicate, one remove of an absent id and one
    // real remove. So add and remove notify even when the set does not change.
    EXPECT_EQ(calls, 4);
}

TEST_F(GlobalStateTest, ArtifactSums) {
    gs.setArtifactAttrOn(ArtifactType::plume, ArtifactAttr::hp, true);
    gs.setArtifactAttrValue(ArtifactType::plume, ArtifactAttr::hp, 299);
    gs.setArtifactAttrOn(ArtifactType::flower, ArtifactAttr::hp, true);  // on without a value: 0
    EXPECT_DOUBLE_EQ(gs.getSumArtifactAttrValue(ArtifactAttr::hp), 299);  // the flower's main stat never counts
    EXPECT_DOUBLE_EQ(gs.getSumMainArtifactAttrValue(ArtifactAttr::hp), 4780);
    // The base argument multiplies the sub-stat sum: 299 × 2 = 598.
    EXPECT_DOUBLE_EQ(gs.getSumArtifactAttrValueByBase(ArtifactAttr::hp, 2), 598);
    gs.setArtifactStar(ArtifactType::sands, 4);
    // Only the sands has atkPercent as its main stat. At 4 stars and level 20 it gives 34.8.
    EXPECT_DOUBLE_EQ(gs.getSumMainArtifactAttrValue(ArtifactAttr::atkPercent), 34.8);
}

TEST_F(GlobalStateTest, ResetArtifactAttrClearsSubStatsOnly) {
    int calls = 0;
    gs.addListener([&] { ++calls; });
    auto& circlet = gs.getArtifactAttribute(ArtifactType::circlet);
    circlet.setSecondary(ArtifactAttr::cdPercent, 1, 7.8);
    circlet.setSecondary(ArtifactAttr::pyroDmg, 1, 3);
    gs.resetArtifactAttr(ArtifactType::circlet);
    // setSecondary is called through the returned reference and bypasses the notify path. Only
    // resetArtifactAttr counts.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(circlet.isAttrOn(ArtifactAttr::cdPercent));
    EXPECT_DOUBLE_EQ(circlet.getAttrValue(ArtifactAttr::cdPercent, true), 0.0);
    EXPECT_TRUE(circlet.isAttrOn(ArtifactAttr::pyroDmg));  // main-only attributes are not touched
    EXPECT_EQ(circlet.mainPropId, ArtifactAttr::crPercent);
}

TEST_F(GlobalStateTest, SetLoadedClearsAllFlagsWithOneNotification) {
    gs.setCharacterLoaded(true);
    gs.setWeaponLoaded(true);
    int calls = 0;
    gs.addListener([&] { ++calls; });
    gs.setLoaded();
    EXPECT_EQ(calls, 1);
    // setLoaded clears all three loaded flags and sends a single notification.
    EXPECT_FALSE(gs.characterLoaded() || gs.weaponLoaded() || gs.artifactLoaded());
}

TEST_F(GlobalStateTest, LevelsRefinementsAndRaritiesAreClampedToTheirRanges) {
    using Set = void (GlobalState::*)(int);
    using Get = int (GlobalState::*)() const;
    // Each case pairs a setter and a getter through member-function pointers, so one loop can test
    // all seven ranges.
    struct Case {
        const char* name;
        Set set;
        Get get;
        int low, high;
    };
    const Case cases[] = {
        {"level", &GlobalState::setLevel, &GlobalState::level, 1, 90},
        {"natkLv", &GlobalState::setNatkLv, &GlobalState::natkLv, 1, 15},
        {"eskillLv", &GlobalState::setEskillLv, &GlobalState::eskillLv, 1, 15},
        {"eburstLv", &GlobalState::setEburstLv, &GlobalState::eburstLv, 1, 15},
        {"cons", &GlobalState::setCons, &GlobalState::cons, 0, 6},
        {"weaponLv", &GlobalState::setWeaponLv, &GlobalState::weaponLv, 1, 90},
        {"weaponRef", &GlobalState::setWeaponRef, &GlobalState::weaponRef, 1, 5},
    };
    int calls = 0;
    gs.addListener([&] { ++calls; });
    for (const Case& c : cases) {
        (gs.*c.set)(c.low - 1);
        EXPECT_EQ((gs.*c.get)(), c.low) << c.name;
        (gs.*c.set)(c.high + 100);
        EXPECT_EQ((gs.*c.get)(), c.high) << c.name;
        (gs.*c.set)(c.high - 1);  // inside the range: unchanged, also between slider stops
        EXPECT_EQ((gs.*c.get)(), c.high - 1) << c.name;
    }
    // Each case makes three setter calls, below, above and inside the range: 7 × 3 = 21
    // notifications.
    EXPECT_EQ(calls, 3 * static_cast<int>(std::size(cases)));  // clamped values still notify

    gs.setArtifactLevel(ArtifactType::goblet, 0);
    EXPECT_EQ(gs.getArtifactLevel(ArtifactType::goblet), 1);
    gs.setArtifactLevel(ArtifactType::goblet, 21);
    EXPECT_EQ(gs.getArtifactLevel(ArtifactType::goblet), 20);
    gs.setArtifactLevel(ArtifactType::goblet, 17);  // between table columns: kept
    EXPECT_EQ(gs.getArtifactLevel(ArtifactType::goblet), 17);
    gs.setArtifactStar(ArtifactType::goblet, 3);
    // Artifact rarity is clamped to 4..5, and artifact level is clamped to 1..20.
    EXPECT_EQ(gs.getArtifactStar(ArtifactType::goblet), 4);
    gs.setArtifactStar(ArtifactType::goblet, 6);
    EXPECT_EQ(gs.getArtifactStar(ArtifactType::goblet), 5);
    // A 4-star level-17 goblet must still give a cryoDmg main value without throwing.
    EXPECT_NO_THROW(gs.getSumMainArtifactAttrValue(ArtifactAttr::cryoDmg));
}

}  // namespace
}  // namespace qm
