// Blocks of the characters 10000033, 10000054, 10000069, 10000070, 10000071, 10000073, 10000042, 10000031, 10000075, 10000078, 10000079, 10000034.
// Table form: bar_table.h; a record per character (character_blocks.h).
#include "components/skill_damage/character_blocks.h"

namespace qm::app {

using namespace bars;

std::vector<CharacterBlocks> group2Blocks() { return {}; }

}  // namespace qm::app
