/*
 * Declares the reader and writer pairs for the weapon record and its nested level data, refinement
 * map, refinement description and refinement upgrade records. Each reader takes Json, and each
 * writer returns Json.
 */
#pragma once
// Readers and writers of the weapon records.
#include "weapons/weapon_entity.h"

namespace qm {

WeaponEntity weaponEntityFromJson(const Json& json);
Json weaponEntityToJson(const WeaponEntity& record);
WeaponLeveldata weaponLeveldataFromJson(const Json& json);
Json weaponLeveldataToJson(const WeaponLeveldata& record);
WeaponRefinement weaponRefinementFromJson(const Json& json);
Json weaponRefinementToJson(const WeaponRefinement& record);
WeaponRefinementDesc weaponRefinementDescFromJson(const Json& json);
Json weaponRefinementDescToJson(const WeaponRefinementDesc& record);
WeaponRefinementUpgrade weaponRefinementUpgradeFromJson(const Json& json);
Json weaponRefinementUpgradeToJson(const WeaponRefinementUpgrade& record);

}  // namespace qm
