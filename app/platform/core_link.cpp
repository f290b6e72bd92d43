#include "platform/core_link.h"

#include <stdexcept>

#include "calculator/global_state.h"
#include "calculator/saved_build.h"

namespace qm::app {

std::vector<LoadStep> initDataSteps() {
    auto& gs = qm::GlobalState::instance();
    return {
        {"reset", [&gs] { gs.setLoaded(); }},
        {"characters", [&gs] { gs.setCharacterLoaded(true); }},
        {"weapons", [&gs] { gs.setWeaponLoaded(true); }},
        {"artifacts", [&gs] { gs.setArtifactLoaded(true); }},
        {"buffs", [&gs] { gs.notifyListeners(); }},
    };
}

std::string exportBuildText() { return qm::exportdata().dump(); }

std::string characterIdOf(const std::string& idOrShortName) { return idOrShortName; }

std::string weaponIdOf(const std::string& idOrShortName) { return idOrShortName; }

std::string defaultWeaponOf(const std::string&) { return qm::GlobalState::instance().weaponSelect(); }

void loadCharacterDetail(const std::string&) {}

void loadWeaponDetail(const std::string&) {}

void applySavedBuild(const nlohmann::json&) { throw std::runtime_error("applying a build is not available"); }

QString characterName(const std::string&, const QString&) { return {}; }

}  // namespace qm::app
