// The damage bars of Yoimiya, Kamisato Ayaka, Raiden Shogun, Hu Tao, Arataki Itto, Eula, Xiao,
// Zhongli, Yae Miko, Kamisato Ayato, Xiangling, Xingqiu and Yelan over real builds: rows worked
// out by hand from the talent tables, the cards' layouts under their switches, and the
// translations of every key that these blocks and the panel's own rows use.
//
// Every build: level 90, talents 10/10/10, constellation 0, the weapon at level 90 refinement 1,
// both set choices the same set, the default five 5-star level-20 main stats without sub stats
// (flower HP, plume ATK, sands ATK %, goblet Cryo DMG, circlet CRIT Rate), enemy 1 (10 % RES
// everywhere: a RES multiplier of 0.9, or 1.025 where a first or second constellation switch that
// is on by default takes 15 more off) at level 90 without DEF reduction. The totals (ATK, HP,
// DEF), the damage bonuses, the RES multipliers, CRIT Rate and CRIT DMG come from buildcalc,
// which has its own tests; each hit is then worked out as
//   base  = sum of ratio / 100 x stat over the hit's terms
//   nc    = base x (1 + (element bonus + kind bonus + all bonus + extra bonuses) / 100)
//             x DEF factor x RES multiplier x factor
//   c     = nc x (1 + (CRIT DMG + extra CRIT DMG) / 100)
//   exp   = nc x (1 + (CRIT DMG + extra CRIT DMG) / 100 x CRIT Rate / 100)
// with DEF factor (90 + 100) / (k x (90 + 100) + 100 + 90), k = 1 - ignored DEF / 100
// (0.5 without ignoring; 190 / (0.4 x 190 + 190) = 0.714285... ignoring 60 %).
// The ratios are the talent tables' values at level 10, written out in each row.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/app_test_support.h"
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
using What = ShownItem::What;
using qm::AttackKind;
using qm::ElementType;
using qm::Scaling;

class Group1Build : public SkillDamageBuild {
protected:
    // The build of the header comment for `id` with `weapon` and two pieces of `set`; `switches`
    // sets the character's inputs before the recomputation.
    static void build(const char* id, const char* weapon, const char* set, const std::function<void(V&)>& switches) {
        auto& v = qm::vars();
        startLevel90Build(id, weapon);
        qm::weaponstatcontrol();
        qm::artifactstatcontrol("A", set);
        qm::artifactstatcontrol("B", set);
        if (switches) switches(v);
        qm::buildcalc();
    }
};

// What a card of the build variable currentcharacter shows.
std::vector<ShownItem> shown(Card card, bool unfolded = true) {
    return test::shown(card, qm::vars().currentcharacter, unfolded);
}

const BarView* findRow(const std::vector<ShownItem>& items, const QString& labelStart, int nth) {
    const ShownItem* s = findShown(items, labelStart, nth, /*prefix=*/true);
    return s ? &s->view : nullptr;
}

// --- Rows worked out by hand ---------------------------------------------------------------------

struct HandTerm {
    double ratio;
    Scaling stat;
};

// One row of a card, its label and its hit (or hits, for a sum) as the talent table gives them.
struct HandRow {
    Card card;
    const char* label;  // the start of the row's label
    int nth;            // which row with that start (0: the first)
    QString wantLabel;  // the whole label, or empty
    // The hits of the row: each its terms, repeated `times`, with its own factor.
    struct Hit {
        std::vector<HandTerm> terms;
        int times = 1;
        // A Melt or Vaporize copy: the factor is the multiple of the build's multiplier / 100.
        std::optional<Amp> amp = std::nullopt;
    };
    std::vector<Hit> hits;
    ElementType element;
    AttackKind kind;
    double extraBonus = 0;  // the extra damage-bonus entries, summed
    double ignoreDef = 0;
    double extraCD = 0;
};

double statOf(const V& v, Scaling s) {
    switch (s) {
        case Scaling::allatk: return v.totalATK;
        case Scaling::alldef: return v.totalDEF;
        case Scaling::allHP: return v.totalHP;
        case Scaling::allEM: return v.totalEM;
        default: return 0;
    }
}

// The element's damage bonus and RES multiplier as buildcalc left them.
std::pair<double, double> elementOf(const V& v, ElementType e) {
    switch (e) {
        case ElementType::fire: return {v.pyroDMGpercent, v.pyroRESmultiplier};
        case ElementType::water: return {v.hydroDMGpercent, v.hydroRESmultiplier};
        case ElementType::electric: return {v.electroDMGpercent, v.electroRESmultiplier};
        case ElementType::ice: return {v.cryoDMGpercent, v.cryoRESmultiplier};
        case ElementType::wind: return {v.anemoDMGpercent, v.anemoRESmultiplier};
        case ElementType::rock: return {v.geoDMGpercent, v.geoRESmultiplier};
        case ElementType::physical: return {v.physicalDMGpercent, v.physicalRESmultiplier};
        default: return {0, 0};
    }
}

double kindBonusOf(const V& v, AttackKind k) {
    switch (k) {
        case AttackKind::normal: return v.normalDMGpercent;
        case AttackKind::charged: return v.chargedDMGpercent;
        case AttackKind::plunge: return v.plungeDMGpercent;
        case AttackKind::skill: return v.skillDMGpercent;
        case AttackKind::burst: return v.burstDMGpercent;
        default: return 0;
    }
}

// nc, exp and c of the row by the header's formula.
std::array<double, 3> byHand(const HandRow& r) {
    const V& v = qm::vars();
    const auto [elementBonus, res] = elementOf(v, r.element);
    const double bonus = 1 + (elementBonus + kindBonusOf(v, r.kind) + v.allDMGpercent + r.extraBonus) / 100;
    const double k = 1 - r.ignoreDef / 100;
    const double defFactor = 190.0 / (k * 190 + 190);
    double nc = 0;
    for (const HandRow::Hit& h : r.hits) {
        double base = 0;
        for (const HandTerm& t : h.terms) base += t.ratio / 100 * statOf(v, t.stat);
        double factor = 1.0;
        if (h.amp) {
            const bool melt = *h.amp == Amp::melt15 || *h.amp == Amp::melt2;
            factor = ampMultiple(*h.amp) * (melt ? v.meltmultiplier : v.vaporizemultiplier) / 100;
        }
        nc += h.times * base * bonus * defFactor * res * factor;
    }
    const double cr = std::clamp(v.totalCRpercent, 0.0, 100.0);
    const double cd = v.totalCDpercent + r.extraCD;
    return {nc, nc * (1 + cd / 100 * cr / 100), nc * (1 + cd / 100)};
}

