/*
 * Declares the reader and writer pairs for the character record and the four record types nested
 * in it: level data, talent data, a talent's level multipliers and constellations. Each reader
 * takes Json and returns the record, and each writer does the reverse.
 */
#pragma once
// Readers and writers of the character records.
#include "characters/character_entity.h"

namespace qm {

CharacterEntity characterEntityFromJson(const Json& json);
Json characterEntityToJson(const CharacterEntity& record);
CharacterLeveldata characterLeveldataFromJson(const Json& json);
Json characterLeveldataToJson(const CharacterLeveldata& record);
CharacterTalentdata characterTalentdataFromJson(const Json& json);
Json characterTalentdataToJson(const CharacterTalentdata& record);
CharacterTalentdataLevelmultiplier characterTalentdataLevelmultiplierFromJson(const Json& json);
Json characterTalentdataLevelmultiplierToJson(const CharacterTalentdataLevelmultiplier& record);
CharacterConstellation characterConstellationFromJson(const Json& json);
Json characterConstellationToJson(const CharacterConstellation& record);

}  // namespace qm
