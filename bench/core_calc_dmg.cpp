#include <benchmark/benchmark.h>

#include <array>

#include "bench_catalogue.h"
#include "buildcalc/buildcalc.h"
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

// One hit, expected value: the unit every bar of the panels is made of.
void BM_CalcDmgOneHit(benchmark::State& state) {
    setUpBuild();
    const std::array terms{qm::BaseSectionItem{170.8, qm::Scaling::allatk}};
    const std::array bonuses{15.0};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            qm::calcDMG(terms, bonuses, qm::ElementType::electric, qm::AttackKind::skill, qm::CritMode::exp, 0));
}
BENCHMARK(BM_CalcDmgOneHit);

// Every hit that the skill damage panel computes for the default character after a recomputation
// of the default build (its normal, skill and burst cards, Melt copies included), each in the
// three modes of its bar. per_hit is the time of one calcDMG call.
struct PanelHit {
    double qm::BuildVariables::*ratio;
    double qm::BuildVariables::*bonus;  // extra bonus, or null
    qm::ElementType element;
    qm::AttackKind kind;
};

void BM_CalcDmgDefaultCharacterPanel(benchmark::State& state) {
    using V = qm::BuildVariables;
    using E = qm::ElementType;
    using K = qm::AttackKind;
    qm::bench::defaultBuild();
    qm::buildcalc();
    const PanelHit hits[] = {
        {&V::ganyuchargedaimshootratio, nullptr, E::ice, K::charged},
        {&V::ganyuchargedaimshootratio, nullptr, E::ice, K::other},
        {&V::normal1hitratio, nullptr, E::physical, K::normal},
        {&V::normal2hitratio, nullptr, E::physical, K::normal},
        {&V::normal3hitratio, nullptr, E::physical, K::normal},
        {&V::normal4hitratio, nullptr, E::physical, K::normal},
        {&V::normal5hitratio, nullptr, E::physical, K::normal},
        {&V::normal6hitratio, nullptr, E::physical, K::normal},
        {&V::aimshootratio, nullptr, E::physical, K::normal},
        {&V::plungeratio, nullptr, E::physical, K::plunge},
        {&V::lowplungeratio, nullptr, E::physical, K::plunge},
        {&V::highplungeratio, nullptr, E::physical, K::plunge},
        {&V::ganyufrostflakearrowratio, nullptr, E::ice, K::charged},
        {&V::ganyufrostflakearrowratio, nullptr, E::ice, K::charged},
        {&V::ganyufrostflakebloomratio, &V::amosbloomDMGpercent, E::ice, K::charged},
        {&V::ganyufrostflakebloomratio, &V::amosbloomDMGpercent, E::ice, K::charged},
        // "Frostflake Arrow All" and its Melt copy: arrow and bloom each.
        {&V::ganyufrostflakearrowratio, nullptr, E::ice, K::charged},
        {&V::ganyufrostflakebloomratio, &V::amosbloomDMGpercent, E::ice, K::charged},
        {&V::ganyufrostflakearrowratio, nullptr, E::ice, K::charged},
        {&V::ganyufrostflakebloomratio, &V::amosbloomDMGpercent, E::ice, K::charged},
        {&V::ganyuqilinratio, nullptr, E::ice, K::skill},
        {&V::ganyuqilinratio, nullptr, E::ice, K::skill},
        {&V::ganyucelestialshowerratio, nullptr, E::ice, K::burst},
        {&V::ganyucelestialshowerratio, nullptr, E::ice, K::burst},
    };
    const V& v = qm::vars();
    std::size_t calls = 0;
    for (auto _ : state) {
        for (const PanelHit& h : hits) {
            const std::array terms{qm::BaseSectionItem{v.*h.ratio, qm::Scaling::allatk}};
            const std::array bonuses{h.bonus ? v.*h.bonus : 0.0};
            for (qm::CritMode m : {qm::CritMode::nc, qm::CritMode::exp, qm::CritMode::c})
                benchmark::DoNotOptimize(qm::calcDMG(terms, bonuses, h.element, h.kind, m, 0));
        }
        calls += std::size(hits) * 3;
    }
    state.counters["per_hit"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalcDmgDefaultCharacterPanel);

}  // namespace