struct Case {
    const char* name;
    const char* id;
    const char* weapon;
    const char* set;
    std::function<void(V&)> switches;
    std::vector<HandRow> rows;
};

constexpr Scaling ATK = Scaling::allatk;
constexpr Scaling HP = Scaling::allHP;
constexpr Scaling DEF = Scaling::alldef;

// A copy's factor follows the build's Melt or Vaporize multiplier (Elemental Mastery, sets), so
// its rows name the amplification and the test reads the multiplier from buildcalc.
const std::vector<Case>& cases() {
    static const std::vector<Case> c = {
        // Favonius Warbow, both set choices Crimson Witch of Flames.
        {"Yoimiya", "10000049", "15401", "witch", [](V&) {},
         {
             // Charged aimed shot 223.2 % ATK, pyro, charged.
             {Card::normal, "Charged Aim Shoot Damage", 0, "Charged Aim Shoot Damage:(223.2%)",
              {{{{223.2, ATK}}}}, ElementType::fire, AttackKind::charged},
             // The 1-hit in the normal card: 63.59 % ATK, physical; "×2" is text only.
             {Card::normal, "1-Hit Damage", 0, "1-Hit Damage:(63.59% ×2)", {{{{63.59, ATK}}}}, ElementType::physical,
              AttackKind::normal},
             // Kindling Arrow 29.52 % ATK, pyro, charged.
             {Card::normal, "Kindling Arrow", 0, "Kindling Arrow:(29.52% ×3)", {{{{29.52, ATK}}}}, ElementType::fire,
              AttackKind::charged},
             // Fire Dance 4-hit: 82.82 % x 161.74 % = 133.953068 % ATK, pyro, normal.
             {Card::skill, "4-Hit Damage", 0, "4-Hit Damage:(82.82%*161.74% ×2)", {{{{82.82 * 161.74 / 100, ATK}}}},
              ElementType::fire, AttackKind::normal},
             // One loop: (63.59 x 2 + 121.99 + 158.59 + 82.82 x 2 + 188.87) x 1.6174 % ATK.
             {Card::skill, "Teika Fire Dance/per loop:", 0, "Teika Fire Dance/per loop:",
              {{{{63.59 * 1.6174, ATK}}, 2},
               {{{121.99 * 1.6174, ATK}}},
               {{{158.59 * 1.6174, ATK}}},
               {{{82.82 * 1.6174, ATK}}, 2},
               {{{188.87 * 1.6174, ATK}}}},
              ElementType::fire, AttackKind::normal},
             // The loop in which the 1st, 4th and 7th hits vaporize (x 1.5 of the multiplier).
             {Card::skill, "Vaporize", 0, "",
              {{{{63.59 * 1.6174, ATK}}, 1, vaporize15},
               {{{63.59 * 1.6174, ATK}}},
               {{{121.99 * 1.6174, ATK}}},
               {{{158.59 * 1.6174, ATK}}, 1, vaporize15},
               {{{82.82 * 1.6174, ATK}}, 2},
               {{{188.87 * 1.6174, ATK}}, 1, vaporize15}},
              ElementType::fire, AttackKind::normal},
             // Ryukin Saxifrage 228.96 % ATK, pyro, burst.
             {Card::burst, "Ryukin Saxifrage", 0, "Ryukin Saxifrage:(228.96%)", {{{{228.96, ATK}}}},
              ElementType::fire, AttackKind::burst},
         }},
        // Favonius Sword, both set choices Blizzard Strayer.
        {"Kamisato Ayaka", "10000002", "11401", "blizzard", [](V& v) { v.ayakahyoukaOn = true; },
         {
             // Charged attack 108.97 % ATK, cryo while infused; "×3" is text only.
             {Card::normal, "Charged Attack Damage", 0, "Charged Attack Damage:(108.97% ×3)", {{{{108.97, ATK}}}},
              ElementType::ice, AttackKind::charged},
             {Card::normal, "High Plunge Damage", 0, "High Plunge Damage:(315.64%)", {{{{315.64, ATK}}}},
              ElementType::ice, AttackKind::plunge},
             // Hyouka 430.56 % ATK, cryo, skill.
             {Card::skill, "Hyouka", 0, "Hyouka:(430.56%)", {{{{430.56, ATK}}}}, ElementType::ice, AttackKind::skill},
             // Soumetsu bloom 303.21 % ATK, cryo, burst.
             // Its Melt copy: the same hit x 1.5 of the Melt multiplier.
             {Card::burst, "Melt", 1, "", {{{{303.21, ATK}}, 1, melt15}}, ElementType::ice, AttackKind::burst},
             {Card::burst, "Soumetsu(Bloom)", 0, "Soumetsu(Bloom):(303.21%)", {{{{303.21, ATK}}}}, ElementType::ice,
              AttackKind::burst},
         }},
        // Favonius Lance, both set choices Emblem of Severed Fate.
        {"Raiden Shogun", "10000052", "13407", "tsuba",
         [](V& v) {
             v.raidenresolvestack = 60;
             v.raidenc2On = true;
         },
         {
             // One loop: 78.37 + 78.54 + 98.6 + 57.29 x 2 + 129.37 % ATK, physical.
             {Card::normal, "Normal Attack Damage/per loop:", 0, "Normal Attack Damage/per loop:",
              {{{{78.37, ATK}}}, {{{78.54, ATK}}}, {{{98.6, ATK}}}, {{{57.29, ATK}}, 2}, {{{129.37, ATK}}}},
              ElementType::physical, AttackKind::normal},
             // Charged attack 196.86 % ATK, physical, two decimals in the label.
             {Card::normal, "Charged Attack Damage", 0, "Charged Attack Damage:(196.86%)", {{{{196.86, ATK}}}},
              ElementType::physical, AttackKind::charged},
             // Transcendence 210.96 % ATK, electro, skill; her C2 does not reach it.
             {Card::skill, "Transcendence: Baleful Omen:", 0, "Transcendence: Baleful Omen:(210.96%)",
              {{{{210.96, ATK}}}}, ElementType::electric, AttackKind::skill},
             // Musou no Hitotachi: 721.44 + 7 x 60 = 1141.44 % ATK, ignoring 60 % DEF.
             {Card::burst, "Musounohitotachi", 0, "Musounohitotachi:(721.44%) + Resolve Bonus:(420.00%)",
              {{{{1141.44, ATK}}}}, ElementType::electric, AttackKind::burst, 0, 60},
             // Musou Isshin 1-hit: 79.82 + 1.31 x 60 = 158.42 % ATK.
             {Card::burst, "1-Hit Damage", 0, "1-Hit Damage:(79.82%) + Resolve Bonus:(78.60%)", {{{{158.42, ATK}}}},
              ElementType::electric, AttackKind::burst, 0, 60},
             // Musou Isshin charged: 242.57 + 2 x 78.6 = 399.77 % ATK.
             {Card::burst, "Charged Attack Damage", 0, "Charged Attack Damage:(242.57%) + Resolve Bonus:(78.60% ×2)",
              {{{{399.77, ATK}}}}, ElementType::electric, AttackKind::burst, 0, 60},
         }},
        // Favonius Lance, both set choices Crimson Witch of Flames.
        {"Hu Tao", "10000046", "13407", "witch",
         [](V& v) {
             v.hutaoparamitaOn = true;
             v.hutaoc2On = true;
             v.hplessthan50On = true;
         },
         {
             // Charged attack 242.57 % ATK, pyro under Paramita Papilio.
             {Card::normal, "Charged Attack Damage", 0, "Charged Attack Damage:(242.57%)", {{{{242.57, ATK}}}},
              ElementType::fire, AttackKind::charged},
             // The charged attack's Melt copy, x 2 of the Melt multiplier.
             {Card::normal, "Melt", 0, "", {{{{242.57, ATK}}, 1, melt2}}, ElementType::fire, AttackKind::charged},
             {Card::normal, "6-Hit Damage", 0, "6-Hit Damage:(153.36% ×2)", {{{{153.36, ATK}}}}, ElementType::fire,
              AttackKind::normal},
             // Blood Blossom 115.2 % ATK + 10 % HP (C2), pyro, skill.
             {Card::skill, "Blood Blossom DMG", 0, "Blood Blossom DMG:(115.2%)", {{{{115.2, ATK}, {10, HP}}}},
              ElementType::fire, AttackKind::skill},
             // Spirit Soother at low HP 617.44 % ATK.
             {Card::burst, "Spirit Soother DMG", 0, "Spirit Soother DMG:(617.44%)", {{{{617.44, ATK}}}},
              ElementType::fire, AttackKind::burst},
         }},
        // Favonius Greatsword, both set choices Husk of Opulent Dreams.
        {"Arataki Itto", "10000057", "12401", "husk",
         [](V& v) {
             v.ittoroyaldescentOn = true;
             v.ittobloodlineOn = true;
             v.ittoc6On = true;
         },
         {
             // Kesagiri final slash 377.4 % ATK + 35 % DEF, geo, charged, +70 CRIT DMG.
             {Card::normal, "Arataki Kesagiri Final Slash", 0, "Arataki Kesagiri Final Slash:(377.4%)",
              {{{{377.4, ATK}, {35, DEF}}}}, ElementType::rock, AttackKind::charged, 0, 0, 70},
             {Card::normal, "Saichimonji Slash", 0, "Saichimonji Slash:(178.84%)", {{{{178.84, ATK}, {35, DEF}}}},
              ElementType::rock, AttackKind::charged, 0, 0, 70},
             {Card::normal, "4-Hit Damage", 0, "4-Hit Damage:(231.72% ×2)", {{{{231.72, ATK}}}}, ElementType::rock,
              AttackKind::normal},
             // Akaushi Burst 552.96 % ATK, geo, skill.
             {Card::skill, "Masatsu Zetsugi: Akaushi Burst DMG", 0, "Masatsu Zetsugi: Akaushi Burst DMG:(552.96%)",
              {{{{552.96, ATK}}}}, ElementType::rock, AttackKind::skill},
         }},
        // Favonius Greatsword, both set choices Pale Flame.
        {"Eula", "10000051", "12401", "pale",
         [](V& v) {
             v.eulaglacialilluminationstack = 30;
             v.eulac4On = true;
         },
         {
             // One loop: 177.38 + 184.93 + 112.28 x 2 + 222.67 + 142.0 x 2 % ATK, physical.
             {Card::normal, "Normal Attack Damage/per loop:", 0, "Normal Attack Damage/per loop:",
              {{{{177.38, ATK}}}, {{{184.93, ATK}}}, {{{112.28, ATK}}, 2}, {{{222.67, ATK}}}, {{{142.0, ATK}}, 2}},
              ElementType::physical, AttackKind::normal},
             // Roiling Rime: 725.56 / 2 = 362.78 % ATK, a physical burst hit, +25 with C4.
             {Card::skill, "Roiling Rime", 0, "Roiling Rime:(362.78%)", {{{{362.78, ATK}}}}, ElementType::physical,
              AttackKind::burst, 25},
             // Glacial Illumination: the whole 442.08 % ATK that its label shows.
             {Card::burst, "Glacial Illumination", 0, "Glacial Illumination:(442.08%)", {{{{442.08, ATK}}}},
              ElementType::ice, AttackKind::burst},
             // Lightfall Sword at 30 stacks: 725.56 + 148.24 x 30 = 5172.76 % ATK, +25 with C4.
             {Card::burst, "Lightfall Sword", 0, "Lightfall Sword:(5172.76%)", {{{{5172.76, ATK}}}},
              ElementType::physical, AttackKind::burst, 25},
         }},
        // Favonius Lance, both set choices Viridescent Venerer.
        {"Xiao", "10000026", "13407", "viridescent", [](V& v) { v.xiaobaneofallevilOn = true; },
         {
             // High plunge 404.02 % ATK, anemo under Bane of All Evil.
             {Card::normal, "High Plunge Damage", 0, "High Plunge Damage:(404.02%)", {{{{404.02, ATK}}}},
              ElementType::wind, AttackKind::plunge},
             {Card::normal, "Charged Attack Damage", 0, "Charged Attack Damage:(216.03%)", {{{{216.03, ATK}}}},
              ElementType::wind, AttackKind::charged},
             // Lemniscatic Wind Cycling 455.04 % ATK, anemo, skill.
             {Card::skill, "Lemniscatic Wind Cycling DMG", 0, "Lemniscatic Wind Cycling DMG:(455.04%)",
              {{{{455.04, ATK}}}}, ElementType::wind, AttackKind::skill},
         }},
        // Favonius Lance, both set choices Tenacity of the Millelith.
        {"Zhongli", "10000030", "13407", "tenacity", [](V&) {},
         {
             // One loop: each of 60.82, 61.58, 76.26, 84.88, 21.25 x 4, 107.73 % ATK + 1.39 % HP.
             {Card::normal, "Normal Attack Damage/per loop:", 0, "Normal Attack Damage/per loop:",
              {{{{60.82, ATK}, {1.39, HP}}},
               {{{61.58, ATK}, {1.39, HP}}},
               {{{76.26, ATK}, {1.39, HP}}},
               {{{84.88, ATK}, {1.39, HP}}},
               {{{21.25, ATK}, {1.39, HP}}, 4},
               {{{107.73, ATK}, {1.39, HP}}}},
              ElementType::physical, AttackKind::normal},
             {Card::normal, "5-Hit Damage", 0, "5-Hit Damage:(21.25% ×4)", {{{{21.25, ATK}, {1.39, HP}}}},
              ElementType::physical, AttackKind::normal},
             // Stone Stele hold 144 % ATK + 1.9 % HP, geo, skill.
             {Card::skill, "Stone Stele Hold DMG", 0, "Stone Stele Hold DMG:(144.0%)", {{{{144, ATK}, {1.9, HP}}}},
              ElementType::rock, AttackKind::skill},
             // Planet Befall 899.72 % ATK + 33 % HP, geo, burst.
             {Card::burst, "Planet Befall DMG", 0, "Planet Befall DMG:(899.72%)", {{{{899.72, ATK}, {33, HP}}}},
              ElementType::rock, AttackKind::burst},
         }},
        // Favonius Codex, both set choices Thundering Fury.
        {"Yae Miko", "10000058", "14401", "thunderbird", [](V& v) { v.yaec6On = true; },
         {
             // Charged attack 257.21 % ATK, electro.
             {Card::normal, "Charged Attack Damage", 0, "Charged Attack Damage:(257.21%)", {{{{257.21, ATK}}}},
              ElementType::electric, AttackKind::charged},
             // Sesshou Sakura at its chosen level (read below), ignoring 60 % DEF with C6.
             // Tenko Thunderbolt 600.87 % ATK, electro, burst; never ignores DEF.
             {Card::burst, "Tenko Thunderbolt DMG", 0, "Tenko Thunderbolt DMG:(600.87%)", {{{{600.87, ATK}}}},
              ElementType::electric, AttackKind::burst},
         }},
        // Favonius Sword, both set choices Heart of Depth.
        {"Kamisato Ayato", "10000066", "11401", "heartofdepth",
         [](V& v) {
             v.ayatonamisenstack = 4;
             v.ayatoc1On = true;
             v.ayatoc6On = true;
         },
         {
             // Shunsuiken 2-hit: 116.45 % ATK + 4 x 1.11 % HP, hydro, normal, +40 with C1.
             {Card::skill, "Shunsuiken 2-Hit Damage", 0, "Shunsuiken 2-Hit Damage:(116.45%)",
              {{{{116.45, ATK}, {4.44, HP}}}}, ElementType::water, AttackKind::normal, 40},
             // The C6 hit: 450 % ATK, +40 with C1; "× 2" is text only.
             {Card::skill, "Shunsuiken Extra Damage", 0, "Shunsuiken Extra Damage:(450% × 2)", {{{{450, ATK}}}},
              ElementType::water, AttackKind::normal, 40},
             // The C6 hit's Vaporize copy (the fourth), x 2, keeping the C1 bonus.
             {Card::skill, "Vaporize", 3, "", {{{{450, ATK}}, 1, vaporize2}}, ElementType::water,
              AttackKind::normal, 40},
             {Card::skill, "WaterIllusion Damage", 0, "WaterIllusion Damage:(200.6%)", {{{{200.6, ATK}}}},
              ElementType::water, AttackKind::skill},
             // Bloomwater Blade 119.62 % ATK, hydro, burst.
             {Card::burst, "Bloomwater Blade DMG", 0, "Bloomwater Blade DMG:(119.62%)", {{{{119.62, ATK}}}},
              ElementType::water, AttackKind::burst},
             {Card::normal, "PhysicalPlunge Damage", 0, "PhysicalPlunge Damage:(126.38%)", {{{{126.38, ATK}}}},
              ElementType::physical, AttackKind::plunge},
         }},
        // Favonius Lance, both set choices Crimson Witch of Flames.
        {"Xiangling", "10000023", "13407", "witch", [](V& v) { v.xianglingc2On = true; },
         {
             // One loop: 83.13 + 83.3 + 51.51 x 2 + 27.88 x 4 + 140.42 % ATK, physical.
             {Card::normal, "Normal Attack Damage/per loop:", 0, "Normal Attack Damage/per loop:",
              {{{{83.13, ATK}}}, {{{83.3, ATK}}}, {{{51.51, ATK}}, 2}, {{{27.88, ATK}}, 4}, {{{140.42, ATK}}}},
              ElementType::physical, AttackKind::normal},
             // The C2 blast: 75 % ATK, pyro, no attack kind.
             {Card::normal, "Oil Meets Fire Damage", 0, "Oil Meets Fire Damage:(75%)", {{{{75, ATK}}}},
              ElementType::fire, AttackKind::other},
             {Card::normal, "Vaporize", 0, "", {{{{75, ATK}}, 1, vaporize15}}, ElementType::fire,
              AttackKind::other},
             // Guoba 200.3 % ATK, pyro, skill.
             {Card::skill, "Guoba Attack Damage", 0, "Guoba Attack Damage:(200.3%)", {{{{200.3, ATK}}}},
              ElementType::fire, AttackKind::skill},
             {Card::burst, "Pyronado 3hit Swing Damage", 0, "Pyronado 3hit Swing Damage:(197.28%)",
              {{{{197.28, ATK}}}}, ElementType::fire, AttackKind::burst},
         }},
        // Favonius Sword, both set choices Heart of Depth.
        {"Xingqiu", "10000025", "11401", "heartofdepth", [](V& v) { v.xingqiuc4On = true; },
         {
             // Charged attack 204.51 % ATK, physical.
             {Card::normal, "Charged Attack Damage", 0, "Charged Attack Damage:(204.51%)", {{{{204.51, ATK}}}},
              ElementType::physical, AttackKind::charged},
             // Fatal Rainscreen 1-hit: 302.4 x 1.5 = 453.6 % ATK with C4; the label keeps 302.4.
             {Card::skill, "Guhua Sword:Fatal Rainscreen 1hit Damage", 0,
              "Guhua Sword:Fatal Rainscreen 1hit Damage:(302.4%)", {{{{453.6, ATK}}}}, ElementType::water,
              AttackKind::skill},
             {Card::skill, "Vaporize", 0, "", {{{{453.6, ATK}}, 1, vaporize2}}, ElementType::water,
              AttackKind::skill},
             // Rain sword 97.69 % ATK, hydro, burst.
             {Card::burst, "Guhua Sword:Raincutter rain sword Damage", 0,
              "Guhua Sword:Raincutter rain sword Damage:(97.69%)", {{{{97.69, ATK}}}}, ElementType::water,
              AttackKind::burst},
         }},
        // Favonius Warbow, both set choices Heart of Depth.
        {"Yelan", "10000060", "15401", "heartofdepth",
         [](V& v) {
             v.yelanc6On = true;
             v.yelanc2On = true;
         },
         {
             // Breakthrough Barb 20.84 % HP, hydro, charged.
             {Card::normal, "Breakthrough Barb Damage", 0, "Breakthrough Barb Damage:(20.84%)", {{{{20.84, HP}}}},
              ElementType::water, AttackKind::charged},
             // The C6 barb: 1.56 x 20.84 = 32.5104 % HP.
             {Card::normal, "Special Breakthrough Barb Damage", 0, "Special Breakthrough Barb Damage:(20.84% * 156%)",
              {{{{32.5104, HP}}}}, ElementType::water, AttackKind::charged},
             {Card::normal, "Vaporize", 2, "", {{{{32.5104, HP}}, 1, vaporize2}}, ElementType::water,
              AttackKind::charged},
             // The uncharged aimed shot 86.7 % ATK counts as a normal attack.
             {Card::normal, "Aim Shoot Damage", 0, "Aim Shoot Damage:(86.7%)", {{{{86.7, ATK}}}},
              ElementType::physical, AttackKind::normal},
             // Lingering Lifeline 40.7 % HP, hydro, skill.
             {Card::skill, "Lingering Lifeline Damage", 0, "Lingering Lifeline Damage:(40.7%)", {{{{40.7, HP}}}},
              ElementType::water, AttackKind::skill},
             // The C2 arrow 14 % HP.
             {Card::burst, "Addtional Exquisite Throw Damage", 0, "Addtional Exquisite Throw Damage:(14%)",
              {{{{14, HP}}}}, ElementType::water, AttackKind::burst},
         }},
    };
    return c;
}

