// The damage bars of Jean, Baizhu, Lyney, Neuvillette, Wriothesley, Furina, Navia, Chiori and
// Arlecchino: per character a real build over the committed catalogue and a few rows whose values
// are worked out by hand below; then the layouts and the switches that change them.
//
// Every build: level 90, talents 10/10/10, constellation 0, the weapon named at level 90 and
// refinement 1, the default five 5-star level-20 pieces (flower HP, plume ATK, sands ATK %,
// circlet CRIT Rate) with the goblet of the character's element, sets Gladiator's Finale 2 and
// Noblesse Oblige 2 unless said otherwise, enemy 1 at level 90 without DEF reduction. The totals
// are buildcalc's (asserted in each case); the talent multipliers are the talent table's level-10
// values, which the labels show.
//
// Common factors: DEF (90 + 100) / ((90 + 100) + 100 + 90) = 0.5; enemy 1 has 10 % RES everywhere,
// so RES 0.9; k = 0.5 x 0.9 = 0.45. A hit: nc = terms x (1 + element + kind + all + extra) x k;
// exp = nc x (1 + CD/100 x CR/100); c = nc x (1 + CD/100), CR and CD with the row's options.
// Healing: the amount x (1 + healing bonus/100 + incoming healing bonus/100).
#include <functional>

#include "app/skill_damage_test_support.h"
#include "artifacts/artifact_model.h"
#include "artifacts/artifact_stat_control.h"
#include "buildcalc/buildcalc.h"
#include "buildcalc/weapon_stat_control.h"
#include "components/skill_damage/bar_eval.h"
#include "components/skill_damage/character_blocks.h"

