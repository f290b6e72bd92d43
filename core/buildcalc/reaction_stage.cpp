#include "buildcalc/stages.h"

namespace qm {

void reactionStage(const BuildContext&) {}

}  // namespace qm
