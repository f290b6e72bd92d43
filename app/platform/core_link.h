#pragma once
// The few core operations that the window's start-up, restore, auto-save and app bar use, in
// one place. Each is a thin call into the core's public headers.
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qm::app {

// initData as steps, in order (clear the loaded flags; characters; weapons; artifacts; buff
// list and the last notification). The home page runs one step per turn of the event loop so
// the window keeps drawing its progress indicator.
struct LoadStep {
    const char* name;
    std::function<void()> run;
};
std::vector<LoadStep> initDataSteps();

// exportdata() as JSON text (the auto-saved form).
std::string exportBuildText();

// The restore's lookups: the catalogue id of a character or weapon named by id or by an older
// short name. Unknown ids throw.
std::string characterIdOf(const std::string& idOrShortName);
std::string weaponIdOf(const std::string& idOrShortName);
// The default weapon id of a character.
std::string defaultWeaponOf(const std::string& characterId);
// Loads the detail file of a character or weapon (once); throws when it cannot be read.
void loadCharacterDetail(const std::string& characterId);
void loadWeaponDetail(const std::string& weaponId);

// Applies a decoded saved build to the build state, the build variables and the theme; throws
// with a message naming the first bad key when the build is refused (nothing applied then).
void applySavedBuild(const nlohmann::json& build);

// The character's name in the language ("en", "zh", "ja"); empty when the catalogue lacks it.
QString characterName(const std::string& characterId, const QString& languageCode);

}  // namespace qm::app
