// The damage bars of Tartaglia, Sangonomiya Kokomi, Tighnari, Nilou, Cyno, Nahida, Keqing, Fischl,
// The Wanderer, Noelle, Alhaitham and Dehya: real builds over the committed catalogues with a few
// bars per character worked out by hand, then the switches, counts and caps that shape the cards.
//
// Every build: level 90, talents 10/10/10, constellation 0; the character's own weapon (named in
// the table) at level 90, refinement 1, after the weapon chooser's reset; the default five 5-star
// level-20 pieces without sub stats, with the sands, goblet and circlet main stats of the table;
// set choices "gladiator" and "royal" (ATK +18 %, burst DMG +20 %); enemy 1 at level 90 (10 %
// resistance everywhere, no DEF reduction); the switches of the table. The totals come from the
// recomputation (checked first); each bar below is worked out from them by hand:
//
//   non-critical = terms x (1 + bonuses / 100) x DEF factor 0.5 x resistance 0.9
//   expected     = non-critical x (1 + CD / 100 x min(max(CR, 0), 100) / 100)
//   critical     = non-critical x (1 + CD / 100)
// DEF factor (90 + 100) / (190 + 100 + 90) = 0.5. Multipliers are the talent tables' level-10
// rows. "bonus" lists element + kind (+ all) + the bar's own extra bonuses.
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <set>

#include "app/skill_damage_test_support.h"
#include "artifacts/artifact_stat_control.h"
#include "buildcalc/buildcalc.h"
#include "buildcalc/weapon_stat_control.h"
#include "components/skill_damage/bar_eval.h"
#include "components/skill_damage/bar_widgets.h"
#include "components/skill_damage/character_blocks.h"
#include "components/skill_damage/skill_damage.h"
#include "utils/asset_text.h"

