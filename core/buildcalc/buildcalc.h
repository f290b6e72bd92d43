#pragma once

namespace qm {

// Recomputes every result of the build variables from GlobalState and the inputs, in a fixed
// order of stages. Never notifies.
void buildcalc();

}  // namespace qm
