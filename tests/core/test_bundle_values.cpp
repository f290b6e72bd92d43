// Checks over the committed asset bundle: its records are in the catalogue formats exactly, and
// its numbers are the game's.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "artifacts/artifact_entity.h"
#include "artifacts/artifact_manager.h"
#include "artifacts/artifact_model.h"
#include "characters/character_entity.h"
#include "characters/character_manager.h"
#include "utils/background_tasks.h"
#include "utils/log.h"
#include "utils/asset_text.h"
#include "variables/character_info_table.h"
#include "weapons/weapon_entity.h"
#include "weapons/weapon_manager.h"

namespace qm {
namespace {

// Reads a bundle file as text and parses it on every call; only the list files go through the
// cache below.
Json asset(const std::string& path) { return Json::parse(loadLibJsonString(path)); }

// Parses each list file once, keeps it in a function-local map keyed by path, and returns its
// "data" member; tests that read the same list share one parse.
const Json& listData(const char* path) {
    static std::map<std::string, Json> cache;
    auto it = cache.find(path);
    // std::map never moves an element on insert, so a reference returned from an earlier call
    // stays valid as later paths are added.
    if (it == cache.end()) it = cache.emplace(path, asset(path)).first;
    return it->second.at("data");
}

// Finds the row whose level string equals the decimal form of level, so 90 matches "90"; only an
// exact match counts, and a missing level throws std::runtime_error, failing the test instead of
// reading some default row.
template <typename Row>
const Row& rowAt(const std::vector<Row>& rows, int level) {
    for (const Row& r : rows)
        if (r.level == std::to_string(level)) return r;
    throw std::runtime_error("no row for level " + std::to_string(level));
}

// For each list, checks its entry count, that ids are unique and not spoilers, that the detail
// file named by the id round-trips unchanged through its entity reader and writer, and that the
// list entry agrees with that file.
TEST(Bundle, ListsHoldEveryItemWithADetailFileThatRoundTrips) {
    struct Case {
        const char* list;
        const char* folder;
        std::size_t count;
        // Reads a detail file into its list's entity type and writes it back, so the comparison
        // catches any key the reader drops or the writer changes.
        std::function<Json(const Json&)> readWrite;
    };
    const Case cases[] = {
        {"assets/characterlist.json", "assets/character/", 115,
         [](const Json& j) { return CharacterEntity::fromJson(j).toJson(); }},
        {"assets/weaponlist.json", "assets/weapon/", 233,
         [](const Json& j) { return WeaponEntity::fromJson(j).toJson(); }},
        {"assets/artifactlist.json", "assets/artifact/", 33,
         [](const Json& j) { return ArtifactEntity::fromJson(j).toJson(); }},
    };
    for (const Case& c : cases) {
        const Json& data = listData(c.list);
        EXPECT_EQ(data.size(), c.count) << c.list;
        std::set<std::string> ids;
        for (const Json& entry : data) {
            const std::string id = entry.at("id").get<std::string>();
            // set::insert returns false for an id already seen, so a duplicate fails and names the
            // id.
            EXPECT_TRUE(ids.insert(id).second) << id;
            EXPECT_EQ(entry.at("spoiler"), Json(false)) << id;
            // Detail files sit in the list's folder under the id, e.g. assets/weapon/15502.json.
            const Json detail = asset(c.folder + id + ".json");
            // Only a weapon detail may skip the round trip and the head check; for it only the
            // rarity limit and the 15 level rows are asserted.
            if (std::string(c.folder) == "assets/weapon/" && !detail.contains("refinement")) {
                // Weapons without a passive (1 and 2 stars) have no refinement block.
                EXPECT_LE(detail.at("rarity").get<int>(), 2) << id;
                EXPECT_EQ(WeaponEntity::fromJson(detail).leveldata.size(), 15u) << id;
                continue;
            }
            // The detail file is exactly what the writer writes for the record read from it.
            EXPECT_EQ(c.readWrite(detail), detail) << id;
            // The list entry is the detail's head: same values for every key it has.
            for (const auto& [key, value] : entry.items()) {
                // These keys belong to the list entry alone and have no counterpart in the detail
                // file.
                if (key == "spoiler" || key == "order" || key == "supported") continue;
                EXPECT_EQ(detail.at(key), value) << id << " " << key;
            }
        }
    }
}

// Orders must be unique, supported characters must sit below 998 and the rest above it, so no
// entry may hold 998 itself; the supported ids must equal the information table's ids.
TEST(Bundle, SupportedCharactersAreTheInformationTable) {
    std::set<std::string> supported, tableIds;
    std::set<std::int64_t> orders;
    for (const Json& entry : listData("assets/characterlist.json")) {
        const std::int64_t order = entry.at("order").get<std::int64_t>();
        EXPECT_TRUE(orders.insert(order).second) << order;
        if (entry.at("supported").get<bool>()) {
            supported.insert(entry.at("id").get<std::string>());
            EXPECT_LT(order, 998);
        } else {
            EXPECT_GT(order, 998);
        }
    }
    for (const CharacterInfo& row : characterInfoTable())
        if (row.id != "diy") tableIds.insert(std::string(row.id));
    EXPECT_EQ(supported, tableIds);
}

TEST(Bundle, CharacterStatsAreTheGames) {
    // Base stats read truncated and percents as fraction x 100, as the catalogue getters do.
    struct Case {
        const char* id;
        int level;
        int hp, atk, def;
        double cdPercent;
    };
    const Case cases[] = {
        {"10000046", 90, 15552, 106, 876, 38.4},
        {"10000037", 90, 9797, 335, 630, 38.4},
        {"10000046", 1, 1211, 8, 68, 0.0},
        // At an ascension level the row holds the ascended stats.
        {"10000046", 20, 4179, 29, 235, 0.0},
        {"10000046", 40, 6990, 48, 394, 9.6},
    };
    for (const Case& c : cases) {
        // Each case parses the detail file directly, without the catalogue, and picks the row at
        // the case's level.
        const CharacterEntity e = CharacterEntity::fromJson(asset("assets/character/" + std::string(c.id) + ".json"));
        const CharacterLeveldata& row = rowAt(e.leveldata, c.level);
        // The cast truncates, so a fractional base stat compares by its integer part, as the
        // catalogue getters read it.
        EXPECT_EQ(static_cast<int>(row.baseHp), c.hp) << c.id << " " << c.level;
        EXPECT_EQ(static_cast<int>(row.baseAttack), c.atk) << c.id << " " << c.level;
        EXPECT_EQ(static_cast<int>(row.baseDefense), c.def) << c.id << " " << c.level;
        // criticalHurt is stored as a fraction, so 0.384 becomes the expected 38.4.
        EXPECT_NEAR(row.criticalHurt * 100, c.cdPercent, 1e-9) << c.id << " " << c.level;
    }
    const CharacterEntity hutao = CharacterEntity::fromJson(asset("assets/character/10000046.json"));
    EXPECT_EQ(hutao.element, "fire");
    EXPECT_EQ(hutao.weapon, "pole");
    EXPECT_EQ(hutao.rarity, 5);
    EXPECT_EQ(hutao.eNname, "Hu Tao");
    std::vector<std::string> levels;
    for (const auto& r : hutao.leveldata) levels.push_back(r.level);
    // Vector equality checks order as well as content: ten rows, level 1 and then every tenth
    // level up to 90.
    EXPECT_EQ(levels, (std::vector<std::string>{"1", "10", "20", "30", "40", "50", "60", "70", "80", "90"}));
}

// Talent tables keep per-level labels in three languages and raw fraction params, while prose
// fields come through as empty strings.
TEST(Bundle, TalentTablesCarryLabelsAndParamsPerLevel) {
    const CharacterEntity ganyu = CharacterEntity::fromJson(asset("assets/character/10000037.json"));
    ASSERT_GE(ganyu.talentdata.size(), 3u);
    const CharacterTalentdata& normal = ganyu.talentdata[0];
    EXPECT_EQ(normal.maxlevel, 15);
    const auto& table = normal.levelmultiplier.get();
    // ASSERT rather than EXPECT stops the test before table[14] could index past a shorter table.
    ASSERT_EQ(table.size(), 15u);
    EXPECT_EQ(table[0].descriptionEN.get()[0], "1-Hit DMG|{param1:F1P}");
    EXPECT_EQ(table[0].descriptionEN.get().size(), table[0].descriptionCN.get().size());
    EXPECT_EQ(table[0].descriptionEN.get().size(), table[0].descriptionJP.get().size());
    // Params stay raw fractions; the {param1:F1P} label above is kept unformatted.
    EXPECT_NEAR(table[0].params.get()[0], 0.31734, 1e-12);
    EXPECT_EQ(table[14].level, 15);
    EXPECT_EQ(normal.descriptionEN, "");  // prose does not carry over
    ASSERT_EQ(ganyu.constellation.size(), 6u);
    EXPECT_EQ(ganyu.constellation[0].eNname, "Dew-Drinker");
    EXPECT_EQ(ganyu.constellation[0].descriptionEN, "");
}

TEST(Bundle, WeaponStatsAndRefinementAreTheGames) {
    const WeaponEntity amos = WeaponEntity::fromJson(asset("assets/weapon/15502.json"));
    EXPECT_EQ(amos.type, "bow");
    EXPECT_EQ(static_cast<int>(rowAt(amos.leveldata, 90).baseAttack), 608);
    // The looser 0.05 tolerance here, against 1e-9 at level 1, lets the stored level 90 fraction
    // differ slightly from 0.496.
    EXPECT_NEAR(rowAt(amos.leveldata, 90).attackPercent * 100, 49.6, 0.05);
    EXPECT_EQ(static_cast<int>(rowAt(amos.leveldata, 1).baseAttack), 46);
    EXPECT_NEAR(rowAt(amos.leveldata, 1).attackPercent * 100, 10.8, 1e-9);
    EXPECT_EQ(amos.leveldata.size(), 19u);  // 1, 5, 10, ..., 90
    const auto& desc = amos.refinement.get().desc;
    std::vector<std::string> langs;
    for (const auto& [lang, d] : desc) langs.push_back(lang);
    // The expected order is compared exactly, so desc must yield its languages as chs, en, jp.
    EXPECT_EQ(langs, (std::vector<std::string>{"chs", "en", "jp"}));
    const WeaponRefinementDesc& en = *desc.find("en");
    EXPECT_EQ(en.name, "Strong-Willed");
    EXPECT_EQ(*en.upgrade.get().refinement.find("0"), "12% \u00b7 8%");
    EXPECT_EQ(*en.upgrade.get().refinement.find("4"), "24% \u00b7 16%");
}

TEST(Bundle, ArtifactSetsAreTheModelsSets) {
    std::set<std::string> names;
    for (const Json& entry : listData("assets/artifactlist.json"))
        names.insert(entry.at("ENname").get<std::string>());
    // Names go into a set, so a duplicate name or an extra set makes the size differ from
    // kArtifactSetCount.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kArtifactSetCount));
    EXPECT_TRUE(names.count("Blizzard Strayer"));
    const ArtifactEntity blizzard = ArtifactEntity::fromJson(asset("assets/artifact/14001.json"));
    EXPECT_EQ(blizzard.level, (std::vector<std::int64_t>{4, 5}));
    EXPECT_EQ(blizzard.suit.get().suitProp.size(), 5u);
    EXPECT_EQ(blizzard.suit.get().suitProp.find(ArtifactType::flower)->eNname, "Snowswept Memory");
    EXPECT_EQ(blizzard.suit.get().suitProp.find(ArtifactType::flower)->maxLevel, 20);
    EXPECT_TRUE(blizzard.skill.get().setSkill.contains("4"));
}

// The whole bundle through the catalogues, as the program loads it.
class BundleCatalogues : public ::testing::Test {
protected:
    // Loads the three catalogues once for the whole suite after clearing them, so state from
    // earlier suites cannot leak in; runBackgroundTasks() then runs the queued work, so every test
    // sees the items loaded.
    static void SetUpTestSuite() {
        // A line per detail file loaded: keep them out of the test output.
        oldSink_ = logger().setSink([](const std::string&) {});
        clear();
        CharacterManager::init();
        WeaponManager::init();
        ArtifactManager::init();
        runBackgroundTasks();
    }
    static void TearDownTestSuite() {
        clear();
        logger().setSink(oldSink_);
    }
    static void clear() {
        // Pending tasks run before the catalogues are emptied, so none is left to work on a
        // cleared catalogue or to spill into a later suite.
        runBackgroundTasks();
        CharacterManager::clearForTests();
        WeaponManager::clearForTests();
        ArtifactManager::clearForTests();
    }
    // Holds the sink in force before the suite so teardown can put it back; inline static needs no
    // out-of-class definition.
    static inline Logger::Sink oldSink_;
};

// The counts match the list files checked above: 115 characters, 233 weapons, 33 artifact sets.
TEST_F(BundleCatalogues, LoadWithoutAnyFailure) {
    EXPECT_FALSE(CharacterManager::loadError());
    EXPECT_FALSE(WeaponManager::loadError());
    EXPECT_FALSE(ArtifactManager::loadError());
    EXPECT_TRUE(WeaponManager::detailLoadErrors().empty());
    EXPECT_TRUE(ArtifactManager::detailLoadErrors().empty());
    EXPECT_EQ(CharacterManager::getCharacters().size(), 115u);
    EXPECT_EQ(WeaponManager::getWeapons().size(), 233u);
    EXPECT_EQ(ArtifactManager::getArtifacts().size(), 33u);
    for (const auto& [id, w] : WeaponManager::getWeapons()) EXPECT_TRUE(w->loaded) << id;
    for (const auto& [id, a] : ArtifactManager::getArtifacts()) EXPECT_TRUE(a->loaded) << id;
    // Characters are loaded one by one through loadFromRemote, and the returned reference must
    // report loaded.
    for (const auto& [id, c] : CharacterManager::getCharacters())
        EXPECT_TRUE(CharacterManager::loadFromRemote(c)->loaded) << id;
}

// Every short name must resolve to its mapped id, be supported, and have a default weapon that
// getWeapon resolves without throwing.
TEST_F(BundleCatalogues, ShortNamesAndDefaultWeaponsResolve) {
    for (const auto& [name, id] : CharacterManager::characterNameMapping()) {
        const CharacterRef c = CharacterManager::getCharacter(name);
        EXPECT_EQ(c->entity.id, id) << name;
        EXPECT_TRUE(c->supported) << name;
        EXPECT_NO_THROW(WeaponManager::getWeapon(c->defaultWeapon)) << name;
    }
    for (const auto& [name, id] : WeaponManager::weaponNameMapping())
        EXPECT_EQ(WeaponManager::getWeapon(name)->entity.id, id) << name;
    std::size_t supported = 0;
    // Every sorted entry but "diy" counts as supported and must agree with characterInfo on
    // element and weapon class; 35 must remain.
    for (const auto& [id, c] : CharacterManager::getSortedCharacters()) {
        if (id == "diy") continue;
        ++supported;
        // A supported character's element and class agree with the information table.
        const CharacterInfo& info = characterInfo(id);
        EXPECT_EQ(key(c->elementType), info.element) << id;
        EXPECT_EQ(key(c->weaponType), info.wtype) << id;
        EXPECT_NO_THROW(WeaponManager::getWeapon(c->defaultWeapon)) << id;
    }
    EXPECT_EQ(supported, 35u);
    EXPECT_EQ((CharacterManager::getSortedCharacters().end() - 1)->first, "diy");
}

// The level getters return the same truncated figures read from the raw rows above, and accept a
// short name or an id alike.
TEST_F(BundleCatalogues, StatsThroughTheLevelGetters) {
    const CharacterRef hutao = CharacterManager::getCharacter("hutao");
    EXPECT_EQ(hutao->getBaseHp(90), 15552);
    EXPECT_EQ(hutao->getBaseAtk(90), 106);
    EXPECT_EQ(hutao->getBaseDef(90), 876);
    const CharacterRef ganyu = CharacterManager::getCharacter("10000037");
    EXPECT_EQ(ganyu->getBaseHp(90), 9797);
    EXPECT_EQ(ganyu->getBaseAtk(90), 335);
    EXPECT_EQ(ganyu->getBaseDef(90), 630);
    EXPECT_EQ(ganyu->getChargeEfficiency(90), 100.0);
    const CharacterRef raiden = CharacterManager::getCharacter("raiden");
    EXPECT_NEAR(raiden->getChargeEfficiency(90), 32.0, 1e-9);  // the ascension bonus alone
    const WeaponRef amos = WeaponManager::getWeapon("amos");
    EXPECT_EQ(amos->getAtk(90), 608);
    EXPECT_NEAR(amos->getAtkPercent(90), 49.6, 0.05);
    EXPECT_EQ(amos->getAtk(86), amos->getAtk(85));  // between rows: the row below
    EXPECT_NEAR(WeaponManager::getWeapon("homa")->getCriticalDamage(90), 66.2, 0.05);
    EXPECT_EQ(WeaponManager::getWeapon("kagura")->getCritical(90), 0.0);
}

}  // namespace
}  // namespace qm
