/*
 * Keeps the weapon catalogue in one CatalogueStore that every static member shares. init loads
 * through _initFromLib: a default weapon's detail first, then each list entry is stored and its
 * detail read is queued in the background. loadFromRemote replaces an entry with the one built
 * from its detail file, keeping the list entry's spoiler flag. getWeapon resolves an older short
 * name, a class key, or an id, in that order.
 */
#include "weapons/weapon_manager.h"

#include "characters/character.h"
#include "utils/catalogue_store.h"

namespace qm {

namespace {
CatalogueStore<Weapon>& store() {
    // Constructed on first use and shared by every member; clearForTests empties this same
    // instance.
    static CatalogueStore<Weapon> s("weapon", "weapon");
    return s;
}
}  // namespace

const OrderedMap<std::string, std::string>& WeaponManager::weaponNameMapping() {
    // Built once by an immediately invoked lambda; the order of the pairs below becomes the map's
    // insertion order.
    static const OrderedMap<std::string, std::string> mapping = [] {
        OrderedMap<std::string, std::string> m;
        const std::pair<const char*, const char*> rows[] = {
            {"amos", "15502"}, {"skywardharp", "15501"}, {"alleyhunter", "15410"}, {"blackcliffwarbow", "15408"},
            {"compoundbow", "15407"}, {"elegyfortheend", "15503"}, {"favoniuswarbow", "15401"},
            {"prototypecrescent", "15406"}, {"rust", "15405"}, {"sacrificialbow", "15403"},
            {"thestringless", "15402"}, {"theviridescenthunt", "15409"}, {"windblumeode", "15413"},
            {"slingshot", "15304"}, {"sharpshooteroath", "15302"}, {"recurvebow", "15303"},
            {"messenger", "15305"}, {"thunderingpulse", "15509"}, {"mistsplitterreforged", "11509"},
            {"skywardblade", "11502"}, {"amenomakageuchi", "11414"}, {"blackclifflongsword", "11408"},
            {"theblacksword", "11409"}, {"jadecutter", "11505"}, {"engulfinglightning", "13509"},
            {"skywardspine", "13502"}, {"catch", "13415"}, {"homa", "13501"}, {"deathmatch", "13405"},
            {"primordialjadewingedspear", "13505"}, {"dragonsbane", "13401"}, {"brokenpines", "12503"},
            {"redhorn", "12510"}, {"wolf", "12502"}, {"sealord", "12412"}, {"whiteblind", "12407"},
            {"serpent", "12409"}, {"snowtomb", "12411"}, {"unforged", "12504"}, {"skywardpride", "12501"},
            {"polarstar", "15507"}, {"hamayumi", "15414"}, {"blacktassel", "13303"}, {"favoniuslance", "13407"},
            {"vortex", "13504"}, {"kagura", "14509"}, {"whitetassel", "13301"}, {"dragonspine", "13409"},
            {"crescentpike", "13403"}, {"memoryofdust", "14504"}, {"lostprayer", "14502"},
            {"skywardatlas", "14501"}, {"widsith", "14402"}, {"haran", "11510"}, {"sacrificial", "11403"},
            {"aqua", "15508"}, {"ttds", "14302"}, {"moonglow", "14506"}, {"amber", "14406"},
            {"hunter", "15511"}, {"khaj", "11511"}, {"scarletsand", "13511"}, {"harbinger", "11302"},
            {"freedomsworn", "11503"}, {"ironsting", "11407"}, {"atfd", "14511"}, {"magicguide", "14301"},
            {"sacrificialfragments", "14403"}, {"wanderingevenstar", "14416"}, {"lionroar", "11405"},
            {"tulaytullah", "14512"}, {"foliar", "11512"}, {"reedsea", "12511"}, {"favoniussword", "11401"},
            {"jadefall", "14505"}, {"thefirstgreatmagic", "15512"},
        };
        for (const auto& [name, id] : rows) m.put(name, id);
        return m;
    }();
    return mapping;
}

void WeaponManager::init() { store().load(_initFromLib); }

void WeaponManager::_initFromLib() {
    // Reads this detail synchronously before the list, so a failure here ends the load before any
    // list entry is stored.
    _loadFromRemoteById(Character::getDefaultWeapon("10000037"));
    forEachListElement("assets/weaponlist.json", [](const Json& element) {
        // The spoiler flag comes from the list element, and fromJson receives it separately; the
        // stored entry is then queued for its detail read.
        const bool spoiler = requireBool(element, "spoiler");
        Weapon entry = Weapon::fromJson(element, spoiler);
        loadInBackground(store().putListEntry(requireString(element, "id"), std::move(entry)));
    });
}

const std::optional<std::string>& WeaponManager::loadError() { return store().loadError(); }

WeaponRef WeaponManager::_loadFromRemoteById(const std::string& id) {
    auto placeholder = std::make_shared<Weapon>();
    placeholder->entity.id = id;
    return loadFromRemote(placeholder);
}

WeaponRef WeaponManager::loadFromRemote(const WeaponRef& entry) {
    // The detail text is read with the old entry's spoiler flag, so the flag from the list
    // survives the replacement.
    return store().loadDetail(entry, [](const Json& json, const Weapon& old) { return Weapon::fromJson(json, old.spoiler); });
}

void WeaponManager::loadInBackground(const WeaponRef& entry) { store().loadInBackground(entry, loadFromRemote); }

const OrderedMap<std::string, std::string>& WeaponManager::detailLoadErrors() { return store().detailErrors(); }

WeaponRef WeaponManager::getWeapon(const std::string& keyOrId) {
    // Short names are checked before class keys, and both before ids: "amos" reads id 15502, "bow"
    // gives a new user-defined bow, and "15502" goes straight to the store. "diy" maps to
    // WeaponType::diy, the same value as no match, so it falls through to the id lookup.
    if (const std::string* id = weaponNameMapping().find(keyOrId)) return store().get(*id);
    if (const WeaponType type = weaponTypeFromKey(keyOrId); type != WeaponType::diy) return _getDiyWeapon(type);
    return store().get(keyOrId);
}

OrderedMap<std::string, WeaponRef> WeaponManager::getWeapons() { return store().entries(); }

WeaponRef WeaponManager::_getDiyWeapon(WeaponType type) {
    // A new object on each call that is never stored in the catalogue; it has no detail file, so
    // it is marked loaded, and its empty leveldata makes every stat read 0.
    auto diy = std::make_shared<Weapon>();
    diy->entity.id = "diy";
    diy->entity.imageurl = std::string(info(type).icon);
    diy->entity.type = std::string(key(type));
    diy->entity.rarity = 0;
    diy->loaded = true;
    diy->spoiler = false;
    diy->weaponType = type;
    return diy;
}

void WeaponManager::clearForTests() { store().clear(); }

}  // namespace qm
