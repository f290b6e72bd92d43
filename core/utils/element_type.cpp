/*
 * Maps each element to its name, formula key, icon, colour and theme id through one table indexed
 * by the enum value. Elements are found again by name or by key with linear scans.
 */
#include "utils/element_type.h"

namespace qm {

namespace {
// The rows follow the enum's declaration order, since info indexes the table by the enum's integer
// value.
constexpr ElementInfo kInfo[] = {
    {"wind", "anemo", "images/2020022017252827007.png", &palette::green, 1},
    {"rock", "geo", "images/2020030519415152701.png", &palette::brown, 2},
    {"ice", "cryo", "images/2020060220525531988.png", &palette::lightBlue, 3},
    {"fire", "pyro", "images/2020031618522830538.png", &palette::red, 4},
    {"water", "hydro", "images/2020032418103378010.png", &palette::blue, 5},
    {"electric", "electro", "images/2020082817414588799.png", &palette::purple, 6},
    {"grass", "dendro", "images/Element_Dendro.png", &palette::lightGreen, 7},
    {"physical", "physical", "", &palette::grey, 8},
    {"diy", "diy", "", &palette::grey, 0},
};
}  // namespace

const ElementInfo& info(ElementType e) { return kInfo[static_cast<int>(e)]; }

std::string toString(ElementType e) { return "ElementType." + std::string(info(e).name); }

ElementType elementFromName(std::string_view name) {
    for (ElementType e : kAllElementTypes)
        if (info(e).name == name) return e;
    // Unknown names fall back to diy, so they cannot be told apart from the name "diy" itself.
    return ElementType::diy;
}

std::optional<ElementType> elementFromKey(std::string_view k) {
    for (ElementType e : kAllElementTypes)
        if (info(e).key == k) return e;
    return std::nullopt;
}

}  // namespace qm
