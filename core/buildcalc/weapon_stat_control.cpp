/*
 * Brings the weapon-effect switches and preset stacks in BuildVariables into line with the weapon
 * id that GlobalState holds. A table pairs weapon ids with Presets. Each Preset names one bool or
 * int member through a member pointer, plus the values to store when that weapon is or is not
 * selected. weaponstatcontrol walks every rule, not just the selected weapon's, so the switches of
 * a previously chosen weapon are cleared too. It must run after the weapon selection is stored.
 */
#include "buildcalc/weapon_stat_control.h"

#include <optional>
#include <string_view>
#include <vector>

#include "calculator/global_state.h"
#include "variables/build_variables.h"

namespace qm {

namespace {

using V = BuildVariables;

// One variable that a weapon presets: a switch or a stack count.
struct Preset {
    // The helpers below set exactly one of these two pointers; the loop writes through flag when
    // it is non-null and through count otherwise.
    bool V::*flag = nullptr;
    int V::*count = nullptr;
    int selected = 0;              // the value while the weapon is selected (0/1 for switches)
    std::optional<int> otherwise;  // the value while another weapon is; none: left unchanged
};

constexpr Preset on(bool V::*f) { return {f, nullptr, 1, 0}; }
// Both values are 0, so the switch is forced off whether or not the weapon is selected.
constexpr Preset off(bool V::*f) { return {f, nullptr, 0, 0}; }
constexpr Preset stack(int V::*c, int selected) { return {nullptr, c, selected, 0}; }
// Unlike stack, a non-selected weapon leaves the count alone: selecting 11511 sets khajmaxOn true
// and khajstack 3, and picking another weapon afterwards sets khajmaxOn false but keeps khajstack
// at 3.
constexpr Preset stackOrKeep(int V::*c, int selected) { return {nullptr, c, selected, std::nullopt}; }

struct WeaponPresets {
    std::string_view weaponId;
    std::vector<Preset> presets;
};

const std::vector<WeaponPresets>& rules() {
    static const std::vector<WeaponPresets> kRules = {
        {"15502", {on(&V::amos1On), on(&V::amos2On)}},
        {"15501", {on(&V::skywardharpOn)}},
        {"15406", {on(&V::prototypecrescentOn)}},
        {"15509", {on(&V::thunderingpulse1On), on(&V::thunderingpulse2On)}},
        {"15405", {on(&V::rustOn)}},
        {"11509", {on(&V::mistsplitterreforged1On), on(&V::mistsplitterreforged2On)}},
        {"11505", {on(&V::jadecutterOn)}},
        {"11512", {on(&V::foliarOn)}},
        {"15511", {on(&V::hunterOn)}},
        {"11511", {on(&V::khajmaxOn), stackOrKeep(&V::khajstack, 3)}},
        {"11502", {on(&V::skywardblade1On), on(&V::skywardblade2On)}},
        {"11414", {on(&V::amenomakageuchiOn)}},
        {"11408", {on(&V::blackclifflongswordOn)}},
        {"11409", {on(&V::theblackswordOn)}},
        {"13509", {on(&V::engulfinglightning1On), on(&V::engulfinglightning2On)}},
        {"13502", {on(&V::skywardspine1On), on(&V::skywardspine2On)}},
        {"13505", {on(&V::primordialjadewingedspear1On), off(&V::primordialjadewingedspear2On)}},
        {"13405", {on(&V::deathmatch1On), off(&V::deathmatch2On)}},
        {"13401", {on(&V::dragonsbaneOn)}},
        {"14301", {on(&V::magicguideOn)}},
        {"12503", {on(&V::brokenpinesOn)}},
        {"12511", {on(&V::reedseaatk1On), on(&V::reedseaatk2On), on(&V::reedseahpOn)}},
        {"15512", {stack(&V::thefirstgreatmagicstack, 1)}},
        {"14514", {stack(&V::weapon14514stack, 3)}},
        {"14513", {stack(&V::weapon14513stack, 3)}},
        {"14426", {stack(&V::weapon14426stack, 3)}},
        {"14425", {off(&V::weapon14425hpOn), on(&V::weapon14425dmgOn), stack(&V::weapon14425stack, 6)}},
        {"11513", {stack(&V::weapon11513skillstack, 3), stack(&V::weapon11513hpstack, 2)}},
        {"12512", {stack(&V::weapon12512stack, 2)}},
    };
    return kRules;
}

}  // namespace

void weaponstatcontrol() {
    const std::string& weapon = GlobalState::instance().weaponSelect();
    BuildVariables& v = vars();
    for (const WeaponPresets& rule : rules()) {
        // Exact string equality; an id found in no rule leaves every rule unselected, which resets
        // all their switches and non-kept stacks.
        const bool selected = weapon == rule.weaponId;
        for (const Preset& p : rule.presets) {
            const std::optional<int> value = selected ? std::optional<int>(p.selected) : p.otherwise;
            if (!value) continue;
            if (p.flag) v.*p.flag = *value != 0;
            else v.*p.count = *value;
        }
    }
}

}  // namespace qm
