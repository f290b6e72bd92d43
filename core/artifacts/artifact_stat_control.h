#pragma once
// The artifact-set flags of the build variables, recomputed from the two set choices.
#include <string_view>

namespace qm {

// Stores `setKey` as the last choice of slot "A" or "B" (any other slot stores nothing), then
// recomputes every set's two- and four-piece flag from the two stored choices. Neither notifies
// nor recomputes the build; callers run buildcalc afterwards.
void artifactstatcontrol(std::string_view slot, std::string_view setKey);

}  // namespace qm