namespace qm::app::test {
namespace {

using namespace qm::app::bars;
using A = qm::ArtifactAttr;
using What = ShownItem::What;

struct Totals {
    double atk, hp, def;
    int em;
    double cr, cd;
};

// One bar: the card, its whole label, which of the bars with that label (0 = first), and its
// non-critical, expected and critical values.
struct Bar {
    Card card;
    const char* label;
    int nth;
    std::array<double, 3> want;
};

struct Case {
    const char* name;
    const char* id;
    const char* weapon;
    A sands, goblet, circlet;
    std::function<void(V&)> switches;
    Totals totals;
    std::vector<Bar> bars;
};

// Test names and failure messages name the character.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// clang-format off
const Case kCases[] = {
    // Tartaglia, Polar Star. ATK 2242.94, CR 69.1768, CD 50; hydro 75.4, skill 12, burst 32,
    // normal 0; Vaporize multiplier 100.
    // Riptide Flash 22.32 % (one of three): 0.2232 x 2242.94 x 1.754 x 0.45 = 395.1426873744;
    //   exp x (1 + 0.5 x 0.691768) = 531.816220654207; crit x 1.5 = 592.7140310616.
    // Raging Tide per loop, the six hits 76.84 + 82.28 + 111.35 + 118.49 + 109.31 + 144.5 =
    //   642.77 %, normal attacks (bonus 1.754): 6.4277 x 2242.94 x 1.754 x 0.45 = 11379.2950342134.
    // Havoc: Obliteration melee 835.2 %, bonus 1.754 + 0.32 = 2.074, Vaporize x 2 x 100 / 100:
    //   8.352 x 2242.94 x 2.074 x 0.45 x 2 = 34967.082907008.
    {"Tartaglia", "10000033", "15507", A::atkPercent, A::hydroDmg, A::crPercent, [](V&) {},
     {2242.94, 17883, 815, 0, 69.1768, 50},
     {{Card::normal, "Riptide Flash Damage:(22.32% × 3)", 0, {395.1426873744, 531.816220654207, 592.7140310616}},
      {Card::skill, "Raging Tide Normal Attack Damage/per loop:", 0, {11379.2950342134, 15315.21111782727, 17068.942551320102}},
      {Card::burst, "Vaporize:(200.0%)", 0, {34967.082907008, 47061.63741121556, 52450.624360511996}}}},
    // Sangonomiya Kokomi, Everlasting Moonglow (normal attacks + 1 % max HP). ATK 1304.56, HP
    // 31211.663592, CR -95 (so expected = non-critical), CD 50, healing bonus 70.9; hydro 75.4,
    // burst 20. Burst and first constellation on.
    // 1-Hit 123.08 % ATK + N % HP, N = 8.71 + 0.15 x 70.9 = 19.345, + 1 % HP of the weapon:
    //   (1.2308 x 1304.56 + 0.20345 x 31211.663592) x 1.754 x 0.45 = 6279.406704791941.
    // Swimming fish 30 % HP, no kind: 0.3 x 31211.663592 x 1.754 x 0.45 = 7390.609821949679.
    // Bake Kurage 196.54 % ATK + 12.77 % HP: (1.9654 x 1304.56 + 0.1277 x 31211.663592) x 1.754
    //   x 0.45 = 5169.687416946447.
    // Nereid's Ascension 18.75 % HP, bonus 1.954: 5145.82796183355.
    {"Kokomi", "10000054", "14506", A::hpPercent, A::hydroDmg, A::healingBonus,
     [](V& v) { v.kokominereidsOn = true; v.kokomic1On = true; },
     {1304.56, 31211.663592, 657, 0, -95, 50},
     {{Card::normal, "1-Hit Damage:(123.08%)", 0, {6279.406704791941, 6279.406704791941, 9419.11005718791}},
      {Card::normal, "Swimming Fish Damage:(30%HP)", 0, {7390.609821949679, 7390.609821949679, 11085.914732924519}},
      {Card::skill, "Bake Kurage Damage:(196.54%)", 0, {5169.687416946447, 5169.687416946447, 7754.531125419671}},
      {Card::burst, "Nereid's Ascension:(18.75%)", 0, {5145.82796183355, 5145.82796183355, 7718.741942750325}}}},
    // Tighnari, Hunter's Path (its mastery term is 0: EM 0). ATK 1643.8, CR 80.2024, CD 50;
    // dendro 87.4. First and sixth constellations on: charged hits +15 CRIT Rate.
    // Charged aimed shot 223.2 %: 2.232 x 1643.8 x 1.874 x 0.45 = 3094.03531728; exp x (1 + 0.5 x
    //   0.952024) = 4566.833256729087.
    // 3-Hit 52.28 %, physical, no bonus: 0.5228 x 1643.8 x 0.45 = 386.720388; exp x (1 + 0.5 x
    //   0.802024) = 541.799904232656.
    // Sixth-constellation Clusterbloom 150 %: 1.5 x 1643.8 x 1.874 x 0.45 = 2079.32481.
    {"Tighnari", "10000069", "15511", A::atkPercent, A::dendroDmg, A::crPercent,
     [](V& v) { v.tighnaric1On = true; v.tighnaric6On = true; },
     {1643.8, 15630, 630, 0, 80.2024, 50},
     {{Card::normal, "Charged Aim Shoot Damage:(223.2%)", 0, {3094.03531728, 4566.833256729087, 4641.05297592}},
      {Card::normal, "3-Hit Damage:(52.28% ×2)", 0, {386.720388, 541.799904232656, 580.080582}},
      {Card::normal, "Clusterbloom Arrow DMG:(150%)", 0, {2079.32481, 3069.10837145772, 3118.987215}}}},
    // Nilou, Key of Khaj-Nisut. HP 44496.70416, CR 36.1, CD 50; hydro 46.6, burst 20; Vaporize
    // multiplier 155.42849882472524 (EM 349). First and fourth constellations on.
    // Luminous Illusion 12.9 % HP, + 65: 0.129 x 44496.70416 x 2.116 x 0.45 = 5465.699259448608.
    // Dance of Abzendegi 33.18 % HP, bonus 1.466 + 0.2 + 0.5 = 2.166, Vaporize x 2 x 1.5542849882:
    //   0.3318 x 44496.70416 x 2.166 x 0.45 x 3.1085699765 = 44733.804990078606; label 310.9.
    {"Nilou", "10000070", "11511", A::hpPercent, A::hydroDmg, A::crPercent,
     [](V& v) { v.nilouc1On = true; v.nilouc4On = true; },
     {1221.96, 44496.70416, 729, 349, 36.1, 50},
     {{Card::skill, "Luminous Illusion DMG:(12.9%HP)", 0, {5465.699259448608, 6452.257975779082, 8198.548889172913}},
      {Card::burst, "Vaporize:(310.9%)", 0, {44733.804990078606, 52808.25679078779, 67100.70748511792}}}},
    // Cyno, Staff of the Scarlet Sands, burst mode with both talents, Aggravate on. ATK 1861.8,
    // EM 100, CR 80.2024, CD 88.4; electro 46.6; Aggravate addition 2302.476923076923.
    // Burst-mode hits 154.75, 163.02, 206.83, 102.19 (twice), 258.65 % = 987.63 %, each + 150 %
    //   EM, Aggravate on the 1st and 4th only: (9.8763 x 1861.8 + 6 x 150 + 2 x 2302.476923) x
    //   1.466 x 0.45 = 15761.980668105694.
    // Mortuary Rite 282.24 % + Aggravate, bonus + 35: (2.8224 x 1861.8 + 2302.476923) x 1.816 x
    //   0.45 = 6175.761199842461.
    // Duststalker Bolt 100 % ATK + 250 % EM + Aggravate: 2912.098486153846.
    {"Cyno", "10000071", "13511", A::atkPercent, A::electroDmg, A::crPercent,
     [](V& v) {
         v.cynowolfsswiftnessOn = v.cynoninebowsOn = v.cynofeatherfallOn = true;
         v.aggravateOn = true;
     },
     {1861.8, 17271, 859, 100, 80.2024, 88.4},
     {{Card::normal, "Normal Attack Damage/per loop:", 0, {15761.980668105694, 26937.054984593105, 29695.571578711126}},
      {Card::skill, "Mortuary Rite DMG:(282.24%)", 0, {6175.761199842461, 10554.309291121986, 11635.134100503195}},
      {Card::skill, "Duststalker Bolt DMG:(100%)", 0, {2912.098486153846, 4976.744908766848, 5486.393547913845}}}},
    // Nahida, A Thousand Floating Dreams, EM sands. ATK 1303.38, EM 708, CR 36.1, CD 50; dendro
    // 46.6, all 30. Burst on with one pyro member: + 26.78; mastery above 200: (708 - 200) x 0.1
    // = 50.8 and CRIT Rate + 15.24. Bonus 1 + 0.466 + 0.3 + 0.2678 + 0.508 = 2.5418.
    // Tri-Karma 185.76 % ATK + 371.52 % EM: (1.8576 x 1303.38 + 3.7152 x 708) x 2.5418 x 0.45 =
    //   5777.979420617279; exp x (1 + 0.5 x 0.5134) = 7261.186737889734.
    // Karmic Oblivion 200 % ATK + 400 % EM, the same bonuses: 6220.9080756.
    {"Nahida", "10000073", "14511", A::em, A::dendroDmg, A::crPercent,
     [](V& v) { v.nahidaillusoryheartOn = true; v.nahidapyrocount = 1; v.nahidac6On = true; },
     {1303.38, 15140, 630, 708, 36.1, 50},
     {{Card::skill, "Tri-Karma Purification DMG:(185.76%ATK+371.52%EM)", 0, {5777.979420617279, 7261.186737889734, 8666.969130925918}},
      {Card::skill, "Tri-Karma Purification: Karmic Oblivion DMG:(200%ATK+400%EM)", 0, {6220.9080756, 7817.81517860652, 9331.3621134}}}},
    // Keqing, Mistsplitter Reforged, electro infusion, Aggravate on. ATK 1951.46, CR 51.1, CD
    // 132.5024; electro 86.6, burst 20; Aggravate addition 1662.9.
    // Starward Sword whole: 158.4 + 8 x 43.2 + 339.84 = 843.84 %, Aggravate on the 1st, 4th, 7th
    //   and 10th hits: (8.4384 x 1951.46 + 4 x 1662.9) x 2.066 x 0.45 = 21493.548419500807.
    // First-constellation hit 50 % + Aggravate: (0.5 x 1951.46 + 1662.9) x 1.866 x 0.45 =
    //   2215.6576110000005.
    // 1-Hit 81.09 %, electro: (0.8109 x 1951.46 + 1662.9) x 1.866 x 0.45 = 2725.1110860858003.
    {"Keqing", "10000042", "11509", A::atkPercent, A::electroDmg, A::crPercent,
     [](V& v) { v.keqingthunderingpenanceOn = true; v.keqingc1On = true; v.aggravateOn = true; },
     {1951.46, 17883, 799, 0, 51.1, 132.5024},
     {{Card::burst, "Starward Sword whole DMG:", 0, {21493.548419500807, 36046.55631251213, 49973.01592050144}},
      {Card::skill, "AoE Electro DMG:(50%)", 0, {2215.6576110000005, 3715.8511607927676, 5151.4571213576655}},
      {Card::normal, "1-Hit Damage:(81.09%)", 0, {2725.1110860858003, 4570.249095459703, 6335.9486778155515}}}},
    // Fischl, Skyward Harp. ATK 2041.56, CR 58.1512, CD 70; electro 46.6. Stellar Predator,
    // Sinful Hex and second constellation on.
    // Oz's summoning 207.79 % + 200 %: 4.0779 x 2041.56 x 1.466 x 0.45 = 5492.1855825828.
    // Stellar Predator 223.2 x 152.7 / 100 = 340.8264 %, a skill hit: 4590.3083455788465.
    // Per loop 87.21 + 92.48 + 114.92 + 114.07 + 142.46 = 551.14 %, physical: 5.5114 x 2041.56 x
    //   0.45 = 5063.3342028.
    {"Fischl", "10000031", "15501", A::atkPercent, A::electroDmg, A::crPercent,
     [](V& v) { v.fischlstellarpredatorOn = v.fischlsinfulhexOn = v.fischlc2On = true; },
     {2041.56, 13969, 594, 0, 58.1512, 70},
     {{Card::skill, "Oz’s Summoning DMG:(207.79%)", 0, {5492.1855825828, 7727.825858332022, 9336.71549039076}},
      {Card::skill, "Stellar Predator DMG:(152.7%Charged Aim Shoot Damage)", 0, {4590.3083455788465, 6458.831916236819, 7803.5241874840385}},
      {Card::normal, "Normal Attack Damage/per loop:", 0, {5063.3342028, 7124.406922057043, 8607.668144759999}}}},
    // The Wanderer, Tulaytullah's Remembrance. ATK 1959.36, CR 55.3, CD 94.1024; anemo 46.6,
    // normal 48, burst 20. Talent, first, second (20 stacks) and sixth constellations on.
    // Fushoudan 1-Hit: 135.83 x 153.72 / 100 = 208.797876 %, normal attack (bonus 1.946):
    //   2.08797876 x 1959.36 x 1.946 x 0.45 = 3582.5780767386354; its sixth-constellation hit
    //   x 0.4 = 1433.0312306954545.
    // Wind arrow 60 %, no kind: 0.6 x 1959.36 x 1.466 x 0.45 = 775.5538752.
    // Kyougen 264.96 %, + 20 x 4: bonus 2.466: 5761.030028083201.
    {"Wanderer", "10000075", "14512", A::atkPercent, A::anemoDmg, A::crPercent,
     [](V& v) {
         v.wanderergalesOn = v.wandererc1On = v.wandererc2On = v.wandererc6On = true;
         v.wandererc2stack = 20;
     },
     {1959.36, 14944, 607, 0, 55.3, 94.1024},
     {{Card::skill, "Kuugo: Fushoudan 1-Hit DMG:(153.72%1-Hit Damage)", 0, {3582.5780767386354, 5446.902526241584, 6953.870028823533}},
      {Card::skill, "Kuugo: Fushoudan 1-Hit additional DMG:(40%Base Damage)", 0, {1433.0312306954545, 2178.7610104966343, 2781.548011529414}},
      {Card::skill, "Wind arrow DMG:(60% ×4)", 0, {775.5538752, 1179.1414650504814, 1505.3686850562049}},
      {Card::burst, "Kyougen: Five Ceremonial Plays DMG:(264.96% ×5)", 0, {5761.030028083201, 8758.990967277474, 11182.297549230167}}}},
    // Noelle, Redhorn Stonethresher (normal and charged attacks + 40 % DEF), DEF sands, burst and
    // fourth constellation on. ATK 3283.3924, DEF 1727.42, CR 36.1, CD 138.2048; geo 46.6.
    // Per loop 156.4 + 145.01 + 170.51 x 2 + 224.23 = 866.66 %, each + 40 % DEF: (8.6666 x
    //   3283.3924 + 5 x 0.4 x 1727.42) x 1.466 x 0.45 = 21051.48125216225.
    // Breastplate 216 % of ATK: 4678.676567164801; fourth constellation 400 %: 8664.21586512.
    {"Noelle", "10000034", "12510", A::defPercent, A::geoDmg, A::crPercent,
     [](V& v) { v.noellesweepingtimeOn = true; v.noellec4On = true; },
     {3283.3924, 16851, 1727.42, 0, 36.1, 138.2048},
     {{Card::normal, "Normal Attack Damage/per loop:", 0, {21051.48125216225, 31554.47213189564, 50145.63881375059}},
      {Card::skill, "Breastplate DMG:(216.0%)", 0, {4678.676567164801, 7012.95873598401, 11144.832159461781}},
      {Card::skill, "Additional Breastplate DMG:(400%)", 0, {8664.21586512, 12986.96062219261, 20638.57807307737}}}},
    // Alhaitham, Light of Foliar Incision (normal attacks and skill + 120 % EM), EM sands, three
    // mirrors, Spread on. ATK 1319.9, EM 187, CR 40.1, CD 138.2048; dendro 75.4, burst 20; Spread
    // addition 3025.9661139149243; mastery bonus 18.7.
    // Mirror Projection 120.96 % ATK + 241.92 % EM + 120 % EM + Spread, bonus 1.941:
    //   (1.2096 x 1319.9 + 3.6192 x 187 + 3025.966114) x 1.941 x 0.45 = 4628.680182966991.
    // Fetters whole, 10 instances of 218.88 % ATK + 175.1 % EM, Spread on four, bonus 2.141:
    //   (10 x (2.1888 x 1319.9 + 1.751 x 187) + 4 x 3025.966114) x 2.141 x 0.45 = 42650.202738945336.
    {"Alhaitham", "10000078", "11512", A::em, A::dendroDmg, A::crPercent,
     [](V& v) { v.alhaithammirrornum = 3; v.spreadOn = true; },
     {1319.9, 18128, 782, 187, 40.1, 138.2048},
     {{Card::skill, "Mirror Projection DMG:(120.96%ATK + 241.92%EM)×3", 0, {4628.680182966991, 7193.900516960166, 11025.738372476157}},
      {Card::burst, "Particular Field: Fetters of Phenomena whole DMG:", 0, {42650.202738945336, 66286.99832432186, 101594.83013389926}}}},
    // Dehya, Beacon of the Reed Sea, HP sands, constellations 1, 2 and 6 (4 stacks) on. ATK
    // 1690.34, HP 40424.4, CR 69.1768, CD 50; pyro 46.6, burst 20; Melt multiplier 100.
    // Field 108.36 % ATK + (1.86 + 3.6) % HP, + 50: (1.0836 x 1690.34 + 0.0546 x 40424.4) x 1.966
    //   x 0.45 = 3573.1481802408; its Melt copy x 2 = 7146.2963604816.
    // Flame-Mane's Fist 177.66 % ATK + (3.05 + 6) % HP, bonus 1.666, CRIT Rate + 10, CRIT DMG +
    //   60: 4994.101243126801; exp x (1 + 1.1 x 0.791768) = 9343.687751501624; crit x 2.1.
    {"Dehya", "10000079", "12511", A::hpPercent, A::pyroDmg, A::crPercent,
     [](V& v) {
         v.dehyac1On = v.dehyac2On = v.dehyac6On = true;
         v.dehyac6stack = 4;
     },
     {1690.34, 40424.4, 628, 0, 69.1768, 50},
     {{Card::skill, "Molten Inferno:Field DMG:(108.36%ATK + 1.86%HP)", 0, {3573.1481802408, 4809.0429654152085, 5359.7222703612}},
      {Card::skill, "Melt:(200.0%)", 2, {7146.2963604816, 9618.085930830417, 10719.4445407224}},
      {Card::burst, "The Lioness' Bite: Flame-Mane's Fist DMG:(177.66%ATK + 3.05%HP)", 0, {4994.101243126801, 9343.687751501624, 10487.612610566282}}}},
};
// clang-format on

class Group2Build : public SkillDamageBuild {
protected:
    // The build of the table's first paragraph for `c`, recomputed from a fresh state (no switch
    // of an earlier build stays on).
    void build(const Case& c) {
        SkillDamageBuild::TearDown();
        SkillDamageBuild::SetUp();
        auto& gs = qm::GlobalState::instance();
        auto& v = qm::vars();
        startLevel90Build(c.id, c.weapon);
        gs.setArtifactMainAttr(qm::ArtifactType::sands, c.sands);
        gs.setArtifactMainAttr(qm::ArtifactType::goblet, c.goblet);
        gs.setArtifactMainAttr(qm::ArtifactType::circlet, c.circlet);
        qm::weaponstatcontrol();
        qm::artifactstatcontrol("A", "gladiator");
        qm::artifactstatcontrol("B", "royal");
        c.switches(v);
        qm::buildcalc();
    }

