// Blocks of the characters 10000003, 10000082, 10000084, 10000087, 10000086, 10000089, 10000091, 10000094, 10000096.
// Table form: bar_table.h; a record per character (character_blocks.h).
#include "components/skill_damage/character_blocks.h"

namespace qm::app {

using namespace bars;

std::vector<CharacterBlocks> group3Blocks() { return {}; }

}  // namespace qm::app
