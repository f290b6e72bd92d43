// Reading a showcase answer into the build: address and header, cards, and the mapping of one
// character (levels, constellation, talents, weapon, artifacts, sets) over the real catalogues.
#include "app/app_test_support.h"
#include "app/showcase_fixture.h"
#include "calculator/build_reader.h"
#include "calculator/init_data.h"
#include "calculator/saved_build.h"
#include "components/import_uid/showcase_import.h"
#include "utils/log.h"

namespace qm::app::test {
namespace {

using A = qm::ArtifactAttr;
using T = qm::ArtifactType;

// Every test reloads the catalogues and reparses the fixture answer, so edits made through entry
// never reach the next test. gs refers to the GlobalState singleton that applyShowcaseBuild
// writes.
class ShowcaseMappingTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        qm::initData();
        answer = OrderedJson::parse(kShowcaseAnswer);
    }
    // Imports the character at `slot` as its card says.
    ShowcaseBuild import(int slot) {
        // at() throws if slot is past the end of the answer's avatar list.
        const std::string avatar = avatarIdsOf(answer).at(static_cast<std::size_t>(slot));
        const auto card = showcaseCardFor(avatar);
        EXPECT_TRUE(card) << avatar;
        // Reading and applying are separate steps. readShowcaseCharacter only builds a
        // ShowcaseBuild, and applyShowcaseBuild then writes it into the global state.
        ShowcaseBuild b = readShowcaseCharacter(answer, slot, card->cardId, card->avatarId);
        applyShowcaseBuild(b);
        return b;
    }
    // Returns a reference into answer, so tests edit the parsed fixture in place before calling
    // import.
    OrderedJson& entry(int slot) { return answer["avatarInfoList"][static_cast<std::size_t>(slot)]; }

    OrderedJson answer;
    qm::GlobalState& gs = qm::GlobalState::instance();
};

// A player id is 1 to 10 ASCII digits; spaces, path characters, full-width digits, signs and
// exponents are refused. An invalid id yields an empty URL rather than a request.
TEST(ShowcaseRequest, PlayerIdIsCheckedAndTheAddressIsExactlyThePath) {
    struct Case {
        QString uid;
        bool valid;
    };
    for (const Case& c : {Case{"812345678", true}, Case{"1", true}, Case{"1234567890", true},
                          Case{"", false}, Case{"12345678901", false}, Case{"8123 4567", false},
                          Case{"81234/../x", false}, Case{"８１２", false}, Case{"-5", false}, Case{"1e5", false}}) {
        EXPECT_EQ(isValidPlayerId(c.uid), c.valid) << c.uid.toStdString();
        EXPECT_EQ(showcaseUrl(c.uid, false).isEmpty(), !c.valid) << c.uid.toStdString();
    }
    // The main server gets /api/uid/<id>/ with a trailing slash, while the mirror gets its own
    // path plus /<id> without one.
    AppSettings s = appSettings();
    s.showcaseServer = "http://127.0.0.1:8080";
    s.showcaseMirror = "http://127.0.0.1:8081/uid";
    setAppSettings(s);
    EXPECT_EQ(showcaseUrl("812345678", false).toString(), "http://127.0.0.1:8080/api/uid/812345678/");
    EXPECT_EQ(showcaseUrl("812345678", true).toString(), "http://127.0.0.1:8081/uid/812345678");
    EXPECT_EQ(showcaseUserAgent(), "Quillmark3.6windows");
}

