/*
 * Checks how WeaponManager builds its catalogue. `init` reads the weapon list at once, giving list
 * entries that are not yet loaded, with the default weapon's detail read first. Background tasks
 * then load each detail file and swap in new entry objects, so a `WeaponRef` taken earlier still
 * points at the old entry. A failure in the list sets `loadError`, and a failure in a detail file
 * is recorded by id in `detailLoadErrors`. The `CatalogueTest` helpers `write`, `remove`, `logged`
 * and `runBackgroundTasks` work on the asset files and the log.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "utils/errors.h"
#include "weapons/weapon_manager.h"

namespace qm {
namespace {

class WeaponCatalogueTest : public CatalogueTest {
protected:
    // Builds the smallest weapon JSON the loader accepts, with one level-90 row. Keys in `extra`
    // replace or add fields.
    static Json weapon(const std::string& id, Json extra = Json::object()) {
        Json w{{"id", id}, {"ENname", "w" + id}, {"type", "bow"}, {"rarity", 5},
               {"leveldata", Json::array({Json{{"level", "90"}, {"base_attack", 608.07}, {"attack_percent", 0.496}}})}};
        for (const auto& [k, v] : extra.items()) w[k] = v;
        return w;
    }
    // The list loader requires `spoiler`; the case "spoiler missing" below depends on that.
    static Json listed(Json w, bool spoiler = false) {
        w["spoiler"] = spoiler;
        return w;
    }
    // Three listed weapons, the last one marked spoiler, each with a detail file whose English
    // refinement name is "p".
    void writeBundle() {
        write("assets/weaponlist.json",
              Json{{"data", Json::array({listed(weapon("15501")), listed(weapon("15502")), listed(weapon("11401"), true)})}});
        for (const char* id : {"15501", "15502", "11401"})
            write(std::string("assets/weapon/") + id + ".json",
                  weapon(id, Json{{"refinement", Json{{"en", Json{{"name", "p"}, {"upgrade", Json{{"0", "12%"}}}}}}}}));
    }
};

TEST_F(WeaponCatalogueTest, StartUpLoadThenDetailsInTheBackground) {
    writeBundle();
    WeaponManager::init();
    EXPECT_FALSE(WeaponManager::loadError());
    std::vector<std::string> ids;
    for (const auto& [id, w] : WeaponManager::getWeapons()) ids.push_back(id);
    // The default weapon comes first, then the list order.
    EXPECT_EQ(ids, (std::vector<std::string>{"15502", "15501", "11401"}));
    // The default weapon's detail, read first, is not replaced by its list entry.
    EXPECT_TRUE(WeaponManager::getWeapon("15502")->loaded);
    const WeaponRef before = WeaponManager::getWeapon("15501");
    EXPECT_FALSE(before->loaded);
    EXPECT_EQ(before->getAtk(90), 608);  // list entries carry their level rows

    // Three tasks run, matching the three listed weapons.
    EXPECT_EQ(runBackgroundTasks(), 3u);
    EXPECT_FALSE(before->loaded);  // holders of the old entry keep it
    const WeaponRef after = WeaponManager::getWeapon("15501");
    EXPECT_TRUE(after->loaded);
    EXPECT_EQ(after->entity.refinement.get().desc.find("en")->name, "p");
    EXPECT_TRUE(WeaponManager::getWeapon("11401")->spoiler);
    EXPECT_TRUE(WeaponManager::detailLoadErrors().empty());
}

// A missing file and a malformed file are each recorded under their id. Neither sets `loadError`,
// which is kept only for list failures.
TEST_F(WeaponCatalogueTest, FailedBackgroundDetailLoadsAreKept) {
    writeBundle();
    remove("assets/weapon/15501.json");
    write("assets/weapon/11401.json", std::string("{not json"));
    WeaponManager::init();
    runBackgroundTasks();
    const auto& errors = WeaponManager::detailLoadErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors.find("15501"), nullptr);
    EXPECT_NE(errors.find("11401"), nullptr);
    EXPECT_TRUE(logged("load weapon detail exception: 15501"));
    // The list entries stay and still answer.
    EXPECT_FALSE(WeaponManager::getWeapon("15501")->loaded);
    EXPECT_EQ(WeaponManager::getWeapon("15501")->getAtk(90), 608);
    EXPECT_FALSE(WeaponManager::loadError());
}

TEST_F(WeaponCatalogueTest, LookupsByShortNameClassKeyAndId) {
    writeBundle();
    WeaponManager::init();
    // A short name resolves to the same shared entry as its id.
    EXPECT_EQ(WeaponManager::getWeapon("amos"), WeaponManager::getWeapon("15502"));
    EXPECT_EQ(WeaponManager::getWeapon("skywardharp")->entity.id, "15501");
    EXPECT_THROW(WeaponManager::getWeapon("homa"), LookupError);  // short name, id not in catalogue
    EXPECT_THROW(WeaponManager::getWeapon("diy"), LookupError);   // "diy" is looked up as an id
    EXPECT_THROW(WeaponManager::getWeapon("99999"), LookupError);

    // A type key builds a fresh "diy" weapon on each call: distinct objects, equal values, no
    // level rows, so ATK is 0 at every level.
    const WeaponRef a = WeaponManager::getWeapon("bow"), b = WeaponManager::getWeapon("bow");
    EXPECT_NE(a, b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->entity.id, "diy");
    EXPECT_EQ(a->entity.type, "bow");
    EXPECT_EQ(a->entity.imageurl, "images/weapon/Icon_Bow.png");
    EXPECT_EQ(a->weaponType, WeaponType::bow);
    EXPECT_TRUE(a->loaded);
    EXPECT_TRUE(a->entity.leveldata.empty());
    for (int level : {1, 80, 90}) EXPECT_EQ(a->getAtk(level), 0);
    EXPECT_EQ(WeaponManager::getWeapon("pole")->weaponType, WeaponType::pole);

    // `getWeapons` returns a copy; `put` on it leaves the catalogue at three entries.
    auto copy = WeaponManager::getWeapons();
    copy.put("bow", a);
    EXPECT_EQ(WeaponManager::getWeapons().size(), 3u);
    EXPECT_EQ(WeaponManager::weaponNameMapping().size(), 76u);
}

// Only the exact lowercase keys map to types. "polearm", "Bow" and "" fall back to `diy`, and both
// parsers agree on all of these.
TEST(WeaponType, KeysAndNames) {
    const std::pair<const char*, WeaponType> cases[] = {
        {"sword", WeaponType::sword}, {"catalyst", WeaponType::catalyst}, {"claymore", WeaponType::claymore},
        {"bow", WeaponType::bow},     {"pole", WeaponType::pole},         {"polearm", WeaponType::diy},
        {"Bow", WeaponType::diy},     {"", WeaponType::diy},              {"diy", WeaponType::diy},
    };
    for (const auto& [text, want] : cases) {
        EXPECT_EQ(weaponTypeFromKey(text), want) << text;
        EXPECT_EQ(weaponTypeFromName(text), want) << text;
    }
    EXPECT_EQ(info(WeaponType::pole).icon, "images/weapon/Icon_Polearm.png");
    EXPECT_EQ(info(WeaponType::diy).icon, "");
    EXPECT_EQ(toString(WeaponType::bow), "WeaponType.bow");
}

// A getter reads the row for the exact level, or else the nearest lower row, and returns 0 below
// every row. Percent fields are stored as fractions and returned × 100 (0.221 gives 22.1). ATK and
// mastery come back whole (608.07 gives 608).
TEST_F(WeaponCatalogueTest, LevelGettersReadTheExactRowElseTheRowBelowWithoutFloors) {
    const Weapon w = Weapon::fromJson(Json::parse(R"({"id": "1", "type": "sword", "leveldata": [
        {"level": "80", "base_attack": 608.07, "element_mastery": 165.4, "charge_efficiency": 0},
        {"level": "90", "base_attack": 674.3, "critical": 0.221, "critical_hurt": 0.441, "charge_efficiency": 0.306,
         "hp_percent": 0.1, "defense_percent": 0.2, "attack_percent": 0.3, "physical_add_hurt": 0.413,
         "ice_add_hurt": 0.05}]})"),
                                      false);
    EXPECT_EQ(w.weaponType, WeaponType::sword);
    EXPECT_EQ(w.getAtk(80), 608);
    EXPECT_EQ(w.getElementMastery(80), 165);
    EXPECT_EQ(w.getChargeEfficiency(80), 0.0);  // no floor, unlike a character
    const std::pair<double (Weapon::*)(int) const, double> percents[] = {
        {&Weapon::getCritical, 22.1},     {&Weapon::getCriticalDamage, 44.1}, {&Weapon::getChargeEfficiency, 30.6},
        {&Weapon::getHpPercent, 10.0},    {&Weapon::getDefPercent, 20.0},     {&Weapon::getAtkPercent, 30.0},
        {&Weapon::getPhysicalDamage, 41.3}, {&Weapon::getIceDamage, 5.0},
    };
    for (const auto& [getter, want] : percents) {
        EXPECT_NEAR((w.*getter)(90), want, 1e-9);
        EXPECT_EQ((w.*getter)(85), 0.0);  // level 85 reads the level-80 row, which has none of these
    }
    EXPECT_EQ(w.getAtk(85), 608);
    EXPECT_EQ(w.getElementMastery(85), 165);
    EXPECT_EQ(w.getAtk(70), 0);  // below every row
}

TEST_F(WeaponCatalogueTest, FailedLoadIsKeptAndEndsTheLoadWhereItHappened) {
    struct Case {
        const char* name;
        Json list;
        std::vector<std::string> kept;
    };
    // A list failure stops the load at the bad entry. Entries before it stay, along with the
    // default 15502, whose detail was read first.
    const Case cases[] = {
        {"spoiler missing", Json{{"data", Json::array({listed(weapon("15501")), weapon("11401")})}}, {"15502", "15501"}},
        {"leveldata not a list", Json{{"data", Json::array({listed(weapon("15501", Json{{"leveldata", 3}}))})}}, {"15502"}},
        {"data not a list", Json{{"data", Json::object()}}, {"15502"}},
    };
    for (const Case& c : cases) {
        // Catalogue and captured log are cleared so each case sees only its own load.
        WeaponManager::clearForTests();
        logLines_.clear();
        writeBundle();
        write("assets/weaponlist.json", c.list);
        WeaponManager::init();
        EXPECT_TRUE(WeaponManager::loadError().has_value()) << c.name;
        EXPECT_TRUE(logged("load weapons exception: ")) << c.name;
        std::vector<std::string> ids;
        for (const auto& [id, w] : WeaponManager::getWeapons()) ids.push_back(id);
        EXPECT_EQ(ids, c.kept) << c.name;
        // Tasks queued by this case are drained so they cannot run during the next case's load.
        runBackgroundTasks();
    }
}

}  // namespace
}  // namespace qm
