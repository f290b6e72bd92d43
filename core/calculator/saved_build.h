#pragma once
// The saved-build JSON: one flat object of the 216 keys of a build (state, saved buff inputs,
// the five artifact pieces), followed by the five Xianyun keys. One key table drives both the
// writer (exportdata) and the reader, so a key cannot be written and not read.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "artifacts/artifact_model.h"
#include "variables/build_variables.h"

namespace qm {

// Everything a saved build holds, as plain values: what is written, or what is staged by the
// reader before it is applied.
struct SavedBuild {
    std::string character;
    int level = 0;
    int natkLv = 0;
    int eskillLv = 0;
    int eburstLv = 0;
    int cons = 0;
    std::string weapon;
    int weaponLv = 0;
    int weaponRef = 0;
    std::string artifactSetA;
    std::string artifactSetB;
    int enemyLevel = 0;
    int enemyDefence = 0;
    int enemyType = 0;
    std::array<ArtifactAttribute, kArtifactTypeCount> artifacts{
        ArtifactAttribute(ArtifactAttr::hp), ArtifactAttribute(ArtifactAttr::atk),
        ArtifactAttribute(ArtifactAttr::atkPercent), ArtifactAttribute(ArtifactAttr::cryoDmg),
        ArtifactAttribute(ArtifactAttr::crPercent)};
    // Only the saved buff inputs of this copy are written and applied; the rest is ignored.
    BuildVariables variables;
};

// The JSON type of a key's value.
enum class SavedKind {
    string,
    integer,   // a whole number
    number,    // any number
    boolean,
    mainAttr,  // an attribute's value name, or its 1-based position in the slot's list
};

// What the reader does when a key is missing.
enum class WhenMissing {
    required,      // the build is refused
    keepCurrent,   // the current value stays
    initialValue,  // the key's `initial` value
    notRead,       // written for other readers only (flower and plume main attribute)
};

struct SavedKey {
    std::string name;
    SavedKind kind;
    WhenMissing missing;
    nlohmann::json initial;  // for WhenMissing::initialValue
    std::function<nlohmann::json(const SavedBuild&)> write;
    // Stores a value already checked to be of `kind` (an integer arrives as a JSON integer);
    // returns what is wrong with it, or "" once stored.
    std::function<std::string(SavedBuild&, const nlohmann::json&)> read;
    // For a saved build variable: copies it from one blackboard to another (applying a build).
    std::function<void(const BuildVariables& from, BuildVariables& to)> copyVariable;
};

// The 216 keys of the format in their fixed order, then the five Xianyun keys.
const std::vector<SavedKey>& savedBuildKeys();
inline constexpr std::size_t kSavedBuildCoreKeyCount = 216;

// The current build: GlobalState and the saved build variables.
SavedBuild captureBuild();

// The saved-build object of a build, keys in table order.
nlohmann::ordered_json toSavedJson(const SavedBuild& build);

// The current build as the saved-build object. Reads only; does not recompute.
nlohmann::ordered_json exportdata();

}  // namespace qm
