#pragma once
// Built-in facts about each character the calculator supports (and the user-defined "diy"):
// element key, weapon class, burst energy, names, colours, images and constellation type.
#include <span>
#include <string_view>

#include "utils/palette.h"

namespace qm {

struct CharacterInfo {
    std::string_view id;
    std::string_view iconimage;
    std::string_view splashimage;
    std::string_view element;  // "cryo", "pyro", ...; "diy"
    std::string_view wtype;    // "bow", "sword", "pole", "claymore", "catalyst"; "diy"
    int color;                 // colour index
    std::string_view en;       // English name
    int energy;                // Elemental Burst energy cost
    const Swatch* tcolor;      // text colour
    bool spoiler;
    // Which talents constellations 3 and 5 raise: 1 skill then burst, 2 burst then skill,
    // 3 normal attack then burst.
    int constype;
};

// Every row, in table order.
std::span<const CharacterInfo> characterInfoTable();
// The row of a character id; nullptr when the id has no row.
const CharacterInfo* findCharacterInfo(std::string_view id);
// The row of a character id; an id without a row is a LookupError.
const CharacterInfo& characterInfo(std::string_view id);

}  // namespace qm
