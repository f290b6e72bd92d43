// DMG bonus by attack kind, the Frostflake Bloom's extra bonus, DMG bonus by element and the
// enemy resistance multiplier of each element. Each sum adds its terms in a fixed order.
#include <algorithm>
#include <optional>
#include <string>

#include "buildcalc/scaled_terms.h"
#include "buildcalc/stages.h"
#include "calculator/global_state.h"
#include "characters/character.h"
#include "utils/element_type.h"
#include "variables/build_variables.h"
#include "variables/character_info_table.h"
#include "variables/level_tables.h"
#include "variables/talent_tables.h"
#include "weapons/weapon.h"

namespace qm {

namespace {

using A = ArtifactAttr;
using E = ElementType;

// What the stage reads once.
struct In {
    // References into GlobalState and the build variables, valid for one call of damageBonusStage.
    // scaled is computed once and read by the charged, skill, burst and all sums.
    const GlobalState& gs;
    BuildVariables& v;
    const std::string& who;  // currentcharacter
    const std::string& w;    // catalogue id of the weapon entry
    int r;
    ScaledTerms scaled;
};

// Catalogue and character-information figures; a character without an information row counts
// as the user-defined one (no weapon class, no burst energy).
double weaponPhysicalDamage(const BuildContext& ctx) {
    return ctx.weapon ? ctx.weapon->getPhysicalDamage(ctx.weaponLv) : 0.0;
}
// A null weapon gives 0 Cryo DMG bonus.
double weaponIceDamage(const BuildContext& ctx) { return ctx.weapon ? ctx.weapon->getIceDamage(ctx.weaponLv) : 0.0; }
// With no character the element is diy. That element matches no table in Shared::c, so every c
// term is 0.
E characterElement(const BuildContext& ctx) { return ctx.character ? ctx.character->elementType : E::diy; }
// Without an information row the weapon class is diy, which counts as neither bow nor catalyst.
std::string_view characterWeaponType(const std::string& who) {
    const CharacterInfo* info = findCharacterInfo(who);
    return info ? info->wtype : "diy";
}
// An energy of 0 makes the raidene term in burstBonus add nothing.
int characterEnergy(const std::string& who) {
    const CharacterInfo* info = findCharacterInfo(who);
    return info ? info->energy : 0;
}

// A stack count with a value for 1, one for 2 and one for every other count.
double byStack(int stack, double one, double two, double other) {
    // Every count other than 1 and 2 takes the third value. For example, thundering pulse at 3
    // stacks with r = 1 gives 10 + 30 = 40.
    return stack == 1 ? one : stack == 2 ? two : other;
}

// Normal attack DMG bonus is a sum of terms in a fixed order. For example, with r = 1 and
// amosstack 2, the two amos terms give 12 + 8 × 2 = 28.
void normalBonus(const In& in) {
    BuildVariables& v = in.v;
    const std::string& who = in.who;
    const std::string& w = in.w;
    const int r = in.r;
    double b = 0.0;
    if (v.amos1On) b += 3 * r + 9;
    if (v.amos2On) b += (2 * r + 6) * v.amosstack;
    if (v.rustOn) b += 10 * r + 30;
    if (v.reminiscenceofshime4pOn) b += 50;
    if (v.desert4pOn) b += 40;
    if (who == "10000002" && v.ayakaamatsumiOn) b += 30;
    if (v.gladiator4pOn) {
        const std::string_view wtype = characterWeaponType(who);
        if (wtype != "bow" && wtype != "catalyst") b += 35;
    }
    if (v.thunderingpulse2On) b += byStack(v.thunderingpulsestack, 3 * r + 9, 6 * r + 18, 10 * r + 30);
    if (v.theblackswordOn) b += 5 * r + 15;
    if (v.shenheeholdOn) b += 15;
    if (v.yunjinc2On) b += 15;
    if (v.bolide4pOn) b += 40;
    if (who == "10000026" && v.xiaobaneofallevilOn) b += v.xiaobaneofallevilratio;
    // The weapon adds its base term while equipped, and twice that when hamayumiOn is set.
    if (w == "15414") b += v.hamayumiOn ? 8 * r + 24 : 4 * r + 12;
    if (w == "13301") b += 6 * r + 18;
    if (w == "11510") b += (5 * r + 15) * v.haranstack;
    if (who == "10000066" && v.ayatosuiyuuOn) b += v.ayatosuiyuuratio;
    if (v.heartofdepth4pOn) b += 30;
    if (v.freedomswornbuffOn) b += 4 * v.freedomswornref + 12;
    if (w == "15304") b += 6 * r + 30;
    if (w == "14512") b += (3.6 + 1.2 * r) * v.tulaytullahstack;
    if (v.marechaussee2pOn) b += 15;
    if (w == "14513") b += (4 * r + 12) * v.weapon14513stack;
    if (w == "14426") b += (2 * r + 6) * v.weapon14426stack;
    if (who == "10000091" && v.naviaundisclosedOn) b += 40;
    // The same doubling rule as hamayumi, keyed on weapon11514On.
    if (w == "11514") b += v.weapon11514On ? (4 * r + 12) * 2 : 4 * r + 12;
    v.normalDMGpercent = b;
}

// Charged attack DMG bonus in the same way. It includes scaled.charged, and rustOn subtracts a
// flat 10 whatever the refinement.
void chargedBonus(const In& in) {
    BuildVariables& v = in.v;
    const std::string& who = in.who;
    const std::string& w = in.w;
    const int r = in.r;
    double b = 0.0;
    if (v.reminiscenceofshime4pOn) b += 50;
    if (v.desert4pOn) b += 40;
    if (v.amos1On) b += 3 * r + 9;
    if (v.amos2On) b += (2 * r + 6) * v.amosstack;
    if (v.rustOn) b -= 10;
    if (who == "10000002" && v.ayakaamatsumiOn) b += 30;
    if (who == "10000002" && v.ayakac6On) b += 298;
    if (v.troupe4pOn) b += 35;
    if (v.theblackswordOn) b += 5 * r + 15;
    if (v.shenheeholdOn) b += 15;
    if (v.bolide4pOn) b += 40;
    if (v.heartofdepth4pOn) b += 30;
    if (who == "10000026" && v.xiaobaneofallevilOn) b += v.xiaobaneofallevilratio;
    if (w == "15414") b += v.hamayumiOn ? 6 * r + 18 : 3 * r + 9;
    if (v.freedomswornbuffOn) b += 4 * v.freedomswornref + 12;
    b += in.scaled.charged;
    if (w == "15304") b += 6 * r + 30;
    if (who == "10000034" && v.noellec2On) b += 15;
    if (v.marechaussee2pOn) b += 15;
    if (w == "15512") b += 4 * r + 12;
    if (w == "14514") b += (4 * r + 10) * v.weapon14514stack;
    if (w == "14513") b += (10.5 + 3.5 * r) * v.weapon14513stack;
    if (w == "14426") b += (4.5 + 1.5 * r) * v.weapon14426stack;
    if (who == "10000091" && v.naviaundisclosedOn) b += 40;
    v.chargedDMGpercent = b;
}

// Plunge DMG bonus takes only the set, Xiao, freedomsworn and Navia terms.
void plungeBonus(const In& in) {
    BuildVariables& v = in.v;
    double b = 0.0;
    if (v.reminiscenceofshime4pOn) b += 50;
    if (v.desert4pOn) b += 40;
    if (v.shenheeholdOn) b += 15;
    if (in.who == "10000026" && v.xiaobaneofallevilOn) b += v.xiaobaneofallevilratio;
    if (v.freedomswornbuffOn) b += 4 * v.freedomswornref + 12;
    if (in.who == "10000091" && v.naviaundisclosedOn) b += 40;
    v.plungeDMGpercent = b;
}

// Skill DMG bonus. The off-field golden term counts only when golden4pOn is also set.
void skillBonus(const In& in) {
    BuildVariables& v = in.v;
    const std::string& w = in.w;
    const int r = in.r;
    double b = 0.0;
    if (v.shenheepressOn) b += 15;
    b += in.scaled.skill;
    if (w == "15507") b += 3 * r + 9;
    if (in.who == "10000026") b += v.xiaodissolutioneondmg;
    if (w == "14509") b += (3 * r + 9) * v.kagurastack;
    if (w == "15402") b += 6 * r + 18;
    if (v.glow4pOn) b += 10 + 8 * v.glow4pstack;
    if (v.golden2pOn) b += 20;
    if (v.golden4pOn) b += 25;
    if (v.golden4pOn && v.golden4pofffieldOn) b += 25;
    if (w == "11513") b += (2 * r + 6) * v.weapon11513skillstack;
    if (w == "11413") b += 4 * r + 12;
    if (w == "12512") b += (13.5 + 4.5 * r) * v.weapon12512stack;
    if (w == "11514") b += v.weapon11514On ? (6 * r + 18) * 2 : 6 * r + 18;
    v.skillDMGpercent = b;
}

// Burst DMG bonus. tsuba gives a quarter of total Energy Recharge up to 75: ER 200 gives 50, and
// ER 320 gives 80, which is capped at 75.
void burstBonus(const In& in) {
    BuildVariables& v = in.v;
    const std::string& w = in.w;
    const int r = in.r;
    double b = 0.0;
    if (v.royal2pOn) b += 20;
    if (v.tsuba4pOn) b += std::min(v.totalER / 4, 75.0);
    if (w == "13415") b += 4 * r + 12;
    if (w == "15507") b += 3 * r + 9;
    // Character 10000052 takes her own talent value times 90. The raidene term on the next line
    // skips her.
    if (in.who == "10000052")
        b += talentValueClamped("10000052", "transcendencebuff", in.gs.eskillLv()) * 90;
    // Any other character gets their burst energy times the ratio for raidenelv.
    if (v.raideneOn && in.who != "10000052") b += characterEnergy(in.who) * raidenelvtoratio.at(v.raidenelv);
    if (w == "12412") b += 3 * r + 9;
    if (v.shenheepressOn) b += 15;
    if (w == "15402") b += 6 * r + 18;
    b += in.scaled.burst;
    if (v.glow4pOn) b += 10 + 8 * v.glow4pstack;
    v.burstDMGpercent = b;
}

void allBonus(const In& in) {
    BuildVariables& v = in.v;
    const std::string& who = in.who;
    const std::string& w = in.w;
    const int r = in.r;
    double b = 0.0;
    if (v.monaqOn) b += monaqlvtoratio.at(v.monaqlv);
    if (v.thundersoother4pOn) b += 35;
    if (v.primordialjadewingedspear2On) b += 3 * r + 9;
    if (v.dragonsbaneOn) b += 4 * r + 16;
    if (v.manualDMGpercentOn) b += v.manualDMGpercent;
    if (w == "12501") b += 2 * r + 6;
    if (w == "14502") b += (2 * r + 6) * v.lostprayerstack;
    if (w == "14501") b += 3 * r + 9;
    if (w == "12409") b += (r + 5) * v.serpentstack;
    if (v.geo2On) b += 15;
    if (who == "10000026" && v.xiaobaneofallevilOn) b += v.xiaoconquerorofevildmg;
    // The extra kagura term counts only at exactly 3 stacks.
    if (w == "14509" && v.kagurastack == 3) b += 3 * r + 9;
    if (w == "14402" && v.widsithselect == 2) b += 12 * r + 36;
    if (w == "15508") b += 5 * r + 15;
    if (who == "10000060" && v.yelanadaptOn) b += v.yelanadaptdmg;
    if (w == "11503") b += 7.5 + 2.5 * r;
    if (w == "11407") b += (4.5 + 1.5 * r) * v.ironstingstack;
    // This term falls as atfdsamecount rises. With samecount 1 and r = 1 it is 10 × 3 = 30; at 4
    // it is 0.
    if (w == "14511") b += (4 * r + 6) * (4 - v.atfdsamecount);
    if (v.magicguideOn) b += 3 * r + 9;
    if (w == "11405") b += 4 * r + 16;
    b += in.scaled.all;
    if (who == "10000089")
        b += talentValueClamped("10000089", "Fanfare to DMG", in.gs.eburstLv()) * v.furinafanfare;
    if (w == "13512") b += 4 * r + 8;
    // lifebondpercent was clamped by criticalStage, which runs before this stage. At 30 or above,
    // r = 1 adds 24 on top of the 12 above.
    if (w == "13512" && v.lifebondpercent >= 30) b += 8 * r + 16;
    if (v.fragment4pOn) b += 18 * v.fragment4pstack;
    if (v.reverie4pOn) b += 10 * v.reverie4pstack;
    v.allDMGpercent = b;
}

// Extra bonus for the Frostflake Bloom, set to 0 when amos2On is off. With r = 1 and amosstack 1
// it is 8 × 3 = 24.
void frostflakeBloomBonus(const In& in) {
    BuildVariables& v = in.v;
    if (!v.amos2On) {
        v.amosbloomDMGpercent = 0;
        return;
    }
    // The bloom counts the stacks that the arrow has not reached yet, up to 5.
    const int extra = v.amosstack <= 2 ? 3 : 5 - v.amosstack;
    v.amosbloomDMGpercent = (2 * in.r + 6) * std::max(extra, 0);
}

// A per-level table's value when it holds the key; else the variable keeps its value.
void keep(double& var, const LevelTable& table, int key) {
    // A level missing from the table leaves the value from the previous run in place, since the
    // variables persist between runs.
    if (const std::optional<double> value = table.find(key)) var = *value;
}

// Ascension row for the character's element bonus, used only for the Hydro, Geo and Dendro
// characters named below.
constexpr AscensionRow kElementRow{0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8};

// Characters not named get 0 instead of keeping an older value.
double characterRow(bool has, int level) { return has ? ascensionValue(kElementRow, level) : 0.0; }

// The terms that several elements share, by letter.
struct Shared {
    const In& in;
    E element;  // the current character's element

