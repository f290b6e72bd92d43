#pragma once
// The weapon classes. The catalogue and saved builds name a class by its key, which is also its
// value name; a class key used as a weapon id stands for the user-defined weapon of that class.
#include <array>
#include <string>
#include <string_view>

namespace qm {

enum class WeaponType { sword, catalyst, claymore, bow, pole, diy };

inline constexpr std::array<WeaponType, 6> kAllWeaponTypes{WeaponType::sword, WeaponType::catalyst,
                                                           WeaponType::claymore, WeaponType::bow,
                                                           WeaponType::pole, WeaponType::diy};

struct WeaponTypeInfo {
    std::string_view name;  // value name
    std::string_view key;
    std::string_view icon;  // "" for diy
};

const WeaponTypeInfo& info(WeaponType t);
inline std::string_view key(WeaponType t) { return info(t).key; }
std::string toString(WeaponType t);  // "WeaponType.bow"

// The first value whose key / value name equals the text; diy when none does.
WeaponType weaponTypeFromKey(std::string_view key);
WeaponType weaponTypeFromName(std::string_view name);

}  // namespace qm
