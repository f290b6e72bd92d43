/*
 * Holds one showcase reply as a raw JSON literal for the import tests, with the characters in the
 * order the table above numbers them. The top-level object has playerInfo first, then
 * avatarInfoList, then ttl and uid. Each character entry has an avatarId and an equipList. An item
 * in equipList is an artifact when it has a "reliquary" object and a weapon when it has a "weapon"
 * object, with its shown fields under "flat". Some entries lack talentIdList, fightPropMap or
 * mainPropId, one artifact has no sub stats, and the last character has an empty equipList.
 */
#pragma once
// A showcase answer shaped like the service's: player info, then the characters in showcase
// order with the fields the service sends (most of them unread by the import).
//
//   0  Ganyu (10000037)        supported, constellation 6, every artifact slot (4 Blizzard
//                              Strayer + 1 Gladiator), Amos' Bow at refinement 3, one sub stat
//                              with a tag outside the table
//   1  Lisa (10000006)         not supported by the calculator: imported as the user-defined
//                              character; two pieces only
//   2  Sangonomiya Kokomi      healing-bonus circlet, a weapon id the catalogue lacks,
//      (10000054)              2 Ocean-Hued + 2 Heart of Depth + 1 Maiden
//   3  Kamisato Ayaka          four talents (the dash first), constellation 4, no weapon
//      (10000002)
//   4  an id the catalogue lacks (10000999): no card
namespace qm::app::test {

// The JSON delimiter lets the text contain a ) followed by a quote without ending the literal, but
// every edit must still leave valid JSON. Ganyu's affixMap holds 2 where the table gives
// refinement 3. Ganyu's talentIdList has six ids and Ayaka's has four, the same numbers as the
// constellations the table gives them. Tests can compare against playerInfo values such as
// nickname "Wanderer" and level 60. The uid is sent as a string, not a number.
inline constexpr const char* kShowcaseAnswer = R"JSON({
  "playerInfo": {"nickname": "Wanderer", "level": 60, "signature": "hello", "worldLevel": 8,
                 "nameCardId": 210001, "finishAchievementNum": 812, "towerFloorIndex": 12,
                 "towerLevelIndex": 3, "showAvatarInfoList": [{"avatarId": 10000037, "level": 90}],
                 "profilePicture": {"avatarId": 10000037}},
  "avatarInfoList": [
    {
      "avatarId": 10000037,
      "propMap": {"1001": {"type": 1001, "ival": "0"},
                  "4001": {"type": 4001, "ival": "81", "val": "81"},
                  "1002": {"type": 1002, "ival": "6", "val": "6"}},
      "talentIdList": [3701, 3702, 3703, 3704, 3705, 3706],
      "fightPropMap": {"1": 9797.0, "4": 334.85, "20": 0.531, "22": 1.974},
      "skillDepotId": 3701,
      "inherentProudSkillList": [372101, 372201, 372301],
      "skillLevelMap": {"10371": 10, "10372": 9, "10373": 8},
      "equipList": [
        {"itemId": 71404, "reliquary": {"level": 21, "mainPropId": 14001},
         "flat": {"nameTextMapHash": "1", "setNameTextMapHash": "2", "rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_HP", "statValue": 4780},
                  "reliquarySubstats": [{"appendPropId": "FIGHT_PROP_CRITICAL", "statValue": 10.5},
                                        {"appendPropId": "FIGHT_PROP_CRITICAL_HURT", "statValue": 21.8},
                                        {"appendPropId": "FIGHT_PROP_ATTACK", "statValue": 19},
                                        {"appendPropId": "FIGHT_PROP_ELEMENT_MASTERY", "statValue": 23}],
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_14001_4", "equipType": "EQUIP_BRACER"}},
        {"itemId": 71402, "reliquary": {"level": 21, "mainPropId": 12001},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_ATTACK", "statValue": 311},
                  "reliquarySubstats": [{"appendPropId": "FIGHT_PROP_CRITICAL_HURT", "statValue": 28},
                                        {"appendPropId": "FIGHT_PROP_ATTACK_PERCENT", "statValue": 9.9},
                                        {"appendPropId": "FIGHT_PROP_CHARGE_EFFICIENCY", "statValue": 5.2},
                                        {"appendPropId": "FIGHT_PROP_HP", "statValue": 269}],
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_14001_2", "equipType": "EQUIP_NECKLACE"}},
        {"itemId": 71405, "reliquary": {"level": 21, "mainPropId": 10004},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_ATTACK_PERCENT", "statValue": 46.6},
                  "reliquarySubstats": [{"appendPropId": "FIGHT_PROP_CRITICAL", "statValue": 7.0},
                                        {"appendPropId": "FIGHT_PROP_DEFENSE", "statValue": 37},
                                        {"appendPropId": "FIGHT_PROP_HEAL_ADD", "statValue": 5.0},
                                        {"appendPropId": "FIGHT_PROP_CRITICAL_HURT", "statValue": 14.0}],
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_15001_5", "equipType": "EQUIP_SHOES"}},
        {"itemId": 71403, "reliquary": {"level": 21, "mainPropId": 15008},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_ICE_ADD_HURT", "statValue": 46.6},
                  "reliquarySubstats": [{"appendPropId": "FIGHT_PROP_CRITICAL", "statValue": 3.9},
                                        {"appendPropId": "FIGHT_PROP_HP_PERCENT", "statValue": 4.7},
                                        {"appendPropId": "FIGHT_PROP_DEFENSE_PERCENT", "statValue": 5.8},
                                        {"appendPropId": "FIGHT_PROP_CRITICAL_HURT", "statValue": 27.2}],
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_14001_1", "equipType": "EQUIP_RING"}},
        {"itemId": 71401, "reliquary": {"level": 21, "mainPropId": 13007},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_CRITICAL_HURT", "statValue": 62.2},
                  "reliquarySubstats": [{"appendPropId": "FIGHT_PROP_CRITICAL", "statValue": 9.7},
                                        {"appendPropId": "FIGHT_PROP_ATTACK_PERCENT", "statValue": 15.2},
                                        {"appendPropId": "FIGHT_PROP_ELEMENT_MASTERY", "statValue": 40},
                                        {"appendPropId": "FIGHT_PROP_ATTACK", "statValue": 33}],
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_14001_3", "equipType": "EQUIP_DRESS"}},
        {"itemId": 15502, "weapon": {"level": 90, "promoteLevel": 6, "affixMap": {"115502": 2}},
         "flat": {"rankLevel": 5, "itemType": "ITEM_WEAPON", "icon": "UI_EquipIcon_Bow_Amos",
                  "weaponStats": [{"appendPropId": "FIGHT_PROP_BASE_ATTACK", "statValue": 608},
                                  {"appendPropId": "FIGHT_PROP_ATTACK_PERCENT", "statValue": 49.6}]}}
      ],
      "fetterInfo": {"expLevel": 10}
    },
    {
      "avatarId": 10000006,
      "propMap": {"4001": {"type": 4001, "ival": "70", "val": "70"}},
      "fightPropMap": {"1": 8000.0},
      "skillDepotId": 601,
      "skillLevelMap": {"10060": 6, "10061": 8, "10062": 8},
      "equipList": [
        {"itemId": 14403, "weapon": {"level": 70, "promoteLevel": 5, "affixMap": {"114403": 4}},
         "flat": {"rankLevel": 4, "itemType": "ITEM_WEAPON", "icon": "UI_EquipIcon_Catalyst_Fossil"}},
        {"itemId": 81504, "reliquary": {"level": 17},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_HP", "statValue": 3571},
                  "reliquarySubstats": [{"appendPropId": "FIGHT_PROP_ELEMENT_MASTERY", "statValue": 42}],
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_15005_4", "equipType": "EQUIP_BRACER"}},
        {"itemId": 81505, "reliquary": {"level": 21},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_ELEMENT_MASTERY", "statValue": 187},
                  "reliquarySubstats": [{"appendPropId": "FIGHT_PROP_CRITICAL", "statValue": 6.6}],
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_15005_5", "equipType": "EQUIP_SHOES"}}
      ],
      "fetterInfo": {"expLevel": 6}
    },
    {
      "avatarId": 10000054,
      "propMap": {"4001": {"type": 4001, "ival": "90", "val": "90"}},
      "talentIdList": [5401],
      "skillDepotId": 5401,
      "skillLevelMap": {"10541": 1, "10542": 9, "10545": 10},
      "equipList": [
        {"itemId": 19999, "weapon": {"level": 81, "promoteLevel": 6, "affixMap": {"119999": 0}},
         "flat": {"rankLevel": 5, "itemType": "ITEM_WEAPON", "icon": "UI_EquipIcon_Catalyst_New"}},
        {"itemId": 92401, "reliquary": {"level": 21},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_HP", "statValue": 4780},
                  "reliquarySubstats": [{"appendPropId": "FIGHT_PROP_HP_PERCENT", "statValue": 14.0}],
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_15022_4", "equipType": "EQUIP_BRACER"}},
        {"itemId": 92402, "reliquary": {"level": 21},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_ATTACK", "statValue": 311},
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_15022_2", "equipType": "EQUIP_NECKLACE"}},
        {"itemId": 92403, "reliquary": {"level": 21},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_HP_PERCENT", "statValue": 46.6},
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_15016_5", "equipType": "EQUIP_SHOES"}},
        {"itemId": 92404, "reliquary": {"level": 21},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_WATER_ADD_HURT", "statValue": 46.6},
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_15016_1", "equipType": "EQUIP_RING"}},
        {"itemId": 92405, "reliquary": {"level": 21},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_HEAL_ADD", "statValue": 35.9},
                  "reliquarySubstats": [{"appendPropId": "FIGHT_PROP_HP", "statValue": 508}],
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_14004_3", "equipType": "EQUIP_DRESS"}}
      ],
      "fetterInfo": {"expLevel": 10}
    },
    {
      "avatarId": 10000002,
      "propMap": {"4001": {"type": 4001, "ival": "80", "val": "80"}},
      "talentIdList": [201, 202, 203, 204],
      "skillDepotId": 201,
      "skillLevelMap": {"10013": 1, "10018": 8, "10019": 9, "10024": 10},
      "equipList": [
        {"itemId": 93401, "reliquary": {"level": 21},
         "flat": {"rankLevel": 5,
                  "reliquaryMainstat": {"mainPropId": "FIGHT_PROP_HP", "statValue": 4780},
                  "itemType": "ITEM_RELIQUARY", "icon": "UI_RelicIcon_14001_4", "equipType": "EQUIP_BRACER"}}
      ],
      "fetterInfo": {"expLevel": 10}
    },
    {
      "avatarId": 10000999,
      "propMap": {"4001": {"type": 4001, "ival": "90", "val": "90"}},
      "skillLevelMap": {"1": 1, "2": 1, "3": 1},
      "equipList": []
    }
  ],
  "ttl": 60,
  "uid": "812345678"
})JSON";

}  // namespace qm::app::test
