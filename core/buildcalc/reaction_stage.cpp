// Elemental Mastery bonuses of the reactions, their multipliers (percent, 100 = no bonus), the
// Aggravate and Spread additions with their what-if variants, and the flat damage of the
// transformative reactions against the current enemy.
#include <algorithm>

#include "buildcalc/scaled_terms.h"
#include "buildcalc/stages.h"
#include "calculator/global_state.h"
#include "variables/build_variables.h"
#include "variables/level_tables.h"

namespace qm {

void reactionStage(const BuildContext&) {
    const GlobalState& gs = GlobalState::instance();
    BuildVariables& v = vars();
    const int em = v.totalEM;
    const double hp = v.totalHP;
    const double base = electroReactionBaseBYlv.at(gs.level());

    v.amplifyingEMbonus = amplifyingBonus(em);
    v.transformativeEMbonus = transformativeBonus(em);
    v.catalyzeEMbonus = catalyzeBonus(em);

    // The "+EM" variants are the same computation at the raised mastery, so adding mastery never
    // shows a loss.
    v.aggravatemultiplier = aggravateMultiplier(v, em, hp);
    v.aggravateincrease = aggravateIncrease(v, base, em, hp);
    v.aggravateincreaseem100 = aggravateIncrease(v, base, em + 100, hp);
    v.aggravateincreaseem23 = aggravateIncrease(v, base, em + 23, hp);
    v.spreadmultiplier = spreadMultiplier(v, em, hp);
    v.spreadincrease = spreadIncrease(v, base, em, hp);
    v.spreadincreaseem100 = spreadIncrease(v, base, em + 100, hp);
    v.spreadincreaseem23 = spreadIncrease(v, base, em + 23, hp);

    const double tf = v.thunderbird4pOn ? 0.4 : 0.0;
    const double cw = v.witch4pOn ? 0.4 : 0.0;
    const double fl = v.flower4pOn ? 0.4 + 0.1 * v.flower4pstack : 0.0;
    const double bs = baizhuOwnBonus(v, hp, false);
    const double bt = baizhuTeamBonus(v, false);
    const double nl = v.niloudreamydanceOn && hp - 30000 > 0 ? std::min((hp - 30000) * 0.00009, 4.0) : 0.0;
    const double tb = v.transformativeEMbonus;
    // Flat damage of one reaction hit: base x coefficient x multiplier / 100 x the resistance.
    const auto dmg = [base](double coefficient, double multiplier, double res) {
        return base * coefficient * multiplier / 100 * res;
    };

    v.superconductmultiplier = 100 * (1 + tb + tf);
    v.superconductDMG = dmg(1, v.superconductmultiplier, v.cryoRESmultiplier);
    v.overloadedmultiplier = 100 * (1 + tb + tf + cw);
    v.overloadedDMG = dmg(4, v.overloadedmultiplier, v.pyroRESmultiplier);
    v.bloommultiplier = 100 * (1 + tb + fl + bs + bt);
    v.bloomDMG = dmg(4, v.bloommultiplier, v.dendroRESmultiplier);
    v.bountifulcoresmultiplier = 100 * (1 + tb + nl + fl + bt);
    v.bountifulcoresDMG = dmg(4, v.bountifulcoresmultiplier, v.dendroRESmultiplier);
    v.hyperbloommultiplier = 100 * (1 + tb + tf + fl + bs + bt);
    v.hyperbloomDMG = dmg(6, v.hyperbloommultiplier, v.dendroRESmultiplier);
    v.burgeonmultiplier = 100 * (1 + tb + cw + fl + bs + bt);
    v.burgeonDMG = dmg(6, v.burgeonmultiplier, v.dendroRESmultiplier);
    v.burningmultiplier = 100 * (1 + tb + cw + bs + bt);
    v.burningDMG = dmg(0.5, v.burningmultiplier, v.pyroRESmultiplier);
    v.electrochargedmultiplier = 100 * (1 + tb + tf);
    v.electrochargedDMG = dmg(2.4, v.electrochargedmultiplier, v.electroRESmultiplier);
    v.shatteredmultiplier = 100 * (1 + tb);
    v.shatteredDMG = dmg(3, v.shatteredmultiplier, v.physicalRESmultiplier);
    // The Ocean-Hued four-piece's foam at 30000 healing; kept while the set is off.
    if (v.oceanhued4pOn) v.seadyedfoamDMG = 27000 * v.physicalRESmultiplier;

    const double amplifyingWitch = v.witch4pOn ? 0.15 : 0.0;
    v.vaporizemultiplier = 100 * (1 + v.amplifyingEMbonus + amplifyingWitch);
    v.meltmultiplier = 100 * (1 + v.amplifyingEMbonus + amplifyingWitch);

    v.swirlmultiplier = 100 * (1 + tb);
    v.swirlHydroDMG = dmg(1.2, v.swirlmultiplier, v.hydroRESmultiplier);
    v.swirlPyroDMG = dmg(1.2, v.swirlmultiplier, v.pyroRESmultiplier);
    v.swirlElectroDMG = dmg(1.2, v.swirlmultiplier, v.electroRESmultiplier);
    v.swirlCryoDMG = dmg(1.2, v.swirlmultiplier, v.cryoRESmultiplier);
}

}  // namespace qm
