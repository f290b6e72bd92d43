#pragma once
// The catalogue's level lookup: the row whose level text is exactly the level's decimal text.
// The bundle holds rows at the levels the editors offer (1, 10, 20 ... 90 for characters); a
// level between rows, as an imported or pasted build brings (85), reads the nearest row below it
// rather than an empty row, so base stats never drop to 0. A level below every row, or rows whose
// level is not a whole decimal number, read the empty row.
#include <charconv>
#include <string>
#include <vector>

namespace qm {

template <typename Row>
const Row& levelRow(const std::vector<Row>& rows, int level, const Row& empty) {
    const std::string text = std::to_string(level);
    const Row* below = nullptr;
    int belowLevel = 0;
    for (const Row& r : rows) {
        if (r.level == text) return r;
        int rowLevel = 0;
        const char* first = r.level.data();
        const char* last = first + r.level.size();
        const auto [end, ec] = std::from_chars(first, last, rowLevel);
        if (ec != std::errc() || end != last || rowLevel > level) continue;
        if (!below || rowLevel > belowLevel) {
            below = &r;
            belowLevel = rowLevel;
        }
    }
    return below ? *below : empty;
}

}  // namespace qm
