/*
 * Converts the weapon record and its nested records between Json and structs. The entity, level
 * data and description types use (key, member) tables with the shared readRecord and writeRecord.
 * The two refinement types have no fixed keys because their JSON object is itself a map. They go
 * through readMap and writeMap, which keep the object's own keys and order.
 */
#include "generated/json/weapon_entity_json.h"

#include "generated/json/record_json.h"

namespace qm {

namespace {
using recordjson::field;
using E = WeaponEntity;
using L = WeaponLeveldata;
using D = WeaponRefinementDesc;

// The five base keys come first, followed by the weapon's own keys.
const auto kEntityFields =
    std::tuple_cat(recordjson::kBaseEntityFields,
                   std::tuple{field("type", &E::type), field("rarity", &E::rarity), field("leveldata", &E::leveldata),
                              field("refinement", &E::refinement)});

// Unlike the character table, this one has no base_hp or base_defense keys. A key missing from
// this table is ignored on read and never written.
const auto kLeveldataFields = std::tuple{
    field("level", &L::level),
    field("base_attack", &L::baseAttack),
    field("critical", &L::critical),
    field("charge_efficiency", &L::chargeEfficiency),
    field("element_mastery", &L::elementMastery),
    field("heal_add", &L::healAdd),
    field("critical_hurt", &L::criticalHurt),
    field("defense_percent", &L::defensePercent),
    field("attack_percent", &L::attackPercent),
    field("physical_add_hurt", &L::physicalAddHurt),
    field("rock_add_hurt", &L::rockAddHurt),
    field("fire_add_hurt", &L::fireAddHurt),
    field("wind_add_hurt", &L::windAddHurt),
    field("grass_add_hurt", &L::grassAddHurt),
    field("water_add_hurt", &L::waterAddHurt),
    field("ice_add_hurt", &L::iceAddHurt),
    field("elec_add_hurt", &L::elecAddHurt),
    field("hp_percent", &L::hpPercent),
};

const auto kDescFields = std::tuple{field("id", &D::id), field("name", &D::name), field("upgrade", &D::upgrade)};
}  // namespace

WeaponEntity weaponEntityFromJson(const Json& json) { return recordjson::readRecord<E>(json, kEntityFields); }
Json weaponEntityToJson(const WeaponEntity& r) { return recordjson::writeRecord(r, kEntityFields); }

WeaponLeveldata weaponLeveldataFromJson(const Json& json) { return recordjson::readRecord<L>(json, kLeveldataFields); }
Json weaponLeveldataToJson(const WeaponLeveldata& r) { return recordjson::writeRecord(r, kLeveldataFields); }

// Every member name becomes a key, since anyName accepts all names. A value that does not convert
// to WeaponRefinementDesc is skipped without failing the map. A non-object throws RecordReadError.
WeaponRefinement weaponRefinementFromJson(const Json& json) {
    WeaponRefinement r;
    r.desc = recordjson::readMap<std::string, WeaponRefinementDesc>(json, WeaponRefinement::kTypeName,
                                                                   recordjson::anyName);
    return r;
}
// sameName writes the keys unchanged, so reading and then writing keeps the names and their order.
Json weaponRefinementToJson(const WeaponRefinement& r) { return recordjson::writeMap(r.desc, recordjson::sameName); }

WeaponRefinementDesc weaponRefinementDescFromJson(const Json& json) {
    return recordjson::readRecord<D>(json, kDescFields);
}
Json weaponRefinementDescToJson(const WeaponRefinementDesc& r) { return recordjson::writeRecord(r, kDescFields); }

WeaponRefinementUpgrade weaponRefinementUpgradeFromJson(const Json& json) {
    WeaponRefinementUpgrade r;
    // Values are coerced to String, so a number 1.0 is stored as "1.0" and a null value is
    // skipped.
    r.refinement = recordjson::readMap<std::string, std::string>(json, WeaponRefinementUpgrade::kTypeName,
                                                                recordjson::anyName);
    return r;
}
Json weaponRefinementUpgradeToJson(const WeaponRefinementUpgrade& r) {
    return recordjson::writeMap(r.refinement, recordjson::sameName);
}

}  // namespace qm
