#include "buildcalc/stages.h"

namespace qm {

void damageBonusStage(const BuildContext&) {}

}  // namespace qm
