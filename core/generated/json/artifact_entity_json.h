/*
 * Declares a reader and a writer for each of the five artifact-set record types: the reader builds
 * the record from a Json value, and the writer turns a record back into Json.
 */
#pragma once
// Readers and writers of the artifact-set records.
#include "artifacts/artifact_entity.h"

namespace qm {

ArtifactEntity artifactEntityFromJson(const Json& json);
Json artifactEntityToJson(const ArtifactEntity& record);
ArtifactSkill artifactSkillFromJson(const Json& json);
Json artifactSkillToJson(const ArtifactSkill& record);
ArtifactSetSkill artifactSetSkillFromJson(const Json& json);
Json artifactSetSkillToJson(const ArtifactSetSkill& record);
ArtifactSuit artifactSuitFromJson(const Json& json);
Json artifactSuitToJson(const ArtifactSuit& record);
ArtifactSuitProp artifactSuitPropFromJson(const Json& json);
Json artifactSuitPropToJson(const ArtifactSuitProp& record);

}  // namespace qm
