/*
 * Keeps the built-in character rows in a constexpr array and looks them up by id. Every string is
 * a view of a literal and every colour a pointer to a palette constant, so the span and the row
 * references handed out stay valid for the whole run. findCharacterInfo scans the rows in table
 * order; characterInfo wraps it and turns a miss into a LookupError.
 */
#include "variables/character_info_table.h"

#include <string>

#include "utils/errors.h"

namespace qm {

namespace {
using namespace palette;

// Values follow CharacterInfo's field order: id, icon, splash, element, weapon class, colour
// index, English name, burst energy, text colour, spoiler flag, constellation type. For example,
// the "10000052" row has element "electro", weapon "pole", energy 90, the purple swatch and type
// 2, so its constellations 3 and 5 raise burst then skill. Every row has spoiler false. Rows are
// ordered by neither id nor colour index; the "diy" row sits last with colour index 17, energy 0
// and grey text.
constexpr CharacterInfo kRows[] = {
    {"10000037", "images/ganyu.png", "images/2021010519290354247.png", "cryo", "bow", 0, "Ganyu", 40, &blue, false, 2},
    {"10000049", "images/yoimiya.png", "images/yoimiyalarge.png", "pyro", "bow", 1, "Yoimiya", 60, &red, false, 1},
    {"10000002", "images/ayaka.png", "images/ayakalarge.png", "cryo", "sword", 2, "Kamisato Ayaka", 80, &blue, false, 2},
    {"10000052", "images/raiden.png", "images/Character_Raiden_Shogun_Portrait.png", "electro", "pole", 3,
     "Raiden Shogun", 90, &purple, false, 2},
    {"10000051", "images/eula.png", "images/2021051011361876265.png", "cryo", "claymore", 5, "Eula", 80, &blue, false, 2},
    {"10000046", "images/hutao.png", "images/2021022415001674243.png", "pyro", "pole", 4, "Hu Tao", 60, &red, false, 1},
    {"10000057", "images/itto.png", "images/Arataki-Itto-Splash-Art.png", "geo", "claymore", 6, "Arataki Itto", 70,
     &brown, false, 1},
    {"10000026", "images/xiao.png", "images/2021012215472837805.png", "anemo", "pole", 7, "Xiao", 70, &green, false, 1},
    {"10000030", "images/zhongli.png", "images/2020112310525611957.png", "geo", "pole", 8, "Zhongli", 40, &brown, false,
     1},
    {"10000058", "images/yaemiko.png", "images/yaemiko_splash.png", "electro", "catalyst", 9, "Yae Miko", 90, &purple,
     false, 1},
    {"10000066", "images/ayato.png", "images/ayato_gacha_splash.png", "hydro", "sword", 10, "Kamisato Ayato", 80,
     &indigo, false, 1},
    {"10000025", "images/xingqiu.png", "images/xingqiu_splash.png", "hydro", "sword", 11, "Xingqiu", 80, &indigo, false,
     2},
    {"10000023", "images/xiangling.png", "images/xiangling_splash.png", "pyro", "pole", 12, "Xiangling", 80, &red, false,
     2},
    {"10000060", "images/yelan.png", "images/yelan_splash.png", "hydro", "bow", 13, "Yelan", 70, &indigo, false, 2},
    {"10000033", "images/tartaglia.png", "images/tartaglia_gacha_splash.png", "hydro", "bow", 14, "Tartaglia", 70,
     &indigo, false, 1},
    {"10000054", "images/kokomi.png", "images/kokomi_gacha_splash.png", "hydro", "catalyst", 15, "Sangonomiya Kokomi",
     70, &indigo, false, 2},
    {"10000069", "images/tighnari.png", "images/tighnari_gacha_splash.png", "dendro", "bow", 16, "Tighnari", 40,
     &lightGreen, false, 2},
    {"10000070", "images/nilou.png", "images/nilou_splash.png", "hydro", "sword", 18, "Nilou", 70, &indigo, false, 2},
    {"10000071", "images/cyno.png", "images/cyno_splash.png", "electro", "pole", 19, "Cyno", 80, &purple, false, 2},
    {"10000073", "images/nahida.png", "images/nahida_gacha_splash.png", "dendro", "catalyst", 20, "Nahida", 50,
     &lightGreen, false, 1},
    {"10000042", "images/keqing_042_icon.png", "images/keqing.png", "electro", "sword", 21, "Keqing", 40, &purple, false,
     2},
    {"10000031", "images/fischl_031_icon.png", "images/fischl.png", "electro", "bow", 22, "Fischl", 60, &purple, false,
     1},
    {"10000075", "images/wanderer_075_icon.png", "images/wanderer_075_gacha_splash.png", "anemo", "catalyst", 23,
     "The Wanderer", 60, &green, false, 2},
    {"10000078", "images/alhaitham.png", "images/alhatham_078_gacha_splash.png", "dendro", "sword", 24, "Alhaitham", 70,
     &lightGreen, false, 1},
    {"10000079", "images/dehya.png", "images/dehya_079_gacha_splash.png", "pyro", "claymore", 25, "Dehya", 70, &red,
     false, 2},
    {"10000082", "images/baizhu.png", "images/baizhuer_082_gacha_splash.png", "dendro", "catalyst", 26, "Baizhu", 80,
     &lightGreen, false, 2},
    {"10000003", "images/jean.png", "images/jeansplash.png", "anemo", "sword", 27, "Jean", 80, &green, false, 2},
    {"10000034", "images/noelle.png", "images/noellesplash.png", "geo", "claymore", 28, "Noelle", 60, &brown, false, 1},
    {"10000084", "images/character/10000084.png", "images/character/10000084-large.png", "pyro", "bow", 29, "Lyney", 60,
     &red, false, 3},
    {"10000087", "images/character/10000087.png", "images/character/10000087-large.png", "hydro", "catalyst", 30,
     "Neuvillette", 60, &indigo, false, 3},
    {"10000086", "images/character/10000086.png", "images/character/10000086-large.png", "cryo", "catalyst", 31,
     "Wriothesley", 60, &blue, false, 3},
    {"10000089", "images/character/10000089.png", "images/character/10000089-large.webp", "hydro", "sword", 32, "Furina",
     60, &indigo, false, 2},
    {"10000091", "images/character/10000091.png", "images/character/10000091-large.png", "geo", "claymore", 33, "Navia",
     60, &yellow, false, 1},
    {"10000094", "images/character/10000094.png", "images/character/10000094-large.png", "geo", "sword", 33, "Chiori",
     60, &yellow, false, 1},
    {"10000096", "images/character/10000096.png", "images/character/10000096-large.png", "pyro", "pole", 34,
     "Arlecchino", 60, &red, false, 3},
    {"diy", "images/diy.png", "images/diysplash.png", "diy", "diy", 17, "Custom Character", 0, &grey, false, 2},
};
}  // namespace

// The span covers the whole static array in the order written above, so callers that list
// characters get the custom row last.
std::span<const CharacterInfo> characterInfoTable() { return kRows; }

// A linear scan comparing whole ids exactly, including case; each id appears once, so the first
// match is the only one.
const CharacterInfo* findCharacterInfo(std::string_view id) {
    for (const CharacterInfo& row : kRows)
        if (row.id == id) return &row;
    return nullptr;
}

// For callers that treat an unknown id as an error; the message carries the id as given.
const CharacterInfo& characterInfo(std::string_view id) {
    if (const CharacterInfo* row = findCharacterInfo(id)) return *row;
    throw LookupError("no character information for id " + std::string(id));
}

}  // namespace qm
