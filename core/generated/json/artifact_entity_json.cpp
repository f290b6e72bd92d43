/*
 * JSON conversions for the artifact records. Each record is described by a tuple of JSON name and
 * member pointer, which recordjson::readRecord and writeRecord walk in both directions, so one
 * table serves reading and writing. Map-shaped records go through readMap and writeMap with a key
 * converter. Set skills keep their string keys as they are, while suit pieces are keyed by
 * ArtifactType through artifactTypeFromAmbrType and toAmbrType.
 */
#include "generated/json/artifact_entity_json.h"

#include "generated/json/record_json.h"

namespace qm {

namespace {
using recordjson::field;
using E = ArtifactEntity;
using S = ArtifactSetSkill;
using P = ArtifactSuitProp;

// The shared base-entity fields come first, followed by this record's three own fields.
const auto kEntityFields = std::tuple_cat(
    recordjson::kBaseEntityFields,
    std::tuple{field("level", &E::level), field("skill", &E::skill), field("suit", &E::suit)});

// The quoted names are the keys in the file. They start with a capital ("DescriptionEN") while the
// members do not.
const auto kSetSkillFields = std::tuple{field("DescriptionEN", &S::descriptionEN),
                                        field("DescriptionCN", &S::descriptionCN),
                                        field("DescriptionJP", &S::descriptionJP)};

const auto kSuitPropFields = std::tuple{
    field("ENname", &P::eNname),
    field("CNname", &P::cNname),
    field("JAname", &P::jAname),
    field("DescriptionEN", &P::descriptionEN),
    field("DescriptionCN", &P::descriptionCN),
    field("DescriptionJP", &P::descriptionJP),
    field("imageurl", &P::imageurl),
    field("maxLevel", &P::maxLevel),
};
}  // namespace

ArtifactEntity artifactEntityFromJson(const Json& json) { return recordjson::readRecord<E>(json, kEntityFields); }
Json artifactEntityToJson(const ArtifactEntity& r) { return recordjson::writeRecord(r, kEntityFields); }

ArtifactSkill artifactSkillFromJson(const Json& json) {
    ArtifactSkill r;
    r.setSkill = recordjson::readMap<std::string, ArtifactSetSkill>(json, ArtifactSkill::kTypeName, recordjson::anyName);
    return r;
}
Json artifactSkillToJson(const ArtifactSkill& r) { return recordjson::writeMap(r.setSkill, recordjson::sameName); }

ArtifactSetSkill artifactSetSkillFromJson(const Json& json) { return recordjson::readRecord<S>(json, kSetSkillFields); }
Json artifactSetSkillToJson(const ArtifactSetSkill& r) { return recordjson::writeRecord(r, kSetSkillFields); }

ArtifactSuit artifactSuitFromJson(const Json& json) {
    ArtifactSuit r;
    // A key written by toAmbrType has to read back through artifactTypeFromAmbrType as the same
    // type, or a written suit would not load.
    r.suitProp = recordjson::readMap<ArtifactType, ArtifactSuitProp>(json, ArtifactSuit::kTypeName,
                                                                     artifactTypeFromAmbrType);
    return r;
}
Json artifactSuitToJson(const ArtifactSuit& r) { return recordjson::writeMap(r.suitProp, toAmbrType); }

ArtifactSuitProp artifactSuitPropFromJson(const Json& json) { return recordjson::readRecord<P>(json, kSuitPropFields); }
Json artifactSuitPropToJson(const ArtifactSuitProp& r) { return recordjson::writeRecord(r, kSuitPropFields); }

}  // namespace qm
