#include "buildcalc/stages.h"

namespace qm {

void extraValuesStage(const BuildContext&) {}

}  // namespace qm
