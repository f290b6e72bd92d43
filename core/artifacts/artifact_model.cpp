/*
 * Holds constant tables for attributes, slot types and sets, each indexed by the integer value of
 * its enumeration. Name, tag and slot-word lookups scan those tables in enumeration order.
 * Main-stat values come from one row per attribute (mainRow) and one column per level
 * (levelColumn), with separate columns for rarity 4 and 5. ArtifactAttribute keeps an on-switch
 * and a value for every attribute in two arrays indexed the same way; the main stat itself is not
 * stored but read from the table.
 */
#include "artifacts/artifact_model.h"

#include <algorithm>
#include <cctype>

namespace qm {

namespace {

// info(ArtifactAttr) indexes this array by the enum value, so the rows must stay in the
// ArtifactAttr declaration order. The last nine rows are main-only, leaving ten that can be sub
// stats.
constexpr ArtifactAttrInfo kAttrInfo[kArtifactAttrCount] = {
    {"atkPercent", "ATK", true, 34.8, false, "atkpercent"},
    {"hpPercent", "HP", true, 34.8, false, "hppercent"},
    {"defPercent", "DEF", true, 43.8, false, "defpercent"},
    {"crPercent", "Critical Rate", true, 23.4, false, "CRpercent"},
    {"cdPercent", "Critical Damage", true, 46.8, false, "CDpercent"},
    {"em", "Elemental Mastery", false, 138, false, "EM"},
    {"erPercent", "Energy Recharge", true, 39, false, "ERpercent"},
    {"hp", "HP", false, 1794, false, "hp"},
    {"atk", "ATK", false, 114, false, "atk"},
    {"def", "DEF", false, 138, false, "def"},
    {"physicalDmg", "Physical Damage", true, -1, true, ""},
    {"pyroDmg", "Pyro Damage", true, -1, true, ""},
    {"hydroDmg", "Hydro Damage", true, -1, true, ""},
    {"cryoDmg", "Cryo Damage", true, -1, true, ""},
    {"electroDmg", "Electro Damage", true, -1, true, ""},
    {"anemoDmg", "Anemo Damage", true, -1, true, ""},
    {"geoDmg", "Geo Damage", true, -1, true, ""},
    {"dendroDmg", "Dendro Damage", true, -1, true, ""},
    {"healingBonus", "Healing Bonus", true, -1, true, ""},
};

// Indexed by the ArtifactSet value, so the row order must match the enumeration. The name column
// is the key that artifactSetFromName compares exactly.
constexpr ArtifactSetInfo kSetInfo[kArtifactSetCount] = {
    {"blizzard", "Blizzard Strayer"},
    {"troupe", "Troupe's Dawnlight"},
    {"royal", "Noblesse Oblige"},
    {"gladiator", "Gladiator's Finale"},
    {"maiden", "Maiden Beloved"},
    {"thunderbird", "Thundering Fury"},
    {"thundersoother", "Thundersoother"},
    {"reminiscenceofshime", "Reminiscence of Shime"},
    {"tsuba", "Emblem of Severed Fate"},
    {"witch", "Crimson Witch of Flames"},
    {"echo", "Echoes of an Offering"},
    {"vermillion", "Vermillion Hereafter"},
    {"pale", "Pale Flame"},
    {"husk", "Husk of Opulent Dreams"},
    {"blood", "Bloodstained Chivalry"},
    {"viridescent", "Viridescent Venerer"},
    {"archaic", "Archaic Petra"},
    {"tenacity", "Tenacity of the Millelith"},
    {"bolide", "Retracing Bolide"},
    {"heartofdepth", "Heart of Depth"},
    {"oceanhued", "Ocean-Hued Clam"},
    {"glideddream", "Gilded Dreams"},
    {"deepwood", "Deepwood Memories"},
    {"desert", "Desert Pavilion Chronicle"},
    {"flower", "Flower of Paradise Lost"},
    {"nymph", "Nymph\u2019s Dream"},
    {"glow", "Vourukasha\u2019s Glow"},
    {"marechaussee", "Marechaussee Hunter"},
    {"golden", "Golden Troupe"},
    {"daypast", "Song of Days Past"},
    {"nighttime", "Nighttime Whispers in the Echoing Woods"},
    {"fragment", "Fragment of Harmonic Whimsy"},
    {"reverie", "Unfinished Reverie"},
};

using A = ArtifactAttr;

// A function-local static, since the mainAttrs vectors rule out constexpr; it is built on first
// call. i is the ArtifactType value and must be 0..4, because there is no bounds check.
const ArtifactTypeInfo& typeInfo(int i) {
    static const ArtifactTypeInfo kTypes[kArtifactTypeCount] = {
        {"flower", 1, "Flower", "images/Icon_Flower_of_Life.png", {A::hp}, "bracer"},
        {"plume", 2, "Plume", "images/Icon_Plume_of_Death.png", {A::atk}, "necklace"},
        {"sands", 3, "Sands", "images/Icon_Sands_of_Eon.png",
         {A::hpPercent, A::atkPercent, A::defPercent, A::em, A::erPercent}, "shoes"},
        {"goblet", 4, "Goblet", "images/Icon_Goblet_of_Eonothem.png",
         {A::hpPercent, A::atkPercent, A::defPercent, A::em, A::physicalDmg, A::pyroDmg, A::hydroDmg, A::cryoDmg,
          A::electroDmg, A::anemoDmg, A::geoDmg, A::dendroDmg},
         "ring"},
        {"circlet", 5, "Circlet", "images/Icon_Circlet_of_Logos.png",
         {A::hpPercent, A::atkPercent, A::defPercent, A::em, A::crPercent, A::cdPercent, A::healingBonus}, "dress"},
    };
    return kTypes[i];
}

// Main-stat rows: rarity 4 then rarity 5, each at levels 1, 4, 8, 12, 16, 20.
struct MainRow {
    // The six columns are levels 1, 4, 8, 12, 16, 20, as mapped by levelColumn.
    double r4[6];
    double r5[6];
};
// In each rarity-4 row, column 20 repeats column 16. For example, crit-rate rarity 4 reads 23.2 at
// both levels 16 and 20.
constexpr MainRow kElemRow{{8.1, 13.4, 20.6, 27.7, 34.8, 34.8}, {9.0, 14.9, 22.8, 30.8, 38.7, 46.6}};
constexpr MainRow kDefRow{{10.1, 16.8, 25.7, 34.6, 43.5, 43.5}, {11.2, 18.6, 28.6, 38.5, 48.4, 58.3}};
constexpr MainRow kEmRow{{32, 54, 82, 111, 139, 139}, {36, 60, 91, 123, 155, 187}};
constexpr MainRow kErRow{{9.0, 14.9, 22.8, 30.8, 38.7, 38.7}, {10.0, 16.6, 25.4, 34.2, 43.0, 51.8}};
constexpr MainRow kCrRow{{5.4, 9.0, 13.7, 18.5, 23.2, 23.2}, {6.0, 9.9, 15.2, 20.5, 25.8, 31.1}};
constexpr MainRow kCdRow{{10.8, 17.9, 27.4, 36.9, 46.4, 46.4}, {12.0, 19.9, 30.5, 41.0, 51.6, 62.2}};
constexpr MainRow kHpRow{{828, 1377, 2108, 2839, 3571, 3571}, {920, 1530, 2342, 3155, 3967, 4780}};
constexpr MainRow kAtkRow{{54, 90, 137, 185, 232, 232}, {60, 100, 152, 205, 258, 311}};
constexpr MainRow kHealRow{{6.2, 10.3, 15.8, 21.3, 26.8, 26.8}, {6.9, 11.5, 17.6, 23.7, 29.8, 35.9}};

// Several attributes share one row: HP%, ATK% and the elemental damage bonuses use kElemRow, while
// DEF% and physical damage use kDefRow. Flat DEF has no row, so mainStatValue returns 0 for it.
const MainRow* mainRow(ArtifactAttr a) {
    switch (a) {
        case A::hpPercent: case A::atkPercent: case A::pyroDmg: case A::hydroDmg: case A::cryoDmg:
        case A::electroDmg: case A::anemoDmg: case A::geoDmg: case A::dendroDmg:
            return &kElemRow;
        case A::defPercent: case A::physicalDmg: return &kDefRow;
        case A::em: return &kEmRow;
        case A::erPercent: return &kErRow;
        case A::crPercent: return &kCrRow;
        case A::cdPercent: return &kCdRow;
        case A::hp: return &kHpRow;
        case A::atk: return &kAtkRow;
        case A::healingBonus: return &kHealRow;
        case A::def: return nullptr;
    }
    // Reached only for a value outside the enumerators, such as one made by a cast.
    return nullptr;
}

// -1 marks any level without a table column. isMainStatLevel relies on it to reject levels such as
// 0 or 17.
int levelColumn(int level) {
    switch (level) {
        case 1: return 0;
        case 4: return 1;
        case 8: return 2;
        case 12: return 3;
        case 16: return 4;
        case 20: return 5;
        default: return -1;
    }
}

}  // namespace

// No bounds check; a cast outside 0..18 reads past the table.
const ArtifactAttrInfo& info(ArtifactAttr a) { return kAttrInfo[static_cast<int>(a)]; }

// Built once by casting 0..kArtifactAttrCount-1, so the order is the enumeration order.
const std::array<ArtifactAttr, kArtifactAttrCount>& allArtifactAttrs() {
    static const std::array<ArtifactAttr, kArtifactAttrCount> all = [] {
        std::array<ArtifactAttr, kArtifactAttrCount> a{};
        for (int i = 0; i < kArtifactAttrCount; ++i) a[i] = static_cast<ArtifactAttr>(i);
        return a;
    }();
    return all;
}

// Built once by filtering out the main-only rows, which leaves atkPercent through def in enum
// order.
const std::vector<ArtifactAttr>& subArtifactAttrs() {
    static const std::vector<ArtifactAttr> subs = [] {
        std::vector<ArtifactAttr> v;
        for (ArtifactAttr a : allArtifactAttrs())
            if (!info(a).mainOnly) v.push_back(a);
        return v;
    }();
    return subs;
}

std::string toString(ArtifactAttr a) { return "ArtifactAttr." + std::string(info(a).name); }

// Exact, case-sensitive comparison with the name column, so "CDpercent" does not match
// "cdPercent".
std::optional<ArtifactAttr> artifactAttrTryFromName(std::string_view name) {
    for (ArtifactAttr a : allArtifactAttrs())
        if (info(a).name == name) return a;
    return std::nullopt;
}

ArtifactAttr artifactAttrFromName(std::string_view name) {
    if (auto a = artifactAttrTryFromName(name)) return *a;
    throw LookupError("no artifact attribute named " + std::string(name));
}

// Whole-string comparison, so "FIGHT_PROP_HP" and "FIGHT_PROP_HP_PERCENT" cannot match each other.
// Healing bonus has no tag here.
std::optional<ArtifactAttr> artifactAttrTryFromAmbrTag(std::string_view tag) {
    static constexpr std::pair<std::string_view, ArtifactAttr> kTags[] = {
        {"FIGHT_PROP_HP_PERCENT", A::hpPercent},
        {"FIGHT_PROP_DEFENSE_PERCENT", A::defPercent},
        {"FIGHT_PROP_ATTACK_PERCENT", A::atkPercent},
        {"FIGHT_PROP_ELEMENT_MASTERY", A::em},
        {"FIGHT_PROP_CHARGE_EFFICIENCY", A::erPercent},
        {"FIGHT_PROP_PHYSICAL_ADD_HURT", A::physicalDmg},
        {"FIGHT_PROP_FIRE_ADD_HURT", A::pyroDmg},
        {"FIGHT_PROP_WATER_ADD_HURT", A::hydroDmg},
        {"FIGHT_PROP_ICE_ADD_HURT", A::cryoDmg},
        {"FIGHT_PROP_ELEC_ADD_HURT", A::electroDmg},
        {"FIGHT_PROP_WIND_ADD_HURT", A::anemoDmg},
        {"FIGHT_PROP_ROCK_ADD_HURT", A::geoDmg},
        {"FIGHT_PROP_GRASS_ADD_HURT", A::dendroDmg},
        {"FIGHT_PROP_HP", A::hp},
        {"FIGHT_PROP_ATTACK", A::atk},
        {"FIGHT_PROP_DEFENSE", A::def},
        {"FIGHT_PROP_CRITICAL", A::crPercent},
        {"FIGHT_PROP_CRITICAL_HURT", A::cdPercent},
    };
    for (const auto& [t, a] : kTags)
        if (t == tag) return a;
    return std::nullopt;
}

ArtifactAttr artifactAttrFromAmbrTag(std::string_view tag) {
    // Any unmatched tag, including "", becomes cdPercent instead of failing.
    return artifactAttrTryFromAmbrTag(tag).value_or(A::cdPercent);
}

const ArtifactTypeInfo& info(ArtifactType t) { return typeInfo(static_cast<int>(t)); }

const std::array<ArtifactType, kArtifactTypeCount>& allArtifactTypes() {
    static const std::array<ArtifactType, kArtifactTypeCount> all{
        ArtifactType::flower, ArtifactType::plume, ArtifactType::sands, ArtifactType::goblet, ArtifactType::circlet};
    return all;
}

std::string toString(ArtifactType t) { return "ArtifactType." + std::string(info(t).name); }

// The comparison ignores case, and only the first "equip_" is removed, wherever it sits (6 is its
// length). For example, "EQUIP_Dress" becomes "equip_dress", then "dress", which gives circlet.
std::optional<ArtifactType> artifactTypeFromAmbrType(std::string_view slotName) {
    std::string s(slotName);
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (auto pos = s.find("equip_"); pos != std::string::npos) s.erase(pos, 6);
    if (s == "dress") return ArtifactType::circlet;
    if (s == "ring") return ArtifactType::goblet;
    if (s == "shoes") return ArtifactType::sands;
    if (s == "necklace") return ArtifactType::plume;
    if (s == "bracer") return ArtifactType::flower;
    return std::nullopt;
}

const ArtifactSetInfo& info(ArtifactSet s) { return kSetInfo[static_cast<int>(s)]; }

const std::array<ArtifactSet, kArtifactSetCount>& allArtifactSets() {
    static const std::array<ArtifactSet, kArtifactSetCount> all = [] {
        std::array<ArtifactSet, kArtifactSetCount> a{};
        for (int i = 0; i < kArtifactSetCount; ++i) a[i] = static_cast<ArtifactSet>(i);
        return a;
    }();
    return all;
}

std::string toString(ArtifactSet s) { return "ArtifactSet." + std::string(info(s).name); }

std::optional<ArtifactSet> artifactSetFromName(std::string_view key) {
    for (ArtifactSet s : allArtifactSets())
        if (info(s).name == key) return s;
    return std::nullopt;
}

// Only rarity 4 or 5, together with a level that has a column, qualifies.
bool isMainStatLevel(int star, int level) { return (star == 4 || star == 5) && levelColumn(level) >= 0; }

// The row check comes first, so flat DEF gives 0 even for a rarity or level that would otherwise
// throw. For example, (cdPercent, 5, 20) reads kCdRow.r5[5] = 62.2, and (em, 4, 16) reads 139.
double mainStatValue(ArtifactAttr attr, int star, int level) {
    const MainRow* row = mainRow(attr);
    if (!row) return 0.0;
    if (!isMainStatLevel(star, level))
        throw LookupError("no main-stat value for rarity " + std::to_string(star) + " at level " +
                          std::to_string(level));
    const int col = levelColumn(level);
    return star == 4 ? row->r4[col] : row->r5[col];
}

// For example, star 5 at level 17 keeps the last table level not above 17, which is 16, and reads
// the level-16 rarity-5 column. Level 0 or below keeps the starting level 1. Star 3 is clamped to
// 4.
double ArtifactAttribute::getMainAttrValue(ArtifactAttr attr) const {
    if (attr != mainPropId) return 0.0;
    int column = 1;
    for (int l : {1, 4, 8, 12, 16, 20})
        if (l <= level) column = l;
    return mainStatValue(attr, std::clamp(star, 4, 5), column);
}

double ArtifactAttribute::getAttrValue(ArtifactAttr attr, bool forceValue) const {
    // The value is kept while switched off, so switching the attribute back on restores it.
    // forceValue reads it regardless of the switch.
    if (isAttrOn(attr) || forceValue) return subValue_[idx(attr)];
    return 0.0;
}

void ArtifactAttribute::setSecondary(ArtifactAttr attr, int onSwitch, double value) {
    // Any onSwitch other than 1 that is not negative (0, 2, ...) switches the attribute off.
    if (onSwitch >= 0) subOn_[idx(attr)] = onSwitch == 1;
    if (value >= 0) subValue_[idx(attr)] = value;
}

// Main-only attributes are skipped even if their switch is on, so the count ranges over the ten
// sub-stat attributes only.
int ArtifactAttribute::attrOnCount() const {
    int n = 0;
    for (ArtifactAttr a : allArtifactAttrs())
        if (!info(a).mainOnly && isAttrOn(a)) ++n;
    return n;
}

}  // namespace qm