void expectRow(const std::vector<ShownItem>& items, const HandRow& r) {
    SCOPED_TRACE(r.label);
    const BarView* view = findRow(items, r.label, r.nth);
    ASSERT_NE(view, nullptr) << "no row " << r.label;
    if (!r.wantLabel.isEmpty()) {
        EXPECT_EQ(view->label, r.wantLabel);
    }
    const auto want = byHand(r);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(view->values[i], want[i], 1e-9 * want[i]) << "value " << i;
    EXPECT_GT(want[0], 0);
}

TEST_F(Group1Build, RowsAgreeWithTheirHitsWorkedOutByHand) {
    for (const Case& k : cases()) {
        SCOPED_TRACE(k.name);
        build(k.id, k.weapon, k.set, k.switches);
        const V& v = qm::vars();
        ASSERT_DOUBLE_EQ(v.aggravateincrease, 0);  // no Aggravate addition in these builds
        std::map<Card, std::vector<ShownItem>> cards;
        for (Card card : {Card::normal, Card::skill, Card::burst}) cards[card] = shown(card);
        for (const HandRow& r : k.rows) expectRow(cards[r.card], r);
    }
}

// --- Layout under the switches -------------------------------------------------------------------

using Group1Rows = AppTest;

// The folded cards (the card's own gaps included) and the number of rows once every tile is open.
struct LayoutCase {
    const char* id;
    std::function<void(V&)> switches;
    std::string normal, skill, burst;  // folded shapes; burst "" when the card is left out
    int normalRows, skillRows, burstRows;
};

