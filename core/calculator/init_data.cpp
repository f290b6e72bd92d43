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

// Loads one catalogue and sets its flag after a successful load. After a failed one the flag stays
// false, but the state still notifies, so the panels learn of the failure at the same step.
InitDataStep catalogueStep(const char* name, void (*init)(), const std::optional<std::string>& (*loadError)(),
                           void (GlobalState::*setFlag)(bool)) {
    return {name, [=] {
                init();
                GlobalState& gs = GlobalState::instance();
                if (loadError()) gs.notifyListeners();
                else (gs.*setFlag)(true);
            }};
}
}  // namespace

std::vector<InitDataStep> initDataSteps() {
    return {
        {"reset", [] { GlobalState::instance().setLoaded(); }},
        catalogueStep("characters", CharacterManager::init, CharacterManager::loadError,
                      &GlobalState::setCharacterLoaded),
        catalogueStep("weapons", WeaponManager::init, WeaponManager::loadError, &GlobalState::setWeaponLoaded),
        catalogueStep("artifacts", ArtifactManager::init, ArtifactManager::loadError, &GlobalState::setArtifactLoaded),
        {"buffs",
         [] {
             buffError().reset();
             try {
                 BuffPool::init();
             } catch (const std::exception& e) {
                 buffError() = e.what();
                 logger().e(std::string("load buffs exception: ") + e.what());
             }
             GlobalState::instance().notifyListeners();
         }},
    };
}

void initData() {
    for (const InitDataStep& step : initDataSteps()) step.run();
}

const std::optional<std::string>& buffListLoadError() { return buffError(); }

}  // namespace qm