    double a() const { return in.v.mistsplitterreforged1On ? 3 * in.r + 9 : 0.0; }
    double b() const { return in.w == "11510" ? 3 * in.r + 9 : 0.0; }
    double c(E table) const {
        if (!in.v.mistsplitterreforged2On || element != table) return 0.0;
        const int r = in.r;
        return byStack(in.v.mistsplitterreforgedstack, 2 * r + 6, 4 * r + 12, 7 * r + 21);
    }
    double d() const { return in.w == "15511" ? 3 * in.r + 9 : 0.0; }
    double e() const { return in.w == "14425" ? 2 * in.r + 6 : 0.0; }
    double f() const {
        return in.w == "14425" && in.v.weapon14425dmgOn ? (1.5 + 0.5 * in.r) * in.v.weapon14425stack : 0.0;
    }
    // 0.04 per point of kazuhaem; for example, 800 gives 32.
    double g() const { return in.v.kazuhatOn ? 0.04 * in.v.kazuhaem : 0.0; }
};

void elementBonuses(const In& in, const BuildContext& ctx) {
    BuildVariables& v = in.v;
    const GlobalState& gs = in.gs;
    const std::string& who = in.who;
    const int level = gs.level();
    const int wlv = ctx.weaponLv;
    const Shared s{in, characterElement(ctx)};

    // Physical
    keep(v.characterPhysicalDMGpercent, cleveltoPhysicalDMGpercent, level);
    // The weapon's Physical figure is assigned directly, so it is 0 when there is no weapon.
    v.weaponPhysicalDMGpercent = weaponPhysicalDamage(ctx);
    double b = v.characterPhysicalDMGpercent + v.weaponPhysicalDMGpercent;
    b += gs.getSumMainArtifactAttrValue(A::physicalDmg);
    // Gives 50 when the 4-piece is on with exactly 2 stacks, and 25 otherwise.
    if (v.pale2pOn) b += v.pale4pOn && v.pale4pstack == 2 ? 50 : 25;
    if (who == "10000051" && v.eulac1On) b += 30;
    if (v.blood2pOn) b += 25;
    if (v.mikasOn) b += 10 * v.mikascount;
    v.physicalDMGpercent = b;

    // Pyro
    keep(v.characterPyroDMGpercent, cleveltoPyroDMGpercent, level);
    keep(v.weaponPyroDMGpercent, weapontoPyroDMGpercent, wlv);
    b = v.characterPyroDMGpercent + v.weaponPyroDMGpercent + gs.getSumMainArtifactAttrValue(A::pyroDmg);
    if (who == "10000049") b += 2 * v.yoimiyatricksstack;
    if (who == "10000049" && v.yoimiyabonfiresOn) b += 25;
    b += s.a();
    b += s.b();
    b += s.c(E::fire);
    // The 4-piece adds 7.5 per stack on top of the 2-piece's 15.
    if (v.witch2pOn) b += 15 + (v.witch4pOn ? 7.5 * v.witch4pstack : 0.0);
    if (who == "10000046" && v.hplessthan50On) b += 33;
    b += s.g();
    if (who == "10000023" && v.xianglingc6On) b += 15;
    b += s.d();
    b += s.e();
    b += s.f();
    if (who == "10000096") b += 40;
    v.pyroDMGpercent = b;

    // Hydro
    v.characterHydroDMGpercent = characterRow(who == "10000033" || who == "10000054", level);
    keep(v.weaponHydroDMGpercent, weapontoHydroDMGpercent, wlv);
    b = v.characterHydroDMGpercent + v.weaponHydroDMGpercent + gs.getSumMainArtifactAttrValue(A::hydroDmg);
    b += s.a();
    b += s.b();
    b += s.g();
    if (v.heartofdepth2pOn) b += 15;
    if (v.nymph2pOn) b += 15;
    // Stacks 1, 2 and 3 give 4, 9 and 15; any other count gives 0.
    if (v.nymph4pOn) b += v.nymph4pstack == 1 ? 4 : v.nymph4pstack == 2 ? 9 : v.nymph4pstack == 3 ? 15 : 0;
    b += s.c(E::water);
    if (who == "10000025" && v.xingqiubladesOn) b += 20;
    if (who == "10000054" && v.kokomic6On) b += 40;
    // 0.6 per neuvilletteover30hpstack.
    if (who == "10000087" && v.neuvillettedisciplineOn) b += 0.6 * v.neuvilletteover30hpstack;
    b += s.d();
    b += s.e();
    b += s.f();
    v.hydroDMGpercent = b;

    // Cryo
    keep(v.characterCryoDMGpercent, cleveltoCryoDMGpercent, level);
    v.weaponCryoDMGpercent = weaponIceDamage(ctx);
    b = v.characterCryoDMGpercent + v.weaponCryoDMGpercent + gs.getSumMainArtifactAttrValue(A::cryoDmg);
    if (v.blizzard2pOn) b += 15;
    b += s.g();
    if (who == "10000037" && v.ganyuharmonyOn) b += 20;
    if (who == "10000002" && v.ayakakantenOn) b += 18;
    if (v.shenheqOn) b += 15;
    b += s.a();
    b += s.b();
    b += s.c(E::ice);
    b += s.d();
    b += s.e();
    b += s.f();
    v.cryoDMGpercent = b;

    // Electro
    keep(v.characterElectroDMGpercent, cleveltoElectroDMGpercent, level);
    keep(v.weaponElectroDMGpercent, weapontoElectroDMGpercent, wlv);
    b = v.characterElectroDMGpercent + v.weaponElectroDMGpercent + gs.getSumMainArtifactAttrValue(A::electroDmg);
    b += s.g();
    if (v.thunderbird2pOn) b += 15;
    b += s.a();
    b += s.b();
    b += s.c(E::electric);
    // Energy Recharge above 100 adds 0.4 per point: ER 250 gives 60. Below 100 the term is
    // negative.
    if (who == "10000052") b += (v.totalER - 100) * 0.4;
    if (v.yaec4On && who == "10000058") b += 20;
    b += s.d();
    if (who == "10000071" && v.cynoc2On) b += 10 * v.cynoc2stack;
    if (who == "10000042" && v.keqingc6On) b += 6 * v.keqingc6stack;
    b += s.e();
    b += s.f();
    v.electroDMGpercent = b;

    // Anemo
    keep(v.characterAnemoDMGpercent, cleveltoAnemoDMGpercent, level);
    keep(v.weaponAnemoDMGpercent, weapontoAnemoDMGpercent, wlv);
    b = v.characterAnemoDMGpercent + v.weaponAnemoDMGpercent + gs.getSumMainArtifactAttrValue(A::anemoDmg);
    if (v.viridescent2pOn) b += 15;
    if (v.desert2pOn) b += 15;
    b += s.a();
    b += s.b();
    b += s.c(E::wind);
    b += s.d();
    if (v.faruzanqOn) b += faruzanqlvtoratio.at(v.faruzanqlv);
    b += s.e();
    b += s.f();
    v.anemoDMGpercent = b;

    // Geo
    v.characterGeoDMGpercent = characterRow(who == "10000030", level);
    keep(v.weaponGeoDMGpercent, weapontoGeoDMGpercent, wlv);
    b = v.characterGeoDMGpercent + v.weaponGeoDMGpercent + gs.getSumMainArtifactAttrValue(A::geoDmg);
    b += s.a();
    b += s.b();
    b += s.c(E::rock);
    if (v.husk4pOn) b += 6 * v.husk4pstack;
    if (v.goroue3On) b += 15;
    if (v.archaic2pOn) b += 15;
    b += s.d();
    b += s.e();
    b += s.f();
    if (v.nighttime4pOn) b += 50;
    if (who == "10000094" && v.chiorifinishingtouchOn) b += 20;
    v.geoDMGpercent = b;

    // Dendro
    v.characterDendroDMGpercent = characterRow(who == "10000069" || who == "10000078", level);
    keep(v.weaponDendroDMGpercent, weapontoDendroDMGpercent, wlv);
    b = v.characterDendroDMGpercent + v.weaponDendroDMGpercent + gs.getSumMainArtifactAttrValue(A::dendroDmg);
    b += s.a();
    b += s.b();
    b += s.c(E::grass);
    b += s.d();
    if (v.deepwood2pOn) b += 15;
    // Tighnari's own constellation: a switch left on in his panel must not follow another character.
    if (v.tighnaric2On && who == "10000069") b += 20;
    if (who == "10000078" && v.alhaithamc4On) b += 10 * v.alhaithamc4stack;
    if (who == "10000082" && v.baizhufivefortunes2On) b += 25;
    b += s.e();
    b += s.f();
    v.dendroDMGpercent = b;
}

// The share of damage that passes an enemy resistance, in whole percent; 800 and above (999 marks
// immunity) lets nothing through.
double resistanceMultiplier(int res) {
    if (res < 0) return 1 - res / 2.0 / 100;
    if (res <= 75) return 1 - res / 100.0;
    if (res < 800) return 1 / (4 * res / 100.0 + 1);
    return 0.0;
}

void resistanceMultipliers(const GlobalState& gs, BuildVariables& v) {
    // Reads each element's resistance from GlobalState and converts it with resistanceMultiplier.
    const auto m = [&gs](E e) { return resistanceMultiplier(gs.getEnemyResistance(e)); };
    v.physicalRESmultiplier = m(E::physical);
    v.pyroRESmultiplier = m(E::fire);
    v.hydroRESmultiplier = m(E::water);
    v.dendroRESmultiplier = m(E::grass);
    v.electroRESmultiplier = m(E::electric);
    v.anemoRESmultiplier = m(E::wind);
    v.cryoRESmultiplier = m(E::ice);
    v.geoRESmultiplier = m(E::rock);
}

}  // namespace

// The inputs are built once, and scaledTerms is recomputed with the same arguments as in
// criticalStage. The attack-kind sums come first, then the Frostflake Bloom, then the element
// sums; elementBonuses reads totalER and lifebondpercent left by earlier stages. The resistance
// multipliers depend only on GlobalState.
void damageBonusStage(const BuildContext& ctx) {
    const GlobalState& gs = GlobalState::instance();
    BuildVariables& v = vars();
    const In in{gs, v, v.currentcharacter, ctx.weaponId, ctx.r,
                scaledTerms(v, ctx.weaponId, ctx.r, v.totalHP, v.totalEM)};
    normalBonus(in);
    chargedBonus(in);
    plungeBonus(in);
    skillBonus(in);
    burstBonus(in);
    allBonus(in);
    frostflakeBloomBonus(in);
    elementBonuses(in, ctx);
    resistanceMultipliers(gs, v);
}

}  // namespace qm
