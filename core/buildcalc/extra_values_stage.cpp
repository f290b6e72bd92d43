// Derived values of a few characters that depend on this run's totals and talent values: a
// summon's HP, a shield's absorption, healing per tick, the energy a burst restores. Each is
// written only while its character is current and otherwise keeps its last value.
#include "buildcalc/stages.h"
#include "variables/build_variables.h"

namespace qm {

void extraValuesStage(const BuildContext&) {
    BuildVariables& v = vars();
    const std::string& c = v.currentcharacter;

    if (c == "10000037") v.ganyuqilinHP = v.totalHP * v.ganyuqilinHPratio / 100;

    if (c == "10000052") {
        v.raidenenergyrestorationbonus = (v.totalER - 100) * 0.6;
        v.raidenenergyrestoration = (1 + v.raidenenergyrestorationbonus / 100) * v.raidenenergyrestorationratio;
    }

    if (c == "10000030")
        v.zhonglishieldabsorption = (v.zhonglishieldbaseratio + v.zhonglishieldadditionalratio / 100 * v.totalHP) *
                                    (1 + v.shieldstrength / 100) * 1.5;

    if (c == "10000054") {
        const double healing = 1 + v.totalhealingbonus / 100 + v.incominghealingbonus / 100;
        const double kurageRatio = v.kokomikurageregenerationratio + (v.kokomic2On ? 4.5 : 0.0);
        const double nereidsRatio = v.kokominereidsregenerationratio + (v.kokomic2On ? 0.6 : 0.0);
        v.kokomikurageregeneration = (v.totalHP * kurageRatio / 100 + v.kokomikurageregenerationplus) * healing;
        v.kokominereidsregeneration = (v.totalHP * nereidsRatio / 100 + v.kokominereidsregenerationplus) * healing;
    }

    if (c == "10000084") v.lyneyhatHP = v.totalHP * v.lyneyhatHPratio / 100;
}

}  // namespace qm
