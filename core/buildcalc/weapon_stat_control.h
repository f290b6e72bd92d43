#pragma once
// Resets the weapon-effect switches and starting stacks for the weapon now selected.

namespace qm {

// For every listed weapon: its effect switches and preset stacks take their "selected" values
// when GlobalState::weaponSelect is that weapon's id, their "otherwise" values when it is not.
// Nothing else is touched. No notification; callers run buildcalc afterwards.
void weaponstatcontrol();

}  // namespace qm
