/*
 * Pins the JSON that exportdata produces: the exact key order, which must also match the
 * savedBuildKeys() table, the default values, the JSON type of each kind of value, and how
 * artifact sub-stats and changed state are written. The global state and the build variables are
 * process-wide, so every test starts and ends with both reset. The expected key list is built from
 * a fixed block of state and buff keys, then a per-artifact block repeated for five slots, then a
 * trailing block of five keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator/global_state.h"
#include "calculator/saved_build.h"
#include "variables/build_variables.h"

namespace qm {
namespace {

using ojson = nlohmann::ordered_json;

// The format's first 101 keys, in order.
const std::vector<std::string> kStateAndBuffKeys = {
    "character", "level", "normalatklv", "eskilllv", "eburstlv", "Constellation", "weapon", "weaponlv", "weaponref",
    "artifactAselect", "artifactBselect", "enemylv", "enemydefinput", "enemytype",
    "vsetOn", "pyro2On", "hydro2On", "tena4pOn", "nob4pOn", "cryo2On", "geo2On", "dendro2On", "dendro2p1On",
    "dendro2p2On", "deepwood4On", "zhonglieOn", "dragonslayerOn", "bennetbasicatk", "kujobasicatk", "bennetqlv",
    "kujoelv", "bennetqOn", "bennetc1On", "kujoeOn", "kazuhatOn", "kazuhaem", "allthingsareoftheearthOn", "baizhuhp",
    "superconductOn", "raideneOn", "raidenelv", "goroue1On", "goroue3On", "goroutalentOn", "gorouelv",
    "shenheepressOn", "shenheeholdOn", "shenheqOn", "shenheatk", "shenheelv", "shenheqlv", "yunjinqOn", "yunjinqlv",
    "yunjindef", "yunjinpartynum", "yunjinc2On", "monaqlv", "monaqOn", "elegyfortheendbuffOn", "freedomswornbuffOn",
    "elegyfortheendref", "freedomswornref", "faruzanqlv", "faruzanqOn", "faruzantalentOn", "faruzanbasicatk",
    "faruzanc6On", "gorouc6On", "kujouc6On", "mikascount", "mikasOn", "mikac6On", "nahidaconstellation2On1",
    "nahidaconstellation2On2", "manualatkOn", "manualatk", "manualbasicatkOn", "manualbasicatk", "manualatkpercentOn",
    "manualatkpercent", "manualCRpercentOn", "manualCRpercent", "manualCDpercentOn", "manualCDpercent", "manualEMOn",
    "manualEM", "manualDMGpercentOn", "manualDMGpercent", "manualresdebuffOn", "manualresdebuff",
    "manualhppercentOn", "manualhppercent", "manualdefpercentOn", "manualdefpercent", "manualERpercentOn",
    "manualERpercent", "manualnormalatk", "manualchargedatk", "manualplungeatk", "manualelementalskill",
    "manualelementalburst"};

// Sub-stat tags in the order they are written for each artifact. Each tag yields an On switch key
// followed by a value key.
const std::vector<std::string> kTags = {"atkpercent", "hppercent", "defpercent", "CRpercent", "CDpercent",
                                        "EM", "ERpercent", "hp", "atk", "def"};

// Builds the full key order: the 101 fixed keys, then for artifacts 1 to 5 a star key, a level
// key, a main-stat key and twenty sub-stat keys (101 + 5 × 23 = 216), then five trailing keys, 221
// in all.
std::vector<std::string> expectedKeys() {
    std::vector<std::string> keys = kStateAndBuffKeys;
    // The star and level keys of slot n start with letters[n − 1]. The later tests show that p is
    // the plume and that slots 3, 4 and 5 are sands, goblet and circlet.
    const std::string letters = "fpsgc";
    for (int n = 1; n <= 5; ++n) {
        keys.push_back(std::string(1, letters[n - 1]) + "star");
        keys.push_back(std::string(1, letters[n - 1]) + "lv");
        keys.push_back("artifact" + std::to_string(n) + "mainstatcat");
        for (const auto& tag : kTags) {
            keys.push_back("stat" + std::to_string(n) + tag + "On");
            keys.push_back("stat" + std::to_string(n) + tag);
        }
    }
    // These five come after the artifact blocks and lie outside the core count.
    for (const char* k : {"xianyuntalent1On", "xianyuntalent1count", "xianyuntalent2On", "xianyunc2On", "xianyunatk"})
        keys.push_back(k);
    return keys;
}

class SavedBuildTest : public ::testing::Test {
protected:
    // Resets the singleton state and the build variables. TearDown repeats this, so no later test
    // sees values set here.
    void SetUp() override {
        GlobalState::instance().resetForTests();
        resetVars();
    }
    void TearDown() override { SetUp(); }
    // Every test reaches the same singleton through this reference.
    GlobalState& gs = GlobalState::instance();
};

TEST_F(SavedBuildTest, WritesEveryKeyInTheFixedOrder) {
    // ordered_json keeps insertion order, so items() yields the keys in the order exportdata wrote
    // them.
    const ojson out = exportdata();
    std::vector<std::string> keys;
    for (const auto& [k, v] : out.items()) keys.push_back(k);
    EXPECT_EQ(keys, expectedKeys());
    // Once the list matches, this fixes kSavedBuildCoreKeyCount at 216 and puts the last sub-stat
    // value of artifact 5 at the end of the core block.
    ASSERT_EQ(keys.size(), kSavedBuildCoreKeyCount + 5);
    EXPECT_EQ(keys[kSavedBuildCoreKeyCount - 1], "stat5def");

    std::vector<std::string> tableKeys;
    // savedBuildKeys() must list the same names in the same order as the written output.
    for (const SavedKey& k : savedBuildKeys()) tableKeys.push_back(k.name);
    EXPECT_EQ(tableKeys, keys);
}

TEST_F(SavedBuildTest, DefaultBuild) {
    const ojson out = exportdata();
    const std::string head =
        R"({"character":"10000037","level":80,"normalatklv":8,"eskilllv":8,"eburstlv":8,"Constellation":0,"weapon":"15502",)";
    // The prefix also fixes the order of the first seven keys, and shows ids written as strings
    // and levels written as integers without a decimal point.
    EXPECT_EQ(out.dump().substr(0, head.size()), head);  // compact text, no added white space
    EXPECT_EQ(out["weaponlv"], 80);
    EXPECT_EQ(out["weaponref"], 1);
    EXPECT_EQ(out["artifactAselect"], "blizzard");
    EXPECT_EQ(out["artifactBselect"], "blizzard");
    EXPECT_EQ(out["enemylv"], 80);
    EXPECT_EQ(out["enemydefinput"], 0);
    EXPECT_EQ(out["enemytype"], 1);
    // Default main stats for slots 1 to 5, in slot order.
    const char* mains[] = {"hp", "atk", "atkPercent", "cryoDmg", "crPercent"};
    const std::string letters = "fpsgc";
    for (int n = 1; n <= 5; ++n) {
        const std::string i(1, letters[n - 1]);
        EXPECT_EQ(out[i + "star"], 5);
        EXPECT_EQ(out[i + "lv"], 20);
        EXPECT_EQ(out["artifact" + std::to_string(n) + "mainstatcat"], mains[n - 1]);
        for (const auto& tag : kTags) {
            // Every sub-stat starts switched off with value 0.
            EXPECT_EQ(out["stat" + std::to_string(n) + tag + "On"], false);
            EXPECT_EQ(out["stat" + std::to_string(n) + tag], 0);
        }
    }
    // Defaults for buff inputs are written too, not only state.
    EXPECT_EQ(out["bennetqlv"], 8);
    EXPECT_EQ(out["baizhuhp"], 50000);
    EXPECT_EQ(out["xianyunatk"], 4500);
    EXPECT_EQ(out["xianyuntalent1count"], 4);
}

TEST_F(SavedBuildTest, ValuesKeepTheirJsonTypes) {
    const ojson out = exportdata();
    for (const SavedKey& k : savedBuildKeys()) {
        const ojson& v = out[k.name];
        // Each kind maps to exactly one JSON type. mainAttr is a string name such as "atkPercent".
        switch (k.kind) {
            case SavedKind::string:
            case SavedKind::mainAttr: EXPECT_TRUE(v.is_string()) << k.name; break;
            case SavedKind::integer: EXPECT_TRUE(v.is_number_integer()) << k.name; break;
            // A number must be a float even when its value is whole, so a reader sees the same
            // type whatever value was saved.
            case SavedKind::number: EXPECT_TRUE(v.is_number_float()) << k.name; break;
            case SavedKind::boolean: EXPECT_TRUE(v.is_boolean()) << k.name; break;
        }
    }
    // A multiplier keeps its decimal point in the text.
    EXPECT_NE(out.dump().find(R"("manualnormalatk":100.0,)"), std::string::npos);
}

TEST_F(SavedBuildTest, SubStatsAreWrittenOnlyWhileSwitchedOn) {
    // Sands is slot 3, goblet slot 4 and circlet slot 5 in the key names below.
    gs.setArtifactAttrOn(ArtifactType::sands, ArtifactAttr::cdPercent, true);
    gs.setArtifactAttrValue(ArtifactType::sands, ArtifactAttr::cdPercent, 7.8);
    gs.setArtifactAttrValue(ArtifactType::goblet, ArtifactAttr::em, 42);  // typed, switched off
    gs.setArtifactAttrOn(ArtifactType::circlet, ArtifactAttr::def, true);  // on, no value typed
    const ojson out = exportdata();
    EXPECT_EQ(out["stat3CDpercentOn"], true);
    EXPECT_DOUBLE_EQ(out["stat3CDpercent"].get<double>(), 7.8);
    // A value typed while its switch is off is written as 0, with the switch as false.
    EXPECT_EQ(out["stat4EMOn"], false);
    EXPECT_EQ(out["stat4EM"], 0);
    // A switch that is on with nothing typed writes true and 0.
    EXPECT_EQ(out["stat5defOn"], true);
    EXPECT_EQ(out["stat5def"], 0);
}

TEST_F(SavedBuildTest, WritesStateAndVariablesAsTheyAre) {
    // Each setter's effect must appear unchanged in the export, including the user-defined
    // character id.
    gs.setCurrentCharacter("diy");
    gs.setWeaponSelect("bow");
    gs.setCons(6);
    gs.setArtifactSetB("witch");
    gs.setArtifactMainAttr(ArtifactType::goblet, ArtifactAttr::pyroDmg);
    gs.setArtifactStar(ArtifactType::plume, 4);
    gs.setArtifactLevel(ArtifactType::plume, 16);
    // The enemy number is expected back exactly as set.
    gs.setEnemyType(186);
    vars().manualatkOn = true;
    vars().manualatk = 311;
    // A fractional multiplier must come back as the same double.
    vars().manualelementalburst = 123.4;
    vars().xianyunc2On = true;
    vars().xianyunatk = 3000;

    const ojson out = exportdata();
    EXPECT_EQ(out["character"], "diy");
    EXPECT_EQ(out["weapon"], "bow");
    EXPECT_EQ(out["Constellation"], 6);
    // Only set B was changed, so set A keeps its default.
    EXPECT_EQ(out["artifactAselect"], "blizzard");
    EXPECT_EQ(out["artifactBselect"], "witch");
    EXPECT_EQ(out["artifact4mainstatcat"], "pyroDmg");
    EXPECT_EQ(out["pstar"], 4);
    EXPECT_EQ(out["plv"], 16);
    EXPECT_EQ(out["enemytype"], 186);
    EXPECT_EQ(out["manualatkOn"], true);
    EXPECT_EQ(out["manualatk"], 311);
    EXPECT_DOUBLE_EQ(out["manualelementalburst"].get<double>(), 123.4);
    EXPECT_EQ(out["xianyunc2On"], true);
    EXPECT_EQ(out["xianyunatk"], 3000);

    EXPECT_EQ(exportdata().dump(), out.dump());  // a second call gives the same text
    EXPECT_EQ(gs.currentCharacter(), "diy");     // and changes nothing
}

}  // namespace
}  // namespace qm