TEST_F(Group1Rows, CardsHoldTheirTilesGapsAndSwitchedRows) {
    auto none = [](V&) {};
    const LayoutCase layouts[] = {
        {"10000049", none, "gap tile gap bar gap", "gap gap tile gap", "gap tile tile", 11, 7, 6},
        {"10000002", none, "gap tile gap", "gap gap tile gap", "gap tile tile", 9, 2, 4},
        {"10000052", none, "gap tile gap", "gap gap bar gap bar gap gap", "gap tile", 10, 2, 10},
        {"10000046", none, "gap gap tile", "gap gap bar gap", "gap tile", 10, 1, 3},
        {"10000046", [](V& v) { v.hutaoparamitaOn = true; }, "gap gap tile", "gap gap bar gap", "gap tile", 12, 1, 3},
        // The head of Itto's tile is a column: the combo slash, a gap, the final slash.
        {"10000057", none, "gap gap tile gap bar", "gap gap bar gap bar bar gap", "", 10, 3, 0},
        {"10000051", none, "gap gap tile", "gap gap tile bar gap gap", "gap bar gap bar gap", 11, 4, 2},
        {"10000026", none, "gap gap tile", "gap gap bar gap", "", 10, 1, 0},
        {"10000030", none, "gap gap tile", "gap gap bar gap bar gap bar gap bar gap", "gap bar gap", 11, 4, 1},
        {"10000058", none, "gap gap tile", "gap gap bar gap", "gap bar gap bar gap", 7, 1, 2},
        {"10000066", none, "gap gap tile", "gap gap tile tile tile tile gap", "gap tile", 10, 8, 2},
        {"10000066", [](V& v) { v.ayatoc6On = true; }, "gap gap tile", "gap gap tile tile tile tile tile gap",
         "gap tile", 10, 10, 2},
        {"10000023", [](V& v) { v.xianglingc2On = false; }, "gap gap tile", "gap gap tile gap", "gap tile", 10, 2, 8},
        {"10000023", [](V& v) { v.xianglingc2On = true; }, "gap gap tile", "gap gap tile gap", "gap tile", 12, 2, 8},
        {"10000025", none, "gap gap tile", "gap gap tile gap tile gap", "gap tile", 10, 4, 2},
        {"10000060", none, "gap gap tile gap", "gap gap tile gap", "gap tile gap tile gap", 12, 2, 4},
        {"10000060",
         [](V& v) {
             v.yelanc6On = true;
             v.yelanc2On = true;
         },
         "gap gap tile gap tile", "gap gap tile gap", "gap tile gap tile gap tile", 14, 2, 6},
    };
    auto rows = [](const std::vector<ShownItem>& items) {
        return static_cast<int>(
            std::count_if(items.begin(), items.end(), [](const ShownItem& s) { return s.what != What::gap; }));
    };
    qm::GlobalState::instance().setWeaponSelect("11401");  // no weapon-effect bars
    for (const LayoutCase& c : layouts) {
        SCOPED_TRACE(c.id);
        qm::resetVars();
        qm::vars().currentcharacter = c.id;
        c.switches(qm::vars());
        EXPECT_EQ(shape(shown(Card::normal, false)), c.normal);
        EXPECT_EQ(shape(shown(Card::skill, false)), c.skill);
        EXPECT_EQ(rows(shown(Card::normal)), c.normalRows);
        EXPECT_EQ(rows(shown(Card::skill)), c.skillRows);
        EXPECT_EQ(cardShown(Card::burst, c.id), !c.burst.empty());
        if (!c.burst.empty()) {
            EXPECT_EQ(shape(shown(Card::burst, false)), c.burst);
            EXPECT_EQ(rows(shown(Card::burst)), c.burstRows);
        }
    }
}

