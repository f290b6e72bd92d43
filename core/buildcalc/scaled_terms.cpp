/*
 * Computes the Elemental Mastery bonuses of the three reaction families, Baizhu's reaction
 * bonuses, the Aggravate and Spread multipliers and additions, and the HP- or EM-scaled terms of a
 * few characters and one weapon. The functions build on each other: each increase calls its
 * multiplier, which adds catalyzeBonus and both Baizhu functions. Each returns a value from its
 * arguments and the BuildVariables switches it reads, and writes nothing.
 */
#include "buildcalc/scaled_terms.h"

#include <algorithm>
#include <cstdint>

#include "variables/build_variables.h"

namespace qm {

namespace {

constexpr std::string_view kBaizhu = "10000082";

// A negative total (only a typed manual value can make one) would reach a zero denominator; no
// bonus falls below that of no mastery at all.
std::int64_t mastery(int em) { return std::max(em, 0); }

}  // namespace

ScaledTerms scaledTerms(const BuildVariables& v, std::string_view weaponId, int r, double totalHP, int totalEM) {
    ScaledTerms t;
    const std::string& who = v.currentcharacter;
    if (who == "10000070" && v.nilouc6On) {
        t.critRate = std::min(totalHP * 0.0006, 30.0);
        t.critDmg = std::min(totalHP * 0.0012, 60.0);
    }
    if (who == "10000069") t.charged = t.burst = std::min(totalEM * 0.06, 60.0);
    if (who == "10000058") t.skill = totalEM * 0.15;
    if (weaponId == "14505") t.all = std::min(totalHP / 1000 * (0.1 + 0.2 * r), 8.0 * r + 4);
    return t;
}

// Example: em 100 gives 2500 / 13500, about 0.185.
double amplifyingBonus(int em) {
    const std::int64_t m = mastery(em);
    return static_cast<double>(25 * m) / static_cast<double>(9 * (m + 1400));
}

double transformativeBonus(int em) {
    const std::int64_t m = mastery(em);
    return static_cast<double>(16 * m) / static_cast<double>(m + 2000);
}

double catalyzeBonus(int em) {
    const std::int64_t m = mastery(em);
    return static_cast<double>(5 * m) / static_cast<double>(m + 1200);
}

double baizhuOwnBonus(const BuildVariables& v, double totalHP, bool catalyze) {
    if (v.currentcharacter != kBaizhu || !v.allthingsareoftheearthOn) return 0.0;
    // The linear formula below reaches exactly 1.0 (or 0.4 for catalyze) at 50000 HP, so the cap
    // joins it without a jump.
    if (totalHP >= 50000) return catalyze ? 0.4 : 1.0;
    return catalyze ? totalHP * 0.8 / 100000 : totalHP * 2 / 100000;
}

double baizhuTeamBonus(const BuildVariables& v, bool catalyze) {
    // Both Baizhu functions need the switch and split on whether Baizhu is current, so at most one
    // of them is nonzero.
    if (v.currentcharacter == kBaizhu || !v.allthingsareoftheearthOn) return 0.0;
    if (v.baizhuhp >= 50000) return catalyze ? 0.4 : 1.0;
    return catalyze ? v.baizhuhp * 0.8 / 100000 : static_cast<double>(2 * v.baizhuhp) / 100000;
}

double aggravateMultiplier(const BuildVariables& v, int em, double totalHP) {
    double m = 1 + catalyzeBonus(em);
    if (v.thunderbird4pOn) m += 0.2;
    m += baizhuOwnBonus(v, totalHP, true);
    m += baizhuTeamBonus(v, true);
    return 100 * m;
}

double spreadMultiplier(const BuildVariables& v, int em, double totalHP) {
    double m = 1 + catalyzeBonus(em);
    m += baizhuOwnBonus(v, totalHP, true);
    m += baizhuTeamBonus(v, true);
    return 100 * m;
}

double aggravateIncrease(const BuildVariables& v, double base, int em, double totalHP) {
    return v.aggravateOn ? base * 2 * 1.15 * aggravateMultiplier(v, em, totalHP) / 100 : 0.0;
}

double spreadIncrease(const BuildVariables& v, double base, int em, double totalHP) {
    return v.spreadOn ? base * 2 * 1.25 * spreadMultiplier(v, em, totalHP) / 100 : 0.0;
}

}  // namespace qm
