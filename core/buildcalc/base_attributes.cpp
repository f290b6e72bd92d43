// The first stages of a recomputation: the any-buff flag, the early talent values, the enemy DEF
// reduction, then Energy Recharge, HP, DEF, Elemental Mastery and ATK. Each sum adds its terms in
// a fixed order in double arithmetic; artifact sums are truncated where a stat is whole points.
#include <algorithm>
#include <cmath>
#include <string>

#include "buildcalc/stages.h"
#include "calculator/global_state.h"
#include "characters/character_manager.h"
#include "utils/errors.h"
#include "utils/log.h"
#include "utils/whole_number.h"
#include "variables/build_variables.h"
#include "variables/level_tables.h"
#include "variables/talent_tables.h"
#include "weapons/weapon_manager.h"

namespace qm {

namespace {

using A = ArtifactAttr;

// Catalogue figures of the current character and weapon at their levels.
struct CatalogueStats {
    // Zero defaults apply when the context has no character or no weapon.
    int baseHp = 0;
    int baseDef = 0;
    int baseAtk = 0;
    double atkPercent = 0.0;
    // Defaults to 100 rather than 0, so without a character the base Energy Recharge is still 100.
    double chargeEfficiency = 100.0;
    int weaponAtk = 0;
    double weaponAtkPercent = 0.0;
    double weaponHpPercent = 0.0;
    double weaponDefPercent = 0.0;
    double weaponChargeEfficiency = 0.0;
    int weaponEm = 0;
};

// Character figures are read at the level passed in, and weapon figures at ctx.weaponLv.
CatalogueStats catalogueStats(const BuildContext& ctx, int level) {
    CatalogueStats s;
    if (const Character* c = ctx.character) {
        s.baseHp = c->getBaseHp(level);
        s.baseDef = c->getBaseDef(level);
        s.baseAtk = c->getBaseAtk(level);
        s.atkPercent = c->getAtkPercent(level);
        s.chargeEfficiency = c->getChargeEfficiency(level);
    }
    if (const Weapon* w = ctx.weapon) {
        s.weaponAtk = w->getAtk(ctx.weaponLv);
        s.weaponAtkPercent = w->getAtkPercent(ctx.weaponLv);
        s.weaponHpPercent = w->getHpPercent(ctx.weaponLv);
        s.weaponDefPercent = w->getDefPercent(ctx.weaponLv);
        s.weaponChargeEfficiency = w->getChargeEfficiency(ctx.weaponLv);
        s.weaponEm = w->getElementMastery(ctx.weaponLv);
    }
    return s;
}

// Ascension stats of a few characters, by the levels 1, 10, 20, ..., 90.
constexpr AscensionRow kHpPercentRow{0, 0, 0, 0, 0, 7.2, 14.4, 14.4, 21.6, 28.8};
// Each row holds ten values, read through ascensionValue at the character level.
constexpr AscensionRow kNoelleDefPercentRow{0, 0, 0, 0, 0, 7.5, 15, 15, 22.5, 30};
constexpr AscensionRow kXianglingEmRow{0, 0, 0, 0, 0, 24, 48, 48, 72, 96};
constexpr AscensionRow kNahidaEmRow{0, 0, 0, 0, 0, 29, 58, 58, 86, 115};

double characterHpPercent(const std::string& who, int level) {
    // Exact id comparison; any other character gets 0.
    if (who == "10000070" || who == "10000079" || who == "10000082") return ascensionValue(kHpPercentRow, level);
    return 0.0;
}
double characterDefPercent(const std::string& who, int level) {
    return who == "10000034" ? ascensionValue(kNoelleDefPercentRow, level) : 0.0;
}
int characterEm(const std::string& who, int level) {
    // The cast truncates toward zero; all of these row values are whole numbers.
    if (who == "10000023") return static_cast<int>(ascensionValue(kXianglingEmRow, level));
    if (who == "10000073") return static_cast<int>(ascensionValue(kNahidaEmRow, level));
    return 0;
}

bool anyBuffSelected(const BuildVariables& v) {
    // Two entries count only when the current character differs from the given id, so a
    // character's own switch does not mark a buff as selected.
    const bool switches[] = {
        v.vsetOn, v.pyro2On, v.hydro2On, v.tena4pOn, v.nob4pOn, v.cryo2On, v.geo2On, v.dendro2On, v.dendro2p1On,
        v.dendro2p2On, v.deepwood4On, v.zhonglieOn, v.dragonslayerOn, v.nahidaconstellation2On1,
        v.nahidaconstellation2On2, v.bennetqOn, v.bennetc1On, v.kujoeOn, v.kujouc6On, v.kazuhatOn, v.monaqOn,
        v.allthingsareoftheearthOn && v.currentcharacter != "10000082",
        v.raideneOn && v.currentcharacter != "10000052", v.goroue1On, v.goroue3On, v.goroutalentOn, v.gorouc6On,
        v.yunjinqOn, v.yunjinc2On, v.shenheepressOn, v.shenheeholdOn, v.shenheqOn, v.faruzanqOn, v.faruzantalentOn,
        v.faruzanc6On, v.mikasOn, v.mikac6On, v.elegyfortheendbuffOn, v.freedomswornbuffOn, v.manualatkOn,
        v.manualCRpercentOn, v.manualatkpercentOn, v.manualCDpercentOn, v.manualEMOn, v.manualDMGpercentOn,
        v.manualresdebuffOn, v.manualbasicatkOn, v.manualhppercentOn, v.manualdefpercentOn, v.manualERpercentOn,
    };
    // True when at least one listed switch is on; if the list is empty, it is false.
    return std::any_of(std::begin(switches), std::end(switches), [](bool b) { return b; });
}

// Everything one stage function needs, read once.
struct Inputs {
    const GlobalState& gs;
    BuildVariables& v;
    // A reference: baseAttributesStage keeps its own copy of the name alive while the stage
    // functions run.
    const std::string& who;  // currentcharacter
    const std::string& weapon;  // catalogue id of the weapon entry
    int r;
    CatalogueStats cat;
};

// Must run before atk, because the engulfing-lightning ATK term reads totalER. For example, the
// refinement term adds 30 at r = 1 and 50 at r = 5.
void energyRecharge(const Inputs& in) {
    BuildVariables& v = in.v;
    v.baseER = in.cat.chargeEfficiency;
    v.weaponER = in.cat.weaponChargeEfficiency;
    double b = v.weaponER;
    b += in.gs.getSumMainArtifactAttrValue(A::erPercent);
    b += in.gs.getSumArtifactAttrValue(A::erPercent);
    if (v.tsuba2pOn) b += 20;
    if (v.manualERpercentOn) b += v.manualERpercent;
    if (v.engulfinglightning2On) b += 5 * in.r + 25;
    if (in.who == "10000042" && v.keqingaristocraticOn) b += 15;
    v.bonusER = b;
    v.totalER = v.baseER + v.bonusER;
}

// Must run before em and atk, which read totalHP. The base is the whole catalogue HP; bonuses are
// added in the written order as doubles. For example, the "13501" term at r = 1 is 20% of base.
void hp(const Inputs& in, int level) {
    BuildVariables& v = in.v;
    const GlobalState& gs = in.gs;
    const int r = in.r;
    const std::string& w = in.weapon;
    v.baseHP = in.cat.baseHp;
    const double base = v.baseHP;
    v.weaponHPpercent = in.cat.weaponHpPercent;
    v.weaponbonusHP = base * v.weaponHPpercent / 100;
    v.characterHPpercent = characterHpPercent(in.who, level);
    double b = v.weaponbonusHP;
    b += v.characterHPpercent * base / 100;
    // Each of the four artifact terms is truncated on its own, so fractions are lost per term and
    // never carried over into the total.
    b += truncatedInt(gs.getSumArtifactAttrValue(A::hp));
    b += truncatedInt(gs.getSumMainArtifactAttrValue(A::hp));
    b += truncatedInt(gs.getSumArtifactAttrValueByBase(A::hpPercent, base) / 100);
    b += truncatedInt(gs.getSumMainArtifactAttrValueByBase(A::hpPercent, base) / 100);
    if (v.jadecutterOn) b += base * (5 * r + 15) / 100;
    if (v.tenacity2pOn) b += base * 0.2;
    if (v.glow2pOn) b += base * 0.2;
    if (w == "13501") b += base * (5 * r + 15) / 100;
    if (in.who == "10000066" && v.ayatoc2On && v.ayatonamisenstack >= 3) b += base * 0.5;
    if (w == "15508") b += base * (4 * r + 12) / 100;
    // 6% of base per party member below four; exactly four gives the fixed 30% on the next line.
    // The division by 100.0 keeps the fraction.
    if (in.who == "10000060" && v.yelanpartynum < 4) b += v.yelanpartynum * 6 / 100.0 * base;
    if (in.who == "10000060" && v.yelanpartynum == 4) b += base * 0.3;
    if (in.who == "10000060" && v.yelanc4On) b += v.yelanc4stack * 10 / 100.0 * base;
    if (v.hydro2On) b += base * 0.25;
    if (w == "11511") b += base * (5 * r + 15) / 100;
    if (w == "12511" && v.reedseahpOn) b += base * (8 * r + 24) / 100;
    if (in.who == "10000079" && v.dehyac1On) b += base * 0.2;
    if (w == "14514") b += base * (4 * r + 12) / 100;
    if (w == "14424") b += base * (8 * r + 24) / 100;
    if (v.manualhppercentOn) b += base * v.manualhppercent / 100;
    if (w == "14425" && v.weapon14425hpOn) b += base * 0.24;
    if (in.who == "10000089" && v.furinac2On) b += v.furinafanfareoverlimit * 0.35 / 100 * base;
    if (w == "11513") b += (10.5 + 3.5 * r) * v.weapon11513hpstack / 100 * base;
    v.bonusHP = b;
    v.totalHP = base + v.bonusHP;
}

// Must run before atk, which reads totalDEF. No artifact type offers flat DEF as a main stat, so
// only sub-stat flat DEF is summed.
void def(const Inputs& in, int level) {
    BuildVariables& v = in.v;
    const GlobalState& gs = in.gs;
    const int r = in.r;
    const std::string& w = in.weapon;
    v.baseDEF = in.cat.baseDef;
    const double base = v.baseDEF;
    v.characterDEFpercent = characterDefPercent(in.who, level);
    v.weaponDEFpercent = in.cat.weaponDefPercent;
    v.weaponbonusDEF = base * v.weaponDEFpercent / 100;
    double b = v.characterDEFpercent * base / 100;
    b += v.weaponbonusDEF;
    b += truncatedInt(gs.getSumArtifactAttrValue(A::def));
    b += truncatedInt(gs.getSumArtifactAttrValueByBase(A::defPercent, base) / 100);
    b += truncatedInt(gs.getSumMainArtifactAttrValueByBase(A::defPercent, base) / 100);
    if (v.deathmatch1On) b += base * (4 * r + 12) / 100;
    if (w == "12510") b += (7 * r + 21) * base / 100;
    if (w == "12407") b += base * (4.5 + 1.5 * r) * v.whiteblindstack / 100;
    if (v.husk2pOn) b += base * 30 / 100;
    if (v.husk4pOn) b += base * 6 * v.husk4pstack / 100;
    // Grimheart is Eula's own: a switch left on in her panel must not follow another character.
    if (v.eulagrimheart2On && in.who == "10000051") b += base * 30 * v.eulagrimheartstack / 100;
    // Adds a flat amount looked up by gorouelv, not a share of base.
    if (v.goroue1On) b += gorouelvtodef.at(v.gorouelv);
    if (v.goroutalentOn) b += base * 25 / 100;
    if (v.manualdefpercentOn) b += base * v.manualdefpercent / 100;
    if (w == "11514") b += (5 * r + 15) * base / 100;
    v.bonusDEF = b;
    v.totalDEF = base + v.bonusDEF;
}

// The bonus is accumulated as an int, so every term is whole. The khaj terms round a share of
// totalHP, which needs hp to have run. For example, the "14511" term with r = 1 and atfdsamecount
// 3 gives 32 × 2 = 64.
void em(const Inputs& in, int level) {
    BuildVariables& v = in.v;
    const GlobalState& gs = in.gs;
    const int r = in.r;
    const std::string& w = in.weapon;
    v.weaponEM = in.cat.weaponEm;
    v.baseEM = characterEm(in.who, level) + v.weaponEM;
    int b = truncatedInt(gs.getSumArtifactAttrValue(A::em));
    b += truncatedInt(gs.getSumMainArtifactAttrValue(A::em));
    if (v.troupe2pOn) b += 80;
    if (w == "14402" && v.widsithselect == 3) b += 60 * r + 180;
    if (in.who == "10000069" && v.tighnarikeensightOn) b += 50;
    if (v.dendro2On) b += (v.dendro2p1On ? 70 : 50) + (v.dendro2p2On ? 30 : 0);
    if (v.manualEMOn) b += v.manualEM;
    if (v.elegyfortheendbuffOn) b += 25 * v.elegyfortheendref + 75;
    if (v.glideddream2pOn) b += 80;
    if (v.flower2pOn) b += 80;
    // 150 minus 50 per same count, so a count of 1 gives 100.
    if (v.glideddream4pOn) b += 150 - 50 * v.glideddream4psamecount;
    if (v.tighnaric4On1) b += 60;  // shared with the party: any character
    if (v.tighnaric4On2) b += 60;
    if (in.who == "10000070" && v.niloucourtOn) b += 100;
    if (w == "11511") b += roundedInt(v.totalHP * (0.09 + 0.03 * r) * v.khajstack / 100);
    if (v.khajmaxOn) b += roundedInt(v.totalHP * (0.15 + 0.05 * r) / 100);
    if (in.who == "10000071" && v.cynowolfsswiftnessOn) b += 100;
    if (w == "14511") b += (8 * r + 24) * (v.atfdsamecount - 1);
    if (in.who == "10000073" && v.nahidac4On) b += 20 * v.nahidac4count + 80;
    if (in.who == "10000078" && v.alhaithamc2On) b += 50 * v.alhaithamc2stack;
    if (in.who == "10000082" && v.baizhuc4On) b += 80;
    if (w == "14424") b += 10 * r + 30;
    v.bonusEM = b;
    // With nahidaemashighestOn, the party's highest EM is this character's own base plus bonus,
    // without the talent share computed below. Otherwise it is the entered party value.
    v.partyhighestEM = v.nahidaemashighestOn ? v.baseEM + v.bonusEM : v.nahidapartyhighestem;
    // A quarter of the party's highest EM, rounded and capped at 250. For example, 1200 gives 300,
    // which is capped to 250.
    v.nahidatalentEM = in.who == "10000073" && v.nahidaillusoryheartOn && v.nahidacompassionOn
                           ? std::min(roundedInt(v.partyhighestEM * 0.25), 250)
                           : 0;
    v.totalEM = v.baseEM + v.bonusEM + v.nahidatalentEM;
}

// Runs last, because several terms read totalHP, totalDEF, totalER and totalEM. baseATK includes
// the manual base ATK, so every percentage of base scales with it.
void atk(const Inputs& in) {
    BuildVariables& v = in.v;
    const GlobalState& gs = in.gs;
    const int r = in.r;
    const std::string& w = in.weapon;
    const std::string& who = in.who;
    v.characterbaseATK = in.cat.baseAtk;
    v.weaponbaseATK = in.cat.weaponAtk;
    v.baseATK = v.characterbaseATK + v.weaponbaseATK + (v.manualbasicatkOn ? v.manualbasicatk : 0);
    const double base = v.baseATK;
    v.weaponATKpercent = in.cat.weaponAtkPercent;
    v.characterATKpercent = in.cat.atkPercent;
    v.weaponbonusATK = base * v.weaponATKpercent / 100;
    double b = v.weaponbonusATK;
    b += truncatedInt(gs.getSumArtifactAttrValue(A::atk));
    b += truncatedInt(gs.getSumMainArtifactAttrValue(A::atk));
    b += truncatedInt(gs.getSumArtifactAttrValueByBase(A::atkPercent, base) / 100);
    b += truncatedInt(gs.getSumMainArtifactAttrValueByBase(A::atkPercent, base) / 100);
    b += base * v.characterATKpercent / 100;
    if (v.prototypecrescentOn) b += (9 * r + 27) * base / 100;
    if (v.deathmatch1On) b += base * (4 * r + 12) / 100;
    if (v.deathmatch2On) b += base * (6 * r + 18) / 100;
    if (v.pyro2On) b += base * 25 / 100;
    if (v.tena4pOn) b += base * 20 / 100;
    if (v.nob4pOn) b += base * 20 / 100;
    if (v.gladiator2pOn) b += base * 18 / 100;
    if (v.reminiscenceofshime2pOn) b += base * 18 / 100;
    if (v.echo2pOn) b += base * 18 / 100;
    if (v.vermillion2pOn) b += base * 18 / 100;
    if (v.vermillion4pOn) b += base * (10 * v.vermillion4pstack + 8) / 100;
    if (w == "12407") b += base * (4.5 + 1.5 * r) * v.whiteblindstack / 100;
    if (v.royal4pOn) b += base * 20 / 100;
    if (v.dragonslayerOn) b += base * 48 / 100;
    if (v.bennetqOn)
        b += v.bennetbasicatk * (bennetqlvtoratio.at(v.bennetqlv) + (v.bennetc1On ? 20 : 0)) / 100;
    if (v.kujoeOn) b += v.kujobasicatk * kujoelvtoratio.at(v.kujoelv) / 100;
    if (v.manualatkOn) b += v.manualatk;
    if (v.manualatkpercentOn) b += base * v.manualatkpercent / 100;
    if (v.blackclifflongswordOn) b += (3 * r + 9) * base / 100 * v.blackclifflongswordstack;
    if (v.primordialjadewingedspear1On) b += base * (2.5 + 0.7 * r) / 100 * v.primordialjadewingedspearstack;
    if (v.thunderingpulse1On) b += (5 * r + 15) * base / 100;
    if (v.jadecutterOn) b += v.totalHP * (0.9 + 0.3 * r) / 100;
    if (w == "13501") b += v.totalHP * (0.6 + 0.2 * r) / 100;
    if (w == "13501" && v.hplessthan50On) b += v.totalHP * (0.8 + 0.2 * r) / 100;
    if (w == "14402" && v.widsithselect == 1) b += (15 * r + 45) * base / 100;
    if (who == "10000046" && v.hutaoparamitaOn) {
        const double paramita = talentValueClamped("10000046", "paramita atk increase", gs.eskillLv());
        // Capped at four times base ATK.
        b += std::min(v.totalHP * paramita / 100, 4 * base);
    }
    // The ER above 100 times (7r + 21)%, capped at 10r + 70 percent of base. For example, at r = 1
    // with totalER 200: 100 × 28 / 100 = 28, which is under the cap of 80, so 28% of base.
    if (v.engulfinglightning1On) b += base / 100 * std::min((v.totalER - 100) * (7 * r + 21) / 100, 10.0 * r + 70);
    if (w == "12503") b += base * (4 * r + 12) / 100;
    if (v.brokenpinesOn) b += (5 * r + 15) * base / 100;
    if (v.pale4pOn) b += base * v.pale4pstack * 9 / 100;
    if (w == "12502") b += (5 * r + 15) * base / 100;
    if (w == "12502" && v.wolfOn) b += base * (10 * r + 30) / 100;
    if (w == "12504" || w == "14504") b += (r + 3) * base * v.unforgedstack * (v.unforgedshieldOn ? 2 : 1) / 100;
    if (w == "13504") b += (r + 3) * base * v.vortexstack * (v.vortexshieldOn ? 2 : 1) / 100;
    if (w == "15507") {
        // Four stacks give 12r + 36; fewer stacks give (7.5 + 2.5r) each. For example, at r = 1,
        // three stacks give 30 and four give 48.
        const double p = v.polarstarstack == 4 ? 12.0 * r + 36 : (7.5 + 2.5 * r) * v.polarstarstack;
        b += base * p / 100;
    }
    if (who == "10000057" && v.ittoroyaldescentOn) b += v.totalDEF * v.ittoDEFtoATKratio / 100;
    if (who == "10000023" && v.xianglingsuperhotOn) b += base * 10 / 100;
    if (v.elegyfortheendbuffOn || v.freedomswornbuffOn) {
        // The refinement of the effect that is on; the higher one only when both are.
        const int ref = v.elegyfortheendbuffOn && v.freedomswornbuffOn
                            ? std::max(v.elegyfortheendref, v.freedomswornref)
                            : (v.elegyfortheendbuffOn ? v.elegyfortheendref : v.freedomswornref);
        b += (5 * ref + 15) * base / 100;
    }
    if (v.glideddream4pOn) b += base * 14 * v.glideddream4psamecount / 100;
    if (w == "13511")
        b += ((13.0 * r + 39) * v.totalEM + (7.0 * r + 21) * v.totalEM * v.scarletsandstack) / 100;
    if (w == "14416") b += (6.0 * r + 18) * v.totalEM / 100;
    if (who == "10000042" && v.keqingc4On) b += base * 25 / 100;
    if (who == "10000075" && v.wandererpyroOn) b += base * 30 / 100;
    if (w == "12511" && v.reedseaatk1On) b += (5 * r + 15) * base / 100;
    if (w == "12511" && v.reedseaatk2On) b += (5 * r + 15) * base / 100;
    if (v.nymph4pOn) {
        // Stacks 1, 2 and 3 give 7, 16 and 25 percent; any other count gives 0.
        const int n = v.nymph4pstack == 1 ? 7 : v.nymph4pstack == 2 ? 16 : v.nymph4pstack == 3 ? 25 : 0;
        b += base * n / 100;
    }
    if (who == "10000034" && v.noellesweepingtimeOn) {
        const double bonus = talentValueClamped("10000034", "Sweeping Time ATK Bonus", gs.eburstLv());
        b += (bonus + (v.noellec6On ? 50 : 0)) * v.totalDEF / 100;
    }
    // Only one of these three lines applies, chosen by the stack count; three or more stacks use
    // the top figure.
    if (w == "15512" && v.thefirstgreatmagicstack == 1) b += base * (4 * r + 12) / 100;
    if (w == "15512" && v.thefirstgreatmagicstack == 2) b += base * (8 * r + 24) / 100;
    if (w == "15512" && v.thefirstgreatmagicstack >= 3) b += base * (12 * r + 36) / 100;
    if (who == "10000086" && v.wriothesleyreckoningOn) b += base * v.wriothesleyreckoningstack * 6 / 100;
    if (w == "14513") b += base * (4 * r + 12) / 100;
    if (who == "10000091") b += base * v.naviamembercount * 20 / 100;
    if (w == "12512") b += (5 * r + 15) * base / 100;
    if (v.nighttime2pOn) b += base * 18 / 100;
    if (v.fragment2pOn) b += base * 18 / 100;
    if (v.reverie2pOn) b += base * 18 / 100;
    v.bonusATK = b;
    v.totalATK = base + v.bonusATK;
}

}  // namespace

// A missing character or weapon is logged and replaced, so the following stages always have an
// entry. weaponId is read from the entry actually used, so a replacement weapon's id drives the
// weapon checks. The refinement is clamped to 1..5: 0 reads as 1 and 7 as 5.
BuildContext makeBuildContext() {
    const GlobalState& gs = GlobalState::instance();
    BuildContext ctx;
    // The state can carry an id the catalogue lacks (a pasted build, a failed detail load): the
    // run then goes on with an entry without level rows, so no result is left from an older run.
    try {
        ctx.characterEntry = CharacterManager::getCharacter(gs.currentCharacter());
    } catch (const LookupError&) {
        logger().e("buildcalc: no character " + gs.currentCharacter() + " in the catalogue");
        ctx.characterEntry = std::make_shared<const Character>(Character::getEmptyDiyCharacter());
    }
    try {
        ctx.weaponEntry = WeaponManager::getWeapon(gs.weaponSelect());
    } catch (const LookupError&) {
        logger().e("buildcalc: no weapon " + gs.weaponSelect() + " in the catalogue");
        ctx.weaponEntry = WeaponManager::_getDiyWeapon(WeaponType::diy);
    }
    ctx.character = ctx.characterEntry.get();
    ctx.weapon = ctx.weaponEntry.get();
    // Safe to dereference: both branches above leave weaponEntry set.
    ctx.weaponId = ctx.weapon->entity.id;
    ctx.weaponLv = gs.weaponLv();
    ctx.r = std::clamp(gs.weaponRef(), 1, 5);
    return ctx;
}

// The order matters. ER, HP, DEF and EM all finish before ATK, because ATK reads their totals, and
// HP finishes before EM.
void baseAttributesStage(const BuildContext& ctx) {
    const GlobalState& gs = GlobalState::instance();
    BuildVariables& v = vars();
    // A copy, so the reference held in Inputs does not depend on the variable staying unchanged
    // during the stage.
    const std::string who = v.currentcharacter;

    v.anybuffselected = anyBuffSelected(v);

    v.ittoDEFtoATKratio = talentValueClamped("10000057", "Royal Descent:Behold, Itto the Evil DEF2ATK", gs.eburstLv());
    v.xiaobaneofallevilratio = talentValueClamped("10000026", "Bane of All Evil DMG Bonus", gs.eburstLv());
    v.ayatonamisenratio = talentValueClamped("10000066", "Namisen DMG Bonus", gs.eskillLv());
    v.ayatosuiyuuratio = talentValueClamped("10000066", "Suiyuu NormalATK DMG Bonus", gs.eburstLv());

    // Adds 30 for each of the two conditions. For example, an enemy value of 0 with both
    // conditions on gives 60.
    v.defReduction = gs.enemyDefence() + (who == "10000002" && v.ayakac4On ? 30 : 0) +
                     (v.nahidaconstellation2On1 ? 30 : 0);

    // The catalogue figures are read once, at the character level, and shared by all five stage
    // functions.
    const Inputs in{gs, v, who, ctx.weaponId, ctx.r, catalogueStats(ctx, gs.level())};
    energyRecharge(in);
    hp(in, gs.level());
    def(in, gs.level());
    em(in, gs.level());
    atk(in);
}

}  // namespace qm
