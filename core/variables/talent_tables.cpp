/*
 * Looks up talent values in the compiled-in rows, which are sorted by character and then by key,
 * using binary search. findTalentRow and hasTalentTable search without throwing. requireRow builds
 * on both to throw a LookupError that tells a missing character apart from a missing key. The two
 * value readers index the row it returns by level minus 1: one refuses levels outside 1..15, the
 * other clamps them.
 */
#include "variables/talent_tables.h"

#include <algorithm>
#include <span>
#include <string>

#include "utils/errors.h"
#include "variables/talent_table_data.h"

namespace qm {

namespace {

using talentdata::TalentTableRow;

std::span<const TalentTableRow> rows() { return {talentdata::kRows, talentdata::kRowCount}; }

// Runs the second search only after a failed find, to choose the message: an unknown character, or
// a known one that lacks the key.
const TalentLevels& requireRow(std::string_view character, std::string_view key) {
    if (const TalentLevels* row = findTalentRow(character, key)) return *row;
    if (!hasTalentTable(character))
        throw LookupError("no talent table for character " + std::string(character));
    throw LookupError("talent table of " + std::string(character) + " has no key \"" + std::string(key) + "\"");
}

}  // namespace

const TalentLevels* findTalentRow(std::string_view character, std::string_view key) noexcept {
    const auto all = rows();
    // The comparator orders by character first and then by key, the same order as kRows;
    // lower_bound relies on it and would miss rows under any other order.
    const auto it = std::lower_bound(all.begin(), all.end(), std::pair{character, key},
                                     [](const TalentTableRow& row, const auto& wanted) {
                                         if (row.character != wanted.first) return row.character < wanted.first;
                                         return row.key < wanted.second;
                                     });
    // lower_bound stops at the first row not before the wanted pair, which is a hit only when both
    // character and key are equal.
    if (it == all.end() || it->character != character || it->key != key) return nullptr;
    return &it->values;
}

double talentValue(std::string_view character, std::string_view key, int level) {
    const TalentLevels& row = requireRow(character, key);
    if (level < kMinTalentLevel || level > kMaxTalentLevel)
        throw LookupError("talent level " + std::to_string(level) + " is outside 1 to 15 (" + std::string(key) + ")");
    // Level 1 reads index 0 and level 15 reads index 14.
    return row[level - kMinTalentLevel];
}

double talentValueClamped(std::string_view character, std::string_view key, int level) {
    // requireRow runs first, so an unknown name still throws; then level 0 reads index 0 (level 1)
    // and level 20 reads index 14 (level 15).
    return requireRow(character, key)[std::clamp(level, kMinTalentLevel, kMaxTalentLevel) - kMinTalentLevel];
}

bool hasTalentTable(std::string_view character) noexcept {
    const auto all = rows();
    // Compares only the character, so lower_bound lands on that character's first row, whatever
    // its key.
    const auto it = std::lower_bound(all.begin(), all.end(), character,
                                     [](const TalentTableRow& row, std::string_view c) { return row.character < c; });
    return it != all.end() && it->character == character;
}

}  // namespace qm
