#include <benchmark/benchmark.h>

#include "variables/talent_tables.h"

// One lookup by character and key, as the early talent values of every recomputation do.
static void BM_TalentValueLookup(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(qm::talentValue("10000066", "Suiyuu NormalATK DMG Bonus", 10));
        benchmark::DoNotOptimize(qm::talentValue("10000057", "Royal Descent:Behold, Itto the Evil DEF2ATK", 10));
    }
}
BENCHMARK(BM_TalentValueLookup);
