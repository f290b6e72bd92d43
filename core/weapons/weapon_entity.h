#pragma once
// The weapon record of the catalogue files: the entity with its level rows and the refinement
// block of its passive (language code -> name and per-rank numbers).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generated/json/json_convert.h"
#include "utils/base_entity.h"
#include "utils/ordered_map.h"

namespace qm {

// Base ATK and secondary stat at one weapon level.
struct WeaponLeveldata {
    static constexpr std::string_view kTypeName = "WeaponLeveldata";

    std::string level;  // decimal text, "80"
    double baseAttack = 0.0;
    double critical = 0.0;
    double chargeEfficiency = 0.0;
    double elementMastery = 0.0;  // absolute
    double healAdd = 0.0;
    double criticalHurt = 0.0;
    double defensePercent = 0.0;
    double attackPercent = 0.0;
    double physicalAddHurt = 0.0;
    double rockAddHurt = 0.0;
    double fireAddHurt = 0.0;
    double windAddHurt = 0.0;
    double grassAddHurt = 0.0;
    double waterAddHurt = 0.0;
    double iceAddHurt = 0.0;
    double elecAddHurt = 0.0;
    double hpPercent = 0.0;

    static WeaponLeveldata fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const WeaponLeveldata&) const = default;
};

// The passive's text per refinement rank: "0" for refinement 1 up to "4" for refinement 5.
struct WeaponRefinementUpgrade {
    static constexpr std::string_view kTypeName = "WeaponRefinementUpgrade";

    OrderedMap<std::string, std::string> refinement;

    static WeaponRefinementUpgrade fromJson(const Json& json);
    Json toJson() const;
    // The JSON text of the writer's object.
    std::string toString() const;
    bool operator==(const WeaponRefinementUpgrade&) const = default;
};

struct WeaponRefinementDesc {
    static constexpr std::string_view kTypeName = "WeaponRefinementDesc";

    std::string id;
    std::string name;  // the passive's name
    Required<WeaponRefinementUpgrade> upgrade{"WeaponRefinementDesc.upgrade"};

    static WeaponRefinementDesc fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const WeaponRefinementDesc&) const = default;
};

// One description per text language, keyed "chs", "en", "jp".
struct WeaponRefinement {
    static constexpr std::string_view kTypeName = "WeaponRefinement";

    OrderedMap<std::string, WeaponRefinementDesc> desc;

    static WeaponRefinement fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const WeaponRefinement&) const = default;
};

struct WeaponEntity : BaseEntity {
    static constexpr std::string_view kTypeName = "WeaponEntity";

    std::string type;  // WeaponType value name ("bow"); anything else means user-defined
    std::int64_t rarity = 0;
    std::vector<WeaponLeveldata> leveldata;
    Required<WeaponRefinement> refinement{"WeaponEntity.refinement"};

    static WeaponEntity fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const WeaponEntity&) const = default;
};

}  // namespace qm
