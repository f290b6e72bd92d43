#pragma once
// The terms of the recomputation's results that scale with total HP or Elemental Mastery. The
// stages add them at their place in each sum; calcDMG evaluates them again at a raised total for
// its what-if markers, so that a marker shows what a recomputation with that much more of the
// stat shows.
#include <string_view>

namespace qm {

struct BuildVariables;

struct ScaledTerms {
    double critRate = 0.0;  // Nilou's constellation 6, from HP
    double critDmg = 0.0;   // the same
    double charged = 0.0;   // Tighnari, from EM
    double skill = 0.0;     // Yae, from EM
    double burst = 0.0;     // Tighnari, from EM
    double all = 0.0;       // weapon "14505", from HP
};

// For the current character (`currentcharacter`), the weapon id and refinement r.
ScaledTerms scaledTerms(const BuildVariables& v, std::string_view weaponId, int r, double totalHP, int totalEM);

// Elemental Mastery bonuses of the three reaction families, as fractions.
double amplifyingBonus(int em);
double transformativeBonus(int em);
double catalyzeBonus(int em);

// Baizhu's bonus to a reaction: his own while he is current (from his total HP), a supporting
// Baizhu's otherwise (from `baizhuhp`); the Aggravate and Spread amount when catalyze is true.
double baizhuOwnBonus(const BuildVariables& v, double totalHP, bool catalyze);
double baizhuTeamBonus(const BuildVariables& v, bool catalyze);

// Aggravate and Spread multipliers in percent (100 = no bonus), from the mastery bonus, the
// Thundering Fury term (Aggravate only) and both Baizhu terms.
double aggravateMultiplier(const BuildVariables& v, int em, double totalHP);
double spreadMultiplier(const BuildVariables& v, int em, double totalHP);
// The flat amount that Aggravate (Spread) adds to an Electro (Dendro) hit at a reaction base;
// 0 while the reaction's switch is off.
double aggravateIncrease(const BuildVariables& v, double base, int em, double totalHP);
double spreadIncrease(const BuildVariables& v, double base, int em, double totalHP);

}  // namespace qm
