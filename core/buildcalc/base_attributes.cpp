#include "buildcalc/stages.h"

namespace qm {

BuildContext makeBuildContext() { return {}; }

void baseAttributesStage(const BuildContext&) {}

}  // namespace qm
