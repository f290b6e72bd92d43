#pragma once
// The character catalogue: filled at start-up from the list file, each character's full record
// read from its detail file on request. Entries are shared and replaced whole, never changed.
#include <optional>
#include <string>

#include "characters/character.h"
#include "utils/ordered_map.h"

namespace qm {

class CharacterManager {
public:
    // The start-up load. Never throws: a failure is logged, ends the load (the entries stored
    // before it stay) and is kept as loadError until the next init.
    static void init();
    // Why the last init failed; empty when it succeeded.
    static const std::optional<std::string>& loadError();

    // The entry with its detail file read, stored in the catalogue. An entry already loaded comes
    // back as it is. A missing or malformed file throws and leaves the catalogue unchanged.
    static CharacterRef loadFromRemote(const CharacterRef& entry);
    // Starts loadFromRemote without waiting; a failure is logged and kept in detailLoadErrors.
    static void loadInBackground(const CharacterRef& entry);
    // Failed background detail loads by id (a later successful load removes its id).
    static const OrderedMap<std::string, std::string>& detailLoadErrors();

    // By short name of an older saved build, "diy" (a new user-defined character each call), or
    // id. An id the catalogue lacks is a LookupError.
    static CharacterRef getCharacter(const std::string& nameOrId);
    // A copy of the catalogue in insertion order, with the user-defined character last on request.
    static OrderedMap<std::string, CharacterRef> getCharacters(bool withDiy = false);
    // The picker's list: supported entries and the user-defined character, by order.
    static OrderedMap<std::string, CharacterRef> getSortedCharacters();

    // The 29 short names of older saved builds, to ids.
    static const OrderedMap<std::string, std::string>& characterNameMapping();

    // The user-defined character with a row (base stats 0) for every level of the first entry.
    static CharacterRef _getEmptyDiyCharacter();
    static CharacterRef _loadFromRemoteById(const std::string& id);

    static void clearForTests();

private:
    static void _initFromLib();
};

}  // namespace qm