TEST_F(Group1Rows, TileChildrenFollowTheirGapsAndGatedColumnsCloseTheTile) {
    auto& v = qm::vars();
    v.currentcharacter = "10000057";
    // Itto: the head column, then eight children each with its gap.
    std::string want = "gap gap tile gap bar";
    for (int i = 0; i < 8; ++i) want += " >bar >gap";
    EXPECT_EQ(shape(shown(Card::normal)), want);
    EXPECT_EQ(labelsOf(shown(Card::normal)).mid(0, 3),
              QStringList({"Arataki Kesagiri Combo Slash:(0.0%)", "Arataki Kesagiri Final Slash:(0.0%)",
                           "Saichimonji Slash:(0.0%)"}));

    // Xiangling: the C2 blast and its copy close the tile, each with its gap.
    v.currentcharacter = "10000023";
    v.xianglingc2On = true;
    const QStringList labels = labelsOf(shown(Card::normal));
    EXPECT_TRUE(labels[labels.size() - 3].startsWith("High Plunge Damage"));
    EXPECT_EQ(labels[labels.size() - 2], "Oil Meets Fire Damage:(75%)");
    EXPECT_TRUE(labels.back().startsWith("Vaporize"));
    EXPECT_TRUE(shape(shown(Card::normal)).ends_with(">bar >gap >bar >gap >bar >gap"));

    // Hu Tao: with Paramita on, the charged attack's two copies come first.
    v.currentcharacter = "10000046";
    v.hutaoparamitaOn = true;
    EXPECT_EQ(labelsOf(shown(Card::normal)).mid(1, 3),
              QStringList({"Vaporize:(0.0%)", "Melt:(0.0%)", "1-Hit Damage:(0.0%)"}));
}

