/*
 * Checks the talent lookup functions directly: exact published values at given levels, that every
 * key the recomputation reads exists for each of the 35 supported characters, that keys match
 * character for character, and how unknown characters, keys and levels are reported. talentValue
 * throws LookupError for anything not found, including levels outside 1..15. talentValueClamped
 * pulls the level into 1..15 but still throws for an unknown character or key. findTalentRow
 * returns null for a missing key, and hasTalentTable tells whether a character has a table at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "utils/errors.h"
#include "variables/talent_tables.h"

namespace qm {
namespace {

// One table row and the values it must give at the listed levels. A row may list a few levels or
// all fifteen.
struct PublishedValues {
    const char* character;
    const char* key;
    // Levels are 1-based talent levels and need not be contiguous, as the one- and two-level rows
    // show.
    std::vector<std::pair<int, double>> levelValues;  // (talent level, value)
};

// Pairs the values with levels 1, 2, … in order, so a 15-value list covers the whole table. For
// example, {35.64, 38.07} becomes (1, 35.64), (2, 38.07).
std::vector<std::pair<int, double>> allLevels(std::vector<double> values) {
    std::vector<std::pair<int, double>> out;
    // i starts at 0, so the level is i + 1.
    for (std::size_t i = 0; i < values.size(); ++i) out.emplace_back(static_cast<int>(i) + 1, values[i]);
    return out;
}

// The rows and values the game publishes, which the tables must give exactly (no tolerance:
// 49.01 from 0.49005 only comes out of rounding the decimal value, not the binary product).
const std::vector<PublishedValues>& publishedValues() {
    // Built once, on first call. Rows that stop rising, such as the icetide decrease and the
    // energy restoration, pin that the upper levels repeat the level-10 value instead of carrying
    // on the earlier steps.
    static const std::vector<PublishedValues> cases = {
        {"10000049", "1hitDMG",
         allLevels({35.64, 38.07, 40.5, 43.74, 46.17, 49.01, 52.65, 56.29, 59.94, 63.59, 67.23, 70.88, 74.52, 78.17,
                    81.81})},
        {"10000049", "2hitDMG", {{8, 108.0}, {9, 115.0}}},
        {"10000051", "Icetide RES Decrease",
         allLevels({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 25, 25, 25, 25, 25})},
        {"10000030", "Shield Base Absorption",
         allLevels({1232, 1356, 1489, 1633, 1787, 1951, 2126, 2311, 2506, 2712, 2927, 3153, 3389, 3636, 3893})},
        {"10000052", "Musou Isshin Energy Restoration",
         allLevels({1.6, 1.7, 1.8, 1.9, 2, 2.1, 2.2, 2.3, 2.4, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5})},
        {"10000084", "Spiritbreath Thorn DMG",
         allLevels({27.552, 29.618, 31.685, 34.44, 36.506, 38.573, 41.328, 44.083, 46.838, 49.594, 52.349, 55.104,
                    58.548, 61.992, 65.436})},
        {"10000034", "Sweeping Time ATK Bonus",
         allLevels({40, 43, 46, 50, 53, 56, 60, 64, 68, 72, 76, 80, 85, 90, 95})},
        {"10000034", "Breastplate Absorption Fix",
         allLevels({769.79, 846.77, 930.18, 1020, 1116.24, 1218.89, 1327.96, 1443.44, 1565.34, 1693.66, 1828.39,
                    1969.53, 2117.1, 2271.07, 2431.47})},
        {"10000089", "Fanfare to DMG",
         allLevels({0.07, 0.09, 0.11, 0.13, 0.15, 0.17, 0.19, 0.21, 0.23, 0.25, 0.27, 0.29, 0.31, 0.33, 0.35})},
        {"10000089", "Fanfare to Incoming Healing",
         allLevels({0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.13, 0.14, 0.15})},
        {"10000096", "Masque of the Red Death Bonus",
         allLevels({120.4, 130.2, 140, 154, 163.8, 175, 190.4, 205.8, 221.2, 238, 254.8, 271.6, 288.4, 305.2, 322})},
        {"10000087", "Spiritbreath Thorn DMG", {{4, 26.0}}},
        // Multi-hit attacks: one hit where the panels count the hits, the whole attack where a
        // panel shows it as one bar.
        {"10000049", "4hitDMG", {{1, 46.42}}},                                    // 46.42 % x2: one hit
        {"10000042", "4hitDMG", {{1, 65.88}}},                                    // 31.48 % + 34.4 %
        {"10000052", "Secret Art: Musoushinsetsu ChargedAttackDMG", {{1, 135.96}}},  // 61.6 % + 74.36 %
        {"10000082", "3hitDMG", {{1, 45.08}}},                                    // 22.54 % x2
    };
    return cases;
}

// Values are compared with ==, so each must equal the nearest double to the written decimal.
TEST(TalentTables, GivePublishedValuesExactly) {
    for (const PublishedValues& c : publishedValues()) {
        for (const auto& [level, value] : c.levelValues) {
            // The message names the character, the key and the level of any mismatch.
            EXPECT_EQ(talentValue(c.character, c.key, level), value)
                << c.character << " \"" << c.key << "\" at level " << level;
        }
    }
}

// Every key that the recomputation reads for each supported character, as the talent stage
// and the early talent values spell them.
const std::vector<std::pair<const char*, std::vector<const char*>>>& keysRead() {
    // One entry per supported character id, each listing every key the recomputation reads. The
    // count is asserted below, so adding or removing a character means changing this list too.
    static const std::vector<std::pair<const char*, std::vector<const char*>>> keys = {
    {"10000049",  // yoimiya
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "AimShootDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "ChargedAimShootDMG", "KindlingArrowDMG", "Teika Fire Dance Bonus",
      "Ryukin Saxifrage DMG", "Aurous Blaze DMG"}},
    {"10000037",  // ganyu
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "6hitDMG", "AimShootDMG", "PlungeDMG",
      "LPlungeDMG", "HPlungeDMG", "ChargedAimShootDMG", "Frostflake Arrow DMG",
      "Frostflake Arrow Bloom DMG", "Trail of the Qilin DMG", "Trail of the Qilin HP",
      "Celestial Shower DMG"}},
    {"10000002",  // ayaka
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Kamisato Art: Hyouka DMG", "Kamisato Art: Soumetsu(Cutting) DMG",
      "Kamisato Art: Soumetsu(Bloom) DMG"}},
    {"10000052",  // raiden
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "transcendence", "transcendencebuff", "transcendenceco",
      "Secret Art: Musoushinsetsu Musounohitotachi DMG", "Secret Art: Musoushinsetsu 1hitDMG",
      "Secret Art: Musoushinsetsu 2hitDMG", "Secret Art: Musoushinsetsu 3hitDMG",
      "Secret Art: Musoushinsetsu 4hitDMG", "Secret Art: Musoushinsetsu 5hitDMG",
      "Secret Art: Musoushinsetsu ChargedAttackDMG", "Secret Art: Musoushinsetsu PlungeDMG",
      "Secret Art: Musoushinsetsu LPlungeDMG", "Secret Art: Musoushinsetsu HPlungeDMG",
      "Resolve Bonus Init", "Resolve Bonus", "Musou Isshin Energy Restoration"}},
    {"10000046",  // hutao
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "6hitDMG", "ChargedAttackDMG", "PlungeDMG",
      "LPlungeDMG", "HPlungeDMG", "Blood Blossom DMG", "Spirit Soother DMG", "Spirit Soother Low HP DMG",
      "paramita atk increase"}},
    {"10000051",  // eula
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackSpinningDMG",
      "ChargedAttackFinalDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "Icetide Vortex Press DMG",
      "Icetide Vortex Hold DMG", "Icewhirl Brand DMG", "Icetide RES Decrease", "Glacial Illumination DMG",
      "Lightfall Sword Base DMG", "Lightfall Sword Per Stack DMG"}},
    {"10000057",  // itto
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
      "Arataki Kesagiri Combo Slash DMG", "Arataki Kesagiri Final Slash DMG", "Saichimonji Slash DMG",
      "Masatsu Zetsugi:Akaushi Burst DMG", "Royal Descent:Behold, Itto the Evil DEF2ATK"}},
    {"10000026",  // xiao
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "6hitDMG", "ChargedAttackDMG", "PlungeDMG",
      "LPlungeDMG", "HPlungeDMG", "Lemniscatic Wind Cycling DMG", "Bane of All Evil DMG Bonus"}},
    {"10000030",  // zhongli
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "6hitDMG", "ChargedAttackDMG", "PlungeDMG",
      "LPlungeDMG", "HPlungeDMG", "Stone Stele Press DMG", "Stone Stele Hold DMG", "Resonance DMG",
      "Shield Base Absorption", "Additional Shield Absorption", "Planet Befall DMG"}},
    {"10000058",  // yae
     {"1hitDMG", "2hitDMG", "3hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
      "Sesshou Sakura LV1 DMG", "Sesshou Sakura LV2 DMG", "Sesshou Sakura LV3 DMG",
      "Sesshou Sakura LV4 DMG", "Tenko Kenshin DMG", "Tenko Thunderbolt DMG"}},
    {"10000066",  // ayato
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Shunsuiken 1hit DMG", "Shunsuiken 2hit DMG", "Shunsuiken 3hit DMG",
      "Water Illusion DMG", "Bloomwater Blade DMG", "Namisen DMG Bonus", "Suiyuu NormalATK DMG Bonus"}},
    {"10000023",  // xiangling
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Guoba Attack DMG", "Pyronado 1hit Swing DMG", "Pyronado 2hit Swing DMG",
      "Pyronado 3hit Swing DMG", "Pyronado DMG"}},
    {"10000025",  // xingqiu
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Guhua Sword:Fatal Rainscreen 1hit DMG", "Guhua Sword:Fatal Rainscreen 2hit DMG",
      "Guhua Sword:Raincutter DMG"}},
    {"10000060",  // yelan
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "AimShootDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
      "ChargedAimShootDMG", "Breakthrough Barb DMG", "Lingering Lifeline DMG", "Depth-Clarion Dice DMG",
      "Exquisite Throw DMG"}},
    {"10000033",  // tartaglia
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "6hitDMG", "AimShootDMG", "PlungeDMG",
      "LPlungeDMG", "HPlungeDMG", "ChargedAimShootDMG", "Riptide Flash DMG", "Riptide Burst DMG",
      "Raging Tide Stance Change DMG", "Raging Tide 1hitDMG", "Raging Tide 2hitDMG", "Raging Tide 3hitDMG",
      "Raging Tide 4hitDMG", "Raging Tide 5hitDMG", "Raging Tide 6hitDMG", "Raging Tide ChargedAttackDMG",
      "Riptide Slash DMG", "Havoc:Obliteration Melee DMG", "Havoc:Obliteration Ranged DMG",
      "Riptide Blast DMG"}},
    {"10000054",  // kokomi
     {"1hitDMG", "2hitDMG", "3hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
      "Kurage DMG", "Kurage Regeneration", "Kurage Regeneration Plus", "Nereids Ascension DMG",
      "Nereids Ascension Normal Attack DMG Bonus", "Nereids Ascension Charged Attack DMG Bonus",
      "Nereids Ascension Kurage DMG Bonus", "Nereids Ascension Regeneration",
      "Nereids Ascension Regeneration Plus"}},
    {"10000069",  // tighnari
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "AimShootDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
      "ChargedAimShootDMG", "Wreath Arrow DMG", "Clusterbloom Arrow DMG", "Vijnana-Phala Mine DMG",
      "Tanglevine Shaft DMG", "Secondary Tanglevine Shaft DMG"}},
    {"10000070",  // nilou
     {"1hitDMG", "2hitDMG", "3hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
      "Dance of Haftkarsvar DMG", "Sword Dance 1Hit DMG", "Sword Dance 2Hit DMG",
      "Whirling Steps 1Hit DMG", "Whirling Steps 2Hit DMG", "Luminous Illusion DMG", "Water Wheel DMG",
      "Dance of Abzendegi DMG", "Lingering Aeon DMG"}},
    {"10000071",  // cyno
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Wolfs Swiftness 1hitDMG", "Wolfs Swiftness 2hitDMG", "Wolfs Swiftness 3hitDMG",
      "Wolfs Swiftness 4hitDMG", "Wolfs Swiftness 5hitDMG", "Wolfs Swiftness ChargedAttackDMG",
      "Chasmic Soulfarer DMG", "Mortuary Rite DMG"}},
    {"10000073",  // nahida
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "All Schemes to Know Press DMG", "All Schemes to Know Hold DMG",
      "Tri-Karma Purification ATK DMG", "Tri-Karma Purification EM DMG", "Illusory Heart 1 Pyro DMG Bonus",
      "Illusory Heart 2 Pyro DMG Bonus"}},
    {"10000042",  // keqing
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Lightning Stiletto DMG", "Stellar Restoration Slashing DMG", "Thunderclap Slash DMG",
      "Starward Sword First Attack DMG", "Starward Sword Consecutive Slash DMG",
      "Starward Sword Last Attack DMG"}},
    {"10000031",  // fischl
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "AimShootDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "ChargedAimShootDMG", "Oz’s ATK DMG", "Oz’s Summoning DMG", "Falling Thunder DMG"}},
    {"10000075",  // wanderer
     {"1hitDMG", "2hitDMG", "3hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
      "Hanega: Song of the Wind DMG", "Kuugo: Fushoudan DMG", "Kuugo: Toufukai DMG",
      "Kyougen: Five Ceremonial Plays DMG"}},
    {"10000078",  // alhaitham
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Universality:An Elaboration on Form Rush ATK DMG",
      "Universality:An Elaboration on Form Rush EM DMG", "Mirror Projection ATK DMG",
      "Mirror Projection EM DMG", "Particular Field:Fetters of Phenomena Instance ATK DMG",
      "Particular Field:Fetters of Phenomena Instance EM DMG"}},
    {"10000079",  // dehya
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackCyclicDMG", "ChargedAttackFinalDMG",
      "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "Molten Inferno:Indomitable Flame DMG",
      "Molten Inferno:Ranging Flame DMG", "Molten Inferno:Field ATK DMG", "Molten Inferno:Field HP Bonus",
      "The Lioness' Bite: Flame-Mane's Fist ATK DMG", "The Lioness' Bite: Flame-Mane's Fist HP Bonus",
      "The Lioness' Bite: Incineration Drive ATK DMG", "The Lioness' Bite: Incineration Drive HP Bonus"}},
    {"10000034",  // noelle
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackCyclicDMG", "ChargedAttackFinalDMG",
      "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "Breastplate DMG", "Breastplate Absorption",
      "Breastplate Absorption Fix", "Breastplate Healing", "Breastplate Healing Fix",
      "Sweeping Time Burst DMG", "Sweeping Time Skill DMG", "Sweeping Time ATK Bonus"}},
    {"10000003",  // jean
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Gale Blade DMG", "Dandelion Breeze Burst DMG", "Dandelion Breeze Field DMG",
      "Field Activation Healing", "Field Activation Healing Fix", "Continuous Regeneration",
      "Continuous Regeneration Fix"}},
    {"10000082",  // baizhu
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Universal Diagnosis DMG", "Universal Diagnosis Healing",
      "Universal Diagnosis Healing Fix", "Spiritvein DMG", "Seamless Shield Absorption",
      "Seamless Shield Absorption Fix", "Seamless Shield Healing", "Seamless Shield Healing Fix"}},
    {"10000084",  // lyney
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "AimShootDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
      "ChargedAimShootDMG", "Prop Arrow DMG", "Grin-Malkin Hat HP", "Pyrotechnic Strike DMG",
      "Spiritbreath Thorn DMG", "Bewildering Lights DMG", "Bewildering Lights Bonus",
      "Wondrous Trick: Miracle Parade DMG", "Explosive Firework DMG"}},
    {"10000087",  // neuvillette
     {"1hitDMG", "2hitDMG", "3hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG", "HPlungeDMG",
      "ChargedAttack:Equitable Judgment DMG", "O Tears, I Shall Repay DMG", "Spiritbreath Thorn DMG",
      "O Tides, I Have Returned DMG", "Waterfall DMG"}},
    {"10000086",  // wriothesley
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Enhanced Repelling Fist DMG", "Darkgold Wolfbite DMG", "Surging Blade DMG"}},
    {"10000089",  // furina
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Spiritbreath Thorn/Surging Blade DMG", "Ousia Bubble DMG", "Gentilhomme Usher DMG",
      "Surintendante Chevalmarin DMG", "Mademoiselle Crabaletta DMG", "Singer of Many Waters Healing",
      "Singer of Many Waters Healing Bonus", "Let the People Rejoice DMG", "Fanfare to DMG",
      "Fanfare to Incoming Healing"}},
    {"10000091",  // navia
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackCyclicDMG", "ChargedAttackFinalDMG",
      "PlungeDMG", "LPlungeDMG", "HPlungeDMG", "Rosula Shardshot Base DMG", "Surging Blade DMG",
      "As the Sunlit Sky's Singing Salute DMG", "Cannon Fire Support DMG"}},
    {"10000094",  // chiori
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "ChargedAttackDMG", "PlungeDMG", "LPlungeDMG",
      "HPlungeDMG", "Fluttering Hasode ATK DMG", "Fluttering Hasode DEF DMG", "Sode ATK DMG",
      "Sode DEF DMG", "Hiyoku: Twin Blades ATK DMG", "Hiyoku: Twin Blades DEF DMG"}},
    {"10000096",  // arlecchino
     {"1hitDMG", "2hitDMG", "3hitDMG", "4hitDMG", "5hitDMG", "6hitDMG", "ChargedAttackDMG", "PlungeDMG",
      "LPlungeDMG", "HPlungeDMG", "Masque of the Red Death Bonus", "Spike DMG", "Cleave DMG",
      "Blood-Debt Directive DMG", "Balemoon Rising DMG"}},
    };
    return keys;
}

TEST(TalentTables, HoldEveryKeyReadForEveryCharacter) {
    // Fails at once if a character is added or dropped without updating the list.
    ASSERT_EQ(keysRead().size(), 35u);
    for (const auto& [character, keys] : keysRead()) {
        // A character with no table would make every lookup below throw.
        EXPECT_TRUE(hasTalentTable(character)) << character;
        for (const char* key : keys) {
            // Levels 1, 10 and 15 cover the lowest, a middle and the highest table level.
            for (int level : {1, 10, 15}) {
                double v = 0.0;
                // ASSERT stops the test at the first missing key, so one misspelled key gives one
                // failure instead of one per key and level.
                ASSERT_NO_THROW(v = talentValue(character, key, level)) << character << " \"" << key << "\"";
                // Every value read must be finite and above 0, so an empty or zero cell is
                // reported with its character, key and level.
                EXPECT_TRUE(std::isfinite(v) && v > 0.0) << character << " \"" << key << "\" at " << level << ": " << v;
            }
        }
    }
}

// findTalentRow is used here instead of talentValue, so a miss shows as a null pointer and not as
// a thrown LookupError.
TEST(TalentTables, KeysMatchExactly) {
    // Case, blanks and the kind of apostrophe count.
    EXPECT_NE(findTalentRow("10000031", "Oz\u2019s ATK DMG"), nullptr);
    EXPECT_EQ(findTalentRow("10000031", "Oz's ATK DMG"), nullptr);
    // Keys stored with ASCII apostrophes are found with them.
    EXPECT_NE(findTalentRow("10000079", "The Lioness' Bite: Flame-Mane's Fist ATK DMG"), nullptr);
    // A capital H or a trailing blank each make the lookup fail.
    EXPECT_EQ(findTalentRow("10000049", "1HitDMG"), nullptr);
    EXPECT_EQ(findTalentRow("10000049", "1hitDMG "), nullptr);
    // A key of another character's table is not in this one.
    EXPECT_EQ(findTalentRow("10000049", "6hitDMG"), nullptr);
    EXPECT_NE(findTalentRow("10000037", "6hitDMG"), nullptr);
}

// Covers both ways of reporting: hasTalentTable answers with a bool, while talentValue and
// talentValueClamped throw.
TEST(TalentTables, ReportUnknownCharactersKeysAndLevels) {
    // The user-defined id, an id with no table and an empty id all report false.
    EXPECT_FALSE(hasTalentTable("diy"));
    EXPECT_FALSE(hasTalentTable("10000000"));
    EXPECT_FALSE(hasTalentTable(""));
    // The lowest and highest supported ids both have tables.
    EXPECT_TRUE(hasTalentTable("10000002"));
    EXPECT_TRUE(hasTalentTable("10000096"));

    // Each miss throws LookupError: an unknown character, an unknown key, and the levels 0 and 16
    // just outside 1..15.
    EXPECT_THROW(talentValue("diy", "1hitDMG", 1), LookupError);
    EXPECT_THROW(talentValue("10000049", "No Such Key", 1), LookupError);
    EXPECT_THROW(talentValue("10000049", "1hitDMG", 0), LookupError);
    EXPECT_THROW(talentValue("10000049", "1hitDMG", 16), LookupError);
    // Clamping applies only to the level, so an unknown character or key still throws.
    EXPECT_THROW(talentValueClamped("diy", "1hitDMG", 1), LookupError);
    EXPECT_THROW(talentValueClamped("10000049", "No Such Key", 1), LookupError);
}

// Levels below 1 read level 1 and levels above 15 read level 15. Levels in range are read as
// given, for example 8 → 56.29.
TEST(TalentTables, ClampedLookupStaysWithinTheLevels) {
    // 0 and −3 both give the level-1 value, 35.64.
    EXPECT_EQ(talentValueClamped("10000049", "1hitDMG", 0), 35.64);
    EXPECT_EQ(talentValueClamped("10000049", "1hitDMG", -3), 35.64);
    EXPECT_EQ(talentValueClamped("10000049", "1hitDMG", 8), 56.29);
    // 16 and 1000 both give the level-15 value, 81.81, the last value in the published row.
    EXPECT_EQ(talentValueClamped("10000049", "1hitDMG", 16), 81.81);
    EXPECT_EQ(talentValueClamped("10000049", "1hitDMG", 1000), 81.81);
}

}  // namespace
}  // namespace qm