namespace qm::app::test {
namespace {

using namespace qm::app::bars;
using qm::ArtifactAttr;
using What = ShownItem::What;

// One row to find in a card (the nth with exactly this label) and its values; for an S row only
// the first value counts, for a T row only the label.
struct Want {
    Card card;
    const char* label;
    int nth;
    double nc, exp, c;
};

struct Case {
    const char* name;
    const char* id;
    const char* weapon;
    ArtifactAttr goblet;
    std::function<void(qm::BuildVariables&)> switches;  // before the recomputation
    std::vector<std::pair<double qm::BuildVariables::*, double>> totals;
    std::vector<Want> rows;
    ArtifactAttr sands = ArtifactAttr::atkPercent;
    const char* setB = "royal";
    std::function<void(qm::BuildVariables&)> after = {};  // a slider value set on the result, then recomputed
};

using V3 = qm::BuildVariables;

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // Jean, Favonius Sword; Constellation 1 switch on. ATK 1450.74, Anemo 46.6 %, burst 20 %,
    // CRIT 36.1 / 50, healing bonus 22.1 % (her ascension).
    {"Jean",
     "10000003",
     "11401",
     ArtifactAttr::anemoDmg,
     [](V3& v) { v.jeanc1On = true; },
     {{&V3::totalATK, 1450.74}, {&V3::anemoDMGpercent, 46.6}, {&V3::burstDMGpercent, 20}, {&V3::totalCRpercent, 36.1},
      {&V3::totalCDpercent, 50}, {&V3::totalhealingbonus, 22.1}},
     {
         // 0.9554 x 1450.74 x 1 x 0.45 = 623.7166482; exp x (1 + 0.5 x 0.361) = x 1.1805; c x 1.5
         {Card::normal, "1-Hit Damage:(95.54%)", 0, 623.7166482, 736.2975032001, 935.5749723},
         // (95.54 + 90.1 + 119.17 + 130.22 + 156.57) % = 5.916 x 1450.74 x 0.45
         {Card::normal, "Normal Attack Damage/per loop:", 0, 3862.160028, 4559.279913054, 5793.240042},
         // 5.256 x 1450.74 x (1 + 0.466 + 0.40 C1) x 0.45
         {Card::skill, "Gale Blade DMG:(525.6%)", 0, 6402.787602768, 7558.4907650676, 9604.181404152},
         // 7.6464 x 1450.74 x (1 + 0.466 + 0.20) x 0.45
         {Card::burst, "Dandelion Breeze Burst DMG:(764.64%)", 0, 8316.3758704992, 9817.4817151243, 12474.5638057488},
         // 1450.74 x 0.15 x 1.221
         {Card::normal, "Wind Companion Healing:265.70(15%ATK)", 0, 265.703031, 0, 0},
         // (452.16 % x 1450.74 + 3388.97) x 1.221
         {Card::burst, "Field Activation Healing:12147.28(452.16%ATK+3388.97)", 0, 12147.284536464, 0, 0},
     }},
    // Baizhu, Favonius Codex; Constellations 2 and 6 on. ATK 1467.54, HP 21972.224, Dendro 71.6 %,
    // burst 20 %, CRIT 36.1 / 50, healing bonus 20 %, no Spread addition.
    {"Baizhu",
     "10000082",
     "14401",
     ArtifactAttr::dendroDmg,
     [](V3& v) { v.baizhuc2On = v.baizhuc6On = true; },
     {{&V3::totalATK, 1467.54}, {&V3::totalHP, 21972.224}, {&V3::dendroDMGpercent, 71.6}, {&V3::totalhealingbonus, 20},
      {&V3::spreadincrease, 0}},
     {
         // 2.1787 x 1467.54 x 1.716 x 0.45
         {Card::normal, "Charged Attack Damage:(217.87%)", 0, 2468.9777611356, 2914.6282470206, 3703.4666417034},
         // (1.7472 x 1467.54 + 0.08 x 21972.224) x (1 + 0.716 + 0.20) x 0.45
         {Card::burst, "Spiritvein DMG:(174.72%+8%HP)", 0, 3726.3109752576, 4398.9101062916, 5589.4664628864},
         // 2.5 x 1467.54 x 1.716 x 0.45
         {Card::skill, "Gossamer Sprite: Splice DMG:(250%)", 0, 2833.08597, 3344.457987585, 4249.628955},
         // (14.4 % x 21972.224 + 1694.95) x 1.2
         {Card::skill, "Universal Diagnosis Healing:5830.74(14.4%HP+1694.95)", 0, 5830.7403072, 0, 0},
         // one fifth of it
         {Card::skill, "Gossamer Sprite: Splice Healing:1166.15(14.4%HP+1694.95)×20％", 0, 1166.14806144, 0, 0},
         // 1.44 % x 21972.224 + 169.5, no healing bonus
         {Card::burst, "Seamless Shield Absorption:485.90(1.44%HP+169.5)", 0, 485.9000256, 0, 0},
     }},
    // Lyney, Favonius Warbow, sands Elemental Mastery; Constellation 6 on; Conclusive Ovation on at
    // choice 2 (CO 100), Perilous Performance on (PP 80), 5 Prop Surplus stacks (the defaults).
    // ATK 1221.96, HP 15801, EM 187, Pyro 46.6 %, CRIT 55.3 / 50, vaporizemultiplier
    // 132.731218931597 (the copy's factor 1.5 x 1.32731218931597, its label 199.1 %).
    {"Lyney",
     "10000084",
     "15401",
     ArtifactAttr::pyroDmg,
     [](V3& v) { v.lyneyc6On = true; },
     {{&V3::totalATK, 1221.96}, {&V3::totalHP, 15801}, {&V3::pyroDMGpercent, 46.6}, {&V3::totalCRpercent, 55.3},
      {&V3::totalCDpercent, 50}, {&V3::vaporizemultiplier, 132.731218931597}},
     {
         // 2.232 x 1221.96 x (1 + 0.466 + 1.00 CO) x 0.45; exp x (1 + 0.5 x 0.553)
         {Card::normal, "Charged Aim Shoot Damage:(223.2%)", 0, 3026.612114784, 3863.4703645218, 4539.918172176},
         // the same times 1.5 x 1.32731218931597 (CO counts in the copy as in its hit)
         {Card::normal, "Vaporize:(199.1%)", 0, 6025.8887284263, 7692.0469618362, 9038.8330926394},
         // (3.816 + 0.80 PP) x 1221.96 x (1 + 0.466 + 1.00) x 0.45
         {Card::normal, "Pyrotechnic Strike DMG:(381.6%)", 0, 6259.337599392, 7990.0444456239, 9389.006399088},
         // 3.816 x 0.8 x 1221.96 x (1 + 0.466 + 0.80 PP + 1.00 CO) x 0.45
         {Card::normal, "Pyrotechnic Strike: Reprised DMG:(305.28%)", 0, 5482.5681275136, 6998.4982147711,
          8223.8521912704},
         // 15801 x 115.2 %
         {Card::normal, "Grin-Malkin Hat HP:(18202.8)", 0, 0, 0, 0},
         // (3.0096 + 5 x 0.9576) x 1221.96 x (1 + 0.466 + 1.00) x 0.45
         {Card::skill, "Bewildering Lights DMG 5stacks Prop Surplus:(300.96% + 478.8%)", 0, 10573.6158719712,
          13497.2206605712, 15860.4238079568},
     },
     ArtifactAttr::em},
    // Neuvillette, Favonius Codex; Constellations 2 and 6 on, 3 Heir stacks (HA 1.6, C2 +42 CRIT DMG).
    // ATK 1492.24, HP 19475, Hydro 76.6 %, CRIT 36.1 / 88.4.
    {"Neuvillette",
     "10000087",
     "14401",
     ArtifactAttr::hydroDmg,
     [](V3& v) { v.neuvillettec2On = v.neuvillettec6On = true; },
     {{&V3::totalHP, 19475}, {&V3::hydroDMGpercent, 76.6}, {&V3::chargedDMGpercent, 0}, {&V3::totalCDpercent, 88.4}},
     {
         // 14.47 % x 1.6 x 19475 x 1.766 x 0.45; CRIT DMG 88.4 + 42
         {Card::normal, "ChargedAttack:Equitable Judgment DMG:(14.47%HP)", 0, 3583.1846844, 5269.9473754732,
          8255.6575128576},
         // twice that, blue
         {Card::normal, "Vaporize:(200.0%)", 0, 7166.3693688, 10539.8947509464, 16511.3150257152},
         // 10 % x 1.6 x 19475 x 1.766 x 0.45; CRIT DMG 130.4
         {Card::normal, "Additional Current DMG:(10%HP)", 0, 2476.2852, 3641.9816001888, 5705.3611008},
         // one hit of 130.21 % ATK: 1.3021 x 1492.24 x 1.766 x 0.45
         {Card::normal, "3-Hit Damage:(130.21% ×2)", 0, 1544.1384209688, 2036.910050422, 2909.1567851052},
         // 16.39 % of HP: 0.1639 x 19475 x (1 + 0.766 + 0.20) x 0.45
         {Card::burst, "Waterfall DMG:(16.39%)", 0, 2823.92037675, 3725.10114306, 5320.265989797},
     }},
    // Wriothesley, Favonius Codex; Constellations 1, 2 and 6 on; the Plea, Icefang Rush and 5
    // Reckoning stacks by default. ATK 1908.08, Cryo 46.6 %, CRIT 36.1 / 88.4; Enhanced Repelling
    // Fist 170.31 %.
    {"Wriothesley",
     "10000086",
     "14401",
     ArtifactAttr::cryoDmg,
     [](V3& v) { v.wriothesleyc1On = v.wriothesleyc2On = v.wriothesleyc6On = true; },
     {{&V3::totalATK, 1908.08}, {&V3::cryoDMGpercent, 46.6}, {&V3::totalCRpercent, 36.1}, {&V3::totalCDpercent, 88.4}},
     {
         // 2.7533 x 1908.08 x (1 + 0.466 + 2.00) x 0.45; CRIT 46.1 / 168.4
         {Card::normal, "Rebuke: Vaulting Fist DMG:(275.33%)", 0, 8193.9099408408, 14555.0388817541, 21992.4542812167},
         // times 1.5, bonus and CRIT options kept
         {Card::normal, "Melt:(150.0%)", 0, 12290.8649112612, 21832.5583226311, 32988.6814218251},
         // 2.7533 x 1908.08 x 1.466 x 0.45, no options
         {Card::normal, "Addtional icicle DMG:(275.33%)", 0, 3465.7449432408, 4571.7473325076, 6529.4634730657},
         // 74.93 % x 170.31 % = 1.27613283 x 1908.08 x 1.466 x 0.45, two hits as the label says
         {Card::normal, "4-Hit Damage:(74.93% ×170.31% ×2)", 0, 2 * 1606.3454409167, 2 * 2118.9688234039,
          2 * 3026.3548106871},
         // (105.48 + 102.39 + 132.88 + 2 x 74.93 + 179.37) % x 1.7031 x 1908.08 x 1.466 x 0.45
         {Card::normal, "Normal Attack Damage/per loop:", 0, 14362.9963766902, 18946.5732324051, 27059.8851736844},
         // 2.2896 x 1908.08 x (1 + 0.466 + 0.20 + 2.00) x 0.45
         {Card::burst, "Darkgold Wolfbite DMG:(228.96% ×5)", 0, 7207.1103252096, 9507.0722006318, 13578.1958526949},
     }},
    // Furina, Favonius Sword, Gladiator's Finale 4 (normal attacks +35 %); both sixth-constellation
    // switches on, 4 party members above half HP (H 1.4). ATK 1459.64, HP 20087, Hydro 46.6 %,
    // all DMG 75 % (Fanfare), normal 35 %, CRIT 55.3 / 50, incoming healing 30 %.
    {"Furina",
     "10000089",
     "11401",
     ArtifactAttr::hydroDmg,
     [](V3& v) { v.furinac6On1 = v.furinac6On2 = true; },
     {{&V3::totalATK, 1459.64}, {&V3::totalHP, 20087}, {&V3::allDMGpercent, 75}, {&V3::normalDMGpercent, 35},
      {&V3::incominghealingbonus, 30}},
     {
         // (0.9565 x 1459.64 + (0.18 + 0.25) x 20087) x (1 + 0.466 + 0.35 + 0.75) x 0.45
         {Card::normal, "1-Hit Damage:(95.65%)", 0, 11585.746720602, 14789.2056888485, 17378.620080903},
         // twice that: the copy is a normal attack as its hit
         {Card::normal, "Vaporize:(200.0%)", 0, 23171.493441204, 29578.4113776969, 34757.240161806},
         // 14.16 % x 1.4 x 20087 x (1 + 0.466 + 0.75 + 0.140609 P) x 0.45, P = 20087 x 0.7 / 1000
         {Card::skill, "Ousia Bubble DMG:(14.16%HP)", 0, 4222.8573821235, 5390.4774482806, 6334.2860731852},
         // twice that, P kept
         {Card::skill, "Vaporize:(200.0%)", 0, 8445.7147642469, 10780.9548965612, 12668.5721463704},
         // 0.187 x 1459.64 x (1 + 0.466 + 0.75) x 0.45, no kind bonus
         {Card::normal, "Spiritbreath Thorn/Surging Blade DMG:(18.7%)", 0, 272.188412496, 347.4485085511, 408.282618744},
         // 20087 x 0.04 x 1.3
         {Card::normal, "Extra Healing:1044.52(4%HP)", 0, 1044.524, 0, 0},
         // (8.64 % x 20087 + 1016.97) x 1.3
         {Card::skill, "Singer of Many Waters Healing:3578.23(8.64%HP+1016.97)", 0, 3578.23284, 0, 0},
     },
     ArtifactAttr::atkPercent,
     "gladiator"},
    // Navia, Favonius Greatsword; Constellations 2 and 6 on; Undisclosed on and 6 Shrapnel stacks
    // (the defaults): X 45, CRIT Rate +36, CRIT DMG +135. ATK 1959.48, Geo 46.6 %, normal 40 %,
    // CRIT 36.1 / 88.4.
    {"Navia",
     "10000091",
     "12401",
     ArtifactAttr::geoDmg,
     [](V3& v) { v.naviac2On = v.naviac6On = true; },
     {{&V3::totalATK, 1959.48}, {&V3::geoDMGpercent, 46.6}, {&V3::normalDMGpercent, 40}, {&V3::skillDMGpercent, 0}},
     {
         // 7.1064 x 2 x 1959.48 x (1 + 0.466 + 0.45) x 0.45; CRIT 72.1 / 223.4
         {Card::skill, "Rosula Shardshot DMG(11):(710.64% * 2)", 0, 24012.0090499968, 62688.4881949533, 77654.8372676897},
         {Card::skill, "Rosula Shardshot DMG(5):(710.64%)", 0, 12006.0045249984, 31344.2440974767, 38827.4186338448},
         // 0.648 x 1959.48 x 1.916 x 0.45, no CRIT options
         {Card::skill, "Surging Blade DMG:(64.8%)", 0, 1094.772449088, 1444.1406121308, 2062.5512940818},
         // (184.86 + 171.0 + 3 x 68.96 + 263.76) % x 1959.48 x (1 + 0.466 + 0.40) x 0.45
         {Card::normal, "Normal Attack Damage/per loop:", 0, 13599.02731734, 17938.8033109588, 25620.5674658686},
         // three hits, as the label says: 3 x 0.6896 x 1959.48 x 1.866 x 0.45
         {Card::normal, "3-Hit Damage:(68.96% ×3)", 0, 3 * 1134.6508454976, 3 * 1496.7451619162,
          3 * 2137.6821929175},
     }},
    // Chiori, Favonius Sword; Constellations 2 and 6 on, Tailoring on (geo). ATK 1589.86,
    // DEF 953, Geo 66.6 %, CRIT 55.3 / 50.
    {"Chiori",
     "10000094",
     "11401",
     ArtifactAttr::geoDmg,
     [](V3& v) { v.chioric2On = v.chioric6On = true; },
     {{&V3::totalATK, 1589.86}, {&V3::totalDEF, 953}, {&V3::geoDMGpercent, 66.6}, {&V3::normalDMGpercent, 0}},
     {
         // (0.9767 x 1589.86 + 2.35 x 953) x 1.666 x 0.45
         {Card::normal, "1-Hit Damage:(97.67%)", 0, 2843.1369866214, 3629.2643634222, 4264.7054799321},
         // one hit, no DEF term: 1.0736 x 1589.86 x 1.666 x 0.45
         {Card::normal, "Charged Attack Damage:(107.36% ×2)", 0, 1279.6432098912, 1633.4645574261, 1919.4648148368},
         // (97.67 + 92.58 + 2 x 60.13 + 148.5) % x 1589.86 + 5 x 2.35 x 953, x 1.666 x 0.45
         {Card::normal, "Normal Attack Damage/per loop:", 0, 13865.9761795842, 17699.9185932392, 20798.9642693763},
         // (2.687 x 1589.86 + 3.3588 x 953) x 1.666 x 0.45
         {Card::skill, "Fluttering Hasode DMG/Coordinated Attack DMG:(268.7%ATK + 335.88%DEF)", 0, 5602.425797934,
          7151.4965310627, 8403.638696901},
         // 1.7 x (1.4774 x 1589.86 + 1.8468 x 953) x 1.666 x 0.45
         {Card::skill, "Kinu DMG:(147.74%ATK + 184.68%DEF)*170%", 0, 5236.7004257224, 6684.6480934346, 7855.0506385835},
         // (4.6138 x 1589.86 + 5.7672 x 953) x (1.666 + 0.20) x 0.45
         {Card::burst, "Hiyoku: Twin Blades DMG:(461.38%ATK + 576.72%DEF)", 0, 10774.5582098196, 13753.7235548347,
          16161.8373147294},
     }},
    // Arlecchino, Favonius Lance; Constellations 1, 2 and 6 on (the defaults), Bond of Life 50 %.
    // m = 2 x 238 = 476; Masque terms (476 x the Bond left / 100) % ATK: 238, 202.3, 166.6, 130.9,
    // 95.2 (second 4-hit), 59.5, 23.8. ATK 1803.26, HP 17883, Pyro 86.6 %, CRIT 36.1 / 88.4, with
    // C6 46.1 / 158.4 on the string and the burst.
    {"Arlecchino",
     "10000096",
     "13407",
     ArtifactAttr::pyroDmg,
     [](V3&) {},
     {{&V3::totalATK, 1803.26}, {&V3::totalHP, 17883}, {&V3::pyroDMGpercent, 86.6}, {&V3::lifebondpercent, 50}},
     {
         // (0.939 + 2.38) x 1803.26 x 1.866 x 0.45; CRIT 46.1 / 158.4
         {Card::normal, "1-Hit Damage:(93.9%)", 0, 5025.621243618, 8695.4504906177, 12986.2052935089},
         {Card::normal, "Vaporize:(150.0%)", 0, 7538.431865427, 13043.1757359266, 19479.3079402634},
         // (1.6877 + 0.238) x 1803.26 x 1.866 x 0.45
         {Card::normal, "6-Hit Damage:(168.77%)", 0, 2915.8899755454, 5045.1428170481, 7534.6596968093},
         // the seven hits, the first and the first 4-hit x 1.5
         {Card::normal, "Normal Attack Damage/14Vaporizeper loop:", 0, 29746.9383242877, 51468.8666152024,
          76866.0886299594},
         // (6.6672 + 7 x 0.5) x 1803.26 x (1.866 + 0.20) x 0.45; CRIT 46.1 / 158.4
         {Card::burst, "Balemoon Rising DMG:(666.72%)", 0, 17045.2174854384, 29492.0443785252, 44044.8419823728},
         {Card::burst, "Melt:(200.0%)", 0, 34090.4349708768, 58984.0887570504, 88089.6839647457},
         // 9 x 1803.26 x 1.866 x 0.45, no options
         {Card::skill, "Balemoon Bloodfire DMG:(900%)", 0, 13627.776798, 17976.727440885, 25674.731487432},
         // (1803.26 + 17883 x 0.5) x 1.5
         {Card::burst, "Balemoon Rising Healing:16117.14(150%LifeBond+ 150%ATK)", 0, 16117.14, 0, 0},
     },
     ArtifactAttr::atkPercent,
     "royal",
     [](V3& v) { v.lifebondpercent = 50; }},
};

class Group3Bars : public SkillDamageBuild, public ::testing::WithParamInterface<Case> {};

void buildFor(const Case& c) {
    auto& gs = qm::GlobalState::instance();
    auto& v = qm::vars();
    startLevel90Build(c.id, c.weapon);
    gs.setArtifactMainAttr(qm::ArtifactType::goblet, c.goblet);
    gs.setArtifactMainAttr(qm::ArtifactType::sands, c.sands);
    c.switches(v);
    qm::weaponstatcontrol();
    qm::artifactstatcontrol("A", "gladiator");
    qm::artifactstatcontrol("B", c.setB);
    qm::buildcalc();
    if (c.after) {
        c.after(v);
        qm::buildcalc();
    }
}

const BarView* findRow(const std::vector<ShownItem>& items, const QString& label, int nth) {
    const ShownItem* s = findShown(items, label, nth);
    return s ? &s->view : nullptr;
}

TEST_P(Group3Bars, RowsShowTheHandWorkedValuesOfARealBuild) {
    const Case& c = GetParam();
    buildFor(c);
    for (const auto& [member, want] : c.totals)
        ASSERT_NEAR(qm::vars().*member, want, 1e-9 * (1 + std::abs(want))) << "a total of the build changed";

    for (const Want& w : c.rows) {
        SCOPED_TRACE(w.label);
        const auto items = shown(w.card, c.id);
        const BarView* view = findRow(items, QString::fromUtf8(w.label), w.nth);
        ASSERT_NE(view, nullptr) << "no such row";
        const double want[3] = {w.nc, w.exp, w.c};
        const int count = view->bar == BarKind::T ? 0 : view->bar == BarKind::S ? 1 : 3;
        for (int i = 0; i < count; ++i) EXPECT_NEAR(view->values[i], want[i], 1e-9 * want[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, Group3Bars, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The items of a block as words: "bar", "gap", "tile"; children of unfolded tiles after ">".
std::string words(const Block& block, bool unfolded) {
    QStringList out;
    for (const ShownItem& s : shownItems(block, liveContext(), unfolded))
        out << QString(s.depth, '>') + (s.what == What::gap ? "gap" : s.what == What::tile ? "tile" : "bar");
    return out.join(' ').toStdString();
}

std::string repeat(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? " " : "") + piece;
    return out;
}

using Group3Layout = AppTest;

TEST_F(Group3Layout, BlocksStandAsTheirCardsLayThemOutAndFollowTheirSwitches) {
    using Part = Block CharacterBlocks::*;
    struct Layout {
        const char* id;
        Part part;
        std::function<void(V3&)> switches;
        bool unfolded;
        std::string shape;
    };
    const auto none = [](V3&) {};
    const std::string hitGap = ">bar >gap", hitCopyGap = ">bar >bar >gap";
    const Layout layouts[] = {
        // Jean: the healing bar right below the tile, only with Wind Companion.
        {"10000003", &CharacterBlocks::normal, none, true, "tile " + repeat(hitGap, 9) + " bar"},
        {"10000003", &CharacterBlocks::normal, [](V3& v) { v.jeanwindcompanionOn = false; }, false, "tile"},
        {"10000003", &CharacterBlocks::burst, none, false, "bar gap bar gap bar gap bar gap"},
        // Baizhu: the Splice pair only with his second constellation; the shield last, no gap.
        {"10000082", &CharacterBlocks::skill, none, false, "bar gap bar gap"},
        {"10000082", &CharacterBlocks::skill, [](V3& v) { v.baizhuc2On = true; }, false, "bar gap bar gap bar gap bar gap"},
        {"10000082", &CharacterBlocks::burst, none, false, "bar gap bar gap bar"},
        // Lyney: the first tile's copy runs into the 1-hit bar; the hat rows; the C6 tile last.
        {"10000084", &CharacterBlocks::normal, none, true,
         "tile >bar " + repeat(hitGap, 8) + " tile >bar >gap tile >bar >gap tile >bar >gap bar bar"},
        {"10000084", &CharacterBlocks::normal, [](V3& v) { v.lyneyc6On = true; }, false, "tile tile tile tile bar bar tile"},
        {"10000084", &CharacterBlocks::skill, none, false, "tile gap tile"},
        {"10000084", &CharacterBlocks::burst, none, false, "gap tile tile"},
        // Neuvillette: the Additional Current tile only with C6.
        {"10000087", &CharacterBlocks::normal, none, false, "tile"},
        {"10000087", &CharacterBlocks::normal, [](V3& v) { v.neuvillettec6On = true; }, true,
         "tile >bar " + repeat(hitGap, 7) + " tile >bar >gap"},
        {"10000087", &CharacterBlocks::burst, none, false, "tile tile"},
        // Wriothesley: the charged tile has no gaps; the icicle only with C6.
        {"10000086", &CharacterBlocks::normal, none, true, "tile >bar tile " + repeat(hitGap, 8)},
        {"10000086", &CharacterBlocks::normal, [](V3& v) { v.wriothesleyc6On = true; }, true,
         "tile >bar >bar tile " + repeat(hitGap, 8)},
        // Furina: each hit's copy under the hit's gap only while her string is hydro.
        {"10000089", &CharacterBlocks::normal, none, true, "tile " + repeat(hitGap, 8) + " tile >bar >gap"},
        {"10000089", &CharacterBlocks::normal, [](V3& v) { v.furinac6On1 = true; }, true,
         "tile " + repeat(hitGap + " " + hitGap, 8) + " tile >bar >gap"},
        {"10000089", &CharacterBlocks::normal, [](V3& v) { v.furinac6On2 = true; }, false, "tile tile bar"},
        {"10000089", &CharacterBlocks::skill, none, false, "tile tile tile tile bar"},
        // Navia: a Shardshot bar more per Crystal Shrapnel stack, up to three.
        {"10000091", &CharacterBlocks::skill, [](V3& v) { v.naviashrapnelstack = 0; }, false, "bar gap bar"},
        {"10000091", &CharacterBlocks::skill, [](V3& v) { v.naviashrapnelstack = 2; }, false, "bar gap bar gap bar gap bar"},
        {"10000091", &CharacterBlocks::skill, [](V3& v) { v.naviashrapnelstack = 6; }, false,
         "bar gap bar gap bar gap bar gap bar"},
        {"10000091", &CharacterBlocks::normal, none, false, "tile gap"},
        // Chiori: the Kinu only with C2.
        {"10000094", &CharacterBlocks::skill, none, false, "bar gap bar gap"},
        {"10000094", &CharacterBlocks::skill, [](V3& v) { v.chioric2On = true; }, false, "bar gap bar gap bar gap"},
        {"10000094", &CharacterBlocks::burst, none, false, "bar gap"},
        // Arlecchino: a single hit's copy before the hit's gap, only while the Bond holds.
        {"10000096", &CharacterBlocks::normal, [](V3& v) { v.lifebondpercent = 50; }, true,
         "tile " + repeat(hitGap, 3) + " " + hitCopyGap + " " + repeat(hitGap, 2) + " " + hitCopyGap + " " +
             repeat(hitGap, 2) + " " + hitCopyGap + " " + repeat(hitGap, 3) + " gap"},
        {"10000096", &CharacterBlocks::normal, [](V3& v) { v.lifebondpercent = 29.9; }, true,
         "tile " + repeat(hitGap, 13) + " gap"},
        {"10000096", &CharacterBlocks::skill, none, true,
         "tile >bar >gap gap tile >bar >gap gap tile >bar >gap gap tile >bar >gap >bar"},
        {"10000096", &CharacterBlocks::skill, [](V3& v) { v.arlecchinoc2On = false; }, false, "tile gap tile gap tile gap"},
        {"10000096", &CharacterBlocks::burst, none, true, "tile >bar >gap >bar gap bar gap"},
    };
    for (const Layout& l : layouts) {
        qm::resetVars();
        l.switches(qm::vars());
        const CharacterBlocks* b = blocksOf(l.id);
        ASSERT_NE(b, nullptr) << l.id;
        EXPECT_EQ(words(b->*l.part, l.unfolded), l.shape) << l.id << " " << l.shape;
    }
    EXPECT_FALSE(cardShown(Card::skill, "10000086"));
    EXPECT_TRUE(blocksOf("10000086")->skill.empty());
}

TEST_F(Group3Layout, LabelsAndHitsFollowTheSwitches) {
    auto& v = qm::vars();
    v.totalATK = 2000;
    v.totalHP = 20000;
    v.chargedratio = 275.33;
    v.normal1hitratio = 93.9;
    v.normal4hitratio = 74.93;
    v.wriothesleyrepellingfistratio = 170.31;
    v.baizhuspiritveinratio = 174.72;
    v.lyneybewilderinglightsratio = 300.96;
    v.lyneybewilderinglightsbonusratio = 95.76;
    v.arlecchinomasquebonusratio = 238;
    const EvalContext c = liveContext();
    auto labels = [&](const char* id, Block CharacterBlocks::*part) {
        QStringList out;
        for (const ShownItem& s : shownItems(blocksOf(id)->*part, c))
            if (s.what != What::gap) out << s.view.label;
        return out;
    };

    v.wriothesleypleaOn = false;
    v.wriothesleyicefangOn = false;
    QStringList w = labels("10000086", &CharacterBlocks::normal);
    EXPECT_EQ(w.first(), "Charged Attack Damage:(275.33%)");
    EXPECT_TRUE(w.contains("4-Hit Damage:(74.93% ×2)"));
    v.wriothesleypleaOn = v.wriothesleyicefangOn = true;
    w = labels("10000086", &CharacterBlocks::normal);
    EXPECT_EQ(w.first(), "Rebuke: Vaulting Fist DMG:(275.33%)");
    EXPECT_TRUE(w.contains("4-Hit Damage:(74.93% ×170.31% ×2)"));

    EXPECT_EQ(labels("10000082", &CharacterBlocks::burst).first(), "Spiritvein DMG:(174.72%)");
    v.lyneypropsurplusstack = 0;
    EXPECT_EQ(labels("10000084", &CharacterBlocks::skill).first(),
              "Bewildering Lights DMG 0stacks Prop Surplus:(300.96% + 0.0%)");

    // Below 30 % Bond the string is physical and has no Masque term, yet the vaporized sums
    // still take their first and fourth hits times 1.5.
    v.lifebondpercent = 20;
    v.vaporizemultiplier = 100;
    const auto items = shownItems(blocksOf("10000096")->normal, c);
    const BarView* hit1 = findRow(items, "1-Hit Damage:(93.9%)", 0);
    const BarView* plain = findRow(items, "Normal Attack Damage1-4per loop:", 0);
    const BarView* vaporized = findRow(items, "Normal Attack Damage1-4/14Vaporizeper loop:", 0);
    const BarView* hit4 = findRow(items, "4-Hit Damage:(74.93%)", 0);
    ASSERT_TRUE(hit1 && plain && vaporized && hit4);
    EXPECT_EQ(hit1->colours[0], QColor::fromRgba(qm::palette::grey.shade(500)));
    EXPECT_NEAR(hit1->values[0],
                qm::calcDMG({{93.9, qm::Scaling::allatk}}, {}, qm::ElementType::physical, qm::AttackKind::normal,
                            qm::CritMode::nc, 0),
                1e-9);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(vaporized->values[i], plain->values[i] + 0.5 * (hit1->values[i] + hit4->values[i]),
                    1e-9 * plain->values[i]);
}


void collectKeys(const Label& label, QSet<QString>& out) {
    for (const LabelPiece& p : label) {
        if (p.form == LabelPiece::Form::key) out << p.text;
        collectKeys(p.ifTrue, out);
        collectKeys(p.ifFalse, out);
    }
}

void collectKeys(const std::vector<Item>& items, QSet<QString>& out) {
    for (const Item& item : items) {
        collectKeys(item.row.label, out);
        collectKeys(item.children, out);
    }
}

TEST_F(Group3Layout, EveryLabelKeyHasAChineseAndAJapaneseText) {
    QSet<QString> keys;
    for (const CharacterBlocks& b : group3Blocks())
        for (const Block* block : {&b.normal, &b.skill, &b.burst, &b.skillLead}) collectKeys(*block, keys);
    ASSERT_TRUE(keys.contains("Rebuke: Vaulting Fist DMG") && keys.contains("LifeBond"));  // inside pick() and tails
    for (const char* code : {"zh", "ja"}) {
        ASSERT_TRUE(Localization::instance().setLanguage(code));
        for (const QString& k : keys) EXPECT_NE(tl(k), k) << code << " " << k.toStdString();
    }
}

}  // namespace
}  // namespace qm::app::test
