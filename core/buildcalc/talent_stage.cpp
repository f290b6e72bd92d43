#include "buildcalc/stages.h"

namespace qm {

void talentStage() {}

}  // namespace qm
