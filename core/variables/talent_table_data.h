#pragma once
// The compiled-in rows behind variables/talent_tables.h; only the lookup and the generated
// source include this.
#include <cstddef>
#include <string_view>

#include "variables/talent_tables.h"

namespace qm::talentdata {

struct TalentTableRow {
    std::string_view character;
    std::string_view key;
    TalentLevels values;
};

// Sorted by character, then key, both bytewise.
extern const TalentTableRow kRows[];
extern const std::size_t kRowCount;

}  // namespace qm::talentdata
