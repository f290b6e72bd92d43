#pragma once
// What one run of buildcalc reads once at its start and hands to every stage.
#include <memory>
#include <string>

namespace qm {

class Character;
class Weapon;

struct BuildContext {
    const Character* character = nullptr;  // the entry of GlobalState::currentCharacter
    const Weapon* weapon = nullptr;        // the entry of GlobalState::weaponSelect
    std::string weaponId;                  // the weapon entry's catalogue id ("diy" for a type word)
    int weaponLv = 1;
    int r = 1;                             // refinement 1..5
    // Keep the two entries alive for the run: a user-defined one is new on each lookup.
    std::shared_ptr<const Character> characterEntry = nullptr;
    std::shared_ptr<const Weapon> weaponEntry = nullptr;
};

}  // namespace qm
