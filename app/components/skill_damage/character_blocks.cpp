/*
 * Builds the stacked bar blocks for each damage card of a character by walking a fixed, per-card
 * list of test slots. slotsOf gives the ordered slots for a card, blocksOf looks up the
 * character's record in a registry built once on first use, and cardBlock appends each matching
 * slot's part of that record, keeping every gap slot whatever the id. Normal cards then get the
 * weapon effect bars and reaction cards get the reaction rows.
 */
#include "components/skill_damage/character_blocks.h"

#include <map>

#include "utils/log.h"

namespace qm::app {

using namespace bars;

namespace {

// Which part of a record a test of the card appends; a slot without id is a fixed 10 px gap.
enum class Part { normal, skillLead, skill, burst };
struct Slot {
    const char* id;
    Part part;
};
constexpr Slot kFixedGap{nullptr, Part::normal};

// The tests of a card in order, a `part` of each id's record; nullptr stands for a fixed gap.
std::vector<Slot> slotList(Part part, std::initializer_list<const char*> ids) {
    std::vector<Slot> s;
    // A null id becomes kFixedGap with Part::normal whatever `part` was passed, so gap slots never
    // pick a record part.
    for (const char* id : ids) s.push_back(id ? Slot{id, part} : kFixedGap);
    return s;
}

// Marks the place of a fixed gap inside the id lists below.
constexpr const char* kGap = nullptr;

const std::vector<Slot>& slotsOf(Card card) {
    static const std::vector<Slot> normal = slotList(
        Part::normal, {"10000037", "10000049", "10000002", "10000052", kGap,       "10000046", "10000057",
                       "10000051", "10000026", "10000030", "10000058", "10000066", "10000023", "10000025",
                       "10000060", "10000033", "10000054", "10000069", "10000070", "10000071", "10000073",
                       "10000042", "10000031", "10000075", "10000078", "10000079", "10000034", "10000003",
                       "10000082", "10000084", "10000087", "10000086", "10000089", "10000091", "10000094",
                       "10000096", "diy"});
    // The skill card puts "10000037" first as its skill lead, then lists it again as an ordinary
    // skill slot. For that id the card reads gap, skillLead, gap, skill, and then one more gap
    // from the later kGap.
    static const std::vector<Slot> skill = [] {
        std::vector<Slot> s{{"10000037", Part::skillLead}};
        const std::vector<Slot> rest = slotList(
            Part::skill, {kGap,       "10000037", "10000002", "10000049", "10000052", "10000046", "10000051",
                          "10000057", "10000026", "10000030", "10000058", "10000066", "10000023", "10000025",
                          "10000060", kGap,       "10000033", "10000054", "10000069", "10000070", "10000071",
                          "10000073", "10000042", "10000031", "10000075", "10000078", "10000079", "10000034",
                          "10000003", "10000082", "10000084", "10000087", "10000089", "10000091", "10000094",
                          "10000096", "diy"});
        s.insert(s.end(), rest.begin(), rest.end());
        return s;
    }();
    static const std::vector<Slot> burst = slotList(
        Part::burst, {"10000037", "10000002", "10000049", "10000052", "10000046", "10000051", "10000030",
                      "10000058", "10000066", "10000023", "10000025", "10000060", "10000033", "10000054",
                      "10000069", "10000070", "10000042", "10000031", "10000075", "10000078", "10000079",
                      "10000034", "10000003", "10000082", "10000084", "10000087", "10000089", "10000086",
                      "10000091", "10000094", "10000096", "diy"});
    // Reaction cards have no slots, so their block is only the title gap plus the reaction rows.
    static const std::vector<Slot> none;
    switch (card) {
        case Card::normal: return normal;
        case Card::skill: return skill;
        case Card::burst: return burst;
        case Card::reactions: return none;
    }
    return none;
}

const Block& partOf(const CharacterBlocks& b, Part part) {
    switch (part) {
        case Part::normal: return b.normal;
        case Part::skillLead: return b.skillLead;
        case Part::skill: return b.skill;
        case Part::burst: return b.burst;
    }
    // Reached only for a value outside the enum; it falls back to the normal part.
    return b.normal;
}

void append(Block& out, const Block& items) { out.insert(out.end(), items.begin(), items.end()); }

}  // namespace

const CharacterBlocks* blocksOf(const std::string& id) {
    // Built once, on the first call. Later calls share the same map, so returned pointers stay
    // valid.
    static const std::map<std::string, CharacterBlocks> registry = [] {
        std::map<std::string, CharacterBlocks> m;
        auto add = [&m](CharacterBlocks b) {
            const std::string id = b.id;
            // emplace keeps the first record for an id, so a later duplicate is logged and
            // dropped.
            if (!m.emplace(id, std::move(b)).second) qm::logger().e("skill damage: two block records for " + id);
        };
        add(defaultCharacterBlocks());
        add(diyBlocks());
        for (auto* group : {&group1Blocks, &group2Blocks, &group3Blocks})
            for (CharacterBlocks& b : group()) add(std::move(b));
        return m;
    }();
    const auto it = registry.find(id);
    // Returns null for an id with no record.
    return it == registry.end() ? nullptr : &it->second;
}

const char* cardTitle(Card card) {
    switch (card) {
        case Card::normal: return "Normal ATK DMG Panel";
        case Card::skill: return "Elemental Skill Panel";
        case Card::burst: return "Elemental Burst Panel";
        case Card::reactions: return "Elemental Reactions Panel";
    }
    return "";
}

bool cardShown(Card card, const std::string& id) {
    // The skill card is hidden only for "10000086"; the burst card is hidden for four ids; every
    // other card is always shown.
    if (card == Card::skill) return id != "10000086";
    if (card == Card::burst) return id != "10000057" && id != "10000026" && id != "10000071" && id != "10000073";
    return true;
}

Block cardBlock(Card card, const std::string& id) { return cardBlock(card, id, blocksOf(id)); }

// Slots are matched against `id`, not `blocks->id`. With null `blocks` no record part is added,
// but every gap and the trailing rows still are.
Block cardBlock(Card card, const std::string& id, const CharacterBlocks* blocks) {
    Block out{gap()};  // below the title
    for (const Slot& slot : slotsOf(card)) {
        // Gaps are added for every character, so the spacing of a card does not depend on which
        // tests its id has.
        if (slot.id == nullptr)
            out.push_back(gap());
        else if (blocks && id == slot.id)
            append(out, partOf(*blocks, slot.part));
    }
    if (card == Card::normal) append(out, weaponEffectBars());
    if (card == Card::reactions) append(out, reactionRows());
    return out;
}

}  // namespace qm::app
