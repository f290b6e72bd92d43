// The libFuzzer program of one target, named at compile time by QM_FUZZ_TARGET.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz_entries.h"

namespace {
// Set once by LLVMFuzzerInitialize; every input of this program goes to this one target.
const qm::fuzz::Target* gTarget = nullptr;
}

// Runs once before any input: an unknown target name aborts here, at start, rather than on the
// first input, and setUp then runs exactly once.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gTarget = qm::fuzz::findTarget(QM_FUZZ_TARGET);
    if (gTarget == nullptr) {
        std::fprintf(stderr, "no fuzz target %s\n", QM_FUZZ_TARGET);
        std::abort();
    }
    qm::fuzz::setUp();
    return 0;
}

// Relies on the initializer having set gTarget; the bytes go to the target as a view, with no copy
// and no terminator, and 0 is what libFuzzer expects back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gTarget->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
