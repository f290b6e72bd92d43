/*
 * Turns saved-build text into a staged build and then pushes that build into the global state.
 * readSavedBuild caps the size and parses the JSON. readSavedBuildObject coerces each known key to
 * its declared kind, lets the key write into a SavedBuild seeded from captureBuild, and resolves
 * the character and weapon ids against the catalogues, gathering every problem before throwing one
 * SavedBuildError. applySavedBuild writes the staged values through GlobalState setters inside a
 * single batch, running the weapon and artifact stat controls in between. setBuild chains the two,
 * so a failed read changes nothing.
 */
#include "calculator/build_reader.h"

#include <cmath>
#include <climits>
#include <vector>

#include "artifacts/artifact_stat_control.h"
#include "buildcalc/weapon_stat_control.h"
#include "calculator/global_state.h"
#include "characters/character_manager.h"
#include "utils/json_text.h"
#include "utils/log.h"
#include "weapons/weapon_manager.h"

namespace qm {

namespace {

using json = nlohmann::json;

std::string shown(const json& v) {
    std::string text = v.dump();
    // Dumps longer than 40 bytes are cut at byte 37 and given three dots, keeping messages at most
    // 40 bytes; if byte 37 is a UTF-8 continuation byte, the cut moves back to the sequence's lead
    // byte, which is then excluded too.
    if (text.size() <= 40) return text;
    // Cut on a character boundary, so a message never ends in half a UTF-8 sequence.
    std::size_t cut = 37;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut) + "...";
}

const char* kindName(SavedKind kind) {
    switch (kind) {
        case SavedKind::string: return "a text";
        case SavedKind::integer: return "a whole number";
        case SavedKind::number: return "a number";
        case SavedKind::boolean: return "true or false";
        case SavedKind::mainAttr: return "an attribute name or position";
    }
    return "";
}

// The value as the key's kind wants it (a whole number as a JSON integer), or none.
std::optional<json> asKind(const json& v, SavedKind kind) {
    switch (kind) {
        case SavedKind::string:
            if (v.is_string()) return v;
            break;
        case SavedKind::boolean:
            if (v.is_boolean()) return v;
            break;
        case SavedKind::number:
            if (v.is_number()) return json(v.get<double>());
            break;
        // A string passes unchanged; any number goes through the integer rules below, so 3 and 3.0
        // are accepted but 3.5 is not.
        case SavedKind::mainAttr:
            if (v.is_string()) return v;
            [[fallthrough]];
        case SavedKind::integer:
            // Unsigned values above LLONG_MAX are clamped to it rather than wrapping to a negative
            // number.
            if (v.is_number_unsigned()) return json(static_cast<long long>(std::min<unsigned long long>(
                                            v.get<unsigned long long>(), LLONG_MAX)));
            if (v.is_number_integer()) return json(v.get<long long>());
            // A writer that keeps no integers may give 80.0; a fraction is no whole number.
            if (v.is_number_float()) {
                const double d = v.get<double>();
                // The 1e15 bound keeps the cast to long long defined and within the range where a
                // double still holds each whole number exactly.
                if (std::trunc(d) == d && std::fabs(d) < 1e15) return json(static_cast<long long>(d));
            }
            break;
    }
    return std::nullopt;
}

// A short name of an older build, mapped to its id; anything else unchanged.
std::string mapped(const OrderedMap<std::string, std::string>& names, const std::string& value) {
    const std::string* id = names.find(value);
    return id ? *id : value;
}

}  // namespace

StagedBuild readSavedBuild(std::string_view text) {
    if (text.size() > kMaxSavedBuildBytes)
        throw SavedBuildError("Not a build: the text is larger than 64 KiB (" + std::to_string(text.size()) +
                              " bytes)");
    json object;
    try {
        object = parseJsonText<json>(text);
    } catch (const json::exception& e) {
        throw SavedBuildError(std::string("Not a build: the text is not JSON (") + e.what() + ")");
    } catch (const JsonDepthError& e) {
        throw SavedBuildError(std::string("Not a build: ") + e.what());
    }
    return readSavedBuildObject(object);
}

