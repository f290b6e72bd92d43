/*
 * Checks the character information table as a whole and row by row. The first test walks every row
 * and requires that both lookups, `characterInfo` and `findCharacterInfo`, hand back that same row
 * object, not a copy. The other tests pin down chosen rows field by field and the single shared
 * colour index. The last test fixes how an id with no row fails: `findCharacterInfo` returns null
 * and `characterInfo` throws `LookupError`.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "utils/errors.h"
#include "variables/character_info_table.h"

namespace qm {
namespace {

TEST(CharacterInfoTable, EveryRowAnswersByItsId) {
    const auto rows = characterInfoTable();
    ASSERT_EQ(rows.size(), 36u);
    std::set<std::string_view> ids;
    for (const CharacterInfo& row : rows) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        // Comparing addresses, not values, shows the reference lookup returns the stored row
        // itself.
        EXPECT_EQ(&characterInfo(row.id), &row);
        EXPECT_EQ(findCharacterInfo(row.id), &row);
        EXPECT_FALSE(row.spoiler) << row.id;
    }
    // Table order is fixed: Ganyu's id comes first and the user-defined "diy" row comes last.
    EXPECT_EQ(rows.front().id, "10000037");
    EXPECT_EQ(rows.back().id, "diy");
}

TEST(CharacterInfoTable, Rows) {
    struct Case {
        const char* id;
        const char* en;
        const char* element;
        const char* wtype;
        int energy, constype, color;
        std::uint32_t tcolor;
        const char* icon;
    };
    const Case cases[] = {
        {"10000037", "Ganyu", "cryo", "bow", 40, 2, 0, 0xFF2196F3, "images/ganyu.png"},
        {"10000046", "Hu Tao", "pyro", "pole", 60, 1, 4, 0xFFF44336, "images/hutao.png"},
        {"10000051", "Eula", "cryo", "claymore", 80, 2, 5, 0xFF2196F3, "images/eula.png"},
        {"10000066", "Kamisato Ayato", "hydro", "sword", 80, 1, 10, 0xFF3F51B5, "images/ayato.png"},
        {"10000069", "Tighnari", "dendro", "bow", 40, 2, 16, 0xFF8BC34A, "images/tighnari.png"},
        {"10000057", "Arataki Itto", "geo", "claymore", 70, 1, 6, 0xFF795548, "images/itto.png"},
        {"10000084", "Lyney", "pyro", "bow", 60, 3, 29, 0xFFF44336, "images/character/10000084.png"},
        {"10000091", "Navia", "geo", "claymore", 60, 1, 33, 0xFFFFEB3B, "images/character/10000091.png"},
        {"diy", "Custom Character", "diy", "diy", 0, 2, 17, 0xFF9E9E9E, "images/diy.png"},
    };
    // The two rows with `images/character/<id>.png` icons show that some icons follow an id-based
    // path while others use a short name.
    for (const Case& c : cases) {
        const CharacterInfo& row = characterInfo(c.id);
        EXPECT_EQ(row.en, c.en);
        EXPECT_EQ(row.element, c.element);
        EXPECT_EQ(row.wtype, c.wtype);
        EXPECT_EQ(row.energy, c.energy) << c.id;
        EXPECT_EQ(row.constype, c.constype) << c.id;
        EXPECT_EQ(row.color, c.color) << c.id;
        // `tcolor` is a pointer to a palette, so only its primary swatch is compared.
        EXPECT_EQ(row.tcolor->primary(), c.tcolor) << c.id;
        EXPECT_EQ(row.iconimage, c.icon);
    }
    // Large splash images follow the `images/character/<id>-large.webp` pattern.
    EXPECT_EQ(characterInfo("10000089").splashimage, "images/character/10000089-large.webp");
}

TEST(CharacterInfoTable, OnlyNaviaAndChioriShareAColourIndex) {
    std::multiset<int> colors;
    for (const CharacterInfo& row : characterInfoTable()) colors.insert(row.color);
    for (const CharacterInfo& row : characterInfoTable())
        EXPECT_EQ(colors.count(row.color), row.color == 33 ? 2u : 1u) << row.id;
}

TEST(CharacterInfoTable, UnknownIdHasNoRow) {
    // Lookup is by exact id only: an empty string, a lowercase name and "DIY" in upper case all
    // miss.
    for (const char* id : {"10000005", "", "ganyu", "DIY"}) {
        EXPECT_EQ(findCharacterInfo(id), nullptr) << id;
        EXPECT_THROW(characterInfo(id), LookupError) << id;
    }
}

}  // namespace
}  // namespace qm
