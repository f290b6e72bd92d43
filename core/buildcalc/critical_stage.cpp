// CRIT Rate and CRIT DMG, then shield strength, healing bonuses and Bond of Life. Each sum adds
// its terms in a fixed order; the rates are not limited here, the expected-damage formulas clamp
// the rate where they use it.
#include <algorithm>
#include <span>
#include <string>

#include "buildcalc/scaled_terms.h"
#include "buildcalc/stages.h"
#include "calculator/global_state.h"
#include "variables/build_variables.h"
#include "variables/level_tables.h"
#include "variables/talent_tables.h"
#include "weapons/weapon.h"

namespace qm {

namespace {

using A = ArtifactAttr;

// Each row is read through ascensionValue with the character's level. A character listed below
// gets the row's value; any other gets a flat 5 CRIT Rate or 50 CRIT DMG.
constexpr AscensionRow kCritRateRow{5, 5, 5, 5, 5, 9.8, 14.6, 14.6, 19.4, 24.2};
constexpr AscensionRow kCritDmgRow{50, 50, 50, 50, 50, 59.6, 69.2, 69.2, 78.8, 88.4};
constexpr AscensionRow kJeanHealingRow{0, 0, 0, 0, 0, 5.5, 11.1, 11.1, 16.6, 22.1};

constexpr std::string_view kCritRateCharacters[] = {"10000049", "10000057", "10000026", "10000058", "10000060",
                                                    "10000075", "10000084", "10000089", "10000094"};
constexpr std::string_view kCritDmgCharacters[] = {"10000037", "10000002", "10000046", "10000051",
                                                   "10000066", "10000071", "10000042", "10000087",
                                                   "10000086", "10000091", "10000096"};

// Linear search by exact string match; an id that is empty or not in the list gives false.
bool listed(std::span<const std::string_view> ids, const std::string& who) {
    return std::find(ids.begin(), ids.end(), who) != ids.end();
}

// CRIT Rate and CRIT DMG of the weapon at its level.
struct WeaponCrit {
    double rate = 0.0;
    double dmg = 0.0;
};
// A null weapon gives zero for both figures.
WeaponCrit weaponCrit(const BuildContext& ctx) {
    if (!ctx.weapon) return {};
    return {ctx.weapon->getCritical(ctx.weaponLv), ctx.weapon->getCriticalDamage(ctx.weaponLv)};
}

// The base is the ascension value or 5, and the bonus starts from the weapon's CRIT Rate. Fixed
// terms are then added in order; with r = 5, for example, skywardblade1On adds 5 + 3 = 8.
void critRate(const BuildContext& ctx, const GlobalState& gs, BuildVariables& v, const ScaledTerms& scaled) {
    const std::string& who = v.currentcharacter;
    const std::string& w = ctx.weaponId;
    const int r = ctx.r;
    v.baseCRpercent = listed(kCritRateCharacters, who) ? ascensionValue(kCritRateRow, gs.level()) : 5.0;
    v.weaponCRpercent = weaponCrit(ctx).rate;
    double b = v.weaponCRpercent;
    b += gs.getSumMainArtifactAttrValue(A::crPercent);
    b += gs.getSumArtifactAttrValue(A::crPercent);
    if (who == "10000037" && v.ganyuundividedheartOn) b += 20;
    if (v.skywardblade1On) b += r + 3;
    if (v.skywardspine1On) b += 2 * r + 6;
    if (v.blizzard4pOn) b += 20;
    if (v.blizzard4pfrozenOn) b += 20;
    if (v.cryo2On) b += 15;
    if (v.manualCRpercentOn) b += v.manualCRpercent;
    // Hu Tao's own constellation: a switch left on in her panel must not follow another character.
    if (v.hutaoc6On && who == "10000046") b += 100;
    if (w == "11302") b += 10.5 + 3.5 * r;
    // The bonus can drop below zero here; nothing in this stage raises it back.
    if (who == "10000054") b -= 100;
    b += scaled.critRate;
    if (who == "10000042" && v.keqingaristocraticOn) b += 15;
    if (who == "10000075" && v.wanderercryoOn) b += 20;
    if (w == "11512") b += r + 3;
    if (who == "10000078" && v.alhaithamc6On) b += 10;
    if (v.marechaussee4pOn) b += 12 * v.marechaussee4pstack;
    v.bonusCRpercent = b;
    v.totalCRpercent = v.baseCRpercent + v.bonusCRpercent;
    // burstCRpercent is kept apart from totalCRpercent; with r = 1 it is 4.5 + 1.5 = 6.
    v.burstCRpercent = w == "13415" ? 4.5 + 1.5 * r : 0.0;
}

// Built the same way as critRate: the base is the ascension value or 50, plus the weapon figure
// and the terms in order. With r = 1, skywardharpOn adds 5 + 15 = 20.
void critDmg(const BuildContext& ctx, const GlobalState& gs, BuildVariables& v, const ScaledTerms& scaled) {
    const std::string& who = v.currentcharacter;
    const int r = ctx.r;
    v.baseCDpercent = listed(kCritDmgCharacters, who) ? ascensionValue(kCritDmgRow, gs.level()) : 50.0;
    v.weaponCDpercent = weaponCrit(ctx).dmg;
    double b = v.weaponCDpercent;
    b += gs.getSumMainArtifactAttrValue(A::cdPercent);
    b += gs.getSumArtifactAttrValue(A::cdPercent);
    if (v.skywardharpOn) b += 5 * r + 15;
    if (v.kujouc6On) b += 60;
    // Both goroue terms need gorouc6On as well; with both switches on they add 40.
    if (v.gorouc6On && v.goroue1On) b += 10;
    if (v.gorouc6On && v.goroue3On) b += 30;
    if (v.faruzanc6On) b += 40;
    b += scaled.critDmg;
    if (v.manualCDpercentOn) b += v.manualCDpercent;
    if (who == "10000078" && v.alhaithamc6On) b += 70;
    if (who == "10000084" && v.lyneyc2On) b += 20 * v.lyneyc2stack;
    v.bonusCDpercent = b;
    v.totalCDpercent = v.baseCDpercent + v.bonusCDpercent;
}

// Shield strength and healing bonus are plain sums of switches. Jean's ascension value seeds the
// healing sum, and every other character starts it at 0.
void shieldAndHealing(const BuildContext& ctx, const GlobalState& gs, BuildVariables& v) {
    const std::string& who = v.currentcharacter;
    const std::string& w = ctx.weaponId;
    const int r = ctx.r;
    double shield = 0.0;
    if (v.tenacity4pOn) shield += 30;
    if (v.geo2On) shield += 15;
    if (v.bolide2pOn) shield += 35;
    if (w == "13504") shield += 5 * r + 15;
    if (who == "10000030" && v.zhonglieOn) shield += 5 * v.zhongliresonantwavesstack;
    v.shieldstrength = shield;

    v.characterhealingbonus = who == "10000003" ? ascensionValue(kJeanHealingRow, gs.level()) : 0.0;
    double heal = v.characterhealingbonus;
    if (who == "10000054") heal += 25;
    if (v.oceanhued2pOn) heal += 15;
    if (w == "14506") heal += 7.5 + 2.5 * r;
    heal += gs.getSumMainArtifactAttrValue(A::healingBonus);
    if (v.maiden2pOn) heal += 15;
    if (who == "10000082" && v.baizhufivefortunes1On) heal += 20;
    if (v.daypast2pOn) heal += 15;
    v.totalhealingbonus = heal;

    // Incoming healing is the talent value at the burst level times the furinafanfare count, plus
    // 20 when maiden4pOn is set.
    double incoming = v.maiden4pOn ? 20.0 : 0.0;
    if (who == "10000089")
        incoming += talentValueClamped("10000089", "Fanfare to Incoming Healing", gs.eburstLv()) * v.furinafanfare;
    v.incominghealingbonus = incoming;
}

// The slider's Bond of Life stays within 0 and the maximum; a new maximum (another character or
// weapon) starts again from its default, the maximum itself, as does the first run.
void bondOfLife(const BuildContext& ctx, BuildVariables& v) {
    // previousMax holds the maximum from the last run, because BuildVariables outlives each run.
    // The -1 value marks the first run. For example, character 10000096 with weapon 13512 gives a
    // maximum of 170, and a slider at 100 stays at 100. Switching to another weapon makes the
    // maximum 145, which differs from 170, so the slider resets to 145.
    const double previousMax = v.lifebondmaxpercent;
    double max = 0.0;
    if (v.currentcharacter == "10000096") max += 145;
    if (ctx.weaponId == "13512") max += 25;
    v.lifebondmaxpercent = max;
    if (v.lifebondpercent == -1.0 || max != previousMax) v.lifebondpercent = max;
    v.lifebondpercent = std::clamp(v.lifebondpercent, 0.0, max);
}

}  // namespace

void criticalStage(const BuildContext& ctx) {
    const GlobalState& gs = GlobalState::instance();
    BuildVariables& v = vars();
    // scaledTerms reads totalHP and totalEM, so baseAttributesStage must already have set them.
    // critRate and critDmg share this one result. bondOfLife runs last, and allBonus in the damage
    // bonus stage reads the clamped lifebondpercent it leaves.
    const ScaledTerms scaled = scaledTerms(v, ctx.weaponId, ctx.r, v.totalHP, v.totalEM);
    critRate(ctx, gs, v, scaled);
    critDmg(ctx, gs, v, scaled);
    shieldAndHealing(ctx, gs, v);
    bondOfLife(ctx, v);
}

}  // namespace qm
