/*
 * Tests reading a saved build, the JSON object exportdata() writes, back into the global state and
 * build variables. setBuild parses text and applies it in one step. readSavedBuildObject only
 * validates an object into a StagedBuild, and applySavedBuild applies that, so tests can check
 * staging and effect separately. Round trips compare the exported text before and after. The
 * bad-input test checks that every rejected build throws a SavedBuildError naming the first bad
 * key and leaves the state, the variables and the listeners untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundle_catalogue_fixture.h"
#include "calculator/build_reader.h"
#include "calculator/saved_build.h"

namespace qm {
namespace {

using json = nlohmann::json;

class BuildReaderTest : public BundleCatalogueTest {
protected:
    // Parses the export's text to get a plain JSON copy of the current build that a test can edit
    // key by key.
    static json defaultBuild() { return json::parse(exportdata().dump()); }
};

// A build with every kind of key away from its default: state, buff switches, levels, typed
// numbers and multipliers, every artifact field, the Xianyun keys.
void makeUnusualBuild() {
    GlobalState& gs = GlobalState::instance();
    BuildVariables& v = vars();
    // The current character is set in both the variables and the global state, so the export holds
    // one consistent id.
    v.currentcharacter = "10000052";
    gs.setCurrentCharacter("10000052");
    gs.setLevel(85);
    gs.setNatkLv(10);
    gs.setEskillLv(9);
    gs.setEburstLv(13);
    gs.setCons(2);
    gs.setWeaponSelect("13509");
    gs.setWeaponLv(90);
    gs.setWeaponRef(3);
    gs.setArtifactSetA("witch");
    gs.setArtifactSetB("golden");
    gs.setEnemyLevel(95);
    gs.setEnemyType(186);
    gs.setEnemyDefence(30);
    const ArtifactAttr mains[] = {ArtifactAttr::hp, ArtifactAttr::atk, ArtifactAttr::erPercent,
                                  ArtifactAttr::electroDmg, ArtifactAttr::cdPercent};
    // mains has five entries indexed by artifact type, so this needs types numbered 0 to 4. Stars,
    // levels and sub-stat values vary by type, so two swapped slots would change the export.
    for (ArtifactType t : allArtifactTypes()) {
        const int i = static_cast<int>(t);
        gs.setArtifactStar(t, i % 2 ? 4 : 5);
        gs.setArtifactLevel(t, i == 0 ? 16 : 20);
        gs.setArtifactMainAttr(t, mains[i]);
        gs.setArtifactAttrOn(t, ArtifactAttr::crPercent, true);
        gs.setArtifactAttrValue(t, ArtifactAttr::crPercent, 3.9 + i);
        gs.setArtifactAttrOn(t, ArtifactAttr::atk, true);
        gs.setArtifactAttrValue(t, ArtifactAttr::atk, 19 + i);
        gs.setArtifactAttrValue(t, ArtifactAttr::em, 42);  // typed, switched off
    }
    v.vsetOn = true;
    v.deepwood4On = true;
    v.bennetbasicatk = 755;
    v.bennetqlv = 13;
    v.bennetqOn = true;
    v.yunjinpartynum = 4;
    v.elegyfortheendref = 5;
    v.mikascount = 1;
    v.nahidaconstellation2On2 = true;
    v.manualCDpercentOn = true;
    v.manualCDpercent = 88;
    v.manualresdebuff = 15;
    v.manualnormalatk = 150.5;
    v.manualelementalburst = 720.25;
    v.xianyuntalent1On = true;
    v.xianyuntalent1count = 2;
    v.xianyunc2On = true;
    v.xianyunatk = 3100;
}

TEST_F(BuildReaderTest, ExportThenSetBuildGivesTheSameBuild) {
    makeUnusualBuild();
    const std::string text = exportdata().dump();

    reset();  // back to the default build
    // Set after the reset so the test can show that applying the build's weapon clears another
    // weapon's switch.
    vars().khajmaxOn = true;
    setBuild(text);

    // The exported text must match exactly, so every key survived the write and the read.
    EXPECT_EQ(exportdata().dump(), text);
    EXPECT_EQ(vars().currentcharacter, "10000052");
    // The switched-off sub stat's typed value was not in the text: it is 0 now.
    EXPECT_EQ(gs.getArtifactAttribute(ArtifactType::sands).getAttrValue(ArtifactAttr::em, true), 0.0);
    // The weapon's effect switches follow the applied weapon, the set flags the applied sets.
    EXPECT_TRUE(vars().engulfinglightning1On);
    EXPECT_FALSE(vars().amos1On);
    EXPECT_FALSE(vars().khajmaxOn);
    EXPECT_TRUE(vars().witch2pOn);
    EXPECT_TRUE(vars().golden2pOn);
    EXPECT_FALSE(vars().blizzard2pOn);
    EXPECT_EQ(vars().currentartifactsetB, "golden");
    // The saved switch wins over the set rule, which would leave it alone here anyway.
    EXPECT_TRUE(vars().deepwood4On);
}

TEST_F(BuildReaderTest, AppliesWithOneNotification) {
    makeUnusualBuild();
    const std::string text = exportdata().dump();
    reset();
    int calls = 0;
    // Counts listener calls. The whole build is expected to apply with one notification, not one
    // per setter.
    gs.addListener([&] { ++calls; });
    const StagedBuild staged = setBuild(text);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(staged.characterElement, ElementType::electric);
    EXPECT_TRUE(staged.has("bennetbasicatk"));
    EXPECT_EQ(staged.keysPresent.size(), kSavedBuildCoreKeyCount + 5 - 2);  // flower and plume mains are not read
}

TEST_F(BuildReaderTest, OlderFormsAreAccepted) {
    json b = defaultBuild();
    b["character"] = "ganyu";
    b["weapon"] = "amos";
    b["level"] = 90.0;                 // a whole number written with a decimal point
    b["manualnormalatk"] = 100;        // any number where a real is asked for
    b["stat3CRpercent"] = 7;
    b["stat3CRpercentOn"] = true;
    b["artifact4mainstatcat"] = 5;     // the goblet's fifth allowed main attribute
    b["artifact5mainstatcat"] = "cdPercent";
    // Removes the enemy keys, the Xianyun keys, manualatk and the flower's main attribute, so the
    // test can show what a build without them gets.
    for (const char* k : {"enemylv", "enemytype", "enemydefinput", "xianyuntalent1On", "xianyuntalent1count",
                          "xianyuntalent2On", "xianyunc2On", "xianyunatk", "manualatk", "artifact1mainstatcat"})
        b.erase(k);

    // Values away from the defaults, set before applying, so the checks can tell a kept value from
    // a default one.
    gs.setEnemyLevel(50);
    gs.setEnemyType(7);
    gs.setEnemyDefence(10);
    vars().manualatk = 77;
    vars().xianyunatk = 1;
    vars().xianyunc2On = true;
    vars().xianyuntalent1count = 1;

    // Staging alone applies nothing. The erased manualatk is absent from the staged keys.
    const StagedBuild staged = readSavedBuildObject(b);
    EXPECT_FALSE(staged.has("manualatk"));
    applySavedBuild(staged);

    EXPECT_EQ(gs.currentCharacter(), "10000037");
    EXPECT_EQ(vars().currentcharacter, "10000037");
    EXPECT_EQ(gs.weaponSelect(), "15502");
    EXPECT_EQ(gs.level(), 90);
    EXPECT_EQ(vars().manualnormalatk, 100.0);
    EXPECT_EQ(gs.getArtifactAttribute(ArtifactType::sands).getAttrValue(ArtifactAttr::crPercent), 7.0);
    // Position 5 of the goblet's allowed main attributes reads as physical damage.
    EXPECT_EQ(gs.getArtifactMainAttr(ArtifactType::goblet), ArtifactAttr::physicalDmg);
    EXPECT_EQ(gs.getArtifactMainAttr(ArtifactType::circlet), ArtifactAttr::cdPercent);
    EXPECT_EQ(gs.getArtifactMainAttr(ArtifactType::flower), ArtifactAttr::hp);
    // Missing enemy keys give the default enemy; a missing buff key keeps the current value; a
    // build from before the Xianyun keys gets their initial values.
    EXPECT_EQ(gs.enemyLevel(), 80);
    EXPECT_EQ(gs.enemyType(), 1);
    EXPECT_EQ(gs.enemyDefence(), 0);
    EXPECT_EQ(vars().manualatk, 77);
    EXPECT_EQ(vars().xianyunatk, 4500);
    EXPECT_FALSE(vars().xianyunc2On);
    EXPECT_EQ(vars().xianyuntalent1count, 4);
}

TEST_F(BuildReaderTest, UserDefinedCharacterAndWeapon) {
    json b = defaultBuild();
    b["character"] = "diy";
    b["weapon"] = "sword";
    const StagedBuild staged = setBuild(b.dump());
    // The character "diy" and the weapon "sword" are kept as given, and the staged element is
    // ElementType::diy.
    EXPECT_EQ(gs.currentCharacter(), "diy");
    EXPECT_EQ(gs.weaponSelect(), "sword");
    EXPECT_EQ(staged.characterElement, ElementType::diy);
}

TEST_F(BuildReaderTest, NoSetIsTheEmptyText) {
    // A build with one pair of a set and no second pair (as the showcase import makes it) is
    // written with an empty set B and must read back.
    gs.setArtifactSetA("witch");
    gs.setArtifactSetB("");
    const std::string saved = exportdata().dump();
    gs.setArtifactSetB("golden");
    setBuild(saved);
    EXPECT_EQ(gs.artifactSetA(), "witch");
    EXPECT_EQ(gs.artifactSetB(), "");
}

TEST_F(BuildReaderTest, MissingCharacterAndWeaponKeepTheCurrentOnes) {
    gs.setCurrentCharacter("10000052");
    gs.setWeaponSelect("13509");
    json b = defaultBuild();
    // With both keys gone, setBuild keeps the current character and weapon instead of refusing the
    // build.
    b.erase("character");
    b.erase("weapon");
    setBuild(b.dump());
    EXPECT_EQ(gs.currentCharacter(), "10000052");
    EXPECT_EQ(vars().currentcharacter, "10000052");
    EXPECT_EQ(gs.weaponSelect(), "13509");
}

// Used as a value in a case's change, this makes withChange erase the key instead of setting it.
const char* const kMissing = "<missing>";

// Each case gives either raw text or a change to the default build, then the key and a part of the
// message the error must carry.
struct BadCase {
    std::string name;
    std::string text;     // used as it stands when set
    json change;          // else: the default build with these keys changed (kMissing erases)
    std::string key;      // the key the message names ("" for the input as a whole)
    std::string message;  // a part of the message
};

// Applies the change to a copy of base, so every case starts from the same default build.
std::string withChange(const json& base, const json& change) {
    json b = base;
    for (const auto& [k, v] : change.items()) {
        // Compares the JSON value with the marker text; only a string equal to "<missing>" erases.
        if (v == kMissing) b.erase(k);
        else b[k] = v;
    }
    return b.dump();
}

TEST_F(BuildReaderTest, BadInputChangesNothingAndSaysWhy) {
    const json base = defaultBuild();
    const std::string full = base.dump();
    std::string huge = full;
    // Adds a note of kMaxSavedBuildBytes characters before the closing brace. The text stays valid
    // JSON but goes over the size limit.
    huge.insert(huge.size() - 1, ",\"note\":\"" + std::string(kMaxSavedBuildBytes, 'x') + "\"");

    const std::vector<BadCase> cases = {
        {"not JSON", "Paste me", nullptr, "", "not JSON"},
        {"empty", "", nullptr, "", "not JSON"},
        {"truncated text", full.substr(0, full.size() / 2), nullptr, "", "not JSON"},
        {"an array", "[1, 2]", nullptr, "", "expected a JSON object, got array"},
        {"a string", "\"ganyu\"", nullptr, "", "expected a JSON object, got string"},
        {"null", "null", nullptr, "", "expected a JSON object"},
        {"too large", huge, nullptr, "", "larger than 64 KiB"},
        {"truncated build", "", {{"stat5def", kMissing}}, "stat5def", "missing"},
        {"missing level", "", {{"level", kMissing}}, "level", "missing"},
        {"text for integer", "", {{"level", "80"}}, "level", "expected a whole number, got \"80\""},
        {"fraction for integer", "", {{"weaponlv", 80.5}}, "weaponlv", "expected a whole number"},
        {"boolean for integer", "", {{"bennetqlv", true}}, "bennetqlv", "expected a whole number"},
        {"text for number", "", {{"manualnormalatk", "100"}}, "manualnormalatk", "expected a number"},
        {"null for number", "", {{"stat1hp", json::value_t::null}}, "stat1hp", "expected a number"},
        {"number for boolean", "", {{"vsetOn", 1}}, "vsetOn", "expected true or false"},
        {"text for boolean", "", {{"stat2atkpercentOn", "true"}}, "stat2atkpercentOn", "expected true or false"},
        {"number for text", "", {{"character", 10000037}}, "character", "expected a text"},
        {"object for set", "", {{"artifactAselect", json::object()}}, "artifactAselect", "expected a text"},
        {"boolean for main attribute", "", {{"artifact3mainstatcat", false}}, "artifact3mainstatcat", "expected"},
        {"level 0", "", {{"level", 0}}, "level", "0 is outside 1 to 90"},
        {"level 91", "", {{"level", 91}}, "level", "outside"},
        {"talent 16", "", {{"normalatklv", 16}}, "normalatklv", "outside 1 to 15"},
        {"skill talent 0", "", {{"eskilllv", 0}}, "eskilllv", "outside"},
        {"burst talent 16", "", {{"eburstlv", 16}}, "eburstlv", "outside"},
        {"constellation 7", "", {{"Constellation", 7}}, "Constellation", "outside 0 to 6"},
        {"constellation -1", "", {{"Constellation", -1}}, "Constellation", "outside"},
        {"weapon level 91", "", {{"weaponlv", 91}}, "weaponlv", "outside"},
        {"refinement 0", "", {{"weaponref", 0}}, "weaponref", "outside 1 to 5"},
        {"refinement 6", "", {{"weaponref", 6}}, "weaponref", "outside"},
        {"rarity 3", "", {{"fstar", 3}}, "fstar", "no rarity"},
        {"rarity 6", "", {{"cstar", 6}}, "cstar", "no rarity"},
        {"artifact level 5", "", {{"slv", 5}}, "slv", "no artifact level"},
        {"artifact level 21", "", {{"glv", 21}}, "glv", "no artifact level"},
        {"artifact level 0", "", {{"plv", 0}}, "plv", "no artifact level"},
        {"enemy type 0", "", {{"enemytype", 0}}, "enemytype", "outside 1 to 186"},
        {"enemy type 187", "", {{"enemytype", 187}}, "enemytype", "outside"},
        {"enemy level 101", "", {{"enemylv", 101}}, "enemylv", "outside 1 to 100"},
        {"enemy defence -1", "", {{"enemydefinput", -1}}, "enemydefinput", "outside 0 to 100"},
        {"supporter level 14", "", {{"bennetqlv", 14}}, "bennetqlv", "outside 1 to 13"},
        {"supporter level 0", "", {{"raidenelv", 0}}, "raidenelv", "outside"},
        {"party count 5", "", {{"yunjinpartynum", 5}}, "yunjinpartynum", "outside 1 to 4"},
        {"stack count 0", "", {{"mikascount", 0}}, "mikascount", "outside 1 to 5"},
        {"team refinement 6", "", {{"freedomswornref", 6}}, "freedomswornref", "outside"},
        {"Xianyun stacks 5", "", {{"xianyuntalent1count", 5}}, "xianyuntalent1count", "outside 1 to 4"},
        {"number too large", "", {{"manualatk", 1LL << 40}}, "manualatk", "outside"},
        {"huge number", "", {{"baizhuhp", 18446744073709551615ULL}}, "baizhuhp", "outside"},
        {"main position 0", "", {{"artifact3mainstatcat", 0}}, "artifact3mainstatcat", "outside 1 to 5"},
        {"main position 13", "", {{"artifact4mainstatcat", 13}}, "artifact4mainstatcat", "outside 1 to 12"},
        {"main name unknown", "", {{"artifact5mainstatcat", "CDpercent"}}, "artifact5mainstatcat", "no artifact attribute"},
        {"unknown set", "", {{"artifactBselect", "Witch"}}, "artifactBselect", "no artifact set"},
        {"unknown character", "", {{"character", "99999999"}}, "character", "no known character"},
        {"short name in the wrong case", "", {{"character", "Ganyu"}}, "character", "no known character"},
        {"empty character", "", {{"character", ""}}, "character", "no known character"},
        {"unknown weapon", "", {{"weapon", "99999"}}, "weapon", "no known weapon"},
        {"diy is no weapon", "", {{"weapon", "diy"}}, "weapon", "no known weapon"},
    };

    // A state away from the defaults, so "unchanged" is not "reset".
    makeUnusualBuild();
    // Not the value a weapon reset would leave, so the check after each case shows no reset ran.
    vars().amos1On = false;
    const std::string before = exportdata().dump();
    int calls = 0;
    gs.addListener([&] { ++calls; });

    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A null change means the case's raw text is used as it stands.
        const std::string text = c.change.is_null() ? c.text : withChange(base, c.change);
        try {
            setBuild(text);
            ADD_FAILURE() << "accepted";
        } catch (const SavedBuildError& e) {
            EXPECT_EQ(e.key(), c.key);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // Each keyed case breaks exactly one key, so the message must quote that key and count
            // no further problems. Whole-input errors name no key.
            if (!c.key.empty()) {
                EXPECT_NE(std::string(e.what()).find("\"" + c.key + "\""), std::string::npos) << e.what();
                EXPECT_EQ(e.furtherProblems(), 0u) << e.what();
            }
        }
        // Checked after every case: a rejected build leaves the export, the character and the
        // listener count as they were.
        EXPECT_EQ(exportdata().dump(), before);
        EXPECT_FALSE(vars().amos1On);  // the weapon reset did not run
        EXPECT_EQ(vars().currentcharacter, "10000052");
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(BuildReaderTest, MessageNamesTheFirstBadKeyAndCountsTheRest) {
    json b = defaultBuild();
    // Four problems: refinement 9, level as text, rarity 1 and a missing stat5def.
    b["weaponref"] = 9;
    b["level"] = "high";
    b["fstar"] = 1;
    b.erase("stat5def");
    try {
        readSavedBuildObject(b);
        FAIL() << "accepted";
    } catch (const SavedBuildError& e) {
        EXPECT_EQ(e.key(), "level");  // in the format's key order
        EXPECT_EQ(e.furtherProblems(), 3u);
        EXPECT_EQ(std::string(e.what()),
                  "Not a valid build: \"level\": expected a whole number, got \"high\" (and 3 further problems)");
    }
    b = defaultBuild();
    // Two problems. The message names enemytype and counts the unknown weapon as its one further
    // problem.
    b["weapon"] = "nothing";
    b["enemytype"] = 999;
    try {
        readSavedBuildObject(b);
        FAIL() << "accepted";
    } catch (const SavedBuildError& e) {
        EXPECT_EQ(std::string(e.what()), "Not a valid build: \"enemytype\": 999 is outside 1 to 186 (and 1 further problem)");
    }
}

TEST_F(BuildReaderTest, LongValuesInMessagesAreCutOnACharacterBoundary) {
    json b = defaultBuild();
    // 36 ASCII bytes after the quote, then three-byte characters: byte 37 falls inside one.
    b["level"] = std::string(35, 'a') + "\u7518\u96e8\u7518\u96e8";
    try {
        readSavedBuildObject(b);
        FAIL() << "accepted";
    } catch (const SavedBuildError& e) {
        const std::string what = e.what();
        // The value is cut after the 35 ASCII characters rather than inside the first three-byte
        // character.
        EXPECT_NE(what.find("got \"" + std::string(35, 'a') + "..."), std::string::npos) << what;
        // nlohmann's dump throws on invalid UTF-8, so no throw shows the cut kept whole
        // characters.
        EXPECT_NO_THROW((void)json(what).dump());  // still valid UTF-8
    }
}

TEST_F(BuildReaderTest, KeysBeyondTheFormatAreIgnored) {
    json b = defaultBuild();
    // An unknown key is skipped, while the level in the same build is still applied.
    b["comment"] = "shared by a friend";
    b["level"] = 70;
    setBuild(b.dump());
    EXPECT_EQ(gs.level(), 70);
}

}  // namespace
}  // namespace qm
