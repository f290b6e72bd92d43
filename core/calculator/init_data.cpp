#include "calculator/init_data.h"

#include <exception>

#include "artifacts/artifact_manager.h"
#include "calculator/buff.h"
#include "calculator/global_state.h"
#include "characters/character_manager.h"
#include "utils/log.h"
#include "weapons/weapon_manager.h"

namespace qm {

namespace {
std::optional<std::string>& buffError() {
    static std::optional<std::string> e;
    return e;
}

// Sets the flag after a successful load. After a failed one the flag stays false, but the state
// still notifies, so the panels learn of the failure at the same step.
void finishCatalogue(const std::optional<std::string>& loadError, void (GlobalState::*setFlag)(bool)) {
    GlobalState& gs = GlobalState::instance();
    if (loadError) gs.notifyListeners();
    else (gs.*setFlag)(true);
}
}  // namespace

void initData() {
    GlobalState& gs = GlobalState::instance();
    gs.setLoaded();
    CharacterManager::init();
    finishCatalogue(CharacterManager::loadError(), &GlobalState::setCharacterLoaded);
    WeaponManager::init();
    finishCatalogue(WeaponManager::loadError(), &GlobalState::setWeaponLoaded);
    ArtifactManager::init();
    finishCatalogue(ArtifactManager::loadError(), &GlobalState::setArtifactLoaded);
    buffError().reset();
    try {
        BuffPool::init();
    } catch (const std::exception& e) {
        buffError() = e.what();
        logger().e(std::string("load buffs exception: ") + e.what());
    }
    gs.notifyListeners();
}

const std::optional<std::string>& buffListLoadError() { return buffError(); }

}  // namespace qm
