// Loading the whole asset bundle: the three catalogue lists, every background detail load, and
// the detail file of every character (what the side drawer starts for the supported ones).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>

#include "artifacts/artifact_manager.h"
#include "calculator/buff.h"
#include "calculator/global_state.h"
#include "calculator/init_data.h"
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
    qm::BuffPool::clearForTests();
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

// What the program's start-up loads without the window: initData (the first character's and
// weapon's details, the three lists, the buff list, and the recomputation once all are loaded),
// then the background detail loads it starts (every weapon and artifact set).
void BM_InitDataStartup(benchmark::State& state) {
    auto old = qm::logger().setSink([](const std::string&) {});
    for (auto _ : state) {
        state.PauseTiming();
        clearCatalogues();
        state.ResumeTiming();
        qm::initData();
        qm::runBackgroundTasks();
        if (!qm::GlobalState::instance().allLoaded()) state.SkipWithError("the bundle did not load");
    }
    clearCatalogues();
    qm::logger().setSink(old);
}
BENCHMARK(BM_InitDataStartup)->Unit(benchmark::kMillisecond);

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when it cannot be read.
long statusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Peak and retained resident memory of the loaded catalogue: the start-up load (arg 0) or the
// whole bundle with every character's detail (arg 1). The peak is the high-water mark after the
// kernel's mark was reset to the resident size before the load; run this benchmark alone
// (--benchmark_filter=BM_CatalogueMemory) so memory freed by earlier ones does not hide growth.
void BM_CatalogueMemory(benchmark::State& state) {
    auto old = qm::logger().setSink([](const std::string&) {});
    long peak = -1, retained = -1;
    for (auto _ : state) {
        state.PauseTiming();
        clearCatalogues();
        malloc_trim(0);
        const bool reset = static_cast<bool>(std::ofstream("/proc/self/clear_refs") << "5");
        const long before = statusKb("VmRSS");
        state.ResumeTiming();
        qm::initData();
        qm::runBackgroundTasks();
        if (state.range(0) == 1)
            for (const auto& [id, c] : qm::CharacterManager::getCharacters()) qm::CharacterManager::loadFromRemote(c);
        state.PauseTiming();
        peak = reset ? statusKb("VmHWM") - before : -1;
        retained = statusKb("VmRSS") - before;
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["retained_MB"] = static_cast<double>(retained) / 1024.0;
    clearCatalogues();
    qm::logger().setSink(old);
}
BENCHMARK(BM_CatalogueMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
