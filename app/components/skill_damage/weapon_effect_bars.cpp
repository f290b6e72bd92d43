// The weapons that deal a hit of their own: one grey precomputed bar per hit, after the
// character's block in the normal-attack card, whatever the character.
#include "components/skill_damage/character_blocks.h"

namespace qm::app {

using namespace bars;

namespace {

// a x refinement + b, a whole number.
Num byRefinement(int a, int b) {
    // Computed in int, then converted, and read at each evaluation from the state's refinement: a
    // = 5, b = 15 at refinement 3 gives 30.
    return Num([a, b](const EvalContext& c) { return static_cast<double>(a * c.gs.weaponRef() + b); });
}

// "key" + ":(" + (a x refinement + b) + "%)"
Label refinementLabel(Label keys, int a, int b) {
    // The given keys keep their order and the figure is appended after them: Vacuum Blade with
    // (20, 60) at refinement 1 shows 80%.
    keys.insert(keys.end(), {txt(":("), whole(byRefinement(a, b)), txt("%)")});
    return keys;
}

Row weaponHit(Label label, double V::*nc, double V::*exp, double V::*crit) {
    // Every weapon hit uses the grey swatch, whatever the weapon.
    return P(std::move(label), nc, exp, crit, qm::palette::grey);
}

}  // namespace

// The bars are in display order and each carries its own condition, so a weapon that is not listed
// adds nothing.
Block weaponEffectBars() {
    // Each of these two conditions gates two bars and the gap between them, so the gap only
    // appears with its pair.
    const Cond snowTomb = isWeapon("12411");
    const Cond dragonSpine = isWeapon("13409");
    // The first three bars follow build switches and the rest follow the selected weapon id;
    // Echoing Ballad's 125% is fixed text, not a refinement figure. Snow Tomb's pair is split by
    // gap(5), Dragon Spine's by the default gap().
    return {
        weaponHit(lbl(key("Echoing Ballad Physical AoE"), txt(":(125%)")), &V::skywardharpDMGnc,
                  &V::skywardharpDMGexp, &V::skywardharpDMGcrit)
            .when(&V::skywardharpOn),
        weaponHit(refinementLabel({key("Sky-Piercing Fang additional ATK")}, 5, 15), &V::skywardbladeDMGnc,
                  &V::skywardbladeDMGexp, &V::skywardbladeDMGcrit)
            .when(&V::skywardblade2On),
        weaponHit(refinementLabel({key("Black Wing Vacuum Blade AoE")}, 15, 25), &V::skywardspineDMGnc,
                  &V::skywardspineDMGexp, &V::skywardspineDMGcrit)
            .when(&V::skywardspine2On),
        weaponHit(refinementLabel({key("Vacuum Blade")}, 20, 60), &V::skywardprideDMGnc, &V::skywardprideDMGexp,
                  &V::skywardprideDMGcrit)
            .when(isWeapon("12501")),
        weaponHit(refinementLabel({key("Skyward Atlas"), key("Physical DMG")}, 40, 120), &V::skywardatlasDMGnc,
                  &V::skywardatlasDMGexp, &V::skywardatlasDMGcrit)
            .when(isWeapon("14501")),
        weaponHit(refinementLabel({key("Everfrost Icicle")}, 15, 65), &V::snowtombDMGnc, &V::snowtombDMGexp,
                  &V::snowtombDMGcrit)
            .when(snowTomb),
        gap(5).when(snowTomb),
        weaponHit(refinementLabel({key("Everfrost Icicle(Affected by Cryo)")}, 40, 160), &V::snowtombcryoDMGnc,
                  &V::snowtombcryoDMGexp, &V::snowtombcryoDMGcrit)
            .when(snowTomb),
        weaponHit(refinementLabel({key("a huge onrush of tuna")}, 25, 75), &V::sealordDMGnc, &V::sealordDMGexp,
                  &V::sealordDMGcrit)
            .when(isWeapon("12412")),
        weaponHit(refinementLabel({key("The Viridescent Hunt"), key("DMG")}, 10, 30), &V::theviridescenthuntDMGnc,
                  &V::theviridescenthuntDMGexp, &V::theviridescenthuntDMGcrit)
            .when(isWeapon("15409")),
        weaponHit(refinementLabel({key("Dragon Spine")}, 15, 65), &V::dragonspineDMGnc, &V::dragonspineDMGexp,
                  &V::dragonspineDMGcrit)
            .when(dragonSpine),
        gap().when(dragonSpine),
        weaponHit(refinementLabel({key("Dragon Spine"), key("Cryo")}, 40, 160), &V::dragonspinecryoDMGnc,
                  &V::dragonspinecryoDMGexp, &V::dragonspinecryoDMGcrit)
            .when(dragonSpine),
        weaponHit(refinementLabel({key("Crescent Pike")}, 5, 15), &V::crescentpikeDMGnc, &V::crescentpikeDMGexp,
                  &V::crescentpikeDMGcrit)
            .when(isWeapon("13403")),
    };
}

}  // namespace qm::app
