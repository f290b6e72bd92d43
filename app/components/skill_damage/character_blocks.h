#pragma once
// The blocks of the skill damage panel's cards and how a card is composed.
//
// Each character's blocks are one CharacterBlocks record. The records come from explicit
// functions (the app is a static library, so nothing registers itself):
//   blocks_default.cpp  "10000037"          blocks_diy.cpp     "diy"
//   blocks_group1.cpp   group1Blocks(): 10000049, 10000002, 10000052, 10000046, 10000057,
//                       10000051, 10000026, 10000030, 10000058, 10000066, 10000023, 10000025,
//                       10000060
//   blocks_group2.cpp   group2Blocks(): 10000033, 10000054, 10000069, 10000070, 10000071,
//                       10000073, 10000042, 10000031, 10000075, 10000078, 10000079, 10000034
//   blocks_group3.cpp   group3Blocks(): 10000003, 10000082, 10000084, 10000087, 10000086,
//                       10000089, 10000091, 10000094, 10000096
// A record only lists its bars; where the card puts them (the fixed gaps between the ids, the
// cards left out for some characters, the weapon-effect bars after the normal-attack block) is
// cardBlock()'s business, so a record never adds the card's fixed gaps itself.
#include <string>
#include <vector>

#include "components/skill_damage/bar_table.h"

namespace qm::app {

struct CharacterBlocks {
    std::string id;
    bars::Block normal;     // "Normal ATK DMG Panel"
    bars::Block skill;      // "Elemental Skill Panel" (after the card's first fixed gap)
    bars::Block burst;      // "Elemental Burst Panel" (two blocks of one id: one after the other)
    bars::Block skillLead;  // rows of the skill card before its first fixed gap ("10000037")
};

CharacterBlocks defaultCharacterBlocks();  // "10000037"
CharacterBlocks diyBlocks();               // "diy"
std::vector<CharacterBlocks> group1Blocks();
std::vector<CharacterBlocks> group2Blocks();
std::vector<CharacterBlocks> group3Blocks();

// The record of `id`, or nullptr for an id without blocks. Built once, on first use.
const CharacterBlocks* blocksOf(const std::string& id);

enum class Card { normal, skill, burst, reactions };
inline constexpr Card kCards[] = {Card::normal, Card::skill, Card::burst, Card::reactions};

// The card's title (a translation key).
const char* cardTitle(Card card);
// False for the cards that some characters leave out (no skill card for "10000086"; no burst
// card for "10000057", "10000026", "10000071", "10000073").
bool cardShown(Card card, const std::string& id);

// What a card holds below its title for character `id`: the title's gap, then the blocks and
// the fixed gaps in the order of the tests, then (normal card) the weapon-effect bars.
bars::Block cardBlock(Card card, const std::string& id);
// The same with the record of `id` given (nullptr: none).
bars::Block cardBlock(Card card, const std::string& id, const CharacterBlocks* blocks);

// The weapon-effect bars (after the character's block in the normal card).
bars::Block weaponEffectBars();
// The reactions card's rows.
bars::Block reactionRows();

}  // namespace qm::app
