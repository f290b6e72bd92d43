/*
 * Thin adapters between the Qt app and the core's catalogues and saved-build reader, converting
 * std::string to QString where the UI needs it. Catalogue lookup failures reach the caller as
 * exceptions, except in characterName, which turns them into an empty name.
 */
#include "platform/core_link.h"

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>

#include "calculator/build_reader.h"
#include "calculator/global_state.h"
#include "calculator/saved_build.h"
#include "characters/character_manager.h"
#include "platform/theme.h"
#include "utils/background_tasks.h"
#include "utils/log.h"
#include "weapons/weapon_manager.h"

namespace qm::app {

void installBackgroundScheduler() {
    qm::setBackgroundScheduler([](qm::BackgroundTask task) {
        // Each task is posted with zero delay to the application object, so it runs on that
        // object's thread in a later event-loop turn. An exception from the task is logged instead
        // of escaping into the loop.
        QTimer::singleShot(0, QCoreApplication::instance(), [task = std::move(task)] {
            try {
                task();
            } catch (const std::exception& e) {
                qm::logger().e(std::string("background task failed: ") + e.what());
            }
        });
    });
}

std::string exportBuildText() { return qm::exportdata().dump(); }

std::string characterIdOf(const std::string& idOrShortName) {
    return qm::CharacterManager::getCharacter(idOrShortName)->entity.id;
}

std::string weaponIdOf(const std::string& idOrShortName) {
    const qm::WeaponRef weapon = qm::WeaponManager::getWeapon(idOrShortName);
    // The user-defined weapons share the catalogue id "diy"; the type word tells them apart.
    return weapon->entity.id == "diy" ? idOrShortName : weapon->entity.id;
}

std::string defaultWeaponOf(const std::string& characterId) {
    return qm::CharacterManager::getCharacter(characterId)->defaultWeapon;
}

void loadCharacterDetail(const std::string& characterId) {
    qm::CharacterManager::loadFromRemote(qm::CharacterManager::getCharacter(characterId));
}

void loadWeaponDetail(const std::string& weaponId) {
    // An empty weapon id is a no-op rather than a catalogue lookup.
    if (weaponId.empty()) return;
    qm::WeaponManager::loadFromRemote(qm::WeaponManager::getWeapon(weaponId));
}

void checkBuildJson(const nlohmann::json& build) { qm::readSavedBuildObject(build); }

void applyBuildJson(const nlohmann::json& build) {
    // Reading throws before anything is applied, so a bad build leaves the state and the theme
    // untouched. The theme follows the staged character's element only after the apply.
    const qm::StagedBuild staged = qm::readSavedBuildObject(build);
    qm::applySavedBuild(staged);
    ThemeSwitcher::instance().setTheme(qm::themeId(staged.characterElement));
}

QString characterName(const std::string& characterId, const QString& languageCode) {
    try {
        return QString::fromStdString(qm::CharacterManager::getCharacter(characterId)->getName(languageCode.toStdString()));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace qm::app
