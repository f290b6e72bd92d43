#pragma once
// One entry per outside input that the core reads. Each takes arbitrary bytes, feeds them to the
// reader the program uses, then uses what was read the way the program does. The errors that
// reader documents for bad input are the expected outcome; anything else (another exception, a
// broken invariant, a sanitizer report) is a finding. The libFuzzer targets and the seed replay
// of the tests both call these.
#include <span>
#include <string_view>

namespace qm::fuzz {

struct Target {
    const char* name;  // also the folder of its seeds: fuzz/seeds/<name>/
    void (*run)(std::string_view data);
};

// Every target, in a fixed order.
std::span<const Target> targets();
// The target of that name, or null.
const Target* findTarget(std::string_view name);

// Quiet logs and conversion lines, a scratch bundle for the list files. Call once before the
// first input; a second call does nothing.
void setUp();
// Back to how setUp found the process: sinks, bundle folder, empty catalogues and buff pool, the
// default build; the scratch bundle is removed.
void tearDown();

}  // namespace qm::fuzz
