#include <benchmark/benchmark.h>

#include <array>

#include "buildcalc/stages.h"
#include "calculator/global_state.h"
#include "utils/calc_dmg.h"
#include "variables/build_variables.h"

namespace {

// A build whose hits pass through most branches: an Electro catalyst user with Aggravate, the
// weapon with an Elemental Mastery addition, and stat-scaled bonuses for the markers to redo.
void setUpBuild() {
    qm::GlobalState& gs = qm::GlobalState::instance();
    qm::BuildVariables& v = qm::vars();
    gs.setCurrentCharacter("10000058");
    gs.setWeaponSelect("11512");
    v.currentcharacter = "10000058";
    v.foliarOn = v.aggravateOn = v.daypast4pOn = true;
    v.baseATK = 900;
    v.totalATK = 2100;
    v.totalHP = 18000;
    v.baseHP = 10000;
    v.totalEM = 300;
    qm::BuildContext ctx{.weaponId = "11512"};
    qm::criticalStage(ctx);
    qm::damageBonusStage(ctx);
    qm::reactionStage(ctx);
}

// The three bars of one hit, as the skill damage panel draws them.
void BM_CalcDmgThreeModes(benchmark::State& state) {
    setUpBuild();
    const std::array terms{qm::BaseSectionItem{170.8, qm::Scaling::allatk},
                           qm::BaseSectionItem{40, qm::Scaling::allEM}};
    const std::array bonuses{15.0, 0.0};
    for (auto _ : state) {
        for (qm::CritMode m : {qm::CritMode::nc, qm::CritMode::exp, qm::CritMode::c})
            benchmark::DoNotOptimize(
                qm::calcDMG(terms, bonuses, qm::ElementType::electric, qm::AttackKind::skill, m, 0));
    }
}
BENCHMARK(BM_CalcDmgThreeModes);

// One row pair of the panel analysis: the hit plain and with every marker.
void BM_CalcDmgEveryMarker(benchmark::State& state) {
    setUpBuild();
    const std::array terms{qm::BaseSectionItem{170.8, qm::Scaling::allatk}};
    for (auto _ : state) {
        for (int i = 0; i < qm::kBonusMarkerCount; ++i)
            benchmark::DoNotOptimize(qm::calcDMG(terms, {}, qm::ElementType::electric, qm::AttackKind::skill,
                                                 qm::CritMode::exp, 0,
                                                 {.bonusstring = static_cast<qm::BonusMarker>(i)}));
    }
}
BENCHMARK(BM_CalcDmgEveryMarker);

// The stages of this change, once per recomputation.
void BM_CriticalBonusReactionStages(benchmark::State& state) {
    setUpBuild();
    const qm::BuildContext ctx{.weaponId = "11512"};
    for (auto _ : state) {
        qm::criticalStage(ctx);
        qm::damageBonusStage(ctx);
        qm::reactionStage(ctx);
        benchmark::DoNotOptimize(qm::vars().swirlCryoDMG);
    }
}
BENCHMARK(BM_CriticalBonusReactionStages);

}  // namespace
