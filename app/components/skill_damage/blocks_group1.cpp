// Blocks of the characters 10000049, 10000002, 10000052, 10000046, 10000057, 10000051, 10000026, 10000030, 10000058, 10000066, 10000023, 10000025, 10000060.
// Table form: bar_table.h; a record per character (character_blocks.h).
#include "components/skill_damage/character_blocks.h"

namespace qm::app {

using namespace bars;

std::vector<CharacterBlocks> group1Blocks() { return {}; }

}  // namespace qm::app
