/*
 * Tests for how the catalogue record types read and write JSON. The writers put keys in a fixed
 * order and fail on the first unset field. The readers coerce loosely typed values, but a
 * malformed list fails the whole record. Two blocks are tolerant: a weapon's refinement and an
 * artifact's slots. RecordTest sends the converter's console lines into lines_ for the length of
 * each test, so a test can tell coercions that log a line from ones that stay silent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "artifacts/artifact_entity.h"
#include "characters/character_entity.h"
#include "weapons/weapon_entity.h"

namespace qm {
namespace {

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures this, so the handler is only valid while the fixture lives; the old
        // console is kept so TearDown can put it back.
        old_ = jsonConvert().setConsole([this](const std::string& l) { lines_.push_back(l); });
    }
    // Restoring here keeps later tests from writing into the vector of a fixture that has already
    // been destroyed.
    void TearDown() override { jsonConvert().setConsole(old_); }

    std::vector<std::string> lines_;
    JsonConvert::Console old_;
};

// The comparisons below depend on items() giving keys in the order the writer added them, since
// that order is what is under test.
std::vector<std::string> keysOf(const Json& j) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items()) keys.push_back(k);
    return keys;
}

using Keys = std::vector<std::string>;

// Each field that must be set before writing is given an empty or placeholder value first, because
// the writer fails on any unset field.
TEST_F(RecordTest, WritersPutEveryKeyInDeclarationOrder) {
    CharacterEntity character;
    character.birthday = {1, 1};
    CharacterTalentdata talent;
    talent.levelmultiplier = {};
    CharacterTalentdataLevelmultiplier table;
    table.descriptionEN = {};
    table.descriptionCN = {};
    table.descriptionJP = {};
    table.params = {};
    WeaponEntity weapon;
    weapon.refinement = WeaponRefinement{};
    ArtifactEntity set;
    set.skill = ArtifactSkill{};
    set.suit = ArtifactSuit{};

    // Each case pairs a writer's output with its expected key list. File keys differ from member
    // names, e.g. member descriptionEN is written as "DescriptionEN" and attackPercent as
    // "attack_percent".
    const std::pair<Json, Keys> cases[] = {
        {character.toJson(),
         {"id", "ENname", "CNname", "JAname", "imageurl", "imagelargeurl", "element", "weapon", "rarity", "birthday",
          "release", "leveldata", "talentdata", "constellation"}},
        {CharacterLeveldata{}.toJson(),
         {"level", "base_hp", "base_attack", "base_defense", "charge_efficiency", "element_mastery", "heal_add",
          "critical_hurt", "defense_percent", "critical", "attack_percent", "physical_add_hurt", "rock_add_hurt",
          "fire_add_hurt", "wind_add_hurt", "grass_add_hurt", "water_add_hurt", "ice_add_hurt", "elec_add_hurt",
          "hp_percent"}},
        {talent.toJson(),
         {"id", "ENname", "CNname", "JAname", "imageurl", "DescriptionEN", "DescriptionCN", "DescriptionJP",
          "cooldown", "cost", "type", "ttype", "maxlevel", "levelmultiplier"}},
        {table.toJson(), {"level", "DescriptionEN", "DescriptionCN", "DescriptionJP", "params"}},
        {CharacterConstellation{}.toJson(),
         {"level", "ENname", "CNname", "JAname", "imageurl", "DescriptionEN", "DescriptionCN", "DescriptionJP"}},
        {weapon.toJson(), {"id", "ENname", "CNname", "JAname", "imageurl", "type", "rarity", "leveldata", "refinement"}},
        {WeaponLeveldata{}.toJson(),
         {"level", "base_attack", "critical", "charge_efficiency", "element_mastery", "heal_add", "critical_hurt",
          "defense_percent", "attack_percent", "physical_add_hurt", "rock_add_hurt", "fire_add_hurt", "wind_add_hurt",
          "grass_add_hurt", "water_add_hurt", "ice_add_hurt", "elec_add_hurt", "hp_percent"}},
        {set.toJson(), {"id", "ENname", "CNname", "JAname", "imageurl", "level", "skill", "suit"}},
        {ArtifactSuitProp{}.toJson(),
         {"ENname", "CNname", "JAname", "DescriptionEN", "DescriptionCN", "DescriptionJP", "imageurl", "maxLevel"}},
        {ArtifactSetSkill{}.toJson(), {"DescriptionEN", "DescriptionCN", "DescriptionJP"}},
    };
    // The dump is printed on a mismatch so the actual key order shows in the failure message.
    for (const auto& [json, keys] : cases) EXPECT_EQ(keysOf(json), keys) << json.dump();
    // Defaults are written with their own JSON types.
    const Json row = CharacterLeveldata{}.toJson();
    // A default level is written as a JSON string, not a number, while base stats are written as
    // floats and rarity as the integer 0.
    EXPECT_TRUE(row["level"].is_string());
    EXPECT_TRUE(row["base_hp"].is_number_float());
    EXPECT_EQ(character.toJson()["rarity"], Json(0));
}

// Each case reads a partial record and writes it back; the writer must throw UnsetFieldError whose
// message contains Type.field for the first unset field in declaration order.
TEST_F(RecordTest, WriterFailsOnTheFirstUnsetFieldAndNamesIt) {
    struct Case {
        const char* json;
        std::function<Json(const Json&)> readWrite;
        const char* field;
    };
    // In the levelmultiplier case, DescriptionEN is given, so descriptionCN is the first field
    // still unset. In the artifact case, skill is named, not suit, because skill comes first.
    const Case cases[] = {
        {"{}", [](const Json& j) { return CharacterEntity::fromJson(j).toJson(); }, "CharacterEntity.birthday"},
        {"{}", [](const Json& j) { return CharacterTalentdata::fromJson(j).toJson(); },
         "CharacterTalentdata.levelmultiplier"},
        {R"({"DescriptionEN": []})",
         [](const Json& j) { return CharacterTalentdataLevelmultiplier::fromJson(j).toJson(); },
         "CharacterTalentdataLevelmultiplier.descriptionCN"},
        {"{}", [](const Json& j) { return WeaponEntity::fromJson(j).toJson(); }, "WeaponEntity.refinement"},
        {R"({"name": "x"})", [](const Json& j) { return WeaponRefinementDesc::fromJson(j).toJson(); },
         "WeaponRefinementDesc.upgrade"},
        {R"({"id": "1", "level": [5]})", [](const Json& j) { return ArtifactEntity::fromJson(j).toJson(); },
         "ArtifactEntity.skill"},
    };
    for (const Case& c : cases) {
        try {
            c.readWrite(Json::parse(c.json));
            // Reached only if the round trip returned normally. An exception of another type
            // escapes the loop and fails the test on its own.
            ADD_FAILURE() << c.field << " did not fail";
        } catch (const UnsetFieldError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

TEST_F(RecordTest, CharacterReadsLenientlyAndWritesBackWithDefaults) {
    // Numbers, text and null are mixed on purpose, and "order" is a list-file key that is not part
    // of the record.
    const Json in = Json::parse(R"({
        "id": 10000046, "ENname": "Hu Tao", "order": 6, "rarity": "5", "element": "pyro",
        "birthday": [7, "15"], "release": null,
        "leveldata": [{"level": 80, "base_hp": 14000.5, "attack_percent": null},
                      {"level": 80.0, "critical_hurt": "0.384"}],
        "talentdata": [{"id": "t", "maxlevel": 15.9}],
        "constellation": [{"level": "1", "ENname": "C1"}]})");
    const CharacterEntity e = CharacterEntity::fromJson(in);
    // The numeric id is kept as text, and the rarity text "5" becomes 5.
    EXPECT_EQ(e.id, "10000046");
    EXPECT_EQ(e.rarity, 5);
    EXPECT_EQ(e.element, "pyro");  // kept as read; not a value name
    EXPECT_EQ(e.birthday.get(), (std::vector<std::int64_t>{7, 15}));
    EXPECT_EQ(e.release, 0);
    ASSERT_EQ(e.leveldata.size(), 2u);
    // A level keeps the text form of whatever was read, so 80 gives "80" and 80.0 gives "80.0";
    // null gives the default 0.0.
    EXPECT_EQ(e.leveldata[0].level, "80");
    EXPECT_EQ(e.leveldata[0].attackPercent, 0.0);
    EXPECT_EQ(e.leveldata[1].level, "80.0");
    EXPECT_DOUBLE_EQ(e.leveldata[1].criticalHurt, 0.384);
    // maxlevel 15.9 is truncated to 15, not rounded.
    EXPECT_EQ(e.talentdata[0].maxlevel, 15);
    EXPECT_FALSE(e.talentdata[0].levelmultiplier.isSet());
    EXPECT_EQ(e.constellation[0].level, 1);
    // None of the coercions above writes a console line.
    EXPECT_TRUE(lines_.empty());

    // Reading what the writer wrote gives the same record; the list entry's "order" is gone.
    CharacterEntity full = e;
    // levelmultiplier is left unset by the reader, so it must be set before the writer will accept
    // the record.
    full.talentdata[0].levelmultiplier = {};
    const Json out = full.toJson();
    EXPECT_FALSE(out.contains("order"));
    EXPECT_EQ(out["release"], Json(0));
    EXPECT_EQ(out["leveldata"][0]["attack_percent"], Json(0.0));
    // Keys the reader does not know are not kept, and defaults are written out, so the second read
    // gives back an equal record.
    EXPECT_EQ(CharacterEntity::fromJson(out), full);
}

TEST_F(RecordTest, RarityAndLevelCoercion) {
    // Rarity truncates reals (4.7 gives 4). Text that is not a number, and any list, gives 0.
    const std::pair<const char*, std::int64_t> rarities[] = {
        {R"({"rarity": "5"})", 5}, {R"({"rarity": 4.7})", 4}, {R"({"rarity": 4.0})", 4}, {R"({"rarity": "x"})", 0},
        {R"({"rarity": [5]})", 0},
    };
    for (const auto& [json, want] : rarities) {
        EXPECT_EQ(CharacterEntity::fromJson(Json::parse(json)).rarity, want) << json;
        EXPECT_EQ(WeaponEntity::fromJson(Json::parse(json)).rarity, want) << json;
    }
    // Integer coercion failures are silent, whereas the real field below logs one line.
    EXPECT_TRUE(lines_.empty());  // integer coercion failures are silent
    // A real field given a text that is no number: one line, default kept.
    EXPECT_EQ(CharacterLeveldata::fromJson(Json::parse(R"({"base_hp": "lots"})")).baseHp, 0.0);
    EXPECT_EQ(lines_.size(), 1u);
    // A text field takes the text form of anything.
    EXPECT_EQ(CharacterEntity::fromJson(Json::parse(R"({"ENname": {"a": [1, 2.5]}})")).eNname, "{a: [1, 2.5]}");
}

TEST_F(RecordTest, ListFieldsFailTheWholeReader) {
    // Each input has a list of the wrong shape: a value that is not a list, an element of the
    // wrong type, or a string where a nested list is expected. Any of these throws RecordReadError
    // from the top-level reader.
    const char* failing[] = {
        R"({"birthday": "7/15"})",
        R"({"birthday": [7, "x"]})",
        R"({"leveldata": {"level": "1"}})",
        R"({"leveldata": [null]})",
        R"({"talentdata": [1]})",
        R"({"constellation": ["c1"]})",
        R"({"talentdata": [{"levelmultiplier": [{"params": [0.1, null]}]}]})",
        R"({"talentdata": [{"levelmultiplier": [{"DescriptionEN": "row"}]}]})",
    };
    for (const char* json : failing)
        EXPECT_THROW(CharacterEntity::fromJson(Json::parse(json)), RecordReadError) << json;
    // A null or empty list, or a missing key, reads without error.
    const char* reading[] = {R"({"birthday": null})", R"({"leveldata": []})", R"({"talentdata": null})", "{}"};
    for (const char* json : reading) EXPECT_NO_THROW(CharacterEntity::fromJson(Json::parse(json))) << json;
    EXPECT_THROW(ArtifactEntity::fromJson(Json::parse(R"({"level": [4, "five"]})")), RecordReadError);
    EXPECT_THROW(WeaponEntity::fromJson(Json::parse(R"({"leveldata": 1})")), RecordReadError);
    // A top-level value that is not an object also fails.
    EXPECT_THROW(CharacterEntity::fromJson(Json::parse("[]")), RecordReadError);
}

TEST_F(RecordTest, WeaponRefinementBlockNeverFailsTheWeapon) {
    // The refinement block holds one good language entry ("en"), a number under "chs" and a null
    // under "jp". Only the good entry may survive, and the weapon itself must still read.
    const WeaponEntity w = WeaponEntity::fromJson(Json::parse(R"({
        "id": "15502", "type": "bow", "rarity": 4.0,
        "leveldata": [{"level": "90", "base_attack": 608.07, "critical": "0.2"}],
        "refinement": {"en": {"id": 1, "name": "Strong-Willed",
                              "upgrade": {"0": "12% · 8%", "1": null, "2": 5, "3": 2.0}},
                       "chs": 5, "jp": null}})"));
    EXPECT_EQ(w.rarity, 4);
    EXPECT_DOUBLE_EQ(w.leveldata[0].critical, 0.2);
    EXPECT_EQ(w.leveldata[0].elecAddHurt, 0.0);
    // "chs" and "jp" are dropped from desc, leaving only "en".
    const auto& desc = w.refinement.get().desc;
    ASSERT_EQ(desc.size(), 1u);
    const WeaponRefinementDesc& en = *desc.find("en");
    EXPECT_EQ(en.id, "1");
    const auto& ranks = en.upgrade.get().refinement;
    std::vector<std::pair<std::string, std::string>> got(ranks.begin(), ranks.end());
    // The null rank is dropped, and numbers keep their text form: 5 gives "5" and 2.0 gives "2.0".
    EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{{"0", "12% · 8%"}, {"2", "5"}, {"3", "2.0"}}));
    // Only the number under "chs" logs a line; the null under "jp" is skipped silently.
    EXPECT_EQ(lines_.size(), 1u);  // the number under "chs"

    // A refinement that is not an object leaves the field unset instead of failing the weapon.
    EXPECT_FALSE(WeaponEntity::fromJson(Json::parse(R"({"refinement": "none"})")).refinement.isSet());
    // A bad upgrade leaves only that entry's upgrade unset; the "en" entry itself is kept.
    EXPECT_FALSE(WeaponEntity::fromJson(Json::parse(R"({"refinement": {"en": {"upgrade": 3}}})"))
                     .refinement.get()
                     .desc.find("en")
                     ->upgrade.isSet());

    const auto one = WeaponRefinementUpgrade::fromJson(Json::parse(R"({"0": "ATK +20%"})"));
    // toString gives compact JSON with no spaces.
    EXPECT_EQ(one.toString(), R"({"0":"ATK +20%"})");
}

TEST_F(RecordTest, ArtifactSlotsAreMatchedLooselyAndWrittenByTheirFileNames) {
    // Slot keys are matched without regard to case ("EQUIP_RING" is goblet, "Equip_Bracer" is
    // flower). "crown" matches no slot, and the non-object under "dress" is dropped, as is skill
    // "4".
    const ArtifactEntity a = ArtifactEntity::fromJson(Json::parse(R"({
        "id": "14001", "level": [4, 5.0],
        "skill": {"2": {"DescriptionEN": "two"}, "4": "bad"},
        "suit": {"EQUIP_RING": {"ENname": "Goblet", "maxLevel": "20"}, "Equip_Bracer": {"ENname": "Flower"},
                 "crown": {"ENname": "dropped"}, "dress": 7}})"));
    EXPECT_EQ(a.level, (std::vector<std::int64_t>{4, 5}));
    EXPECT_EQ(a.skill.get().setSkill.size(), 1u);
    const auto& suit = a.suit.get().suitProp;
    ASSERT_EQ(suit.size(), 2u);
    EXPECT_EQ(suit.find(ArtifactType::goblet)->eNname, "Goblet");
    EXPECT_EQ(suit.find(ArtifactType::goblet)->maxLevel, 20);
    EXPECT_EQ(suit.find(ArtifactType::flower)->eNname, "Flower");
    // Slots are written back under their file names, in the order they were read.
    EXPECT_EQ(keysOf(a.toJson()["suit"]), (Keys{"ring", "bracer"}));

    // A list entry without the detail fields reads; the fields fail until the detail is read.
    const ArtifactEntity thin = ArtifactEntity::fromJson(Json::parse(R"({"id": "14001", "ENname": "Blizzard"})"));
    EXPECT_THROW(thin.skill.get(), UnsetFieldError);
    EXPECT_THROW(thin.suit.get(), UnsetFieldError);
}

// Only the exact lowercase codes en, zh and ja select a name; any other code, including upper case
// or "cn"/"jp", gives an empty string.
TEST(BaseEntity, NameByLanguageCode) {
    BaseEntity e{"1", "Ganyu", "甘雨", "甘雨(ja)", ""};
    const std::pair<const char*, const char*> cases[] = {
        {"en", "Ganyu"}, {"zh", "甘雨"}, {"ja", "甘雨(ja)"}, {"", ""}, {"EN", ""}, {"cn", ""}, {"jp", ""},
    };
    for (const auto& [code, want] : cases) EXPECT_EQ(e.getName(code), want) << code;
}

}  // namespace
}  // namespace qm
