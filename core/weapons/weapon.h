#pragma once
// One weapon of the catalogue, around its record, with the stat lookups by weapon level.
#include <memory>
#include <string>
#include <string_view>

#include "weapons/weapon_entity.h"
#include "weapons/weapon_type.h"

namespace qm {

class Weapon {
public:
    WeaponEntity entity;
    bool loaded = false;   // built from the detail file
    bool spoiler = false;  // unreleased content
    WeaponType weaponType = WeaponType::diy;

    // A list or detail entry: loaded false, the flag as given, the class from the record.
    static Weapon fromJson(const Json& json, bool spoiler);

    // Values of the row of that level; a level without a row reads 0 for every stat. Percents
    // are the row's fractions times 100.
    int getAtk(int level) const;
    double getAtkPercent(int level) const;
    double getHpPercent(int level) const;
    double getDefPercent(int level) const;
    double getCritical(int level) const;
    double getCriticalDamage(int level) const;
    double getChargeEfficiency(int level) const;
    int getElementMastery(int level) const;
    double getPhysicalDamage(int level) const;
    double getIceDamage(int level) const;
    const std::string& getName(std::string_view languageCode) const { return entity.getName(languageCode); }

    // The row that stands for a level without one: every stat 0.
    static const WeaponLeveldata& emptyLeveldata();

    // A detail entry keeps the catalogue flag of the list entry it replaces.
    void takeListFlags(const Weapon& listEntry) { spoiler = listEntry.spoiler; }

    bool operator==(const Weapon&) const = default;

private:
    const WeaponLeveldata& row(int level) const;
};

using WeaponRef = std::shared_ptr<const Weapon>;

}  // namespace qm
