// The saved-build JSON: writing the current build (auto-save every 5 s), and reading and applying
// a pasted build, whose one notification recomputes the build.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_catalogue.h"
#include "calculator/build_reader.h"
#include "calculator/global_state.h"
#include "calculator/saved_build.h"
#include "characters/character_manager.h"
#include "utils/background_tasks.h"
#include "utils/log.h"
#include "weapons/weapon_manager.h"

namespace {

struct Catalogues {
    Catalogues() : old(qm::logger().setSink([](const std::string&) {})) {
        qm::CharacterManager::init();
        qm::WeaponManager::init();
        qm::runBackgroundTasks();
    }
    ~Catalogues() {
        qm::runBackgroundTasks();
        qm::CharacterManager::clearForTests();
        qm::WeaponManager::clearForTests();
        qm::logger().setSink(old);
    }
    qm::Logger::Sink old;
};

// A full build: every piece at level 20 with four sub stats on, both sets, buff switches on.
void fullBuild() {
    qm::bench::defaultBuild();
    qm::GlobalState& gs = qm::GlobalState::instance();
    gs.setLevel(90);
    gs.setWeaponLv(90);
    gs.setArtifactSetA("15002");
    gs.setArtifactSetB("15003");
    const qm::ArtifactAttr subs[] = {qm::ArtifactAttr::crPercent, qm::ArtifactAttr::cdPercent,
                                     qm::ArtifactAttr::atkPercent, qm::ArtifactAttr::em};
    for (qm::ArtifactType slot : qm::allArtifactTypes()) {
        gs.setArtifactLevel(slot, 20);
        for (qm::ArtifactAttr a : subs) {
            gs.setArtifactAttrValue(slot, a, 7.8);
            gs.setArtifactAttrOn(slot, a, true);
        }
    }
    qm::BuildVariables& v = qm::vars();
    v.ganyuundividedheartOn = v.ganyuharmonyOn = v.amos2On = true;
}

// exportdata of a full build: the saved-build object.
void BM_ExportdataFullBuild(benchmark::State& state) {
    fullBuild();
    for (auto _ : state) benchmark::DoNotOptimize(qm::exportdata());
    qm::GlobalState::instance().resetForTests();
}
BENCHMARK(BM_ExportdataFullBuild);

// The same with its text, what reaches the clipboard.
void BM_ExportdataText(benchmark::State& state) {
    fullBuild();
    for (auto _ : state) benchmark::DoNotOptimize(qm::exportdata().dump());
    qm::GlobalState::instance().resetForTests();
}
BENCHMARK(BM_ExportdataText);

void BM_ReadSavedBuild(benchmark::State& state) {
    Catalogues catalogues;
    const std::string text = qm::exportdata().dump();
    for (auto _ : state) benchmark::DoNotOptimize(qm::readSavedBuild(text));
}
BENCHMARK(BM_ReadSavedBuild);

// Read, check and apply, with the recomputation that the notification runs.
void BM_SetBuildWithRecomputation(benchmark::State& state) {
    Catalogues catalogues;
    qm::GlobalState& gs = qm::GlobalState::instance();
    gs.setCharacterLoaded(true);
    gs.setWeaponLoaded(true);
    gs.setArtifactLoaded(true);
    const std::string text = qm::exportdata().dump();
    for (auto _ : state) benchmark::DoNotOptimize(qm::setBuild(text));
    gs.resetForTests();
}
BENCHMARK(BM_SetBuildWithRecomputation);

}  // namespace
