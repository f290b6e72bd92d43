// Loading the whole asset bundle: the three catalogue lists, every background detail load, and
// the detail file of every character (what the side drawer starts for the supported ones).
#include <benchmark/benchmark.h>

#include <string>

#include "artifacts/artifact_manager.h"
#include "characters/character_manager.h"
#include "utils/background_tasks.h"
#include "utils/log.h"
#include "weapons/weapon_manager.h"

namespace {

void clearCatalogues() {
    qm::runBackgroundTasks();
    qm::CharacterManager::clearForTests();
    qm::WeaponManager::clearForTests();
    qm::ArtifactManager::clearForTests();
}

void loadBundle(benchmark::State& state, bool details) {
    auto old = qm::logger().setSink([](const std::string&) {});
    for (auto _ : state) {
        state.PauseTiming();
        clearCatalogues();
        state.ResumeTiming();
        qm::CharacterManager::init();
        qm::WeaponManager::init();
        qm::ArtifactManager::init();
        if (details) {
            qm::runBackgroundTasks();
            for (const auto& [id, c] : qm::CharacterManager::getCharacters()) qm::CharacterManager::loadFromRemote(c);
        }
        if (qm::CharacterManager::loadError() || qm::WeaponManager::loadError() || qm::ArtifactManager::loadError())
            state.SkipWithError("the bundle did not load");
    }
    clearCatalogues();
    qm::logger().setSink(old);
}

// The start-up loads alone: what initData waits for before the first recomputation.
void BM_LoadCatalogueLists(benchmark::State& state) { loadBundle(state, false); }
BENCHMARK(BM_LoadCatalogueLists)->Unit(benchmark::kMillisecond);

void BM_LoadWholeBundle(benchmark::State& state) { loadBundle(state, true); }
BENCHMARK(BM_LoadWholeBundle)->Unit(benchmark::kMillisecond);

}  // namespace
