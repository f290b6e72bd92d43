/*
 * Converts the character record and its four nested record types between Json and structs. Each
 * type's conversion passes that type's table of (JSON key, member) pairs to the shared recordjson
 * readRecord and writeRecord. The reader and the writer walk the same table, so a key added to a
 * table is both read and written. Writing emits the keys in table order. The entity table begins
 * with the five base keys shared by top-level records. Nested values are converted through
 * jsonConvert(), which finds a record's reader by its type name.
 */
#include "generated/json/character_entity_json.h"

#include "generated/json/record_json.h"

namespace qm {

namespace {
using recordjson::field;
using E = CharacterEntity;
using L = CharacterLeveldata;
using T = CharacterTalentdata;
using M = CharacterTalentdataLevelmultiplier;
using C = CharacterConstellation;

// tuple_cat puts the base keys (id, the three names, imageurl) ahead of the character's own, and
// written objects keep that order.
const auto kEntityFields = std::tuple_cat(
    recordjson::kBaseEntityFields,
    std::tuple{field("imagelargeurl", &E::imagelargeurl), field("element", &E::element), field("weapon", &E::weapon),
               field("rarity", &E::rarity), field("birthday", &E::birthday), field("release", &E::release),
               field("leveldata", &E::leveldata), field("talentdata", &E::talentdata),
               field("constellation", &E::constellation)});

// The JSON keys are snake_case and the members are camelCase. This table is the only link between
// the two, so renaming a key means editing it here.
const auto kLeveldataFields = std::tuple{
    field("level", &L::level),
    field("base_hp", &L::baseHp),
    field("base_attack", &L::baseAttack),
    field("base_defense", &L::baseDefense),
    field("charge_efficiency", &L::chargeEfficiency),
    field("element_mastery", &L::elementMastery),
    field("heal_add", &L::healAdd),
    field("critical_hurt", &L::criticalHurt),
    field("defense_percent", &L::defensePercent),
    field("critical", &L::critical),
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

// The keys keep the source's mixed case (ENname, DescriptionEN), and lookup is an exact find. A
// key spelled "enname" would not match, and the member would keep its default.
const auto kTalentFields = std::tuple{
    field("id", &T::id),
    field("ENname", &T::eNname),
    field("CNname", &T::cNname),
    field("JAname", &T::jAname),
    field("imageurl", &T::imageurl),
    field("DescriptionEN", &T::descriptionEN),
    field("DescriptionCN", &T::descriptionCN),
    field("DescriptionJP", &T::descriptionJP),
    field("cooldown", &T::cooldown),
    field("cost", &T::cost),
    field("type", &T::type),
    field("ttype", &T::ttype),
    field("maxlevel", &T::maxlevel),
    field("levelmultiplier", &T::levelmultiplier),
};

// One talent level's descriptions and its params. A field that is not a list but holds a bad value
// gets no value and keeps its default instead of failing the record.
const auto kLevelmultiplierFields =
    std::tuple{field("level", &M::level), field("DescriptionEN", &M::descriptionEN),
               field("DescriptionCN", &M::descriptionCN), field("DescriptionJP", &M::descriptionJP),
               field("params", &M::params)};

// Uses the same name, image and description keys as a talent, but is keyed by level instead of id.
const auto kConstellationFields = std::tuple{
    field("level", &C::level),
    field("ENname", &C::eNname),
    field("CNname", &C::cNname),
    field("JAname", &C::jAname),
    field("imageurl", &C::imageurl),
    field("DescriptionEN", &C::descriptionEN),
    field("DescriptionCN", &C::descriptionCN),
    field("DescriptionJP", &C::descriptionJP),
};
}  // namespace

// Throws RecordReadError for a non-object, then reads the keys in table order. A missing key, a
// null, or a single value that cannot be coerced leaves that member as it was. Only list fields
// can fail the whole record.
CharacterEntity characterEntityFromJson(const Json& json) { return recordjson::readRecord<E>(json, kEntityFields); }
// Writes every key in the table, whether or not it was read. A Required member that is still unset
// throws UnsetFieldError here.
Json characterEntityToJson(const CharacterEntity& r) { return recordjson::writeRecord(r, kEntityFields); }

CharacterLeveldata characterLeveldataFromJson(const Json& json) {
    return recordjson::readRecord<L>(json, kLeveldataFields);
}
Json characterLeveldataToJson(const CharacterLeveldata& r) { return recordjson::writeRecord(r, kLeveldataFields); }

CharacterTalentdata characterTalentdataFromJson(const Json& json) {
    return recordjson::readRecord<T>(json, kTalentFields);
}
Json characterTalentdataToJson(const CharacterTalentdata& r) { return recordjson::writeRecord(r, kTalentFields); }

CharacterTalentdataLevelmultiplier characterTalentdataLevelmultiplierFromJson(const Json& json) {
    return recordjson::readRecord<M>(json, kLevelmultiplierFields);
}
Json characterTalentdataLevelmultiplierToJson(const CharacterTalentdataLevelmultiplier& r) {
    return recordjson::writeRecord(r, kLevelmultiplierFields);
}

CharacterConstellation characterConstellationFromJson(const Json& json) {
    return recordjson::readRecord<C>(json, kConstellationFields);
}
Json characterConstellationToJson(const CharacterConstellation& r) {
    return recordjson::writeRecord(r, kConstellationFields);
}

}  // namespace qm
