#pragma once
// The weapon catalogue: filled at start-up from the list file, after which every weapon's detail
// file is read in the background. Entries are shared and replaced whole, never changed.
#include <optional>
#include <string>

#include "utils/ordered_map.h"
#include "weapons/weapon.h"

namespace qm {

class WeaponManager {
public:
    // The start-up load; the detail loads it starts run in the background. Never throws: a
    // failure is logged, ends the load (the entries stored before it stay) and is kept as
    // loadError until the next init.
    static void init();
    // Why the last init failed; empty when it succeeded.
    static const std::optional<std::string>& loadError();

    // The entry with its detail file read, stored in the catalogue. An entry already loaded comes
    // back as it is. A missing or malformed file throws and leaves the catalogue unchanged.
    static WeaponRef loadFromRemote(const WeaponRef& entry);
    // Starts loadFromRemote without waiting; a failure is logged and kept in detailLoadErrors.
    static void loadInBackground(const WeaponRef& entry);
    // Failed background detail loads by id (a later successful load removes its id).
    static const OrderedMap<std::string, std::string>& detailLoadErrors();

    // By short name of an older saved build, class key (a new user-defined weapon each call), or
    // id. An id the catalogue lacks is a LookupError ("diy" is looked up as an id).
    static WeaponRef getWeapon(const std::string& keyOrId);
    // A copy of the catalogue in insertion order.
    static OrderedMap<std::string, WeaponRef> getWeapons();

    // The 76 short names of older saved builds, to ids.
    static const OrderedMap<std::string, std::string>& weaponNameMapping();

    // The user-defined weapon of a class: no level rows, so every stat reads 0.
    static WeaponRef _getDiyWeapon(WeaponType type);
    static WeaponRef _loadFromRemoteById(const std::string& id);

    static void clearForTests();

private:
    static void _initFromLib();
};

}  // namespace qm
