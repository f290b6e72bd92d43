/*
 * Builds Character values from catalogue records and answers base-stat queries by level. fromJson
 * wraps the parsed record, copies the picker flags it is given, and derives element, weapon type
 * and default weapon from it. Each stat getter finds its level's row through levelRow, falls back
 * to one shared all-zero row, and then either truncates the value to an int or turns a fraction
 * into a percent. The user-defined character is put together by hand, without rows. takeListFlags
 * lets an entry built from a detail file keep the list entry's catalogue flags.
 */
#include "characters/character.h"

#include <cmath>
#include <utility>

#include "utils/level_row.h"
#include "utils/whole_number.h"

namespace qm {

namespace {
// Pairs a character id with a starting weapon id. getDefaultWeapon searches it linearly, and an id
// not listed gets "". Several characters share one weapon id.
constexpr std::pair<std::string_view, std::string_view> kDefaultWeapons[] = {
    {"10000037", "15502"}, {"10000002", "11509"}, {"10000049", "15509"}, {"10000052", "13509"},
    {"10000046", "13501"}, {"10000051", "12503"}, {"10000057", "12510"}, {"10000026", "13505"},
    {"10000030", "13501"}, {"10000058", "14509"}, {"10000066", "11510"}, {"10000025", "11403"},
    {"10000023", "13415"}, {"10000060", "15508"}, {"10000033", "15507"}, {"10000054", "14506"},
    {"10000069", "15511"}, {"10000070", "11511"}, {"10000071", "13511"}, {"10000073", "14511"},
    {"10000042", "11509"}, {"10000031", "15501"}, {"10000075", "14512"}, {"10000078", "11512"},
    {"10000079", "12511"}, {"10000082", "14505"}, {"10000003", "11401"}, {"10000034", "12510"},
    {"10000084", "15512"}, {"10000087", "14514"}, {"10000086", "14513"}, {"10000089", "11513"},
    {"10000091", "12512"}, {"10000094", "11514"}, {"10000096", "13512"},
};

int truncated(double v) { return truncatedInt(v); }
}  // namespace

// loaded keeps its default false. Element, weapon type and default weapon are all derived from the
// record here, so they only change when a new Character is built.
Character Character::fromJson(const Json& json, int order, bool spoiler, bool supported) {
    Character c;
    c.entity = CharacterEntity::fromJson(json);
    c.spoiler = spoiler;
    c.supported = supported;
    c.order = order;
    c.elementType = elementFromName(c.entity.element);
    c.weaponType = weaponTypeFromName(c.entity.weapon);
    c.defaultWeapon = getDefaultWeapon(c.entity.id);
    return c;
}

// The function-local static gives row() one lasting zero row to return by reference for levels
// without a row.
const CharacterLeveldata& Character::emptyLeveldata() {
    static const CharacterLeveldata empty;
    return empty;
}

// The reference points into entity.leveldata or at the shared empty row, so it must not outlive
// this Character.
const CharacterLeveldata& Character::row(int level) const { return levelRow(entity.leveldata, level, emptyLeveldata()); }

int Character::getBaseHp(int level) const { return truncated(row(level).baseHp); }
int Character::getBaseAtk(int level) const { return truncated(row(level).baseAttack); }
int Character::getBaseDef(int level) const { return truncated(row(level).baseDefense); }
// Rows hold fractions, so 0.288 becomes 28.8.
double Character::getAtkPercent(int level) const { return row(level).attackPercent * 100; }

double Character::getChargeEfficiency(int level) const {
    const double percent = row(level).chargeEfficiency * 100;
    // A row with 0 gives 0, which is not greater than 0, so it reads 100. NaN fails the comparison
    // the same way. A row with 1.2 reads 120.
    return percent > 0 ? percent : 100.0;  // also for NaN
}

// leveldata stays empty, so every getter reads the empty row: 0 for hp, attack and defence, 100
// for charge efficiency. loaded is true, unlike fromJson entries.
Character Character::getEmptyDiyCharacter() {
    Character c;
    c.entity.id = "diy";
    c.entity.eNname = "Custom Character";
    c.entity.cNname = "自定义角色";
    c.entity.jAname = "カスタム";
    c.entity.imageurl = "images/diy.png";
    c.entity.imagelargeurl = "images/diysplash.png";
    c.entity.element = "diy";
    c.entity.weapon = "diy";
    c.entity.rarity = 5;
    c.entity.birthday = {1, 1};
    c.entity.release = 0;
    c.loaded = true;
    c.spoiler = false;
    c.supported = true;
    c.elementType = ElementType::diy;
    c.weaponType = WeaponType::diy;
    c.order = 998;
    c.defaultWeapon = "sword";
    return c;
}

std::string Character::getDefaultWeapon(std::string_view characterId) {
    for (const auto& [character, weapon] : kDefaultWeapons)
        if (character == characterId) return std::string(weapon);
    return "";
}

// Only the three catalogue flags move. The record and the fields derived from it stay those of the
// detail file.
void Character::takeListFlags(const Character& listEntry) {
    spoiler = listEntry.spoiler;
    supported = listEntry.supported;
    order = listEntry.order;
}

}  // namespace qm
