/*
 * Defines the lookup tables the damage formulas read by level or count, each a LevelTable over a
 * constexpr array, and the ways of reading them. find() answers only keys inside a table's range,
 * at() clamps instead of failing, and ascensionValue picks an ascension-row entry by level
 * threshold.
 */
#include "variables/level_tables.h"

#include <algorithm>

namespace qm {

std::optional<double> LevelTable::find(int key) const {
    if (!contains(key)) return std::nullopt;
    return values_[static_cast<std::size_t>(key - first_)];
}

double LevelTable::at(int key) const {
    // A table with no values reads 0.0 for any key rather than indexing an empty array.
    if (empty()) return 0.0;
    // Clamping makes at() answer every key: a key above maxKey reads the maxKey entry and one
    // below minKey reads the minKey entry, where find() gives nothing.
    return values_[static_cast<std::size_t>(std::clamp(key, minKey(), maxKey()) - first_)];
}

double ascensionValue(const AscensionRow& row, int level) {
    // Advances while the next threshold is at or below the level, so i ends at the last threshold
    // not above it. A level exactly on a threshold takes that threshold's entry, and a level below
    // the second threshold reads entry 0.
    std::size_t i = 0;
    while (i + 1 < kAscensionLevels.size() && kAscensionLevels[i + 1] <= level) ++i;
    return row[i];
}

namespace {

// Ninety entries, one per level from 1 to 90, as the row notes mark.
constexpr double kReactionBase[] = {
    8,   9,   9,   10,  11,  12,  12,  13,  16,  17,   // 1-10
    18,  20,  22,  23,  27,  29,  31,  34,  37,  40,   // 11-20
    42,  46,  48,  51,  53,  56,  59,  61,  64,  68,   // 21-30
    71,  75,  78,  81,  85,  88,  92,  96,  100, 104,  // 31-40
    108, 112, 117, 122, 128, 134, 141, 148, 155, 162,  // 41-50
    168, 175, 182, 189, 199, 208, 217, 226, 236, 246,  // 51-60
    257, 270, 283, 296, 312, 326, 340, 354, 368, 383,  // 61-70
    397, 412, 426, 439, 457, 473, 490, 506, 522, 538,  // 71-80
    555, 571, 588, 605, 627, 644, 663, 682, 703, 723,  // 81-90
};

// Talent levels 1..15.
constexpr double kRaidenE[] = {0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3};
constexpr double kKujoE[] = {42.96, 46.18, 49.4,  53.7,  56.92, 60.14, 64.44, 68.74,
                             73.03, 77.33, 81.62, 85.92, 91.29, 96.66, 102.03};
constexpr double kGorouE[] = {206, 222, 237, 258, 273, 289, 309, 330, 350, 371, 392, 412, 438, 464, 490};
constexpr double kShenheE[] = {45.66, 49.08, 52.5,  57.07, 60.49, 63.92, 68.48, 73.05,
                               77.62, 82.18, 86.75, 91.31, 97.02, 102.73, 108.43};
constexpr double kBennettQ[] = {56, 60.2, 64.4, 70, 74.2, 78.4, 84, 89.6, 95.2, 100.8, 106.4, 112, 119, 126, 133};
constexpr double kMonaQ[] = {42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 60, 60, 60, 60, 60};
constexpr double kShenheQ[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15, 15, 15, 15};
constexpr double kYunjinQ[] = {32.16, 34.57, 36.98, 40.2,  42.61, 45.02, 48.24, 51.46,
                               54.67, 57.89, 61.1,  64.32, 68.34, 72.36, 76.38};
constexpr double kFaruzanQ[] = {18, 19.4, 20.7, 22.5, 23.8, 25.2, 27, 28.8, 30.6, 32.4, 34.2, 36, 38.3, 40.5, 42.8};
constexpr double kYunjinParty[] = {2.5, 5, 7.5, 11.5};

}  // namespace

// constinit forces constant initialisation, so code running during other static initialisation can
// read these tables without ordering trouble. The 1 is passed as each table's first key.
constinit const LevelTable electroReactionBaseBYlv{1, kReactionBase};
constinit const LevelTable raidenelvtoratio{1, kRaidenE};
constinit const LevelTable kujoelvtoratio{1, kKujoE};
constinit const LevelTable gorouelvtodef{1, kGorouE};
constinit const LevelTable shenheelvtoratio{1, kShenheE};
constinit const LevelTable bennetqlvtoratio{1, kBennettQ};
constinit const LevelTable monaqlvtoratio{1, kMonaQ};
constinit const LevelTable shenheqlvtoratio{1, kShenheQ};
constinit const LevelTable yunjinqlvtoratio{1, kYunjinQ};
constinit const LevelTable faruzanqlvtoratio{1, kFaruzanQ};
constinit const LevelTable yunjinpartynumtoratio{1, kYunjinParty};

// Built with no values, so at() reads 0.0 for every key.
constinit const LevelTable weapontoPyroDMGpercent{};
constinit const LevelTable weapontoHydroDMGpercent{};
constinit const LevelTable weapontoElectroDMGpercent{};
constinit const LevelTable weapontoAnemoDMGpercent{};
constinit const LevelTable weapontoGeoDMGpercent{};
constinit const LevelTable weapontoDendroDMGpercent{};
constinit const LevelTable cleveltoPhysicalDMGpercent{};
constinit const LevelTable cleveltoPyroDMGpercent{};
constinit const LevelTable cleveltoCryoDMGpercent{};
constinit const LevelTable cleveltoElectroDMGpercent{};
constinit const LevelTable cleveltoAnemoDMGpercent{};

}  // namespace qm
