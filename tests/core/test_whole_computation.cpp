// One whole recomputation over the real asset bundle, checked against values worked out by hand
// from the formulas.
//
// Build: character 10000037 (Ganyu) at level 90 with talents 10/10/10, constellation 0; weapon
// 15502 (Amos' Bow) at level 90, refinement 1; both set choices "blizzard"; the default five
// 5-star level-20 pieces (flower HP, plume ATK, sands ATK %, goblet Cryo DMG, circlet CRIT Rate)
// without sub stats; enemy 1 at level 90, no DEF reduction; every buff input at its initial value.
// The weapon chooser's reset has run: amos1On and amos2On on (amosstack 1), every other weapon's
// switches off (khajmaxOn, hunterOn included); the set flags are those of two blizzard choices.
//
// Catalogue at level 90: Ganyu base HP 9797, ATK 335, DEF 630, no ATK % and no Energy Recharge
// in her row; Amos base ATK 608, ATK % 0.496152 x 100 = 49.6152. Main stats at 5 stars, level
// 20: HP 4780, ATK 311, ATK % 46.6, Cryo 46.6, CRIT Rate 31.1.
//
// HP   = 9797 + trunc(4780)                                         = 14577
// DEF  = 630 (no DEF term applies)
// EM   = 0
// ER   = 100 (no row value, so 100; no ER term applies)
// ATK  : baseATK = 335 + 608 = 943
//        weapon   943 x 49.6152 / 100                               = 467.871336
//        plume    trunc(311)                                        = 311
//        sands    trunc(46.6 x 943 / 100) = trunc(439.438)          = 439
//        total    943 + 467.871336 + 311 + 439                      = 2160.871336
// CRIT Rate = 5 (no row in the base table) + 31.1 (circlet) + 20 (blizzard4pOn)
//             + 20 (blizzard4pfrozenOn)                             = 76.1
// CRIT DMG  = 88.4 (her base CRIT DMG at level 90)                  = 88.4
// Cryo DMG bonus = 46.6 (goblet) + 15 (blizzard2pOn)                = 61.6
// Normal and charged DMG bonus = (3r + 9) + (2r + 6) x 1 at r = 1   = 20
// Enemy 1 has 10 % everywhere: resistance multiplier 0.9. DEF factor (90 + 100) /
// (190 + 100 + 90) = 0.5.
//
// First normal hit: 62.73 % ATK (talent level 10), physical, normal attack.
//   base  0.6273 x 2160.871336                                     = 1355.5145890728
//   bonus 1 + 0 (physical) + 20 / 100 (normal)                      = 1.2
//   nc    1355.5145890728 x 1.2 x 0.5 x 0.9                         = 731.977878099312
//   c     x (1 + 88.4 / 100) = x 1.884                              = 1379.046322339104
//   exp   x (1 + 0.884 x 76.1 / 100) = x 1.672724                   = 1224.396964165793
// Charged aimed shot: 223.2 % ATK (talent level 10), cryo, charged attack.
//   base  2.232 x 2160.871336                                      = 4823.064821952
//   bonus 1 + 61.6 / 100 + 20 / 100                                 = 1.816
//   nc    4823.064821952 x 1.816 x 0.5 x 0.9                        = 3941.408572499174
//   c     x 1.884                                                   = 7425.613750588444
//   exp   x 1.672724                                                = 6592.888713025108
#include <gtest/gtest.h>

#include "artifacts/artifact_stat_control.h"
#include "buildcalc/buildcalc.h"
#include "buildcalc/weapon_stat_control.h"
#include "bundle_catalogue_fixture.h"
#include "utils/calc_dmg.h"

namespace qm {
namespace {

class WholeComputationTest : public BundleCatalogueTest {};

TEST_F(WholeComputationTest, GanyuWithAmosAgainstAHilichurl) {
    vars().currentcharacter = "10000037";
    gs.setCurrentCharacter("10000037");
    gs.setLevel(90);
    gs.setNatkLv(10);
    gs.setEskillLv(10);
    gs.setEburstLv(10);
    gs.setWeaponSelect("15502");
    gs.setWeaponLv(90);
    gs.setWeaponRef(1);
    gs.setEnemyType(1);
    gs.setEnemyLevel(90);
    weaponstatcontrol();
    artifactstatcontrol("A", "blizzard");
    artifactstatcontrol("B", "blizzard");
    buildcalc();

    const BuildVariables& v = vars();
    EXPECT_DOUBLE_EQ(v.totalHP, 14577);
    EXPECT_NEAR(v.totalATK, 2160.871336, 1e-9);
    EXPECT_DOUBLE_EQ(v.totalDEF, 630);
    EXPECT_EQ(v.totalEM, 0);
    EXPECT_DOUBLE_EQ(v.totalER, 100);
    EXPECT_NEAR(v.totalCRpercent, 76.1, 1e-9);
    EXPECT_NEAR(v.totalCDpercent, 88.4, 1e-9);
    EXPECT_NEAR(v.cryoDMGpercent, 61.6, 1e-9);

    struct Hit {
        const char* name;
        double ratio;
        ElementType element;
        AttackKind kind;
        double nc, exp, c;
    };
    const Hit hits[] = {
        {"1-Hit", v.normal1hitratio, ElementType::physical, AttackKind::normal, 731.977878099312, 1224.396964165793,
         1379.046322339104},
        {"Charged Aim Shoot", v.ganyuchargedaimshootratio, ElementType::ice, AttackKind::charged, 3941.408572499174,
         6592.888713025108, 7425.613750588444},
    };
    EXPECT_DOUBLE_EQ(v.normal1hitratio, 62.73);
    EXPECT_DOUBLE_EQ(v.ganyuchargedaimshootratio, 223.2);
    for (const Hit& h : hits) {
        SCOPED_TRACE(h.name);
        const BaseSectionItem terms[] = {{h.ratio, Scaling::allatk}};
        EXPECT_NEAR(calcDMG(terms, {}, h.element, h.kind, CritMode::nc, 0), h.nc, 1e-8);
        EXPECT_NEAR(calcDMG(terms, {}, h.element, h.kind, CritMode::exp, 0), h.exp, 1e-8);
        EXPECT_NEAR(calcDMG(terms, {}, h.element, h.kind, CritMode::c, 0), h.c, 1e-8);
    }
}

}  // namespace
}  // namespace qm
