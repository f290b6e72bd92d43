#pragma once
// The artifact-set record of the catalogue files: names, rarity levels, set bonuses by piece
// count and the five pieces by slot.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "artifacts/artifact_model.h"
#include "generated/json/json_convert.h"
#include "utils/base_entity.h"
#include "utils/ordered_map.h"

namespace qm {

// One set bonus.
struct ArtifactSetSkill {
    static constexpr std::string_view kTypeName = "ArtifactSetSkill";

    std::string descriptionEN;
    std::string descriptionCN;
    std::string descriptionJP;

    static ArtifactSetSkill fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ArtifactSetSkill&) const = default;
};

// The set bonuses by piece-count text ("2", "4").
struct ArtifactSkill {
    static constexpr std::string_view kTypeName = "ArtifactSkill";

    OrderedMap<std::string, ArtifactSetSkill> setSkill;

    static ArtifactSkill fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ArtifactSkill&) const = default;
};

// One piece of the set.
struct ArtifactSuitProp {
    static constexpr std::string_view kTypeName = "ArtifactSuitProp";

    std::string eNname;
    std::string cNname;
    std::string jAname;
    std::string descriptionEN;
    std::string descriptionCN;
    std::string descriptionJP;
    std::string imageurl;
    std::int64_t maxLevel = 0;

    static ArtifactSuitProp fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ArtifactSuitProp&) const = default;
};

// The pieces by slot; the file names slots "bracer", "necklace", "shoes", "ring", "dress".
struct ArtifactSuit {
    static constexpr std::string_view kTypeName = "ArtifactSuit";

    OrderedMap<ArtifactType, ArtifactSuitProp> suitProp;

    static ArtifactSuit fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ArtifactSuit&) const = default;
};

struct ArtifactEntity : BaseEntity {
    static constexpr std::string_view kTypeName = "ArtifactEntity";

    std::vector<std::int64_t> level;  // the rarities the set comes in
    Required<ArtifactSkill> skill{"ArtifactEntity.skill"};
    Required<ArtifactSuit> suit{"ArtifactEntity.suit"};

    static ArtifactEntity fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const ArtifactEntity&) const = default;
};

}  // namespace qm
