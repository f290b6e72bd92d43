#include "buildcalc/stages.h"

namespace qm {

void calResistance() {}

}  // namespace qm
