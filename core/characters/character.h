#pragma once
// One character of the catalogue, around its record, with the stat lookups by level.
#include <memory>
#include <string>
#include <string_view>

#include "characters/character_entity.h"
#include "utils/element_type.h"
#include "weapons/weapon_type.h"

namespace qm {

class Character {
public:
    CharacterEntity entity;
    bool loaded = false;     // built from the detail file
    bool spoiler = false;    // unreleased content
    bool supported = false;  // offered in the character picker
    ElementType elementType = ElementType::diy;
    WeaponType weaponType = WeaponType::diy;
    int order = 0;              // picker sort key
    std::string defaultWeapon;  // weapon id a newly chosen character starts with; "" for none

    // A list or detail entry: loaded false, the flags as given, the rest derived from the record.
    static Character fromJson(const Json& json, int order, bool spoiler, bool supported);

    // Values of the row of that level (a level without a row reads 0 for every stat).
    int getBaseHp(int level) const;
    int getBaseAtk(int level) const;
    int getBaseDef(int level) const;
    double getAtkPercent(int level) const;        // percent
    double getChargeEfficiency(int level) const;  // percent; 100 when the row has none
    const std::string& getName(std::string_view languageCode) const { return entity.getName(languageCode); }

    // The user-defined character "diy", without level rows.
    static Character getEmptyDiyCharacter();
    // The starting weapon id of a character; "" when it has none.
    static std::string getDefaultWeapon(std::string_view characterId);
    // The row that stands for a level without one: every stat 0.
    static const CharacterLeveldata& emptyLeveldata();

    // A detail entry keeps the catalogue flags of the list entry it replaces.
    void takeListFlags(const Character& listEntry);

    bool operator==(const Character&) const = default;

private:
    const CharacterLeveldata& row(int level) const;
};

using CharacterRef = std::shared_ptr<const Character>;

}  // namespace qm
