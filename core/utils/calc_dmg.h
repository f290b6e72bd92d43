#pragma once
// The damage of one hit of the current build against the chosen enemy, from the scaling terms of
// the hit, as a non-critical, expected or critical value. It reads GlobalState (character and
// enemy level, weapon id and refinement) and the results of buildcalc, and writes nothing.
//
//   const std::array terms{BaseSectionItem{v.normal1hitratio, Scaling::allatk}};
//   double exp = calcDMG(terms, {}, ElementType::ice, AttackKind::normal, CritMode::exp, 0);
//   double c = calcDMG(terms, {}, ElementType::ice, AttackKind::normal, CritMode::c, 0,
//                      {.alonebonusCD = 20, .ignoreDef = 60});
//   double gain = calcDMG(terms, {}, ElementType::ice, AttackKind::normal, CritMode::exp, 0,
//                         {.bonusstring = BonusMarker::atk10}) / exp;
//
// Lists are spans, so a std::array, a std::vector or a braced list (through the
// std::initializer_list overload) can be passed without allocation. A conditional term that does
// not apply is passed as BaseSectionItem{} (a term of no kind adds nothing), a conditional bonus
// as 0. No call allocates.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "utils/element_type.h"

namespace qm {

// The stat that a scaling term scales with.
enum class Scaling : std::uint8_t {
    allatk,  // totalATK
    alldef,  // totalDEF
    allHP,   // totalHP
    allEM,   // totalEM
    fix,     // none: the ratio is a flat amount
    none,    // any other word: the term adds nothing
};

// The scaling word ("allatk", "alldef", "allHP", "allEM", "fix"; exact case); any other text
// gives none.
Scaling scalingFromString(std::string_view word);
std::string_view toString(Scaling s);  // "" for none

// One scaling term of a hit: ratio percent of the stat (150 = 150 %), or a flat amount for fix.
struct BaseSectionItem {
    double ratio = 0.0;
    Scaling type = Scaling::none;

    constexpr BaseSectionItem() = default;
    constexpr BaseSectionItem(double ratio, Scaling type) : ratio(ratio), type(type) {}
    BaseSectionItem(double ratio, std::string_view type) : ratio(ratio), type(scalingFromString(type)) {}
};

// The attack kind of a hit; other for a hit of no kind (no kind bonus, no kind-bound addition).
enum class AttackKind : std::uint8_t { normal, charged, plunge, skill, burst, other };
// "normal", "charged", "plunge", "skill", "burst"; any other word gives other.
AttackKind attackKindFromString(std::string_view word);

// nc: non-critical; exp: expected value; c: critical.
enum class CritMode : std::uint8_t { nc, exp, c };
// "nc", "exp", "c"; any other word computes like nc (a critical factor of 1).
CritMode critModeFromString(std::string_view word);

// What-if markers: the hit as if the build had that much more of one stat. Stat markers raise the
// stat everywhere the recomputation would use it (the scaling terms, the flat additions of
// weapons and sets, and the bonuses, critical values and Aggravate and Spread amounts that
// buildcalc derives from total HP or Elemental Mastery); the critical markers act in mode exp
// only; dmg10 raises the damage-bonus factor by 0.1.
enum class BonusMarker : std::uint8_t {
    none,
    em100,  // Elemental Mastery + 100
    em23,   // + 23
    atk10,  // ATK + 10 % of baseATK
    atk58,  // + 5.8 %
    def10,  // DEF + 10 % of baseDEF
    def73,  // + 7.3 %
    hp10,   // HP + 10 % of baseHP
    hp58,   // + 5.8 %
    cd10,   // CRIT DMG + 10
    cd78,   // + 7.8
    cr10,   // CRIT Rate + 10, before the clamp to 0..100
    cr39,   // + 3.9
    dmg10,  // damage-bonus factor + 0.1
};
inline constexpr int kBonusMarkerCount = 14;  // with none
// The marker's text ("em100", ...; "" for none) and back; any other text is none.
std::string_view toString(BonusMarker m);
BonusMarker bonusMarkerFromString(std::string_view text);

// The optional arguments of calcDMG; pass them with designated initialisers.
struct DmgOptions {
    double alonebonusCD = 0.0;                     // extra CRIT DMG percent of this hit
    BonusMarker bonusstring = BonusMarker::none;   // what-if marker
    double ignoreDef = 0.0;                        // percent of the enemy's DEF this hit ignores
    bool ignorereaction = false;                   // leave the Aggravate and Spread additions out
};

// The damage of one hit. element: an element of a hit (diy gives 0); extraCR: extra CRIT Rate
// percent of this hit (mode exp only). Throws nothing.
double calcDMG(std::span<const BaseSectionItem> sections, std::span<const double> bonuses, ElementType element,
               AttackKind kind, CritMode critMode, double extraCR, const DmgOptions& options = {});
inline double calcDMG(std::initializer_list<BaseSectionItem> sections, std::initializer_list<double> bonuses,
                      ElementType element, AttackKind kind, CritMode critMode, double extraCR,
                      const DmgOptions& options = {}) {
    return calcDMG(std::span(sections.begin(), sections.size()), std::span(bonuses.begin(), bonuses.size()),
                   element, kind, critMode, extraCR, options);
}

// The expectation factor of a hit: 1 + CD / 100 x CR / 100, with the rate clamped to 0..100.
double expectedCritFactor(double critRate, double critDmg);
// The DEF factor (L + 100) / (k x (enemy level + 100) + 100 + L), where k, the share of the
// enemy's DEF that stays, is (1 - reduction / 100) x (1 - ignored / 100) with each percent at most
// 100, so the factor stays in (0, 1] and never divides by zero.
double defFactor(int level, int enemyLevel, double defReduction, double ignoreDef);

}  // namespace qm
