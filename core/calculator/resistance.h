#pragma once
// The enemy's effective resistance per element: its table row less every reduction that the buff
// switches turn on.

namespace qm {

// Writes the eight resistances of the chosen enemy into GlobalState without notifying (it runs
// inside the recomputation). Integer arithmetic, no clamp: results may be negative, and an immune
// 999 is reduced like any other value.
void calResistance();

}  // namespace qm
