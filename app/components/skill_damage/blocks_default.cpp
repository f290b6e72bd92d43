// The default character "10000037": a cryo bow user whose charged shots (the Frostflake Arrow
// and its Bloom) are the main hits, each with its Melt copy.
#include "components/skill_damage/character_blocks.h"

namespace qm::app {

using namespace bars;

// Builds the record for id 10000037. The charged aimed shot heads the normal tile, and its Melt
// copy is set directly under it by noGap. The physical combo, the aimed shot and the plunges
// follow. Arrow, Bloom and their sum each get a tile of their own with one Melt copy.
CharacterBlocks defaultCharacterBlocks() {
    const Row chargedAim = hit("Charged Aim Shoot Damage", &V::ganyuchargedaimshootratio, cryo, charged);
    const Row arrow = hit("Frostflake Arrow", &V::ganyufrostflakearrowratio, cryo, charged);
    // Only the Bloom adds amosbloomDMGpercent as an extra bonus; the Arrow row and the charged
    // aimed shot row do not.
    const Row bloom = hit("Frostflake Bloom", &V::ganyufrostflakebloomratio, cryo, charged).bonus(&V::amosbloomDMGpercent);
    // The sum has two entries, Arrow then Bloom. The second carries the same amosbloomDMGpercent
    // bonus as the bloom row, so the total equals the two single rows added together.
    const Row arrowAll = L(lbl(key("Frostflake Arrow All"), txt(":")),
                           {Entry{{atk(&V::ganyufrostflakearrowratio)}},
                            Entry{{atk(&V::ganyufrostflakebloomratio)}, {&V::amosbloomDMGpercent}}},
                           cryo, charged);

    CharacterBlocks b;
    b.id = "10000037";
    // The first tile passes its children as a list. Each ampTile passes only the Melt amp to apply
    // to its row.
    b.normal = {
        tile(chargedAim,
             {
                 amp(chargedAim, melt15).noGap(),
                 hit("1-Hit Damage", &V::normal1hitratio, physical, normal),
                 hit("2-Hit Damage", &V::normal2hitratio, physical, normal),
                 hit("3-Hit Damage", &V::normal3hitratio, physical, normal),
                 hit("4-Hit Damage", &V::normal4hitratio, physical, normal),
                 hit("5-Hit Damage", &V::normal5hitratio, physical, normal),
                 hit("6-Hit Damage", &V::normal6hitratio, physical, normal),
                 hit("Aim Shoot Damage", &V::aimshootratio, physical, normal),
                 hit("Plunge Damage", &V::plungeratio, physical, plunge),
                 hit("Low Plunge Damage", &V::lowplungeratio, physical, plunge),
                 hit("High Plunge Damage", &V::highplungeratio, physical, plunge),
             }),
        ampTile(arrow, {melt15}),
        ampTile(bloom, {melt15}),
        ampTile(arrowAll, {melt15}),
    };
    // The Qilin HP is shown as text and then as a grey bar whose width comes from hpWidth of the
    // same field.
    b.skillLead = {
        T(lbl(key("Trail of the Qilin HP"), txt(":("), figure(&V::ganyuqilinHP), txt(")"))),
        I(hpWidth(&V::ganyuqilinHP), grey900),
    };
    b.skill = {
        ampTile(hit("Trail of the Qilin DMG", &V::ganyuqilinratio, cryo, skill), {melt15}),
    };
    b.burst = {
        ampTile(hit("Celestial Shower/per Ice Shard", &V::ganyucelestialshowerratio, cryo, burst), {melt15}),
    };
    return b;
}

}  // namespace qm::app