// A tile whose head is a column shows and refreshes every bar of its head while folded.
TEST_F(Group1Rows, ATileHeadColumnIsDrawnFoldedAndFollowsTheBuild) {
    auto& v = qm::vars();
    v.currentcharacter = "10000057";
    v.ittokesagirifinalratio = 377.4;
    SkillDamage panel;
    panel.resize(480, 900);
    panel.show();
    qm::GlobalState::instance().updateBuff();
    const auto tiles = panel.tiles(Card::normal);
    ASSERT_EQ(tiles.size(), 1);
    EXPECT_FALSE(tiles[0]->isExpanded());
    auto heads = tiles[0]->head()->findChildren<skilldamage::DamageBar*>();
    ASSERT_EQ(heads.size(), 2);
    EXPECT_TRUE(heads[1]->isVisibleTo(&panel));
    EXPECT_EQ(heads[1]->label(), "Arataki Kesagiri Final Slash:(377.4%)");
    v.ittokesagirifinalratio = 400;
    qm::GlobalState::instance().updateBuff();
    EXPECT_EQ(heads[1]->label(), "Arataki Kesagiri Final Slash:(400.0%)");
    EXPECT_EQ(tiles[0]->head()->findChildren<QWidget*>("gap").size(), 1);
}

// Every B and L row of the card whose element a switch chooses.
TEST_F(Group1Rows, InfusionSwitchesTurnEveryAttackOfTheCardToTheirElement) {
    struct Infusion {
        const char* id;
        bool V::*on;
        ElementType element;
    };
    const Infusion infusions[] = {{"10000002", &V::ayakahyoukaOn, ElementType::ice},
                                  {"10000046", &V::hutaoparamitaOn, ElementType::fire},
                                  {"10000057", &V::ittoroyaldescentOn, ElementType::rock},
                                  {"10000026", &V::xiaobaneofallevilOn, ElementType::wind}};
    for (const Infusion& f : infusions) {
        SCOPED_TRACE(f.id);
        for (bool on : {false, true}) {
            qm::vars().currentcharacter = f.id;
            qm::vars().*f.on = on;
            const QColor want = QColor::fromRgba(elementSwatch(on ? f.element : ElementType::physical)->shade(500));
            int n = 0;
            for (const ShownItem& s : shown(Card::normal)) {
                if (s.what == What::gap) continue;
                EXPECT_EQ(s.view.colours[0], want) << s.view.label.toStdString() << " " << on;
                ++n;
            }
            EXPECT_GE(n, 9);
        }
    }
}

