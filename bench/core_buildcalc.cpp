// One recomputation (every stage of buildcalc), as each slider move runs it.
#include <benchmark/benchmark.h>

#include "bench_catalogue.h"
#include "buildcalc/buildcalc.h"
#include "characters/character.h"

namespace {

// The build the program starts with.
void BM_BuildcalcDefault(benchmark::State& state) {
    qm::bench::defaultBuild();
    for (auto _ : state) {
        qm::buildcalc();
        benchmark::DoNotOptimize(qm::vars().totalATK);
    }
}
BENCHMARK(BM_BuildcalcDefault);

// Each supported character at level 90 with its starting weapon, talents at 10.
void BM_BuildcalcCharacter(benchmark::State& state) {
    const auto& ids = qm::bench::loadCatalogues();
    if (ids.size() != 35 || static_cast<std::size_t>(state.range(0)) >= ids.size()) {
        state.SkipWithError("not the 35 supported characters");
        return;
    }
    const std::string& id = ids[static_cast<std::size_t>(state.range(0))];
    qm::bench::defaultBuild();
    qm::GlobalState& gs = qm::GlobalState::instance();
    gs.setCurrentCharacter(id);
    qm::vars().currentcharacter = id;
    gs.setLevel(90);
    gs.setNatkLv(10);
    gs.setEskillLv(10);
    gs.setEburstLv(10);
    gs.setWeaponSelect(qm::Character::getDefaultWeapon(id));
    gs.setWeaponLv(90);
    state.SetLabel(id);
    for (auto _ : state) {
        qm::buildcalc();
        benchmark::DoNotOptimize(qm::vars().totalATK);
    }
}
BENCHMARK(BM_BuildcalcCharacter)->DenseRange(0, 34);

}  // namespace
