#pragma once
// The stages of buildcalc, in the order it runs them. Each reads the results of the ones before.
#include "buildcalc/build_context.h"

namespace qm {

// Enemy resistance per element into GlobalState (no notification).
void calResistance();
// Character and weapon entries, weapon level and refinement.
BuildContext makeBuildContext();
// Any-buff flag, early talent values, enemy DEF reduction, ER, HP, DEF, EM, ATK.
void baseAttributesStage(const BuildContext& ctx);
// CRIT Rate and DMG, shield strength, healing bonuses, Bond of Life.
void criticalStage(const BuildContext& ctx);
// DMG bonus by attack kind and element, resistance multipliers.
void damageBonusStage(const BuildContext& ctx);
// The current character's talent values.
void talentStage();
// Mastery bonuses, reaction multipliers and reaction damages.
void reactionStage(const BuildContext& ctx);
// Derived values of a few characters that depend on the totals.
void extraValuesStage(const BuildContext& ctx);
// Precomputed damages of weapon effects.
void weaponEffectStage(const BuildContext& ctx);

}  // namespace qm
