#pragma once
// The catalogue's level lookup: the first row whose level text is exactly the level's decimal
// text; no neighbouring row is ever used, and a level without a row reads the empty row.
#include <string>
#include <vector>

namespace qm {

template <typename Row>
const Row& levelRow(const std::vector<Row>& rows, int level, const Row& empty) {
    const std::string text = std::to_string(level);
    for (const Row& r : rows)
        if (r.level == text) return r;
    return empty;
}

}  // namespace qm
