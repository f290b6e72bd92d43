/*
 * Calls calResistance first, builds one context, then runs the stages in a fixed order;
 * talentStage alone takes no context.
 */
#include "buildcalc/buildcalc.h"

#include "buildcalc/stages.h"

namespace qm {

void buildcalc() {
    calResistance();
    const BuildContext ctx = makeBuildContext();
    baseAttributesStage(ctx);
    criticalStage(ctx);
    damageBonusStage(ctx);
    talentStage();
    reactionStage(ctx);
    extraValuesStage(ctx);
    weaponEffectStage(ctx);
}

}  // namespace qm
