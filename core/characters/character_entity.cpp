/*
 * Each record type's fromJson and toJson forward to the converters in character_entity_json, so
 * the mapping of JSON field names, and any required-field checks, live there and not here. Adding
 * or renaming a field in character_entity.h needs a matching change in those converters, not in
 * these wrappers.
 */
#include "characters/character_entity.h"

#include "generated/json/character_entity_json.h"

namespace qm {

CharacterLeveldata CharacterLeveldata::fromJson(const Json& json) { return characterLeveldataFromJson(json); }
Json CharacterLeveldata::toJson() const { return characterLeveldataToJson(*this); }

CharacterTalentdataLevelmultiplier CharacterTalentdataLevelmultiplier::fromJson(const Json& json) {
    return characterTalentdataLevelmultiplierFromJson(json);
}
Json CharacterTalentdataLevelmultiplier::toJson() const { return characterTalentdataLevelmultiplierToJson(*this); }

CharacterTalentdata CharacterTalentdata::fromJson(const Json& json) { return characterTalentdataFromJson(json); }
Json CharacterTalentdata::toJson() const { return characterTalentdataToJson(*this); }

CharacterConstellation CharacterConstellation::fromJson(const Json& json) {
    return characterConstellationFromJson(json);
}
Json CharacterConstellation::toJson() const { return characterConstellationToJson(*this); }

CharacterEntity CharacterEntity::fromJson(const Json& json) { return characterEntityFromJson(json); }
Json CharacterEntity::toJson() const { return characterEntityToJson(*this); }

}  // namespace qm
