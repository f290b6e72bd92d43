#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, address and undefined-behaviour sanitizers) into
# build-fuzz/ and runs one target for a number of seconds:
#   scripts/fuzz.sh TARGET [SECONDS] [more libFuzzer options]
# Targets: character_record weapon_record artifact_record catalogue_list buff_list lenient_convert
# saved_build. The corpus grows in fuzz-out/TARGET/ (seeded from fuzz/seeds/TARGET/); an input
# that crashes, leaks or hangs is kept as fuzz-out/TARGET-crash-... (or -leak-, -timeout-);
# replay one with build-fuzz/fuzz/fuzz_TARGET FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS] [libFuzzer options]}
seconds=${2:-60}
shift $(($# < 2 ? $# : 2))
scripts/deps.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQM_BUILD_FUZZ=ON -DQM_BUILD_APP=OFF -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel 4 --target "fuzz_$target"
mkdir -p "fuzz-out/$target"
exec "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="fuzz-out/$target-" "$@" "fuzz-out/$target" "fuzz/seeds/$target"
