#include "buildcalc/buildcalc.h"

namespace qm {

void buildcalc() {
    // Stages are added here in their fixed order as they are built.
}

}  // namespace qm
