#pragma once
// Talent tables of the supported characters: per character id (as in `currentcharacter`) and
// talent key (the game's wording, such as "1hitDMG"), the value at each talent level 1 to 15.
// Most rows are percent multipliers (35.64 means 35.64 %); shield bases, flat healing and energy
// rows are absolute amounts. The data is compiled in (core/generated/talent_tables.cpp).
#include <array>
#include <string_view>

namespace qm {

inline constexpr int kMinTalentLevel = 1;
inline constexpr int kMaxTalentLevel = 15;

using TalentLevels = std::array<double, kMaxTalentLevel>;

// The row of a key in a character's table, or null when either is unknown. Never throws.
const TalentLevels* findTalentRow(std::string_view character, std::string_view key) noexcept;

// The value at a talent level. LookupError for an unknown character or key, or a level outside
// 1..15.
double talentValue(std::string_view character, std::string_view key, int level);

// The same with the level clamped to 1..15; still LookupError for an unknown character or key.
double talentValueClamped(std::string_view character, std::string_view key, int level);

// Whether the character has a talent table (one of the supported characters).
bool hasTalentTable(std::string_view character) noexcept;

}  // namespace qm
