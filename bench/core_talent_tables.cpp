#include <benchmark/benchmark.h>

#include "buildcalc/stages.h"
#include "variables/build_variables.h"
#include "variables/talent_tables.h"

// One lookup by character and key, as the early talent values of every recomputation do.
static void BM_TalentValueLookup(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::talentValue("10000066", "Suiyuu NormalATK DMG Bonus", 10));
        benchmark::DoNotOptimize(qm::talentValue("10000057", "Royal Descent:Behold, Itto the Evil DEF2ATK", 10));
    }
}
BENCHMARK(BM_TalentValueLookup);

// The whole talent stage for a character with one of the longest branches.
static void BM_TalentStage(benchmark::State& state) {
    qm::vars().currentcharacter = "10000033";
    qm::talentStage();  // rows are found once, on the first run
    for (auto _ : state) {
        qm::talentStage();
        benchmark::DoNotOptimize(qm::vars().tartagliariptideblastratio);
    }
}
BENCHMARK(BM_TalentStage);
