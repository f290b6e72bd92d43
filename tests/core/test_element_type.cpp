/*
 * Checks the mapping between `ElementType` values, their internal names, their display keys and
 * their colour and theme data. `elementFromName` accepts only the exact internal names and turns
 * anything else into `diy`. `elementFromKey` returns an optional that is empty for a string that
 * is not a key. `info` gives each element's key, palette and theme id.
 */
#include <gtest/gtest.h>

#include "utils/element_type.h"

namespace qm {
namespace {

TEST(ElementType, FromNameMatchesValueNamesExactly) {
    const std::pair<const char*, ElementType> cases[] = {
        {"fire", ElementType::fire},   {"wind", ElementType::wind}, {"grass", ElementType::grass},
        {"physical", ElementType::physical}, {"pyro", ElementType::diy}, {"Fire", ElementType::diy},
        {"", ElementType::diy},        {"diy", ElementType::diy},
    };
    for (const auto& [name, want] : cases) EXPECT_EQ(elementFromName(name), want) << name;
}

TEST(ElementType, KeysSwatchesAndThemes) {
    struct Case {
        ElementType e;
        const char* key;
        std::uint32_t s50, s100, s500, s700;
        int theme;
    };
    const Case cases[] = {
        {ElementType::wind, "anemo", 0xFFE8F5E9, 0xFFC8E6C9, 0xFF4CAF50, 0xFF388E3C, 1},
        {ElementType::rock, "geo", 0xFFEFEBE9, 0xFFD7CCC8, 0xFF795548, 0xFF5D4037, 2},
        {ElementType::ice, "cryo", 0xFFE1F5FE, 0xFFB3E5FC, 0xFF03A9F4, 0xFF0288D1, 3},
        {ElementType::fire, "pyro", 0xFFFFEBEE, 0xFFFFCDD2, 0xFFF44336, 0xFFD32F2F, 4},
        {ElementType::water, "hydro", 0xFFE3F2FD, 0xFFBBDEFB, 0xFF2196F3, 0xFF1976D2, 5},
        {ElementType::electric, "electro", 0xFFF3E5F5, 0xFFE1BEE7, 0xFF9C27B0, 0xFF7B1FA2, 6},
        {ElementType::grass, "dendro", 0xFFF1F8E9, 0xFFDCEDC8, 0xFF8BC34A, 0xFF689F38, 7},
        {ElementType::physical, "physical", 0xFFFAFAFA, 0xFFF5F5F5, 0xFF9E9E9E, 0xFF616161, 8},
        {ElementType::diy, "diy", 0xFFFAFAFA, 0xFFF5F5F5, 0xFF9E9E9E, 0xFF616161, 0},
    };
    for (const Case& c : cases) {
        const ElementInfo& i = info(c.e);
        EXPECT_EQ(i.key, c.key);
        EXPECT_EQ(i.color->shade(50), c.s50) << c.key;
        EXPECT_EQ(i.color->shade(100), c.s100) << c.key;
        // The primary colour is the palette's 500 shade.
        EXPECT_EQ(i.color->primary(), c.s500) << c.key;
        EXPECT_EQ(i.color->shade(700), c.s700) << c.key;
        EXPECT_EQ(i.themeId, c.theme) << c.key;
        // Key and element map both ways for every value, `diy` included.
        EXPECT_EQ(elementFromKey(c.key), c.e);
    }
    EXPECT_EQ(toString(ElementType::fire), "ElementType.fire");
    // An internal name is not a key, so the optional is empty.
    EXPECT_FALSE(elementFromKey("fire").has_value());
}

}  // namespace
}  // namespace qm
