/*
 * Pins down the artifact model's lookups: main-stat values by rarity and level, both through the
 * strict table call and through a piece's clamped read. It also covers how a piece switches and
 * stores its secondary stats, and the tables that map attribute names, showcase prop tags and slot
 * names onto the enums.
 */
#include <gtest/gtest.h>

#include "artifacts/artifact_model.h"

namespace qm {
namespace {

using A = ArtifactAttr;

TEST(ArtifactAttribute, NewPieceHoldsDefaultsAndOnlyItsMainStat) {
    // A new piece is 5-star level 20 with no secondary switched on, and only the attribute given
    // to the constructor reads a main value.
    ArtifactAttribute piece(A::cdPercent);
    EXPECT_EQ(piece.star, 5);
    EXPECT_EQ(piece.level, 20);
    EXPECT_EQ(piece.attrOnCount(), 0);
    for (A a : allArtifactAttrs())
        EXPECT_DOUBLE_EQ(piece.getMainAttrValue(a), a == A::cdPercent ? 62.2 : 0.0) << toString(a);
}

TEST(ArtifactAttribute, MainStatTable) {
    struct Case {
        A attr;
        int star, level;
        double value;
    };
    // Each case is an exact table column for its rarity; flat def has no row and reads 0 instead
    // of failing.
    const Case cases[] = {
        {A::crPercent, 4, 20, 23.2},   {A::crPercent, 4, 16, 23.2},  {A::crPercent, 5, 20, 31.1},
        {A::hp, 5, 20, 4780},          {A::hp, 4, 1, 828},           {A::atk, 5, 12, 205},
        {A::atkPercent, 5, 20, 46.6},  {A::dendroDmg, 4, 8, 20.6},   {A::physicalDmg, 5, 20, 58.3},
        {A::defPercent, 4, 4, 16.8},   {A::em, 5, 20, 187},          {A::em, 4, 20, 139},
        {A::erPercent, 5, 16, 43.0},   {A::healingBonus, 5, 20, 35.9}, {A::cdPercent, 4, 12, 36.9},
        {A::def, 5, 20, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(mainStatValue(c.attr, c.star, c.level), c.value)
            << toString(c.attr) << " r" << c.star << " lv" << c.level;
}

TEST(ArtifactAttribute, MainStatOutsideTheTableIsACatchableError) {
    // mainStatValue accepts only exact rarity and level columns: 5/19 and 4/2 throw even though
    // 5/16 and 4/1 exist, and rarities 3 and 6 throw too.
    const std::pair<int, int> bad[] = {{3, 20}, {6, 20}, {5, 0}, {5, 19}, {5, 21}, {4, 2}, {-1, -1}};
    for (auto [star, level] : bad)
        EXPECT_THROW(mainStatValue(A::hp, star, level), LookupError) << star << "/" << level;
    EXPECT_DOUBLE_EQ(mainStatValue(A::def, 3, 2), 0.0);  // no row at all
}

// A piece never fails: the recomputation sums every piece and must not stop halfway.
TEST(ArtifactAttribute, PieceOutsideTheTableReadsTheNearestColumnBelow) {
    struct Case {
        int star, level;
        double hp;
    };
    // A piece clamps instead. Rarity 3 reads as 4 and rarity 6 as 5. A level between columns takes
    // the column below, so 19 reads 16 and 2 reads 1. Level 21 reads 20, and level 0 or -1 reads
    // level 1, so -1/-1 gives the 4-star level-1 value of 828.
    const Case cases[] = {{3, 20, mainStatValue(A::hp, 4, 20)}, {6, 20, 4780},
                          {5, 0, mainStatValue(A::hp, 5, 1)},   {5, 19, mainStatValue(A::hp, 5, 16)},
                          {5, 21, 4780},                        {4, 2, 828},
                          {-1, -1, 828}};
    for (const Case& c : cases) {
        ArtifactAttribute piece(A::hp);
        piece.star = c.star;
        piece.level = c.level;
        EXPECT_DOUBLE_EQ(piece.getMainAttrValue(A::hp), c.hp) << c.star << "/" << c.level;
        EXPECT_DOUBLE_EQ(piece.getMainAttrValue(A::atk), 0.0);  // not its main stat
    }
}

TEST(ArtifactAttribute, SetSecondarySwitchAndValueSeparately) {
    ArtifactAttribute piece(A::hp);
    // A -1 leaves that part as it is: this call stores 42 without switching em on, and the next
    // call switches it on while keeping 42.
    piece.setSecondary(A::em, -1, 42);
    EXPECT_FALSE(piece.isAttrOn(A::em));
    EXPECT_DOUBLE_EQ(piece.getAttrValue(A::em), 0.0);
    piece.setSecondary(A::em, 1, -1);
    EXPECT_DOUBLE_EQ(piece.getAttrValue(A::em), 42.0);
    piece.setSecondary(A::em, 0, -1);
    EXPECT_DOUBLE_EQ(piece.getAttrValue(A::em), 0.0);
    // With the second argument set, the stored value is read even while the switch is off.
    EXPECT_DOUBLE_EQ(piece.getAttrValue(A::em, true), 42.0);
    piece.setSecondary(A::em, 1, -1);
    // A switch value of 2 counts as off.
    piece.setSecondary(A::em, 2, -1);  // only 1 means on
    EXPECT_FALSE(piece.isAttrOn(A::em));
}

TEST(ArtifactAttribute, OnCountIgnoresMainOnlyAttributes) {
    ArtifactAttribute piece(A::hp);
    // pyroDmg can only be a main stat, so it is not counted even when switched on; crPercent and
    // def are counted, giving 2.
    piece.setSecondary(A::pyroDmg, 1, 5);
    EXPECT_EQ(piece.attrOnCount(), 0);
    piece.setSecondary(A::crPercent, 1, 3.9);
    piece.setSecondary(A::def, 1, 19);
    EXPECT_EQ(piece.attrOnCount(), 2);
}

TEST(ArtifactAttr, NamesAndShowcaseTags) {
    EXPECT_EQ(artifactAttrFromName("cdPercent"), A::cdPercent);
    EXPECT_THROW(artifactAttrFromName("CDpercent"), LookupError);
    // Unknown and empty tags fall back to cdPercent, and in this lookup so does
    // FIGHT_PROP_HEAL_ADD.
    const std::pair<const char*, A> tags[] = {
        {"FIGHT_PROP_CRITICAL_HURT", A::cdPercent}, {"FIGHT_PROP_SOMETHING", A::cdPercent}, {"", A::cdPercent},
        {"FIGHT_PROP_CRITICAL", A::crPercent},      {"FIGHT_PROP_HP", A::hp},               {"FIGHT_PROP_HP_PERCENT", A::hpPercent},
        {"FIGHT_PROP_DEFENSE", A::def},             {"FIGHT_PROP_GRASS_ADD_HURT", A::dendroDmg},
        {"FIGHT_PROP_HEAL_ADD", A::cdPercent},
    };
    for (const auto& [tag, want] : tags) EXPECT_EQ(artifactAttrFromAmbrTag(tag), want) << tag;
    // The optional form reports no match for the same tag instead of falling back.
    EXPECT_FALSE(artifactAttrTryFromAmbrTag("FIGHT_PROP_HEAL_ADD").has_value());
    EXPECT_EQ(toString(A::hp), "ArtifactAttr.hp");
    EXPECT_EQ(subArtifactAttrs().size(), 10u);
}

TEST(ArtifactType, ShowcaseSlotNames) {
    // Slot names match in any letter case, with or without the EQUIP_ prefix; names outside the
    // table give no type.
    const std::pair<const char*, std::optional<ArtifactType>> cases[] = {
        {"necklace", ArtifactType::plume}, {"NECKLACE", ArtifactType::plume}, {"EQUIP_NECKLACE", ArtifactType::plume},
        {"equip_bracer", ArtifactType::flower}, {"dress", ArtifactType::circlet}, {"Ring", ArtifactType::goblet},
        {"shoes", ArtifactType::sands}, {"", std::nullopt}, {"hat", std::nullopt},
    };
    for (const auto& [name, want] : cases) EXPECT_EQ(artifactTypeFromAmbrType(name), want) << name;
    for (ArtifactType t : allArtifactTypes()) EXPECT_EQ(artifactTypeFromAmbrType(toAmbrType(t)), t);
}

TEST(ArtifactType, SlotsAndAllowedMainStats) {
    EXPECT_EQ(info(ArtifactType::flower).slot, 1);
    EXPECT_EQ(info(ArtifactType::circlet).slot, 5);
    EXPECT_EQ(info(ArtifactType::flower).mainAttrs, std::vector<A>{A::hp});
    EXPECT_EQ(info(ArtifactType::goblet).mainAttrs.size(), 12u);
    EXPECT_EQ(info(ArtifactType::circlet).mainAttrs.back(), A::healingBonus);
    EXPECT_EQ(info(ArtifactType::sands).mainAttrs.back(), A::erPercent);
}

TEST(ArtifactSet, KeysAndLabels) {
    EXPECT_EQ(allArtifactSets().size(), 33u);
    EXPECT_EQ(artifactSetFromName("blizzard"), ArtifactSet::blizzard);
    EXPECT_EQ(artifactSetFromName("reverie"), ArtifactSet::reverie);
    // Set keys are case-sensitive, and an unknown key gives an empty optional rather than an
    // error.
    EXPECT_FALSE(artifactSetFromName("Blizzard").has_value());
    EXPECT_EQ(info(ArtifactSet::nymph).label, "Nymph\u2019s Dream");
    EXPECT_EQ(info(ArtifactSet::troupe).label, "Troupe's Dawnlight");
    EXPECT_EQ(toString(ArtifactSet::glow), "ArtifactSet.glow");
}

}  // namespace
}  // namespace qm
