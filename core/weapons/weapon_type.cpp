/*
 * Maps each weapon class to its name, key and icon through one table indexed by the enum's numeric
 * value. Both text lookups scan every class and fall back to diy.
 */
#include "weapons/weapon_type.h"

namespace qm {

namespace {
// info() indexes this array by the enum value, so the rows must stay in the enum's order.
constexpr WeaponTypeInfo kInfo[] = {
    {"sword", "sword", "images/weapon/Icon_Sword.png"},
    {"catalyst", "catalyst", "images/weapon/Icon_Catalyst.png"},
    {"claymore", "claymore", "images/weapon/Icon_Claymore.png"},
    {"bow", "bow", "images/weapon/Icon_Bow.png"},
    {"pole", "pole", "images/weapon/Icon_Polearm.png"},
    {"diy", "diy", ""},
};
}  // namespace

const WeaponTypeInfo& info(WeaponType t) { return kInfo[static_cast<int>(t)]; }

std::string toString(WeaponType t) { return "WeaponType." + std::string(info(t).name); }

WeaponType weaponTypeFromKey(std::string_view k) {
    for (WeaponType t : kAllWeaponTypes)
        if (info(t).key == k) return t;
    // diy is both a key that can match and the fallback, so "diy" and unknown text give the same
    // result.
    return WeaponType::diy;
}

WeaponType weaponTypeFromName(std::string_view name) {
    for (WeaponType t : kAllWeaponTypes)
        if (info(t).name == name) return t;
    return WeaponType::diy;
}

}  // namespace qm
