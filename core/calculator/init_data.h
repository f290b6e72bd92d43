#pragma once
// Start-up loading: the three catalogues in order, each followed by its loaded flag, then the
// buff list, then one more notification. Detail files load in the background afterwards.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// Never throws. A catalogue whose load failed keeps its flag false (its manager's loadError says
// why), so the recomputation never runs over it; a buff-list failure is logged and kept in
// buffListLoadError, and the remaining steps still run.
void initData();

// initData as its steps, in order ("reset", "characters", "weapons", "artifacts", "buffs"), for a
// caller that runs one step per turn of its event loop so the window keeps drawing.
struct InitDataStep {
    const char* name;
    std::function<void()> run;
};
std::vector<InitDataStep> initDataSteps();

// Why the buff list failed to load at the last initData; empty when it loaded.
const std::optional<std::string>& buffListLoadError();

}  // namespace qm