// chooseSets reads the set keys of the five pieces. Four or five of one set fill both slots with
// it, two pairs (or three plus two) give both sets, a single pair leaves the second slot empty,
// and no pair leaves both empty.
TEST(ShowcaseSets, PairsAndFoursChooseTheTwoSets) {
    struct Case {
        std::vector<std::string> keys;
        std::string a, b;
    };
    const std::vector<Case> cases = {
        {{"witch", "witch", "witch", "witch", "witch"}, "witch", "witch"},
        {{"witch", "blizzard", "blizzard", "blizzard", "blizzard"}, "blizzard", "blizzard"},
        {{"witch", "golden", "witch", "golden", "royal"}, "witch", "golden"},
        {{"witch", "golden", "royal", "witch", "echo"}, "witch", ""},
        {{"witch", "witch", "witch", "golden", "golden"}, "witch", "golden"},
        {{"a", "b", "c", "d", "e"}, "", ""},
        {{"", "", "", "golden", "golden"}, "", "golden"},  // three sets outside the table count as one
        {{}, "", ""},
    };
    for (const Case& c : cases) {
        const auto [a, b] = chooseSets(c.keys);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
    // Showcase set ids map to catalogue set keys, and an id outside the table gives an empty key.
    EXPECT_EQ(setKeyOfShowcaseSetId("15031"), "marechaussee");
    EXPECT_EQ(setKeyOfShowcaseSetId("14001"), "blizzard");
    EXPECT_EQ(setKeyOfShowcaseSetId("15035"), "");
}

// The fixture holds five characters. A supported one gets its own card and an unsupported one the
// user-defined card "diy" with its own picture id. One unknown to the catalogue gets no card, and
// an answer without avatarInfoList yields no ids.
TEST_F(ShowcaseMappingTest, CardsOfTheAnswer) {
    const std::vector<std::string> ids = avatarIdsOf(answer);
    ASSERT_EQ(ids, (std::vector<std::string>{"10000037", "10000006", "10000054", "10000002", "10000999"}));
    EXPECT_EQ(showcaseCardFor("10000037")->cardId, "10000037");
    EXPECT_EQ(showcaseCardFor("10000006")->cardId, "diy");  // not supported
    EXPECT_EQ(showcaseCardFor("10000006")->pictureId, "10000006");
    const auto traveller = showcaseCardFor("10000005");
    ASSERT_TRUE(traveller);
    EXPECT_EQ(traveller->cardId, "diy");
    EXPECT_EQ(traveller->pictureId, "10000005-hydro");
    EXPECT_FALSE(showcaseCardFor("10000999"));  // unknown to the catalogue
    EXPECT_TRUE(avatarIdsOf(OrderedJson::parse(R"({"uid":"1"})")).empty());
}

// Slot 0 has every equipment slot filled.
TEST_F(ShowcaseMappingTest, ACharacterWithEverySlotSetsTheWholeBuild) {
    // These values are set first to show what the import overwrites and what it keeps.
    gs.setArtifactStar(T::sands, 4);
    gs.setArtifactLevel(T::sands, 16);
    gs.setArtifactAttrOn(T::flower, A::hpPercent, true);  // cleared by the import
    qm::vars().blizzard4pOn = false;
    const double atkBefore = qm::vars().totalATK;
    const ShowcaseBuild b = import(0);

    EXPECT_EQ(gs.currentCharacter(), "10000037");
    EXPECT_EQ(qm::vars().currentcharacter, "10000037");
    EXPECT_EQ(gs.level(), 90);  // 81 rounds up to the next ten
    EXPECT_EQ(gs.cons(), 6);
    // Ganyu's constellations 3 and 5 raise the burst and then the skill.
    EXPECT_EQ(gs.natkLv(), 10);
    EXPECT_EQ(gs.eskillLv(), 12);
    EXPECT_EQ(gs.eburstLv(), 11);
    EXPECT_EQ(gs.weaponSelect(), "15502");
    EXPECT_EQ(gs.weaponLv(), 90);
    EXPECT_EQ(gs.weaponRef(), 3);

    struct Sub {
        T slot;
        A attr;
        double value;
    };
    for (const Sub& s : {Sub{T::flower, A::crPercent, 10.5}, Sub{T::flower, A::cdPercent, 21.8},
                         Sub{T::flower, A::atk, 19}, Sub{T::flower, A::em, 23}, Sub{T::plume, A::cdPercent, 28},
                         Sub{T::plume, A::atkPercent, 9.9}, Sub{T::plume, A::erPercent, 5.2}, Sub{T::plume, A::hp, 269},
                         Sub{T::sands, A::crPercent, 7.0}, Sub{T::sands, A::def, 37}, Sub{T::sands, A::cdPercent, 14.0},
                         Sub{T::goblet, A::hpPercent, 4.7}, Sub{T::goblet, A::defPercent, 5.8},
                         Sub{T::circlet, A::em, 40}, Sub{T::circlet, A::atk, 33}}) {
        EXPECT_TRUE(gs.getArtifactAttribute(s.slot).isAttrOn(s.attr)) << static_cast<int>(s.slot);
        EXPECT_DOUBLE_EQ(gs.getArtifactAttribute(s.slot).getAttrValue(s.attr), s.value);
    }
    EXPECT_FALSE(gs.getArtifactAttribute(T::flower).isAttrOn(A::hpPercent));
    EXPECT_EQ(gs.getArtifactAttribute(T::sands).attrOnCount(), 3);  // the healing tag is no sub stat
    // The full import of slot 0 yields exactly one warning, which the main stat test below builds
    // on.
    EXPECT_EQ(b.warnings.size(), 1u);
    EXPECT_EQ(gs.getArtifactMainAttr(T::sands), A::atkPercent);
    EXPECT_EQ(gs.getArtifactMainAttr(T::goblet), A::cryoDmg);
    EXPECT_EQ(gs.getArtifactMainAttr(T::circlet), A::cdPercent);
    // Rarity and level are not in the answer: the slot keeps its own.
    EXPECT_EQ(gs.getArtifactStar(T::sands), 4);
    EXPECT_EQ(gs.getArtifactLevel(T::sands), 16);
    // Four pieces of Blizzard Strayer and one Gladiator's.
    EXPECT_EQ(gs.artifactSetA(), "blizzard");
    EXPECT_EQ(gs.artifactSetB(), "blizzard");
    EXPECT_TRUE(qm::vars().blizzard4pOn);  // the set flags were recomputed
    // The build was recomputed: the damage figures follow.
    EXPECT_NE(qm::vars().totalATK, atkBefore);
    EXPECT_GT(qm::vars().totalCDpercent, 200);
}

// Slot 4 is left out because its avatar has no card.
TEST_F(ShowcaseMappingTest, EveryImportedCharacterLeavesABuildTheSavedBuildReaderAccepts) {
    // Nothing the import stores may stop the next start's restore.
    for (int slot = 0; slot < 4; ++slot) {
        import(slot);
        // exportdata is dumped as it would be saved and then fed to the saved-build reader.
        EXPECT_NO_THROW(qm::readSavedBuild(qm::exportdata().dump())) << "slot " << slot;
    }
}

// Slot 1 has no card of its own, so the build goes to diy while level, weapon and artifacts still
// come from the answer. Its goblet has no piece, so that slot is reset to no sub stats.
TEST_F(ShowcaseMappingTest, AnUnsupportedCharacterIsImportedAsTheUserDefinedOne) {
    import(1);
    EXPECT_EQ(gs.currentCharacter(), "diy");
    EXPECT_EQ(qm::vars().currentcharacter, "diy");
    EXPECT_EQ(gs.level(), 70);
    EXPECT_EQ(gs.weaponSelect(), "14403");
    EXPECT_EQ(gs.weaponLv(), 70);
    EXPECT_EQ(gs.weaponRef(), 5);
    EXPECT_EQ(gs.getArtifactMainAttr(T::sands), A::em);
    EXPECT_TRUE(gs.getArtifactAttribute(T::flower).isAttrOn(A::em));
    EXPECT_EQ(gs.getArtifactAttribute(T::goblet).attrOnCount(), 0);  // no piece: the slot is reset
    EXPECT_EQ(gs.artifactSetA(), "thunderbird");
    EXPECT_EQ(gs.artifactSetB(), "");
}

TEST_F(ShowcaseMappingTest, UnknownWeaponAndHealingCircletMapToWhatTheCatalogueKnows) {
    const ShowcaseBuild b = import(2);
    EXPECT_EQ(gs.currentCharacter(), "10000054");
    // Weapon 19999 is not in the catalogue: the user-defined catalyst, at the answer's level.
    EXPECT_EQ(gs.weaponSelect(), "catalyst");
    EXPECT_EQ(gs.weaponLv(), 85);
    EXPECT_EQ(gs.weaponRef(), 1);
    EXPECT_EQ(gs.getArtifactMainAttr(T::circlet), A::healingBonus);  // not crit DMG
    EXPECT_EQ(gs.getArtifactMainAttr(T::goblet), A::hydroDmg);
    EXPECT_EQ(gs.artifactSetA(), "oceanhued");
    EXPECT_EQ(gs.artifactSetB(), "heartofdepth");
    // The only warning names the unknown weapon id.
    ASSERT_EQ(b.warnings.size(), 1u);
    EXPECT_NE(b.warnings[0].find("19999"), std::string::npos);
}

// Per the test name, a normal attack level of 10 must land on natkLv, and with no weapon piece the
// weapon becomes the user-defined sword.
TEST_F(ShowcaseMappingTest, AyakasNormalAttackIsHerFourthTalentAndNoWeaponGivesTheUserDefinedOne) {
    qm::vars().amos1On = true;  // the weapon-effect switches are not reset without a weapon
    import(3);
    EXPECT_EQ(gs.currentCharacter(), "10000002");
    EXPECT_EQ(gs.level(), 80);
    EXPECT_EQ(gs.cons(), 4);
    EXPECT_EQ(gs.natkLv(), 10);
    EXPECT_EQ(gs.eskillLv(), 8);
    EXPECT_EQ(gs.eburstLv(), 12);  // constellation 3: burst + 3; 5 not reached
    EXPECT_EQ(gs.weaponSelect(), "sword");
    EXPECT_TRUE(qm::vars().amos1On);
}

// Each case edits the character level text and the weapon level, then imports slot 0 again.
// Character levels round up to the next multiple of ten (81 to 90, 1 to 10) and weapon levels to
// the next multiple of five (81 to 85, 1 to 5), while exact steps such as 80, 90 and 20 stay.
TEST_F(ShowcaseMappingTest, LevelsRoundUpToTheirSteps) {
    struct Case {
        const char* level;
        int weaponLevel;
        int expectedLevel;
        int expectedWeaponLevel;
    };
    for (const Case& c : {Case{"81", 81, 90, 85}, Case{"80", 90, 80, 90}, Case{"1", 1, 10, 5}, Case{"90", 20, 90, 20}}) {
        entry(0)["propMap"]["4001"]["val"] = c.level;
        entry(0)["equipList"][5]["weapon"]["level"] = c.weaponLevel;
        import(0);
        EXPECT_EQ(gs.level(), c.expectedLevel) << c.level;
        EXPECT_EQ(gs.weaponLv(), c.expectedWeaponLevel) << c.weaponLevel;
    }
}

// The constellation count is the number of ids in talentIdList, here 3701 upward. Base skill 9 and
// burst 8 become burst 11 from constellation 3 and skill 12 from constellation 5, so 4 raises only
// the burst.
TEST_F(ShowcaseMappingTest, ConstellationBonusFollowsTheCharactersType) {
    struct Case {
        int cons;
        int skill, burst;
    };
    for (const Case& c : {Case{6, 12, 11}, Case{4, 9, 11}, Case{2, 9, 8}, Case{0, 9, 8}}) {
        entry(0)["talentIdList"] = OrderedJson::array();
        for (int i = 0; i < c.cons; ++i) entry(0)["talentIdList"].push_back(3701 + i);
        import(0);
        EXPECT_EQ(gs.cons(), c.cons);
        EXPECT_EQ(gs.eskillLv(), c.skill) << c.cons;
        EXPECT_EQ(gs.eburstLv(), c.burst) << c.cons;
    }
    // Without talentIdList the constellation is 0 rather than an error.
    entry(0).erase("talentIdList");
    import(0);
    EXPECT_EQ(gs.cons(), 0);
}

// The circlet gets a tag outside the table and the sands a crit tag that is no sands main stat.
// Both are skipped, the mains set beforehand stay, and each adds a warning to the one the
// unmodified import gives, three in all.
TEST_F(ShowcaseMappingTest, MainStatTagsOutsideTheTableOrTheSlotAreSkipped) {
    gs.setArtifactMainAttr(T::circlet, A::crPercent);
    gs.setArtifactMainAttr(T::sands, A::erPercent);
    entry(0)["equipList"][4]["flat"]["reliquaryMainstat"]["mainPropId"] = "FIGHT_PROP_SHINY_NEW";
    entry(0)["equipList"][2]["flat"]["reliquaryMainstat"]["mainPropId"] = "FIGHT_PROP_CRITICAL";  // no sands main
    const ShowcaseBuild b = import(0);
    EXPECT_EQ(gs.getArtifactMainAttr(T::circlet), A::crPercent);
    EXPECT_EQ(gs.getArtifactMainAttr(T::sands), A::erPercent);
    EXPECT_EQ(b.warnings.size(), 3u);
}

// Each case spoils one field of slot 0 in a copy of the answer, and readShowcaseCharacter must
// throw a ShowcaseError naming that field. Since it is called without applyShowcaseBuild, the
// exported state must equal the one taken before.
TEST_F(ShowcaseMappingTest, ABadValueChangesNothingAndNamesTheValue) {
    gs.setLevel(50);
    gs.setWeaponSelect("15511");
    const std::string before = qm::exportdata().dump();
    struct Case {
        std::function<void(OrderedJson&)> spoil;
        std::string names;
    };
    const std::vector<Case> cases = {
        {[](OrderedJson& e) { e["propMap"]["4001"]["val"] = "eighty"; }, "propMap.4001.val"},
        {[](OrderedJson& e) { e["propMap"].erase("4001"); }, "propMap.4001"},
        {[](OrderedJson& e) { e["skillLevelMap"] = {{"10371", 10}}; }, "skillLevelMap"},
        {[](OrderedJson& e) { e["equipList"][5]["weapon"].erase("level"); }, "weapon.level"},
        {[](OrderedJson& e) { e["equipList"][0]["flat"]["reliquarySubstats"][0]["statValue"] = "lots"; }, "statValue"},
        {[](OrderedJson& e) { e["equipList"] = "none"; }, "equipList"},
    };
    for (const Case& c : cases) {
        OrderedJson spoilt = answer;
        c.spoil(spoilt["avatarInfoList"][0]);
        try {
            readShowcaseCharacter(spoilt, 0, "10000037", "10000037");
            ADD_FAILURE() << "accepted: " << c.names;
        } catch (const ShowcaseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << e.what();
        }
        EXPECT_EQ(qm::exportdata().dump(), before);
    }
    // A slot past the end of avatarInfoList is also a ShowcaseError.
    EXPECT_THROW(readShowcaseCharacter(answer, 9, "10000037", "10000037"), ShowcaseError);
}

}  // namespace
}  // namespace qm::app::test
