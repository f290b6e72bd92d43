#pragma once
// The few core operations that the window's start-up, restore, auto-save and app bar use, in
// one place. Each is a thin call into the core's public headers.
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qm::app {

// Detail files that the catalogues load in the background run as posted events of the Qt
// event loop, one per turn (the core queues them until a scheduler is installed).
void installBackgroundScheduler();

// exportdata() as JSON text (the auto-saved form).
std::string exportBuildText();

// The restore's lookups: the catalogue id of a character or weapon named by id or by an older
// short name (a weapon-type word stays as it is: it names the user-defined weapon of that type).
// Unknown ids throw.
std::string characterIdOf(const std::string& idOrShortName);
std::string weaponIdOf(const std::string& idOrShortName);
// The default weapon id of a character.
std::string defaultWeaponOf(const std::string& characterId);
// Loads the detail file of a character or weapon (once); throws when it cannot be read.
void loadCharacterDetail(const std::string& characterId);
void loadWeaponDetail(const std::string& weaponId);

// Checks a decoded saved build without applying it; throws with a message naming the first bad
// key when it would be refused.
void checkBuildJson(const nlohmann::json& build);
// Applies a decoded saved build to the build state, the build variables and the theme (the
// character's element); throws like checkBuildJson, and nothing is applied then.
void applyBuildJson(const nlohmann::json& build);

// The character's name in the language ("en", "zh", "ja"); empty when the catalogue lacks it.
QString characterName(const std::string& characterId, const QString& languageCode);

}  // namespace qm::app
