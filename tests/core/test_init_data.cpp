/*
 * Runs initData against a small catalogue bundle written to disk and records the character, weapon
 * and artifact loaded flags at each notification. This checks the load order, the state reached
 * after loading and what happens when one catalogue file is missing or malformed. The listener is
 * registered after the bundle is written, so it sees only the notifications that initData sends.
 * initDataSteps must replay exactly the same notification sequence one step at a time.
 */
#include <gtest/gtest.h>

#include <array>

#include "calculator/buff.h"
#include "calculator/global_state.h"
#include "calculator/init_data.h"
#include "catalogue_fixture.h"
#include "variables/build_variables.h"

namespace qm {
namespace {

using Flags = std::array<bool, 3>;  // character, weapon, artifact loaded

class InitDataTest : public CatalogueTest {
protected:
    // The order matters. The base fixture's SetUp comes first, then the state, variables and buff
    // pool are reset, and only then are the files written and the listener added.
    void SetUp() override {
        CatalogueTest::SetUp();
        gs.resetForTests();
        resetVars();
        BuffPool::clearForTests();
        writeBundle();
        // Each notification is stored as a snapshot of the three flags, so the test can compare
        // the whole sequence.
        gs.addListener([this] { seen_.push_back({gs.characterLoaded(), gs.weaponLoaded(), gs.artifactLoaded()}); });
    }
    void TearDown() override {
        gs.resetForTests();
        resetVars();
        BuffPool::clearForTests();
        CatalogueTest::TearDown();
    }
    // Writes one character, one weapon and one artifact set. Each has a list entry and a detail
    // file, and the buff list is empty. The list entries are the detail objects plus their extra
    // list fields.
    void writeBundle() {
        // The character rows are at levels 80 and 90. At the default level 80, the tests expect
        // base hp 9000, atk 300 and def 600.
        const Json rows = Json::array({row("80", 9000, 300, 600), row("90", 9797, 335, 630)});
        const Json ganyu{{"id", "10000037"}, {"element", "ice"}, {"weapon", "bow"}, {"leveldata", rows}};
        Json listed = ganyu;
        listed.update(Json{{"order", 1}, {"spoiler", false}, {"supported", true}});
        write("assets/characterlist.json", Json{{"data", Json::array({listed})}});
        write("assets/character/10000037.json", ganyu);
        const Json amos{{"id", "15502"}, {"type", "bow"},
                        {"leveldata", Json::array({Json{{"level", "80"}, {"base_attack", 565.0}}})}};
        Json listedAmos = amos;
        listedAmos["spoiler"] = false;
        write("assets/weaponlist.json", Json{{"data", Json::array({listedAmos})}});
        write("assets/weapon/15502.json", amos);
        write("assets/artifactlist.json",
              Json{{"data", Json::array({Json{{"id", "14001"}, {"level", Json::array({4, 5})}, {"spoiler", false}}})}});
        write("assets/artifact/14001.json", Json{{"id", "14001"}, {"skill", Json::object()}, {"suit", Json::object()}});
        write("assets/bufflist.json", std::string(R"({"data": []})"));
    }

    GlobalState& gs = GlobalState::instance();
    std::vector<Flags> seen_;
};

TEST_F(InitDataTest, LoadsInOrderAndSetsEachFlagAfterItsCatalogue) {
    initData();
    const std::vector<Flags> want = {
        {false, false, false},  // the flags cleared
        {true, false, false},
        {true, true, false},
        {true, true, true},  // the first notification that recomputes
        {true, true, true},  // once more with the buff list loaded
    };
    // There are five notifications: one clears the flags, one follows each of the three
    // catalogues, and the last follows the buff list.
    EXPECT_EQ(seen_, want);
    EXPECT_FALSE(buffListLoadError());
    EXPECT_EQ(gs.getWeaponAtk(), 565);
    EXPECT_EQ(gs.getCharacterBaseAtk(), 300);
    EXPECT_EQ(gs.getCharacterBaseHp(), 9000);
    EXPECT_EQ(gs.getCharacterBaseDef(), 600);
    // runBackgroundTasks runs the two queued detail loads for the weapon and the artifact and
    // returns how many it ran. initData does not wait for them.
    EXPECT_EQ(runBackgroundTasks(), 2u);  // the weapon and artifact details, not awaited

    // The same steps one at a time, for a caller with an event loop.
    std::vector<std::string> names;
    seen_.clear();
    for (const InitDataStep& step : initDataSteps()) {
        names.push_back(step.name);
        step.run();
    }
    // The step names give the order in which the steps run, and replaying them gives the same five
    // flag snapshots.
    EXPECT_EQ(names, (std::vector<std::string>{"reset", "characters", "weapons", "artifacts", "buffs"}));
    EXPECT_EQ(seen_, want);
}

TEST_F(InitDataTest, AFailedCatalogueNeverLooksLoadedAndTheRestStillLoads) {
    struct Case {
        const char* file;
        std::vector<Flags> want;
        std::function<bool()> failed;
    };
    // In each case, the flag of the catalogue whose list file was removed stays false in every
    // snapshot. The other catalogues still load after it.
    const Case cases[] = {
        {"assets/characterlist.json",
         {{false, false, false}, {false, false, false}, {false, true, false}, {false, true, true}, {false, true, true}},
         [] { return CharacterManager::loadError().has_value(); }},
        {"assets/weaponlist.json",
         {{false, false, false}, {true, false, false}, {true, false, false}, {true, false, true}, {true, false, true}},
         [] { return WeaponManager::loadError().has_value(); }},
        {"assets/artifactlist.json",
         {{false, false, false}, {true, false, false}, {true, true, false}, {true, true, false}, {true, true, false}},
         [] { return ArtifactManager::loadError().has_value(); }},
    };
    for (const Case& c : cases) {
        // The catalogues are cleared and the bundle is rewritten before each case, so that earlier
        // cases have no effect and only the one file is missing.
        clearCatalogues();
        writeBundle();
        remove(c.file);
        seen_.clear();
        initData();
        EXPECT_EQ(seen_, c.want) << c.file;
        EXPECT_TRUE(c.failed()) << c.file;
    }
}

TEST_F(InitDataTest, ABuffListFailureIsLoggedAndTheLastNotificationStillComes) {
    // One case removes the buff list file and the other writes a list whose data is not an array.
    for (const char* text : {"", R"({"data": 5})"}) {
        seen_.clear();
        logLines_.clear();
        if (*text) write("assets/bufflist.json", std::string(text));
        else remove("assets/bufflist.json");
        EXPECT_NO_THROW(initData());
        // Even when the buff list fails, all five notifications still come, and the last one shows
        // every flag set.
        EXPECT_EQ(seen_.size(), 5u) << text;
        EXPECT_EQ(seen_.back(), (Flags{true, true, true})) << text;
        EXPECT_TRUE(buffListLoadError().has_value()) << text;
        EXPECT_TRUE(logged("load buffs exception: ")) << text;
        clearCatalogues();
    }
}

}  // namespace
}  // namespace qm
