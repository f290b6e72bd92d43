/*
 * Tests for how CharacterManager builds its character catalogue from assets/characterlist.json and
 * the per-character detail files under assets/character/. Each test writes files through the
 * CatalogueTest fixture, then calls init(). The list file fills the catalogue, and detail files
 * replace entries later, either in the foreground or as background tasks. A failed load is
 * recorded in loadError() or detailLoadErrors() and in the log, not thrown from init.
 */
#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "characters/character_manager.h"
#include "utils/errors.h"

namespace qm {
namespace {

class CharacterCatalogueTest : public CatalogueTest {
protected:
    // Builds a list-style entry with two level rows; keys in extra overwrite the defaults, e.g. a
    // different ENname or an id that is not a string.
    static Json entry(const std::string& id, int order, bool supported, Json extra = Json::object()) {
        Json e{{"id", id}, {"ENname", "name " + id}, {"element", "ice"}, {"weapon", "bow"},
               {"leveldata", Json::array({row("1", 100, 10, 5), row("90", 9797, 335, 630)})},
               {"order", order}, {"spoiler", false}, {"supported", supported}};
        for (const auto& [k, v] : extra.items()) e[k] = v;
        return e;
    }
    // A catalogue of Ganyu (with a detail file), Hu Tao and an unsupported character.
    void writeBundle() {
        // The list order (Hu Tao, Ganyu, unsupported) differs from the expected catalogue order,
        // which shows that Ganyu's detail is read before the list.
        write("assets/characterlist.json",
              Json{{"data", Json::array({entry("10000046", 6, true), entry("10000037", 1, true),
                                         entry("10000005", 1000, false)})}});
        // The detail copy drops "order" and adds one talent, so a test can tell whether the detail
        // or the list entry won.
        Json detail = entry("10000037", 0, false);
        detail.erase("order");
        detail["talentdata"] = Json::array({Json{{"id", "t1"}, {"levelmultiplier", Json::array()}}});
        write("assets/character/10000037.json", detail);
        write("assets/character/10000046.json", entry("10000046", 0, false, Json{{"ENname", "Hu Tao"}}));
    }
};

TEST_F(CharacterCatalogueTest, StartUpLoadKeepsTheDetailedFirstEntry) {
    writeBundle();
    CharacterManager::init();
    EXPECT_FALSE(CharacterManager::loadError());
    const auto all = CharacterManager::getCharacters();
    std::vector<std::string> ids;
    for (const auto& [id, c] : all) ids.push_back(id);
    // Ganyu comes first because its detail file was read before the list. The remaining entries
    // follow in list-file order.
    EXPECT_EQ(ids, (std::vector<std::string>{"10000037", "10000046", "10000005"}));
    // The list entry does not replace the detail read first; it gives its catalogue flags.
    const CharacterRef ganyu = CharacterManager::getCharacter("10000037");
    EXPECT_TRUE(ganyu->loaded);
    EXPECT_EQ(ganyu->entity.talentdata.size(), 1u);
    EXPECT_EQ(ganyu->order, 1);
    EXPECT_TRUE(ganyu->supported);
    // A detail file that exists is not read at start-up for Hu Tao; it is read only on request.
    EXPECT_FALSE(CharacterManager::getCharacter("10000046")->loaded);
    EXPECT_TRUE(logged("loaded character: 10000037"));
}

TEST_F(CharacterCatalogueTest, LookupsByShortNameIdAndDiy) {
    writeBundle();
    CharacterManager::init();
    EXPECT_EQ(CharacterManager::getCharacter("ganyu"), CharacterManager::getCharacter("10000037"));
    EXPECT_EQ(CharacterManager::getCharacter("hutao")->entity.id, "10000046");
    EXPECT_THROW(CharacterManager::getCharacter("10000099"), LookupError);
    // yoimiya has a short name but no catalogue entry, and lookup is case-sensitive, so "Ganyu"
    // fails.
    EXPECT_THROW(CharacterManager::getCharacter("yoimiya"), LookupError);  // short name, id not in catalogue
    EXPECT_THROW(CharacterManager::getCharacter("Ganyu"), LookupError);

    // Each "diy" lookup builds a new object, so the two pointers differ while the values are
    // equal.
    const CharacterRef a = CharacterManager::getCharacter("diy"), b = CharacterManager::getCharacter("diy");
    EXPECT_NE(a, b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->entity.eNname, "Custom Character");
    EXPECT_EQ(a->defaultWeapon, "sword");
    EXPECT_EQ(a->order, 998);
    EXPECT_EQ(a->elementType, ElementType::diy);
    // A row for every level of the first entry, with base stats 0.
    ASSERT_EQ(a->entity.leveldata.size(), 2u);
    EXPECT_EQ(a->entity.leveldata[1].level, "90");
    EXPECT_EQ(a->getBaseHp(90), 0);
    EXPECT_EQ(a->getChargeEfficiency(90), 100.0);
    EXPECT_EQ(CharacterManager::characterNameMapping().size(), 29u);
}

TEST_F(CharacterCatalogueTest, CopiesAndThePickerList) {
    writeBundle();
    CharacterManager::init();
    // getCharacters returns a copy, so putting a key into it leaves the manager's size at 3.
    auto copy = CharacterManager::getCharacters();
    EXPECT_FALSE(copy.contains("diy"));
    copy.put("x", nullptr);
    EXPECT_EQ(CharacterManager::getCharacters().size(), 3u);
    const auto withDiy = CharacterManager::getCharacters(true);
    EXPECT_EQ(withDiy.size(), 4u);
    // Passing true appends "diy" as the last entry.
    EXPECT_EQ((withDiy.end() - 1)->first, "diy");

    std::vector<std::string> picker;
    for (const auto& [id, c] : CharacterManager::getSortedCharacters()) picker.push_back(id);
    // The picker runs in order value (1, 6, then diy's 998) and leaves out the unsupported
    // 10000005.
    EXPECT_EQ(picker, (std::vector<std::string>{"10000037", "10000046", "diy"}));
}

TEST_F(CharacterCatalogueTest, EmptyCatalogueGivesADiyCharacterWithoutRows) {
    // Without init the catalogue is empty, so the custom character has no rows and every getter
    // falls back to its default.
    const CharacterRef diy = CharacterManager::getCharacter("diy");
    EXPECT_TRUE(diy->entity.leveldata.empty());
    EXPECT_EQ(diy->getBaseAtk(90), 0);
    EXPECT_EQ(diy->getAtkPercent(90), 0.0);
    EXPECT_EQ(diy->getChargeEfficiency(90), 100.0);
}

TEST_F(CharacterCatalogueTest, LevelGettersReadTheExactRowElseTheNearestRowBelow) {
    // The fifth row value is Energy Recharge. The getters truncate stats (12000.9 gives 12000) and
    // scale ratios by 100 (0.24 gives 24.0, 1.2 gives 120.0).
    Json rows = Json::array({row("80", 12000.9, 342.9, 700.2, 0.0), row("90", 13000, 350, 750, 1.2)});
    rows[1]["attack_percent"] = 0.24;
    const Character c = Character::fromJson(Json{{"id", "x"}, {"leveldata", rows}}, 3, false, true);
    struct Case {
        int level, hp, atk, def;
        double atkPercent, er;
    };
    const Case cases[] = {
        {80, 12000, 342, 700, 0.0, 100.0},  // Energy Recharge 0 reads as 100
        {90, 13000, 350, 750, 24.0, 120.0},
        {85, 12000, 342, 700, 0.0, 100.0},  // an imported level between rows reads the row below
        {99, 13000, 350, 750, 24.0, 120.0},
        {1, 0, 0, 0, 0.0, 100.0},           // below every row: the empty row
    };
    for (const Case& k : cases) {
        EXPECT_EQ(c.getBaseHp(k.level), k.hp) << k.level;
        EXPECT_EQ(c.getBaseAtk(k.level), k.atk) << k.level;
        EXPECT_EQ(c.getBaseDef(k.level), k.def) << k.level;
        EXPECT_DOUBLE_EQ(c.getAtkPercent(k.level), k.atkPercent) << k.level;
        EXPECT_DOUBLE_EQ(c.getChargeEfficiency(k.level), k.er) << k.level;
    }
    // A row whose level is the real 80.0 never matches level 80.
    const Character real = Character::fromJson(Json::parse(R"({"leveldata": [{"level": 80.0, "base_hp": 5}]})"), 0,
                                               false, false);
    EXPECT_EQ(real.getBaseHp(80), 0);
}

TEST_F(CharacterCatalogueTest, FromJsonDerivesTypesAndDefaultWeapon) {
    // Unknown texts such as "pyro" and "polearm" map to diy. The default weapon follows the id
    // alone, and an unknown id gives "".
    const std::tuple<const char*, ElementType, WeaponType, const char*> cases[] = {
        {R"({"id": "10000037", "element": "ice", "weapon": "bow"})", ElementType::ice, WeaponType::bow, "15502"},
        {R"({"id": "10000046", "element": "pyro", "weapon": "polearm"})", ElementType::diy, WeaponType::diy, "13501"},
        {R"({"id": "10000005", "weapon": "sword"})", ElementType::diy, WeaponType::sword, ""},
    };
    for (const auto& [json, element, weapon, defaultWeapon] : cases) {
        const Character c = Character::fromJson(Json::parse(json), 1, true, false);
        EXPECT_EQ(c.elementType, element) << json;
        EXPECT_EQ(c.weaponType, weapon) << json;
        EXPECT_EQ(c.defaultWeapon, defaultWeapon) << json;
        // fromJson builds a list-level entry, so loaded is false whatever the flags say.
        EXPECT_FALSE(c.loaded);
        EXPECT_TRUE(c.spoiler);
    }
    EXPECT_EQ(Character::getDefaultWeapon("10000030"), "13501");
    EXPECT_EQ(Character::getDefaultWeapon("diy"), "");
}

TEST_F(CharacterCatalogueTest, FailedLoadIsKeptAndEndsTheLoadWhereItHappened) {
    struct Case {
        const char* name;
        std::function<void()> breakBundle;
        std::vector<std::string> kept;  // entries left in the catalogue
    };
    // Ganyu's detail file is read before the list file, so every list failure keeps that entry. A
    // bad entry stops the load at that point, so Hu Tao, listed before the bad spoiler, is kept
    // too.
    const Json ganyu = entry("10000037", 1, true);
    const Case cases[] = {
        {"no list file", [&] { remove("assets/characterlist.json"); }, {"10000037"}},
        {"malformed list", [&] { write("assets/characterlist.json", std::string(R"({"data": [)")); }, {"10000037"}},
        {"no data list", [&] { write("assets/characterlist.json", Json{{"list", Json::array()}}); }, {"10000037"}},
        {"spoiler as text",
         [&] {
             write("assets/characterlist.json",
                   Json{{"data", Json::array({entry("10000046", 6, true), entry("10000005", 9, false,
                                                                                Json{{"spoiler", "true"}})})}});
         },
         {"10000037", "10000046"}},
        {"order missing",
         [&] {
             Json bad = entry("10000005", 9, false);
             bad.erase("order");
             write("assets/characterlist.json", Json{{"data", Json::array({bad})}});
         },
         {"10000037"}},
        {"id not a string",
         [&] { write("assets/characterlist.json", Json{{"data", Json::array({entry("10000005", 9, false, Json{{"id", 5}})})}}); },
         {"10000037"}},
        {"first detail missing", [&] { remove("assets/character/10000037.json"); }, {}},
    };
    for (const Case& c : cases) {
        // The manager is static, so it and the log must be reset before each case.
        CharacterManager::clearForTests();
        logLines_.clear();
        writeBundle();
        c.breakBundle();
        CharacterManager::init();
        EXPECT_TRUE(CharacterManager::loadError().has_value()) << c.name;
        EXPECT_TRUE(logged("[ERROR]\tload characters exception: ")) << c.name;
        std::vector<std::string> ids;
        for (const auto& [id, ch] : CharacterManager::getCharacters()) ids.push_back(id);
        EXPECT_EQ(ids, c.kept) << c.name;
    }
    // A later successful load clears the failure.
    CharacterManager::clearForTests();
    writeBundle();
    CharacterManager::init();
    EXPECT_FALSE(CharacterManager::loadError());
}

TEST_F(CharacterCatalogueTest, DetailLoads) {
    writeBundle();
    CharacterManager::init();
    const CharacterRef list = CharacterManager::getCharacter("10000046");
    // The detail takes its order and supported flags from the list entry and replaces it in the
    // catalogue, so a later lookup returns the same pointer.
    const CharacterRef detail = CharacterManager::loadFromRemote(list);
    EXPECT_TRUE(detail->loaded);
    EXPECT_EQ(detail->entity.eNname, "Hu Tao");
    EXPECT_EQ(detail->order, 6);  // the list entry's flags carry over
    EXPECT_TRUE(detail->supported);
    EXPECT_EQ(CharacterManager::getCharacter("10000046"), detail);
    // A loaded entry comes back as it is, even with its file gone.
    remove("assets/character/10000046.json");
    // An entry already marked loaded is returned without reading its file.
    EXPECT_EQ(CharacterManager::loadFromRemote(detail), detail);

    // A missing detail file fails the caller and leaves the entry.
    const CharacterRef unsupported = CharacterManager::getCharacter("10000005");
    // A failed foreground load throws to the caller and leaves the catalogue entry as it was.
    EXPECT_THROW(CharacterManager::loadFromRemote(unsupported), AssetError);
    EXPECT_EQ(CharacterManager::getCharacter("10000005"), unsupported);

    // Started without waiting, the failure is kept by id; a later success clears it.
    CharacterManager::loadInBackground(unsupported);
    // Queues exactly one task; the failure is recorded under the character's id and logged, not
    // thrown.
    EXPECT_EQ(runBackgroundTasks(), 1u);
    ASSERT_NE(CharacterManager::detailLoadErrors().find("10000005"), nullptr);
    EXPECT_TRUE(logged("load character detail exception: 10000005"));
    write("assets/character/10000005.json", entry("10000005", 0, false));
    CharacterManager::loadInBackground(unsupported);
    runBackgroundTasks();
    // The later success removes the recorded error, and supported keeps the list entry's false.
    EXPECT_TRUE(CharacterManager::detailLoadErrors().empty());
    EXPECT_TRUE(CharacterManager::getCharacter("10000005")->loaded);
    EXPECT_FALSE(CharacterManager::getCharacter("10000005")->supported);
}

}  // namespace
}  // namespace qm
