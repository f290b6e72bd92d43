/*
 * Times one main-stat value lookup on a piece whose main attribute is crit damage.
 */
#include <benchmark/benchmark.h>

#include "artifacts/artifact_model.h"

static void BM_MainStatLookup(benchmark::State& state) {
    qm::ArtifactAttribute piece(qm::ArtifactAttr::cdPercent);
    for (auto _ : state) benchmark::DoNotOptimize(piece.getMainAttrValue(qm::ArtifactAttr::cdPercent));
}
BENCHMARK(BM_MainStatLookup);
