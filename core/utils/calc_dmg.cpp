/*
 * Computes one hit's damage as a product of a flat base amount, a damage-bonus factor, a DEF
 * factor, a resistance multiplier and a critical factor. The base collects element-bound,
 * attack-kind and weapon additions, then the scaling terms and late flat terms. Every stat is read
 * from raised, so a what-if marker reaches all of them. Stat markers also rerun scaledTerms at the
 * raised HP and EM, and the differences are added to the bonuses and critical values.
 */
#include "utils/calc_dmg.h"

#include <algorithm>
#include <array>
#include <string>

#include "buildcalc/scaled_terms.h"
#include "calculator/global_state.h"
#include "variables/build_variables.h"
#include "variables/level_tables.h"

namespace qm {

namespace {

// Each word's index is its enum value, so the order must follow Scaling; none has no word and is
// the fallback.
constexpr std::array<std::string_view, 5> kScalingWords{"allatk", "alldef", "allHP", "allEM", "fix"};
constexpr std::array<std::string_view, 5> kKindWords{"normal", "charged", "plunge", "skill", "burst"};
// Indexed by BonusMarker value, with "" at none; the array size ties the table to
// kBonusMarkerCount.
constexpr std::array<std::string_view, kBonusMarkerCount> kMarkerTexts{
    "", "em100", "em23", "atk10", "atk58", "def10", "def73", "hp10", "hp58", "cd10", "cd78", "cr10", "cr39", "dmg10"};

template <typename Enum, std::size_t N>
Enum fromWord(const std::array<std::string_view, N>& words, std::string_view word, Enum fallback) {
    const auto it = std::find(words.begin(), words.end(), word);
    return it == words.end() ? fallback : static_cast<Enum>(it - words.begin());
}

// The stats that a hit reads, as the build has them or as a stat marker raises them.
struct Stats {
    double atk;
    double def;
    double hp;
    int em;
};

// Percent markers add a share of the base stat, not of the total: baseATK 800 with atk10 adds 80
// ATK. Any marker outside the stat range leaves all four stats unchanged.
Stats raised(const BuildVariables& v, BonusMarker m) {
    Stats s{v.totalATK, v.totalDEF, v.totalHP, v.totalEM};
    switch (m) {
        case BonusMarker::em100: s.em += 100; break;
        case BonusMarker::em23: s.em += 23; break;
        case BonusMarker::atk10: s.atk += v.baseATK * 10.0 / 100; break;
        case BonusMarker::atk58: s.atk += v.baseATK * 5.8 / 100; break;
        case BonusMarker::def10: s.def += v.baseDEF * 10.0 / 100; break;
        case BonusMarker::def73: s.def += v.baseDEF * 7.3 / 100; break;
        case BonusMarker::hp10: s.hp += v.baseHP * 10.0 / 100; break;
        case BonusMarker::hp58: s.hp += v.baseHP * 5.8 / 100; break;
        default: break;
    }
    return s;
}

// Relies on em100 through hp58 being declared next to each other in the enum.
bool isStatMarker(BonusMarker m) { return m >= BonusMarker::em100 && m <= BonusMarker::hp58; }

// The resistance multiplier and element bonus of an element; none for diy.
struct ElementFactors {
    double res = 0.0;
    double bonus = 0.0;
};

ElementFactors elementFactors(const BuildVariables& v, ElementType e) {
    switch (e) {
        case ElementType::fire: return {v.pyroRESmultiplier, v.pyroDMGpercent};
        case ElementType::water: return {v.hydroRESmultiplier, v.hydroDMGpercent};
        case ElementType::electric: return {v.electroRESmultiplier, v.electroDMGpercent};
        case ElementType::ice: return {v.cryoRESmultiplier, v.cryoDMGpercent};
        case ElementType::wind: return {v.anemoRESmultiplier, v.anemoDMGpercent};
        case ElementType::rock: return {v.geoRESmultiplier, v.geoDMGpercent};
        case ElementType::grass: return {v.dendroRESmultiplier, v.dendroDMGpercent};
        case ElementType::physical: return {v.physicalRESmultiplier, v.physicalDMGpercent};
        case ElementType::diy: break;
    }
    return {};
}

double kindBonus(const BuildVariables& v, AttackKind k) {
    switch (k) {
        case AttackKind::normal: return v.normalDMGpercent;
        case AttackKind::charged: return v.chargedDMGpercent;
        case AttackKind::plunge: return v.plungeDMGpercent;
        case AttackKind::skill: return v.skillDMGpercent;
        case AttackKind::burst: return v.burstDMGpercent;
        case AttackKind::other: break;
    }
    return 0.0;
}

// Only charged, skill and burst have a kind term from scaledTerms; every other kind gets 0.
double scaledKindTerm(const ScaledTerms& t, AttackKind k) {
    switch (k) {
        case AttackKind::charged: return t.charged;
        case AttackKind::skill: return t.skill;
        case AttackKind::burst: return t.burst;
        default: return 0.0;
    }
}

// The Aggravate or Spread amount of a hit: the precomputed one, the precomputed one at raised
// mastery, or, for raised HP (Baizhu's bonus follows his HP), that amount recomputed.
using Increase = double (*)(const BuildVariables&, double, int, double);
double catalyzeAddition(const BuildVariables& v, const GlobalState& gs, BonusMarker m, const Stats& s, double plain,
                        double em100, double em23, Increase increase) {
    if (m == BonusMarker::em100) return em100;
    if (m == BonusMarker::em23) return em23;
    // Equal HP means HP was not raised, so the precomputed amount stands.
    if (s.hp == v.totalHP) return plain;
    const double base = electroReactionBaseBYlv.at(gs.level());
    // Only the change that comes from raising HP is added, with total EM in both calls, so the
    // other parts of plain are kept.
    return plain + (increase(v, base, v.totalEM, s.hp) - increase(v, base, v.totalEM, v.totalHP));
}

}  // namespace

Scaling scalingFromString(std::string_view word) { return fromWord(kScalingWords, word, Scaling::none); }

// none would index past the five words, so it is answered first.
std::string_view toString(Scaling s) {
    return s == Scaling::none ? std::string_view{} : kScalingWords[static_cast<std::size_t>(s)];
}

AttackKind attackKindFromString(std::string_view word) { return fromWord(kKindWords, word, AttackKind::other); }

// Any text other than "exp" or "c", including "nc", selects nc.
CritMode critModeFromString(std::string_view word) {
    if (word == "exp") return CritMode::exp;
    if (word == "c") return CritMode::c;
    return CritMode::nc;
}

std::string_view toString(BonusMarker m) { return kMarkerTexts[static_cast<std::size_t>(m)]; }

BonusMarker bonusMarkerFromString(std::string_view text) {
    return text.empty() ? BonusMarker::none : fromWord(kMarkerTexts, text, BonusMarker::none);
}

// CRIT DMG scales linearly with the clamped rate: rate 60 and CD 120 give 1 + 1.2 x 60 / 100 =
// 1.72; rate 130 counts as 100 and gives 2.2.
double expectedCritFactor(double critRate, double critDmg) {
    return 1 + (critDmg / 100 * std::clamp(critRate, 0.0, 100.0)) / 100;
}

double defFactor(int level, int enemyLevel, double defReduction, double ignoreDef) {
    // Neither share can go below nothing: more than 100 % off would turn the enemy's DEF negative.
    const double reduced = 1 - std::min(defReduction, 100.0) / 100;
    const double ignored = 1 - std::min(ignoreDef, 100.0) / 100;
    const double enemyDef = std::max(reduced * (enemyLevel + 100) * ignored, 0.0);
    // Level 90 against enemy level 100 with no reduction gives 190 / (200 + 190) ≈ 0.487. Ignoring
    // 60 % leaves DEF 80 and gives 190 / 270 ≈ 0.704. A 150 % reduction counts as 100 and gives 1.
    return (level + 100) / (enemyDef + 100 + level);
}

double calcDMG(std::span<const BaseSectionItem> sections, std::span<const double> bonuses, ElementType element,
               AttackKind kind, CritMode critMode, double extraCR, const DmgOptions& o) {
    const GlobalState& gs = GlobalState::instance();
    const BuildVariables& v = vars();
    const BonusMarker marker = o.bonusstring;
    // w and r select the weapon-bound additions below by exact id and scale them by refinement.
    const std::string& w = gs.weaponSelect();
    const int r = gs.weaponRef();

    // A stat marker raises the stat and every result that buildcalc derives from it.
    const Stats s = raised(v, marker);
    // This is filled only for stat markers; for any other marker it stays as ScaledTerms
    // default-constructs it. It is still added to the kind bonus, the CRIT values and the
    // all-damage bonus in every case.
    ScaledTerms delta;
    if (isStatMarker(marker)) {
        const ScaledTerms plain = scaledTerms(v, w, r, v.totalHP, v.totalEM);
        const ScaledTerms more = scaledTerms(v, w, r, s.hp, s.em);
        // The braced values fill ScaledTerms by position, so their order must follow its field
        // declarations.
        delta = {more.critRate - plain.critRate, more.critDmg - plain.critDmg, more.charged - plain.charged,
                 more.skill - plain.skill,       more.burst - plain.burst,     more.all - plain.all};
    }

    // 1. Element.
    if (element == ElementType::diy) return 0.0;
    const ElementFactors ef = elementFactors(v, element);
    double base = 0.0;
    // Starts from the hit's own extra CRIT DMG; the physical case below may add to it.
    double extraCD = o.alonebonusCD;
    switch (element) {
        case ElementType::electric:
            if (!o.ignorereaction)
                base += catalyzeAddition(v, gs, marker, s, v.aggravateincrease, v.aggravateincreaseem100,
                                         v.aggravateincreaseem23, aggravateIncrease);
            break;
        case ElementType::grass:
            if (!o.ignorereaction)
                base += catalyzeAddition(v, gs, marker, s, v.spreadincrease, v.spreadincreaseem100,
                                         v.spreadincreaseem23, spreadIncrease);
            break;
        case ElementType::ice:
            if (v.shenheepressOn || v.shenheeholdOn) base += v.shenheatk * shenheelvtoratio.at(v.shenheelv) / 100;
            break;
        case ElementType::wind:
            if (v.faruzantalentOn) base += (v.faruzanbasicatk * 32) / 100.0;
            break;
        case ElementType::physical:
            // Because this goes into extraCD, it raises CRIT DMG in both mode c and mode exp.
            if (v.mikac6On) extraCD += 60;
            break;
        default: break;
    }

    // 2. Attack kind.
    const double kindBonusPercent = kindBonus(v, kind) + scaledKindTerm(delta, kind);
    const double em = s.em;
    switch (kind) {
        case AttackKind::normal:
            if (v.yunjinqOn) {
                const double ratio = yunjinqlvtoratio.at(v.yunjinqlv) + yunjinpartynumtoratio.at(v.yunjinpartynum);
                base += v.yunjindef * ratio / 100;
            }
            // Refinement scales the share: r = 1 adds 40 % of DEF and r = 5 adds 80 %.
            if (w == "12510") base += s.def * (10 * r + 30) / 100;
            if (w == "14506") base += s.hp * (0.5 + 0.5 * r) / 100;
            // In mode nc neither echo4pOn addition applies; mode exp adds the smaller 35.28 %
            // share.
            if (critMode == CritMode::c && v.echo4pOn) base += s.atk * 70 / 100;
            if (critMode == CritMode::exp && v.echo4pOn) base += s.atk * 35.28 / 100;
            // r = 1 adds 120 % of EM; the same addition applies to skill hits below.
            if (w == "11512" && v.foliarOn) base += (30 * r + 90) / 100.0 * em;
            break;
        case AttackKind::charged:
            if (w == "12510") base += s.def * (10 * r + 30) / 100;
            if (w == "15511" && v.hunterOn) base += em * (40 * r + 120) / 100;
            break;
        case AttackKind::skill:
            if (w == "11512" && v.foliarOn) base += (30 * r + 90) / 100.0 * em;
            break;
        default: break;
    }

    // 3-4. Critical factor.
    double cr = extraCR;
    // This refinement-bound rate is 6 at r = 1 and 12 at r = 5. Like extraCR, it counts only in
    // mode exp.
    if (w == "13415" && kind == AttackKind::burst) cr += 4.5 + 1.5 * r;
    if (w == "11413" && kind == AttackKind::skill) cr += 4.5 + 1.5 * r;
    if (v.xianyuntalent1On && kind == AttackKind::plunge) cr += 2 * v.xianyuntalent1count + 2;
    // The CRIT DMG delta from scaledTerms counts in both modes; the cd markers are added only in
    // exp.
    const double totalCD = v.totalCDpercent + delta.critDmg + extraCD;
    double m = 1.0;
    if (critMode == CritMode::c) {
        m = 1 + totalCD / 100;
    } else if (critMode == CritMode::exp) {
        double cd = totalCD;
        double rate = v.totalCRpercent + delta.critRate + cr;
        if (marker == BonusMarker::cd10) cd += 10;
        if (marker == BonusMarker::cd78) cd += 7.8;
        if (marker == BonusMarker::cr10) rate += 10;
        if (marker == BonusMarker::cr39) rate += 3.9;
        // The rate is the build's rate plus the scaledTerms delta plus this hit's extras; the
        // clamp to 0..100 happens inside.
        m = expectedCritFactor(rate, cd);
    }

    // 5. Scaling terms.
    for (const BaseSectionItem& t : sections) {
        // Each term adds ratio percent of its raised stat, fix adds its ratio unchanged, and none
        // adds nothing: 150 allatk at 2000 ATK adds 3000.
        switch (t.type) {
            case Scaling::allatk: base += t.ratio / 100 * s.atk; break;
            case Scaling::alldef: base += t.ratio / 100 * s.def; break;
            case Scaling::allHP: base += t.ratio / 100 * s.hp; break;
            case Scaling::allEM: base += t.ratio / 100 * em; break;
            case Scaling::fix: base += t.ratio; break;
            case Scaling::none: break;
        }
    }

    // 6. Late flat terms.
    if (v.daypast4pOn) base += 0.08 * v.daypast4phealing;
    // ATK counts up to 4500 at most: with 3000 ATK and xianyunc2On off, this adds 6000.
    if (v.xianyuntalent2On && kind == AttackKind::plunge)
        base += std::min(v.xianyunatk, 4500) * (v.xianyunc2On ? 4 : 2);

    // 7. Damage-bonus factor.
    double b = 1 + ef.bonus / 100 + kindBonusPercent / 100 + (v.allDMGpercent + delta.all) / 100;
    // Percents are summed before any multiplying: element 46.6, kind 20 and all 10 give b = 1.766,
    // and dmg10 then adds 0.1.
    if (marker == BonusMarker::dmg10) b += 0.1;
    // Callers pass 0 for a bonus that does not apply, which adds nothing.
    for (double extra : bonuses) b += extra / 100;

    // 8-9.
    const double d = defFactor(gs.level(), gs.enemyLevel(), v.defReduction, o.ignoreDef);
    // For example, base 1000, b 1.5, d 0.487, resistance 0.9 and m 1.72 give about 1131.
    return (base * b) * (d * ef.res) * m;
}

}  // namespace qm
