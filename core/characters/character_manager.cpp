/*
 * Static front end to one CatalogueStore of characters. init loads through the store, which runs
 * _initFromLib: one character's detail file is read first, then every element of the list file
 * becomes a list entry. Lookups accept a short name from older saved builds, "diy" or an id. A
 * detail load replaces an entry through the store and keeps the old entry's flags. The
 * user-defined character is never stored: each request builds a fresh one whose level rows copy
 * the level numbers of the store's front entry.
 */
#include "characters/character_manager.h"

#include <algorithm>
#include <vector>

#include "utils/catalogue_store.h"

namespace qm {

namespace {
// Built on first use, so it exists before any static code in other files calls into the manager.
CatalogueStore<Character>& store() {
    static CatalogueStore<Character> s("character", "character");
    return s;
}

// Its detail is read before the list file, ahead of every list entry.
constexpr const char* kFirstCharacter = "10000037";
}  // namespace

const OrderedMap<std::string, std::string>& CharacterManager::characterNameMapping() {
    // The immediately invoked lambda fills the map once, on the first call.
    static const OrderedMap<std::string, std::string> mapping = [] {
        OrderedMap<std::string, std::string> m;
        const std::pair<const char*, const char*> rows[] = {
            {"ganyu", "10000037"},     {"yoimiya", "10000049"},  {"ayaka", "10000002"},  {"raiden", "10000052"},
            {"eula", "10000051"},      {"hutao", "10000046"},    {"itto", "10000057"},   {"xiao", "10000026"},
            {"zhongli", "10000030"},   {"yae", "10000058"},      {"ayato", "10000066"},  {"xingqiu", "10000025"},
            {"xiangling", "10000023"}, {"yelan", "10000060"},    {"tartaglia", "10000033"}, {"kokomi", "10000054"},
            {"tighnari", "10000069"},  {"nilou", "10000070"},    {"cyno", "10000071"},   {"nahida", "10000073"},
            {"keqing", "10000042"},    {"fischl", "10000031"},   {"wanderer", "10000075"}, {"alhaitham", "10000078"},
            {"dehya", "10000079"},     {"baizhu", "10000082"},   {"jean", "10000003"},   {"noelle", "10000034"},
            {"lyney", "10000084"},
        };
        // put keeps the rows in this order.
        for (const auto& [name, id] : rows) m.put(name, id);
        return m;
    }();
    return mapping;
}

void CharacterManager::init() { store().load(_initFromLib); }

void CharacterManager::_initFromLib() {
    _loadFromRemoteById(kFirstCharacter);
    // If a require call fails, init's contract applies: the load ends there and the entries
    // already stored stay.
    forEachListElement("assets/characterlist.json", [](const Json& element) {
        const bool spoiler = requireBool(element, "spoiler");
        const bool supported = requireBool(element, "supported");
        const int order = requireInt(element, "order");
        Character entry = Character::fromJson(element, order, spoiler, supported);
        store().putListEntry(requireString(element, "id"), std::move(entry));
    });
}

const std::optional<std::string>& CharacterManager::loadError() { return store().loadError(); }

// The placeholder carries only the id and supported true. order 0 and spoiler false are then the
// flags loadFromRemote passes on to the full record.
CharacterRef CharacterManager::_loadFromRemoteById(const std::string& id) {
    auto placeholder = std::make_shared<Character>();
    placeholder->entity.id = id;
    placeholder->supported = true;
    return loadFromRemote(placeholder);
}

CharacterRef CharacterManager::loadFromRemote(const CharacterRef& entry) {
    // The detail record gets order, spoiler and supported from the old entry, because fromJson
    // takes them as arguments and not from the file.
    return store().loadDetail(entry, [](const Json& json, const Character& old) {
        return Character::fromJson(json, old.order, old.spoiler, old.supported);
    });
}

void CharacterManager::loadInBackground(const CharacterRef& entry) { store().loadInBackground(entry, loadFromRemote); }

const OrderedMap<std::string, std::string>& CharacterManager::detailLoadErrors() { return store().detailErrors(); }

CharacterRef CharacterManager::getCharacter(const std::string& nameOrId) {
    // Short names are tried first, so a short name never reaches the store as an id. "diy"
    // bypasses the store.
    if (const std::string* id = characterNameMapping().find(nameOrId)) return store().get(*id);
    if (nameOrId == "diy") return _getEmptyDiyCharacter();
    return store().get(nameOrId);
}

OrderedMap<std::string, CharacterRef> CharacterManager::getCharacters(bool withDiy) {
    // Works on a copy, so adding "diy" leaves the store unchanged.
    OrderedMap<std::string, CharacterRef> copy = store().entries();
    if (withDiy) copy.put("diy", _getEmptyDiyCharacter());
    return copy;
}

OrderedMap<std::string, CharacterRef> CharacterManager::getSortedCharacters() {
    std::vector<CharacterRef> all;
    for (const auto& [id, c] : getCharacters(true)) all.push_back(c);
    // stable_sort keeps catalogue order among equal order values. Filtering comes after the sort,
    // and the user-defined character is supported, so it stays in the list at order 998.
    std::stable_sort(all.begin(), all.end(), [](const CharacterRef& a, const CharacterRef& b) { return a->order < b->order; });
    OrderedMap<std::string, CharacterRef> sorted;
    for (const CharacterRef& c : all)
        if (c->supported) sorted.put(c->entity.id, c);
    return sorted;
}

CharacterRef CharacterManager::_getEmptyDiyCharacter() {
    auto diy = std::make_shared<Character>(Character::getEmptyDiyCharacter());
    const auto& entries = store().entries();
    if (!entries.empty()) {
        // With an empty catalogue no rows are added. The getters then read the empty row, which
        // gives the same zero base stats.
        for (const CharacterLeveldata& row : entries.front().second->entity.leveldata) {
            CharacterLeveldata zero;
            zero.level = row.level;
            diy->entity.leveldata.push_back(std::move(zero));
        }
    }
    return diy;
}

void CharacterManager::clearForTests() { store().clear(); }

}  // namespace qm
