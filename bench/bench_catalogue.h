#pragma once
// The committed bundle's character and weapon catalogues, loaded once per benchmark program with
// every detail file that a recomputation of a supported character reads.
#include <string>
#include <vector>

#include "artifacts/artifact_manager.h"
#include "calculator/global_state.h"
#include "characters/character_manager.h"
#include "utils/background_tasks.h"
#include "utils/errors.h"
#include "utils/log.h"
#include "variables/build_variables.h"
#include "variables/talent_tables.h"
#include "weapons/weapon_manager.h"

namespace qm::bench {

// Whether every supported character's detail is in the catalogue (a loading benchmark clears it).
inline bool detailsLoaded(const std::vector<std::string>& ids) {
    if (ids.empty() || WeaponManager::getWeapons().empty()) return false;
    for (const std::string& id : ids) {
        try {
            if (!CharacterManager::getCharacter(id)->loaded) return false;
        } catch (const LookupError&) {
            return false;
        }
    }
    return true;
}

// The supported characters: those with a talent table, in catalogue order. Loads the catalogues
// unless they are loaded already.
inline const std::vector<std::string>& loadCatalogues() {
    static std::vector<std::string> ids;
    if (detailsLoaded(ids)) return ids;
    logger().setSink([](const std::string&) {});  // a line per detail file
    CharacterManager::init();
    WeaponManager::init();
    ArtifactManager::init();
    runBackgroundTasks();
    ids.clear();
    for (const auto& [id, c] : CharacterManager::getCharacters()) {
        if (!hasTalentTable(id)) continue;
        CharacterManager::loadFromRemote(c);
        ids.push_back(id);
    }
    return ids;
}

// The default build (state and build variables) over the loaded catalogues.
inline void defaultBuild() {
    loadCatalogues();
    GlobalState::instance().resetForTests();
    resetVars();
}

}  // namespace qm::bench