// Label forms and colours under set multipliers (no recomputation: the variables are set by hand).
TEST_F(Group1Rows, LabelsShowTheirNumbersInTheirForms) {
    auto& v = qm::vars();
    v.vaporizemultiplier = 100;
    v.meltmultiplier = 123.456;
    v.chargedratio = 200;
    struct Want {
        const char* id;
        Card card;
        const char* start;
        int nth;
        const char* label;
        Colour colour;
    };
    const Want wants[] = {
        {"10000049", Card::burst, "Melt", 0, "Melt:(246.9%)", red},
        {"10000049", Card::burst, "Vaporize", 0, "Vaporize:(150.0%)", red},
        {"10000049", Card::skill, "Vaporize", 0, "Vaporize:147Type", red900},
        {"10000002", Card::burst, "Melt", 0, "Melt:(185.2%)", red},
        {"10000023", Card::skill, "Vaporize", 0, "Vaporize:(150.0%)", red},
        {"10000025", Card::skill, "Vaporize", 0, "Vaporize:(200.0%)", red},
        {"10000060", Card::burst, "Vaporize", 0, "Vaporize:(200.0%)", red},
        // Two decimals, an integral multiplier still with one.
        {"10000052", Card::normal, "Charged Attack Damage", 0, "Charged Attack Damage:(200.0%)", black},
        {"10000066", Card::normal, "Charged Attack Damage", 0, "Charged Attack Damage:(200.0%)", black},
        {"10000052", Card::burst, "1-Hit Damage", 0, "1-Hit Damage:(0.0%) + Resolve Bonus:(0.00%)", black},
    };
    for (const Want& w : wants) {
        v.currentcharacter = w.id;
        const auto items = shown(w.card);
        const BarView* view = findRow(items, w.start, w.nth);
        ASSERT_NE(view, nullptr) << w.id << " " << w.start;
        EXPECT_EQ(view->label, w.label) << w.id;
        EXPECT_EQ(view->labelColour, QColor::fromRgba(w.colour)) << w.id << " " << w.start;
    }

    v.currentcharacter = "10000057";
    v.totalHP = 30000;
    v.xiaolemniscaticwindratio = 455.04499;
    const auto skill = shown(Card::skill);
    EXPECT_EQ(skill[4].view.label, "Masatsu Zetsugi: Akaushi Burst HP:(30000.0)");
    EXPECT_DOUBLE_EQ(skill[5].view.widths[0], 60);
    qm::GlobalState::instance().setDmgScale(20);
    EXPECT_DOUBLE_EQ(shown(Card::skill)[5].view.widths[0], 60);  // HP bars ignore the damage scale

    v.currentcharacter = "10000026";
    EXPECT_EQ(shown(Card::skill)[2].view.label, "Lemniscatic Wind Cycling DMG:(455.04%)");
    v.currentcharacter = "10000051";
    v.eulalightfallbaseratio = 200;
    v.eulalightfallperstackratio = 0;
    EXPECT_EQ(findRow(shown(Card::burst), "Lightfall Sword", 0)->label, "Lightfall Sword:(200.0%)");
    EXPECT_EQ(findRow(shown(Card::skill), "Roiling Rime", 0)->label, "Roiling Rime:(100.0%)");
    v.currentcharacter = "10000030";
    v.zhonglishieldabsorption = 12345.66;
    const auto zhongliSkill = shown(Card::skill);
    const BarView* shield = findRow(zhongliSkill, "Jade Shield Absorption", 0);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->label, "Jade Shield Absorption:(12345.7)");
    EXPECT_EQ(shield->bar, BarKind::S);
    EXPECT_DOUBLE_EQ(shield->widths[0], 12345.66 / 50 * 20 / 10);
}