StagedBuild readSavedBuildObject(const json& object) {
    if (!object.is_object())
        throw SavedBuildError("Not a build: expected a JSON object, got " + std::string(object.type_name()));

    // Starts from captureBuild, so a key that is absent and not marked initialValue keeps that
    // captured value rather than a default.
    StagedBuild staged{captureBuild(), {}, ElementType::diy};
    SavedBuild& b = staged.build;
    struct Problem {
        std::string key;
        std::string text;
    };
    std::vector<Problem> problems;

    // Every key is checked even after a failure, so the final error can count all problems, not
    // just the first.
    for (const SavedKey& key : savedBuildKeys()) {
        if (key.missing == WhenMissing::notRead) continue;
        const auto it = object.find(key.name);
        if (it == object.end()) {
            if (key.missing == WhenMissing::required) problems.push_back({key.name, "missing"});
            else if (key.missing == WhenMissing::initialValue) key.read(b, key.initial);
            continue;
        }
        // Recorded before the kind check, so a key that is present but invalid still counts as
        // present.
        staged.keysPresent.insert(key.name);
        const std::optional<json> value = asKind(*it, key.kind);
        if (!value) {
            problems.push_back({key.name, std::string("expected ") + kindName(key.kind) + ", got " + shown(*it)});
            continue;
        }
        if (std::string problem = key.read(b, *value); !problem.empty()) problems.push_back({key.name, problem});
    }

    // Flower and plume have one possible main attribute.
    b.artifacts[static_cast<std::size_t>(ArtifactType::flower)].mainPropId = ArtifactAttr::hp;
    b.artifacts[static_cast<std::size_t>(ArtifactType::plume)].mainPropId = ArtifactAttr::atk;

    // Ids: short names of older builds map to ids; the catalogues must know the result.
    b.character = mapped(CharacterManager::characterNameMapping(), b.character);
    try {
        // A lookup failure becomes a problem entry instead of escaping, and characterElement then
        // stays diy.
        staged.characterElement = CharacterManager::getCharacter(b.character)->elementType;
    } catch (const std::exception&) {
        problems.push_back({"character", "\"" + b.character + "\" is no known character"});
    }
    b.weapon = mapped(WeaponManager::weaponNameMapping(), b.weapon);
    try {
        WeaponManager::getWeapon(b.weapon);
    } catch (const std::exception&) {
        problems.push_back({"weapon", "\"" + b.weapon + "\" is no known weapon"});
    }

    if (!problems.empty()) {
        const Problem& first = problems.front();
        std::string message = "Not a valid build: \"" + first.key + "\": " + first.text;
        if (problems.size() > 1)
            message += " (and " + std::to_string(problems.size() - 1) + " further problem" +
                       (problems.size() > 2 ? "s" : "") + ")";
        // With three problems the message reads: Not a valid build: "<first key>": <text> (and 2
        // further problems); the first key and the remaining count travel with the error.
        throw SavedBuildError(message, first.key, problems.size() - 1);
    }
    return staged;
}

void applySavedBuild(const StagedBuild& staged) {
    const SavedBuild& b = staged.build;
    GlobalState& gs = GlobalState::instance();
    {
        GlobalState::Batch batch(gs);
        vars().currentcharacter = b.character;
        gs.setCurrentCharacter(b.character);
        gs.setLevel(b.level);
        gs.setNatkLv(b.natkLv);
        gs.setEskillLv(b.eskillLv);
        gs.setEburstLv(b.eburstLv);
        gs.setCons(b.cons);
        gs.setWeaponSelect(b.weapon);
        // Must follow setWeaponSelect, since it reads the selected weapon from GlobalState; the
        // artifact controls likewise follow their set setters.
        weaponstatcontrol();
        gs.setWeaponLv(b.weaponLv);
        gs.setWeaponRef(b.weaponRef);
        gs.setArtifactSetA(b.artifactSetA);
        gs.setArtifactSetB(b.artifactSetB);
        artifactstatcontrol("A", b.artifactSetA);
        artifactstatcontrol("B", b.artifactSetB);
        for (ArtifactType t : allArtifactTypes()) {
            const ArtifactAttribute& piece = b.artifacts[static_cast<std::size_t>(t)];
            gs.setArtifactStar(t, piece.star);
            gs.setArtifactLevel(t, piece.level);
            gs.setArtifactMainAttr(t, piece.mainPropId);
            for (ArtifactAttr a : subArtifactAttrs()) {
                gs.setArtifactAttrOn(t, a, piece.isAttrOn(a));
                gs.setArtifactAttrValue(t, a, piece.getAttrValue(a, true));
            }
        }
        gs.setEnemyLevel(b.enemyLevel);
        gs.setEnemyType(b.enemyType);
        gs.setEnemyDefence(b.enemyDefence);
        // Runs after both stat controls, so a variable that a key copies ends with its saved value
        // rather than the preset those controls wrote.
        for (const SavedKey& key : savedBuildKeys())
            if (key.copyVariable) key.copyVariable(b.variables, vars());
        logger().i("bennetbasicatk: " + std::to_string(b.variables.bennetbasicatk));
    }  // one notification: the listener recomputes the build, then the panels refresh
}

StagedBuild setBuild(std::string_view text) {
    StagedBuild staged = readSavedBuild(text);
    applySavedBuild(staged);
    return staged;
}

}  // namespace qm
