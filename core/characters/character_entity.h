#pragma once
// The character record of the catalogue files: the entity with its level rows, talents with
// their level tables, and constellations. Percent-type stats are fractions (0.5 is 50 %).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generated/json/json_convert.h"
#include "utils/base_entity.h"

namespace qm {

// Base stats and ascension bonuses at one character level.
struct CharacterLeveldata {
    static constexpr std::string_view kTypeName = "CharacterLeveldata";

    std::string level;  // decimal text, "80"
    double baseHp = 0.0;
    double baseAttack = 0.0;
    double baseDefense = 0.0;
    double chargeEfficiency = 0.0;
    double elementMastery = 0.0;  // absolute
    double healAdd = 0.0;
    double criticalHurt = 0.0;
    double defensePercent = 0.0;
    double critical = 0.0;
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

    static CharacterLeveldata fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CharacterLeveldata&) const = default;
};

// One level of a talent's level table: row labels per language ("label|{param1:F1P}") and the
// numbers their placeholders refer to.
struct CharacterTalentdataLevelmultiplier {
    static constexpr std::string_view kTypeName = "CharacterTalentdataLevelmultiplier";

    std::int64_t level = 0;
    Required<std::vector<std::string>> descriptionEN{"CharacterTalentdataLevelmultiplier.descriptionEN"};
    Required<std::vector<std::string>> descriptionCN{"CharacterTalentdataLevelmultiplier.descriptionCN"};
    Required<std::vector<std::string>> descriptionJP{"CharacterTalentdataLevelmultiplier.descriptionJP"};
    Required<std::vector<double>> params{"CharacterTalentdataLevelmultiplier.params"};

    static CharacterTalentdataLevelmultiplier fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CharacterTalentdataLevelmultiplier&) const = default;
};

struct CharacterTalentdata {
    static constexpr std::string_view kTypeName = "CharacterTalentdata";

    std::string id;
    std::string eNname;
    std::string cNname;
    std::string jAname;
    std::string imageurl;
    std::string descriptionEN;
    std::string descriptionCN;
    std::string descriptionJP;
    std::int64_t cooldown = 0;
    std::int64_t cost = 0;
    std::string type;
    std::string ttype;
    std::int64_t maxlevel = 0;  // length of the level table; 0 for none
    Required<std::vector<CharacterTalentdataLevelmultiplier>> levelmultiplier{"CharacterTalentdata.levelmultiplier"};

    static CharacterTalentdata fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CharacterTalentdata&) const = default;
};

struct CharacterConstellation {
    static constexpr std::string_view kTypeName = "CharacterConstellation";

    std::int64_t level = 0;
    std::string eNname;
    std::string cNname;
    std::string jAname;
    std::string imageurl;
    std::string descriptionEN;
    std::string descriptionCN;
    std::string descriptionJP;

    static CharacterConstellation fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CharacterConstellation&) const = default;
};

struct CharacterEntity : BaseEntity {
    static constexpr std::string_view kTypeName = "CharacterEntity";

    std::string imagelargeurl;
    std::string element;  // ElementType value name ("fire"); anything else means user-defined
    std::string weapon;   // WeaponType value name ("pole")
    std::int64_t rarity = 0;
    Required<std::vector<std::int64_t>> birthday{"CharacterEntity.birthday"};
    std::int64_t release = 0;
    std::vector<CharacterLeveldata> leveldata;
    std::vector<CharacterTalentdata> talentdata;
    std::vector<CharacterConstellation> constellation;

    static CharacterEntity fromJson(const Json& json);
    Json toJson() const;
    bool operator==(const CharacterEntity&) const = default;
};

}  // namespace qm