    // The build of `id` from the table.
    const Case& buildOf(const char* id) {
        for (const Case& c : kCases)
            if (std::string(c.id) == id) {
                build(c);
                return c;
            }
        throw std::runtime_error("no case");
    }
};

class Group2Bars : public Group2Build, public ::testing::WithParamInterface<Case> {};

TEST_P(Group2Bars, RealBuildMatchesItsHandWorkedValues) {
    const Case& c = GetParam();
    build(c);
    const V& v = qm::vars();
    EXPECT_NEAR(v.totalATK, c.totals.atk, 1e-6);
    EXPECT_NEAR(v.totalHP, c.totals.hp, 1e-6);
    EXPECT_NEAR(v.totalDEF, c.totals.def, 1e-6);
    EXPECT_EQ(v.totalEM, c.totals.em);
    EXPECT_NEAR(v.totalCRpercent, c.totals.cr, 1e-9);
    EXPECT_NEAR(v.totalCDpercent, c.totals.cd, 1e-9);
    for (const Bar& b : c.bars) {
        SCOPED_TRACE(b.label);
        const auto items = shown(b.card, c.id);
        const ShownItem* s = findShown(items, QString::fromUtf8(b.label), b.nth);
        ASSERT_NE(s, nullptr) << labelsOf(items).join(" | ").toStdString();
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(s->view.values[i], b.want[i], 1e-9 * b.want[i]) << "value " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, Group2Bars, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Each copy is its hit's own row times the reaction factor, options included.
TEST_F(Group2Build, VaporizeAndMeltCopiesAreTheirHitTimesTheReactionFactor) {
    struct Copy {
        const char* id;
        Card card;
        int tileIndex;
        double multiple;
    };
    const Copy copies[] = {
        {"10000033", Card::burst, 2, 2.0},  // Riptide Blast: Vaporize
        {"10000070", Card::burst, 1, 2.0},  // Lingering Aeon with the fourth constellation's 50
        {"10000079", Card::skill, 0, 1.5},  // Indomitable Flame: Vaporize, then Melt x 2
        {"10000079", Card::burst, 1, 1.5},  // Incineration Drive with the sixth constellation
    };
    for (const Copy& cp : copies) {
        SCOPED_TRACE(std::string(cp.id) + " tile " + std::to_string(cp.tileIndex));
        buildOf(cp.id);
        qm::vars().vaporizemultiplier = 123.4;
        qm::vars().meltmultiplier = 111.1;
        const auto items = shown(cp.card, cp.id);
        std::vector<std::size_t> heads;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].what == What::tile) heads.push_back(i);
        ASSERT_GT(heads.size(), static_cast<std::size_t>(cp.tileIndex));
        const ShownItem& head = items[heads[static_cast<std::size_t>(cp.tileIndex)]];
        std::vector<const ShownItem*> children;
        for (std::size_t i = heads[static_cast<std::size_t>(cp.tileIndex)] + 1;
             i < items.size() && items[i].depth > 0; ++i)
            if (items[i].what == What::bar) children.push_back(&items[i]);
        ASSERT_FALSE(children.empty());
        const double vap = cp.multiple * 123.4 / 100;
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(children[0]->view.values[i], head.view.values[i] * vap, 1e-9 * head.view.values[i]);
        EXPECT_EQ(children[0]->view.labelColour, QColor::fromRgba(red));
        if (children.size() > 1) {  // Dehya's Melt: 2 x the Melt multiplier
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_NEAR(children[1]->view.values[i], head.view.values[i] * 2 * 111.1 / 100,
                            1e-9 * head.view.values[i]);
        }
    }
}

TEST_F(Group2Build, CynoFollowsHisBurstModeInElementLabelsAndSums) {
    buildOf("10000071");
    auto& v = qm::vars();
    v.cynowolfsswiftnessOn = false;
    v.cynofeatherfallOn = true;
    qm::buildcalc();
    const auto off = shown(Card::normal, "10000071");
    // Nine bars in the tile: no 5-hit.
    EXPECT_EQ(shape(off),
              "gap gap tile >bar >gap >bar >gap >bar >gap >bar >gap >bar >gap >bar >gap >bar >gap >bar >gap gap");
    QStringList labels = labelsOf(off);
    EXPECT_EQ(labels[3], "3-Hit Damage:(57.93% ×2)");
    EXPECT_EQ(labels[4], "4-Hit Damage:(150.02%)");
    EXPECT_EQ(labels[5], "PhysicalCharged Attack Damage:(241.91%)");
    EXPECT_EQ(off[2].view.colours[0], QColor::fromRgba(qm::palette::grey.shade(500)));
    // Five physical hits, the 3-hit twice.
    const double atk = v.totalATK;
    const double physicalFactor = 0.45 * (1 + v.physicalDMGpercent / 100 + v.normalDMGpercent / 100);
    double sum = 0;
    for (double r : {v.normal1hitratio, v.normal2hitratio, v.normal3hitratio, v.normal3hitratio, v.normal4hitratio})
        sum += r / 100 * atk * physicalFactor;
    EXPECT_NEAR(off[2].view.values[0], sum, 1e-9 * sum);
    // The skill card: Chasmic Soulfarer without the 35, then the bolt.
    EXPECT_EQ(shape(shown(Card::skill, "10000071")), "gap gap gap bar gap bar gap");
    const auto skillOff = shown(Card::skill, "10000071");
    const double soul = v.cynochasmicsoulfarerratio / 100 * atk + v.aggravateincrease;
    EXPECT_NEAR(skillOff[3].view.values[0], soul * (1 + v.electroDMGpercent / 100 + v.skillDMGpercent / 100) * 0.45,
                1e-9 * soul);

    v.cynowolfsswiftnessOn = true;
    v.cynofeatherfallOn = false;
    qm::buildcalc();
    const auto on = shown(Card::normal, "10000071");
    labels = labelsOf(on);
    EXPECT_EQ(labels[3], "3-Hit Damage:(206.83%)");
    EXPECT_EQ(labels[4], "4-Hit Damage:(102.19% ×2)");
    EXPECT_EQ(labels[5], "5-Hit Damage:(258.65%)");
    EXPECT_EQ(labels[6], "PhysicalCharged Attack Damage:(199.75%)");
    EXPECT_EQ(on[2].view.colours[0], QColor::fromRgba(qm::palette::purple.shade(500)));
    EXPECT_EQ(shape(shown(Card::skill, "10000071")), "gap gap gap bar gap");
    EXPECT_TRUE(labelsOf(shown(Card::skill, "10000071"))[0].startsWith("Mortuary Rite DMG"));
}

TEST_F(Group2Build, AlhaithamsMirrorsSetElementProjectionAndBurstInstances) {
    buildOf("10000078");
    auto& v = qm::vars();
    v.spreadOn = false;
    struct Step {
        int mirrors;
        qm::ElementType element;
        int skillBars;
        int instances;
    };
    const Step steps[] = {{0, physical, 1, 4}, {1, dendro, 2, 6}, {2, dendro, 2, 8}, {3, dendro, 2, 10}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.mirrors);
        v.alhaithammirrornum = s.mirrors;
        qm::buildcalc();
        const auto normal = shown(Card::normal, "10000078");
        EXPECT_EQ(normal[2].view.colours[0], QColor::fromRgba(elementSwatch(s.element)->shade(500)));
        EXPECT_EQ(labelsOf(shown(Card::skill, "10000078")).size(), s.skillBars);
        const auto burst = shown(Card::burst, "10000078");
        const double one = burst[1].view.values[0];
        EXPECT_NEAR(burst[3].view.values[0], s.instances * one, 1e-9 * one);
    }
    EXPECT_TRUE(labelsOf(shown(Card::skill, "10000078"))[1].endsWith("%EM)×3"));
    EXPECT_TRUE(labelsOf(shown(Card::burst, "10000078"))[0].endsWith("%ATK + 175.1%)"));
    // A count outside 0..3 has no whole-burst bar.
    v.alhaithammirrornum = 4;
    EXPECT_EQ(shape(shown(Card::burst, "10000078")), "gap bar gap gap");
}

TEST_F(Group2Build, NahidasMasteryBonusAndCritRateStartAbove200AndStopAtTheirCaps) {
    buildOf("10000073");
    auto& v = qm::vars();
    v.nahidaillusoryheartOn = false;
    const auto triKarma = [&](int em) {
        v.totalEM = em;  // what the recomputation would have written
        const auto skill = shown(Card::skill, "10000073");
        return findShown(skill, labelsOf(skill)[2])->view;
    };
    const double cd = v.totalCDpercent / 100;
    const double cr = v.totalCRpercent;
    // nc per point of mastery is known, so the bonus factor is nc / terms; the rate from exp / nc.
    struct Step {
        int em;
        double bonus, rate;
    };
    for (const Step& s : {Step{200, 0, 0}, Step{201, 0.1, 0.03}, Step{1000, 80, 24}, Step{1200, 80, 24}}) {
        SCOPED_TRACE(s.em);
        const BarView bar = triKarma(s.em);
        const double terms = v.nahidatrikarmaATKratio / 100 * v.totalATK + v.nahidatrikarmaEMratio / 100 * s.em;
        const double factor = 1 + v.dendroDMGpercent / 100 + v.skillDMGpercent / 100 + v.allDMGpercent / 100 + s.bonus / 100;
        EXPECT_NEAR(bar.values[0], terms * factor * 0.45, 1e-9 * bar.values[0]);
        EXPECT_NEAR(bar.values[1], bar.values[0] * (1 + cd * (cr + s.rate) / 100), 1e-9 * bar.values[1]);
    }
    // The pyro bonus needs the burst and one or two pyro members.
    v.totalEM = 200;
    const double plain = triKarma(200).values[0];
    v.nahidaillusoryheartOn = true;
    v.nahidapyrocount = 0;
    EXPECT_DOUBLE_EQ(triKarma(200).values[0], plain);
    v.nahidapyrocount = 2;
    const double factor = 1 + v.dendroDMGpercent / 100 + v.skillDMGpercent / 100 + v.allDMGpercent / 100;
    EXPECT_NEAR(triKarma(200).values[0], plain * (factor + v.nahidaillusoryheart2Pyroratio / 100) / factor, 1e-9 * plain);
}

TEST_F(Group2Build, SwitchesAddAndDropTheirBarsWithTheirGaps) {
    struct Shape {
        const char* id;
        Card card;
        std::function<void(V&)> set;
        const char* want;  // the card as drawn first (tiles folded unless they start open)
    };
    const Shape shapes[] = {
        {"10000054", Card::normal, [](V& v) { v.kokomic1On = false; }, "gap gap tile"},
        {"10000069", Card::normal, [](V& v) { v.tighnaric6On = false; }, "gap gap tile gap bar gap bar gap"},
        {"10000069", Card::normal, [](V& v) { v.tighnaric6On = true; }, "gap gap tile gap bar gap bar gap bar"},
        {"10000073", Card::skill, [](V& v) { v.nahidac6On = false; }, "gap gap gap bar gap bar gap bar gap"},
        {"10000073", Card::skill, [](V& v) { v.nahidac6On = true; }, "gap gap gap bar gap bar gap bar gap bar gap"},
        {"10000042", Card::skill, [](V& v) { v.keqingc1On = true; }, "gap gap gap bar gap bar gap bar gap bar"},
        {"10000042", Card::burst, [](V&) {}, "gap tile >bar >gap >bar >gap >bar >gap gap"},
        {"10000031", Card::normal, [](V& v) { v.fischlc1On = true; }, "gap gap tile gap bar gap bar"},  // the harp's bar last
        {"10000031", Card::skill, [](V& v) { v.fischlstellarpredatorOn = v.fischlsinfulhexOn = v.fischlc6On = false; },
         "gap gap gap bar gap bar gap"},
        {"10000031", Card::burst, [](V& v) { v.fischlc4On = false; }, "gap bar gap"},
        {"10000075", Card::skill, [](V& v) { v.wandererc6On = v.wanderergalesOn = false; },
         "gap gap gap bar gap bar gap bar gap bar gap bar gap"},
        {"10000075", Card::skill, [](V& v) { v.wandererc6On = v.wanderergalesOn = true; },
         "gap gap gap bar gap bar gap bar gap bar gap bar gap bar gap bar gap bar gap bar"},
        {"10000034", Card::skill, [](V& v) { v.noellec4On = false; }, "gap gap gap bar gap bar gap bar gap"},
        {"10000079", Card::skill, [](V&) {}, "gap gap gap tile tile tile"},
        {"10000033", Card::skill, [](V&) {}, "gap gap gap tile"},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(std::string(s.id) + " " + s.want);
        buildOf(s.id);
        s.set(qm::vars());
        EXPECT_EQ(shape(shown(s.card, s.id, false)), s.want);
    }
    // Dehya's tile bodies open with a gap: gap, Vaporize, gap, Melt, gap.
    buildOf("10000079");
    EXPECT_EQ(shape(shown(Card::burst, "10000079")), "gap tile >gap >bar >gap >bar >gap tile >gap >bar >gap >bar >gap");
    // Kokomi's fish closes her tile without a gap.
    buildOf("10000054");
    EXPECT_TRUE(shape(shown(Card::normal, "10000054")).ends_with(">bar >gap >bar"));
}

TEST_F(Group2Build, KokomisBurstShareIsATermOfRatioZeroWhileTheBurstIsOff) {
    buildOf("10000054");
    auto& v = qm::vars();
    v.kokominereidsOn = false;
    const double atk = v.totalATK;
    const double hpShareOfWeapon = 0.01 * v.totalHP;  // the moonglow's normal-attack addition
    const double factor = (1 + v.hydroDMGpercent / 100) * 0.45;
    const auto normal = shown(Card::normal, "10000054");
    EXPECT_NEAR(findShown(normal, "1-Hit Damage:(123.08%)")->view.values[0],
                (1.2308 * atk + hpShareOfWeapon) * factor, 1e-9 * atk);
    EXPECT_NEAR(findShown(normal, "Charged Attack Damage:(266.98%)")->view.values[0], 2.6698 * atk * factor, 1e-9 * atk);
    EXPECT_NEAR(findShown(shown(Card::skill, "10000054"), "Bake Kurage Damage:(196.54%)")->view.values[0],
                1.9654 * atk * factor, 1e-9 * atk);
    // The heal lines: one decimal, and a green bar that follows the damage scale.
    const auto skill = shown(Card::skill, "10000054");
    EXPECT_TRUE(skill[5].view.label.startsWith("Bake Kurage Regeneration:(")) << skill[5].view.label.toStdString();
    EXPECT_TRUE(skill[5].view.label.endsWith(fixedText(v.kokomikurageregeneration, 1) + ")"));
    EXPECT_NEAR(skill[6].view.widths[0], v.kokomikurageregeneration / 50, 1e-9);
    EXPECT_EQ(skill[6].view.colours[0], QColor::fromRgba(greenAccent400));
    qm::GlobalState::instance().setDmgScale(20);
    EXPECT_NEAR(shown(Card::skill, "10000054")[6].view.widths[0], v.kokomikurageregeneration / 25, 1e-9);
}

TEST_F(Group2Build, NoellesHealingAndAbsorptionAreDefBasedWithTwoDecimals) {
    buildOf("10000034");
    auto& v = qm::vars();
    v.totalhealingbonus = 10;
    v.incominghealingbonus = 5;
    const auto skill = shown(Card::skill, "10000034");
    // (38.3 % x 1727.42 + 226) x 1.15 = 887.60186 x 1.15 = 1020.742139.
    EXPECT_EQ(skill[5].view.label, "Breastplate Healing:1020.74(38.3%DEF+226.0)");
    EXPECT_NEAR(skill[5].view.values[0], 1020.742139, 1e-6);
    // 288 % x 1727.42 + 1693.66 = 6668.6296, no healing bonus.
    EXPECT_EQ(skill[7].view.label, "Breastplate Absorption:6668.63(288.0%DEF+1693.66)");
    EXPECT_NEAR(skill[7].view.values[0], 6668.6296, 1e-6);
    EXPECT_EQ(skill[7].view.colours[0], QColor::fromRgba(grey900));
}

TEST_F(Group2Build, KeqingsBurstTileIsTheOneThatOpensWhenTheCardIsBuilt) {
    buildOf("10000042");
    SkillDamage panel;
    panel.resize(480, 900);
    panel.show();
    panel.refresh();
    ASSERT_EQ(panel.tiles(Card::burst).size(), 1);
    EXPECT_TRUE(panel.tiles(Card::burst).front()->isExpanded());
    ASSERT_EQ(panel.tiles(Card::normal).size(), 1);
    EXPECT_FALSE(panel.tiles(Card::normal).front()->isExpanded());
    // Its sum and the three single hits under it are on show at once.
    EXPECT_EQ(panel.shownRowWidgets(Card::burst).size(), 1 + 1 + 6 + 1);
}

// Every key that the group's labels use is translated in the three shipped languages.
TEST(Group2Labels, EveryKeyHasItsThreeTranslations) {
    std::set<QString> keys;
    std::function<void(const Label&)> fromLabel = [&](const Label& label) {
        for (const LabelPiece& p : label) {
            if (p.form == LabelPiece::Form::key) keys.insert(p.text);
            fromLabel(p.ifTrue);
            fromLabel(p.ifFalse);
        }
    };
    std::function<void(const std::vector<Item>&)> fromItems = [&](const std::vector<Item>& items) {
        for (const Item& i : items) {
            fromLabel(i.row.label);
            fromItems(i.children);
        }
    };
    for (const CharacterBlocks& b : group2Blocks())
        for (const Block* block : {&b.normal, &b.skill, &b.burst, &b.skillLead}) fromItems(*block);
    ASSERT_GT(keys.size(), 80u);
    for (const char* code : {"en", "zh", "ja"}) {
        const QJsonObject table =
            QJsonDocument::fromJson(QByteArray::fromStdString(qm::loadLibJsonString(std::string("langs/") + code + ".json")))
                .object();
        for (const QString& k : keys) {
            const QString t = table.value(k).toString();
            EXPECT_FALSE(t.isEmpty()) << code << " lacks " << k.toStdString();
            if (std::string(code) == "en") EXPECT_EQ(t, k);
            else EXPECT_NE(t, k) << code << " keeps the English " << k.toStdString();
        }
    }
}

}  // namespace
}  // namespace qm::app::test
