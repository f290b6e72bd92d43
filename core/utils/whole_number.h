#pragma once
// Whole numbers from computed or catalogue reals. A plain cast of NaN or of a value beyond int's
// range is undefined; these give 0 for NaN and the nearest end of the range instead, and the
// plain result for every value in range.
#include <climits>
#include <cmath>

namespace qm {

// Toward zero: 12.9 -> 12, -12.9 -> -12.
inline int truncatedInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0) return INT_MAX;
    if (v <= -2147483649.0) return INT_MIN;
    return static_cast<int>(std::trunc(v));
}

// Halves away from zero: 2.5 -> 3, -2.5 -> -3.
inline int roundedInt(double v) { return std::isnan(v) ? 0 : truncatedInt(std::round(v)); }

}  // namespace qm
