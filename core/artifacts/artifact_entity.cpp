/*
 * Gives each of the five artifact data types a fromJson factory and a toJson method that forward
 * straight to generated converter functions. The JSON field mapping therefore lives in the
 * generated header, and these wrappers only bind it to the classes. The calls add no checks of
 * their own, so what they accept and produce is exactly what the generated functions do.
 */
#include "artifacts/artifact_entity.h"

#include "generated/json/artifact_entity_json.h"

namespace qm {

ArtifactSetSkill ArtifactSetSkill::fromJson(const Json& json) { return artifactSetSkillFromJson(json); }
Json ArtifactSetSkill::toJson() const { return artifactSetSkillToJson(*this); }

ArtifactSkill ArtifactSkill::fromJson(const Json& json) { return artifactSkillFromJson(json); }
Json ArtifactSkill::toJson() const { return artifactSkillToJson(*this); }

ArtifactSuitProp ArtifactSuitProp::fromJson(const Json& json) { return artifactSuitPropFromJson(json); }
Json ArtifactSuitProp::toJson() const { return artifactSuitPropToJson(*this); }

ArtifactSuit ArtifactSuit::fromJson(const Json& json) { return artifactSuitFromJson(json); }
Json ArtifactSuit::toJson() const { return artifactSuitToJson(*this); }

ArtifactEntity ArtifactEntity::fromJson(const Json& json) { return artifactEntityFromJson(json); }
Json ArtifactEntity::toJson() const { return artifactEntityToJson(*this); }

}  // namespace qm
