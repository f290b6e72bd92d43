// The extra physical hits of weapon effects, precomputed as non-critical, expected and critical
// damage. They use one fixed formula (not calcDMG): only the physical and all-damage bonuses,
// the physical resistance and the plain CRIT figures enter.
#include <string_view>

#include "buildcalc/stages.h"
#include "calculator/global_state.h"
#include "utils/calc_dmg.h"
#include "variables/build_variables.h"

namespace qm {

namespace {

using V = BuildVariables;

struct WeaponEffect {
    std::string_view weaponId;  // empty: computed on every run, whatever the weapon
    // ATK fraction k = (kPerRef * r + kBase) / 100; bonus adjustment (adjPerRef * r + adjBase) / 100.
    double kPerRef, kBase;
    double adjPerRef, adjBase;
    double V::*nc;
    double V::*exp;
    double V::*crit;
};

constexpr WeaponEffect kEffects[] = {
    {"", 0, 125, 0, 0, &V::skywardharpDMGnc, &V::skywardharpDMGexp, &V::skywardharpDMGcrit},
    {"12501", 20, 60, 0, 0, &V::skywardprideDMGnc, &V::skywardprideDMGexp, &V::skywardprideDMGcrit},
    {"14501", 40, 120, 3, 9, &V::skywardatlasDMGnc, &V::skywardatlasDMGexp, &V::skywardatlasDMGcrit},
    {"12412", 25, 75, 0, 0, &V::sealordDMGnc, &V::sealordDMGexp, &V::sealordDMGcrit},
    {"15409", 10, 30, 0, 0, &V::theviridescenthuntDMGnc, &V::theviridescenthuntDMGexp,
     &V::theviridescenthuntDMGcrit},
    {"13403", 5, 15, 0, 0, &V::crescentpikeDMGnc, &V::crescentpikeDMGexp, &V::crescentpikeDMGcrit},
    {"13409", 15, 65, 0, 0, &V::dragonspineDMGnc, &V::dragonspineDMGexp, &V::dragonspineDMGcrit},
    {"13409", 40, 160, 0, 0, &V::dragonspinecryoDMGnc, &V::dragonspinecryoDMGexp, &V::dragonspinecryoDMGcrit},
    {"12411", 15, 65, 0, 0, &V::snowtombDMGnc, &V::snowtombDMGexp, &V::snowtombDMGcrit},
    {"12411", 40, 160, 0, 0, &V::snowtombcryoDMGnc, &V::snowtombcryoDMGexp, &V::snowtombcryoDMGcrit},
    {"", 5, 15, 0, 0, &V::skywardbladeDMGnc, &V::skywardbladeDMGexp, &V::skywardbladeDMGcrit},
    {"", 15, 25, 0, 0, &V::skywardspineDMGnc, &V::skywardspineDMGexp, &V::skywardspineDMGcrit},
};

}  // namespace

void weaponEffectStage(const BuildContext& ctx) {
    BuildVariables& v = vars();
    const GlobalState& gs = GlobalState::instance();
    const double r = ctx.r;
    // The same clamped DEF factor and crit expectation as every other hit, so a reduction of 100 %
    // or more, or a negative CRIT Rate, never gives a division by zero or a loss from crits.
    const double def = defFactor(gs.level(), gs.enemyLevel(), v.defReduction, 0.0);
    const double expFactor = expectedCritFactor(v.totalCRpercent, v.totalCDpercent);

    for (const WeaponEffect& e : kEffects) {
        if (!e.weaponId.empty() && ctx.weaponId != e.weaponId) continue;
        const double k = (e.kPerRef * r + e.kBase) / 100;
        const double bonus = 1 + v.physicalDMGpercent / 100 + v.allDMGpercent / 100 - (e.adjPerRef * r + e.adjBase) / 100;
        v.*e.crit = v.totalATK * k * (1 + v.totalCDpercent / 100) * bonus * def * v.physicalRESmultiplier;
        v.*e.nc = v.totalATK * k * bonus * def * v.physicalRESmultiplier;
        v.*e.exp = v.*e.nc * expFactor;
    }
}

}  // namespace qm
