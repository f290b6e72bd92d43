#pragma once
// The enemies the build can be fought against: 186 types by number, each with a display name
// (also its translation key) and a resistance percent per element; 999 marks immunity.
#include <array>
#include <string_view>

#include "utils/element_type.h"

namespace qm {

inline constexpr int kEnemyCount = 186;
inline constexpr int kDefaultEnemyType = 1;

// The elements of a row's columns, in order.
inline constexpr std::array<ElementType, 8> kEnemyElements{
    ElementType::physical, ElementType::fire, ElementType::water, ElementType::grass,
    ElementType::electric, ElementType::wind, ElementType::ice,   ElementType::rock};

struct EnemyRow {
    int number;
    std::string_view name;
    std::array<int, 8> res;  // physical, pyro, hydro, dendro, electro, anemo, cryo, geo

    // The resistance against an element; 0 for diy, which no enemy column names.
    int resistance(ElementType e) const;
};

// Rows 1..186 in ascending order (enemyTable[n - 1] is enemy n).
extern const std::array<EnemyRow, kEnemyCount> enemyTable;

// The row of an enemy number, or null when the table has none.
const EnemyRow* findEnemy(int number);
// Total lookup: a number the table lacks (it can arrive only through a saved or pasted build)
// reads as the default enemy.
const EnemyRow& enemyRowOrDefault(int number);

}  // namespace qm
