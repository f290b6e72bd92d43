#include "buildcalc/stages.h"

namespace qm {

void criticalStage(const BuildContext&) {}

}  // namespace qm
