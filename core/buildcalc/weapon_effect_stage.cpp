#include "buildcalc/stages.h"

namespace qm {

void weaponEffectStage(const BuildContext&) {}

}  // namespace qm
