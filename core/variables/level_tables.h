#pragma once
// Fixed tables that scale a buff or a formula with a level: the reaction base by character level,
// the supporters' skill and burst strength by the talent level picked for them, and the ascension
// steps of a few characters' own stats. Compiled-in constants, never changed.
#include <array>
#include <optional>
#include <span>

namespace qm {

// A table over consecutive integer keys firstKey, firstKey + 1, ...
class LevelTable {
public:
    constexpr LevelTable(int firstKey, std::span<const double> values) : first_(firstKey), values_(values) {}
    constexpr LevelTable() : first_(1) {}  // empty

    bool empty() const { return values_.empty(); }
    int minKey() const { return first_; }
    int maxKey() const { return first_ + static_cast<int>(values_.size()) - 1; }
    bool contains(int key) const { return !empty() && key >= minKey() && key <= maxKey(); }
    // The value of the key, none when the table lacks it.
    std::optional<double> find(int key) const;
    // Total lookup: a key outside the table reads as the nearest end (a saved build may carry any
    // number); an empty table reads 0.
    double at(int key) const;

private:
    int first_;
    std::span<const double> values_;
};

// Reaction base value by character level 1..90.
extern const LevelTable electroReactionBaseBYlv;
// By the supporter's talent level 1..15.
extern const LevelTable raidenelvtoratio;    // burst DMG bonus per point of energy cost, percent
extern const LevelTable kujoelvtoratio;      // percent of the supporter's base ATK as flat ATK
extern const LevelTable gorouelvtodef;       // flat DEF
extern const LevelTable shenheelvtoratio;    // percent of the supporter's ATK added to Cryo hits
extern const LevelTable bennetqlvtoratio;    // percent of the supporter's base ATK as flat ATK
extern const LevelTable monaqlvtoratio;      // DMG bonus percent
extern const LevelTable shenheqlvtoratio;    // Cryo and Physical RES reduction, percentage points
extern const LevelTable yunjinqlvtoratio;    // percent of the supporter's DEF added to normal attacks
extern const LevelTable faruzanqlvtoratio;   // Anemo DMG bonus percent
// By the number of element types in the party, 1..4: percent added to yunjinqlvtoratio.
extern const LevelTable yunjinpartynumtoratio;

// Weapon (by weapon level) and character (by character level) elemental DMG bonus tables. Nothing
// fills them; their readers test for the key first.
extern const LevelTable weapontoPyroDMGpercent;
extern const LevelTable weapontoHydroDMGpercent;
extern const LevelTable weapontoElectroDMGpercent;
extern const LevelTable weapontoAnemoDMGpercent;
extern const LevelTable weapontoGeoDMGpercent;
extern const LevelTable weapontoDendroDMGpercent;
extern const LevelTable cleveltoPhysicalDMGpercent;
extern const LevelTable cleveltoPyroDMGpercent;
extern const LevelTable cleveltoCryoDMGpercent;
extern const LevelTable cleveltoElectroDMGpercent;
extern const LevelTable cleveltoAnemoDMGpercent;

// A stat that steps up at the ascension levels: one value each for the levels 1, 10, 20, ..., 90.
using AscensionRow = std::array<double, 10>;
inline constexpr std::array<int, 10> kAscensionLevels{1, 10, 20, 30, 40, 50, 60, 70, 80, 90};
// The value at a character level: that of the highest listed level not above it (levels below 1
// read the level-1 value, levels above 90 the level-90 value), so any level has an answer.
double ascensionValue(const AscensionRow& row, int level);

}  // namespace qm
