/*
 * Reads a weapon's stats from the level row that matches a level through levelRow, with one shared
 * all-zero row as the fallback, so a level without a row reads 0 instead of failing. Percent stats
 * are the row's fractions times 100; ATK and elemental mastery go through truncatedInt to an int.
 */
#include "weapons/weapon.h"

#include <cmath>

#include "utils/level_row.h"
#include "utils/whole_number.h"

namespace qm {

Weapon Weapon::fromJson(const Json& json, bool spoiler) {
    Weapon w;
    w.entity = WeaponEntity::fromJson(json);
    // The spoiler flag comes from the caller, not from the record.
    w.spoiler = spoiler;
    // Matches the record's type text against the value names; unknown text gives diy.
    w.weaponType = weaponTypeFromName(w.entity.type);
    return w;
}

const WeaponLeveldata& Weapon::emptyLeveldata() {
    // A function-local static, built once on first use, so the reference that row() hands out
    // stays valid after the call.
    static const WeaponLeveldata empty;
    return empty;
}

const WeaponLeveldata& Weapon::row(int level) const { return levelRow(entity.leveldata, level, emptyLeveldata()); }

int Weapon::getAtk(int level) const { return truncatedInt(row(level).baseAttack); }
// For example, a row fraction of 0.331 reads as 33.1.
double Weapon::getAtkPercent(int level) const { return row(level).attackPercent * 100; }
double Weapon::getHpPercent(int level) const { return row(level).hpPercent * 100; }
double Weapon::getDefPercent(int level) const { return row(level).defensePercent * 100; }
double Weapon::getCritical(int level) const { return row(level).critical * 100; }
double Weapon::getCriticalDamage(int level) const { return row(level).criticalHurt * 100; }
double Weapon::getChargeEfficiency(int level) const { return row(level).chargeEfficiency * 100; }
int Weapon::getElementMastery(int level) const { return truncatedInt(row(level).elementMastery); }
double Weapon::getPhysicalDamage(int level) const { return row(level).physicalAddHurt * 100; }
double Weapon::getIceDamage(int level) const { return row(level).iceAddHurt * 100; }

}  // namespace qm
