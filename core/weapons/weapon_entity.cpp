/*
 * Links each weapon record type's fromJson and toJson to the generated converters in
 * weapon_entity_json.h. The key tables therefore live only in the generated code, and these
 * members just forward to it.
 */
#include "weapons/weapon_entity.h"

#include "generated/json/weapon_entity_json.h"

namespace qm {

WeaponLeveldata WeaponLeveldata::fromJson(const Json& json) { return weaponLeveldataFromJson(json); }
Json WeaponLeveldata::toJson() const { return weaponLeveldataToJson(*this); }

WeaponRefinementUpgrade WeaponRefinementUpgrade::fromJson(const Json& json) {
    return weaponRefinementUpgradeFromJson(json);
}
Json WeaponRefinementUpgrade::toJson() const { return weaponRefinementUpgradeToJson(*this); }
// The compact text of toJson(), since dump() is called without an indent.
std::string WeaponRefinementUpgrade::toString() const { return toJson().dump(); }

WeaponRefinementDesc WeaponRefinementDesc::fromJson(const Json& json) { return weaponRefinementDescFromJson(json); }
Json WeaponRefinementDesc::toJson() const { return weaponRefinementDescToJson(*this); }

WeaponRefinement WeaponRefinement::fromJson(const Json& json) { return weaponRefinementFromJson(json); }
Json WeaponRefinement::toJson() const { return weaponRefinementToJson(*this); }

WeaponEntity WeaponEntity::fromJson(const Json& json) { return weaponEntityFromJson(json); }
Json WeaponEntity::toJson() const { return weaponEntityToJson(*this); }

}  // namespace qm
