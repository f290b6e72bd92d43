// The user-defined character "diy": each of its five typed multipliers as a hit of every
// element, with the Melt and Vaporize copies that the element allows.
#include "components/skill_damage/character_blocks.h"

namespace qm::app {

using namespace bars;

namespace {

// One attack as twelve bars: the physical hit is the head, the other elements unfold below it.
Item diyTile(const char* k, double V::*multiplier, qm::AttackKind kind) {
    auto as = [&](const char* element, qm::ElementType e) {
        return B(ratioLabel(k, multiplier), {atk(multiplier)}, e, kind).prefix(element);
    };
    const Row cryoHit = as("Cryo", cryo);
    const Row pyroHit = as("Pyro", pyro);
    const Row hydroHit = as("Hydro", hydro);
    return tile(as("Physical", physical), {
                                              cryoHit,
                                              amp(cryoHit, melt15).prefix("Cryo"),
                                              pyroHit,
                                              amp(pyroHit, vaporize15).prefix("Pyro"),
                                              amp(pyroHit, melt2).prefix("Pyro"),
                                              as("Anemo", anemo),
                                              as("Electro", electro),
                                              as("Geo", geo),
                                              hydroHit,
                                              amp(hydroHit, vaporize2).prefix("Hydro"),
                                              as("Dendro", dendro),
                                          });
}

}  // namespace

CharacterBlocks diyBlocks() {
    CharacterBlocks b;
    b.id = "diy";
    b.normal = {
        diyTile("Normal Attack Damage", &V::manualnormalatk, normal),
        gap(),
        diyTile("Charged Attack Damage", &V::manualchargedatk, charged),
        gap(),
        diyTile("Plunge Damage", &V::manualplungeatk, plunge),
    };
    b.skill = {diyTile("Elemental Skill Damage", &V::manualelementalskill, skill)};
    b.burst = {diyTile("Elemental Burst Damage", &V::manualelementalburst, burst)};
    return b;
}

}  // namespace qm::app