// The switches that add terms, bonuses or ignored DEF reach only their own rows: each row against
// calcDMG of the hit that the switch makes.
TEST_F(Group1Build, SwitchesReachOnlyTheirRows) {
    const qm::CritMode modes[3] = {qm::CritMode::nc, qm::CritMode::exp, qm::CritMode::c};
    auto expectHit = [&](Card card, const char* start, std::initializer_list<qm::BaseSectionItem> terms,
                         std::initializer_list<double> bonuses, ElementType e, AttackKind k, qm::DmgOptions o = {}) {
        const auto items = shown(card);
        const BarView* view = findRow(items, start, 0);
        ASSERT_NE(view, nullptr) << start;
        for (std::size_t i = 0; i < 3; ++i) {
            const double want = qm::calcDMG(terms, bonuses, e, k, modes[i], 0, o);
            EXPECT_NEAR(view->values[i], want, 1e-9 * want) << start << " " << i;
        }
    };
    const V& v = qm::vars();

    build("10000052", "13407", "tsuba", [](V& x) { x.raidenresolvestack = 0; });
    expectHit(Card::burst, "1-Hit Damage", {{v.raidenmusou1hitratio, Scaling::allatk}}, {}, ElementType::electric,
              AttackKind::burst);
    build("10000052", "13407", "tsuba", [](V& x) { x.raidenc2On = true; });
    expectHit(Card::skill, "Transcendence: Baleful Omen:", {{v.raidentranscendenceratio, Scaling::allatk}}, {},
              ElementType::electric, AttackKind::skill);
    expectHit(Card::normal, "1-Hit Damage", {{v.normal1hitratio, Scaling::allatk}}, {}, ElementType::physical,
              AttackKind::normal);

    build("10000058", "14401", "thunderbird", [](V& x) { x.yaec6On = true; });
    expectHit(Card::skill, "Yakan Evocation", {{v.yaesesshousakuraratio, Scaling::allatk}}, {}, ElementType::electric,
              AttackKind::skill, {.ignoreDef = 60});
    build("10000058", "14401", "thunderbird", [](V& x) { x.yaec6On = false; });
    expectHit(Card::skill, "Yakan Evocation", {{v.yaesesshousakuraratio, Scaling::allatk}}, {}, ElementType::electric,
              AttackKind::skill);

    build("10000046", "13407", "witch", [](V& x) { x.hutaoc2On = false; });
    expectHit(Card::skill, "Blood Blossom DMG", {{v.hutaobloodblossomratio, Scaling::allatk}, {0, Scaling::allHP}}, {},
              ElementType::fire, AttackKind::skill);
    expectHit(Card::burst, "Spirit Soother DMG", {{v.hutaospiritsootherratio, Scaling::allatk}}, {}, ElementType::fire,
              AttackKind::burst);

    build("10000057", "12401", "husk", [](V&) {});
    expectHit(Card::normal, "Saichimonji Slash", {{v.ittosaichimonjiratio, Scaling::allatk}, {0, Scaling::alldef}}, {},
              ElementType::physical, AttackKind::charged);

    build("10000051", "12401", "pale", [](V& x) { x.eulac4On = true; });
    expectHit(Card::normal, "Charged Attack Final Damage", {{v.chargedfinalratio, Scaling::allatk}}, {},
              ElementType::physical, AttackKind::charged);
    expectHit(Card::burst, "Lightfall Sword", {{v.eulalightfallbaseratio, Scaling::allatk}}, {25},
              ElementType::physical, AttackKind::burst);

    build("10000066", "11401", "heartofdepth", [](V& x) {
        x.ayatonamisenstack = 0;
        x.ayatoc1On = true;
    });
    expectHit(Card::skill, "Shunsuiken 1-Hit Damage",
              {{v.ayatoshunsuiken1hitratio, Scaling::allatk}, {0, Scaling::allHP}}, {40}, ElementType::water,
              AttackKind::normal);
    expectHit(Card::skill, "WaterIllusion Damage", {{v.ayatowaterillusionratio, Scaling::allatk}}, {},
              ElementType::water, AttackKind::skill);

    build("10000025", "11401", "heartofdepth", [](V& x) { x.xingqiuc4On = false; });
    expectHit(Card::skill, "Guhua Sword:Fatal Rainscreen 2hit", {{v.xingqiurainscreen2hitratio, Scaling::allatk}}, {},
              ElementType::water, AttackKind::skill);
}

// --- Translations ---------------------------------------------------------------------------------

void collectKeys(const Label& label, std::set<QString>& out) {
    for (const LabelPiece& p : label) {
        if (p.form == LabelPiece::Form::key) out.insert(p.text);
        collectKeys(p.ifTrue, out);
        collectKeys(p.ifFalse, out);
    }
}

void collectKeys(const std::vector<Item>& items, std::set<QString>& out) {
    for (const Item& i : items) {
        collectKeys(i.row.label, out);
        collectKeys(i.headRest, out);
        collectKeys(i.children, out);
    }
}

QJsonObject langFile(const char* code) {
    QFile f(QString::fromStdString(qm::bundleRoot()) + "/langs/" + code + ".json");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << code;
    return QJsonDocument::fromJson(f.readAll()).object();
}

TEST(Group1Translations, EveryKeyOfTheseBlocksAndOfThePanelsOwnRowsHasItsThreeLanguages) {
    std::set<QString> keys{"Non-Crit", "Expectation", "Crit"};
    for (Card card : kCards) keys.insert(QString::fromUtf8(cardTitle(card)));
    std::vector<CharacterBlocks> records = group1Blocks();
    records.push_back(defaultCharacterBlocks());
    records.push_back(diyBlocks());
    for (const CharacterBlocks& b : records)
        for (const Block* block : {&b.normal, &b.skill, &b.burst, &b.skillLead}) collectKeys(*block, keys);
    collectKeys(weaponEffectBars(), keys);
    collectKeys(reactionRows(), keys);
    ASSERT_GT(keys.size(), 100u);

    const QJsonObject en = langFile("en"), zh = langFile("zh"), ja = langFile("ja");
    for (const QString& k : keys) {
        EXPECT_EQ(en.value(k).toString(), k) << "en: " << k.toStdString();
        for (const QJsonObject* lang : {&zh, &ja}) {
            const QString t = lang->value(k).toString();
            EXPECT_FALSE(t.isEmpty()) << (lang == &zh ? "zh: " : "ja: ") << k.toStdString();
        }
    }
    // Not English left in place: the element names and the damage word read differently.
    for (const char* k : {"Pyro", "DMG", "Vaporize", "per loop", "Resolve Bonus"}) {
        EXPECT_NE(zh.value(k).toString(), k);
        EXPECT_NE(ja.value(k).toString(), k);
    }
}

}  // namespace
}  // namespace qm::app::test
