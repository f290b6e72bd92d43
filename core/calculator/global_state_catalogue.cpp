// The base statistics GlobalState takes from the character and weapon catalogues.
#include "calculator/global_state.h"
#include "characters/character_manager.h"
#include "weapons/weapon_manager.h"

namespace qm {

int GlobalState::getWeaponAtk() const { return WeaponManager::getWeapon(weaponSelect_)->getAtk(weaponLv_); }

int GlobalState::getCharacterBaseAtk() const {
    return CharacterManager::getCharacter(currentCharacter_)->getBaseAtk(level_);
}

int GlobalState::getCharacterBaseDef() const {
    return CharacterManager::getCharacter(currentCharacter_)->getBaseDef(level_);
}

int GlobalState::getCharacterBaseHp() const {
    return CharacterManager::getCharacter(currentCharacter_)->getBaseHp(level_);
}

}  // namespace qm
