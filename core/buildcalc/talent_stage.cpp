/*
 * Each Branch is turned once into a ResolvedBranch whose talent rows are already looked up, and
 * branches() caches that list. talentStage finds the current character's entry and writes every
 * always-slot, then the mode list picked by the switch, then the levelled key. A table that lacks
 * a listed key makes the first call throw LookupError. Shared variables such as normal1hitratio or
 * chargedratio appear in several branches, but only the current character's branch is written on a
 * run.
 */
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "buildcalc/stages.h"
#include "calculator/global_state.h"
#include "utils/errors.h"
#include "variables/build_variables.h"
#include "variables/talent_tables.h"

// The talent stage: for the current character, each key of its branch is looked up in its
// talent table at one of the three talent levels and stored in a build variable. Branches are
// data: the shared slots (hits, charged attack, aimed shot, plunges) follow from a few fields,
// everything else from a list of key, level and variable per character. Nothing is reset: a
// variable keeps its value until a branch writes it again.

namespace qm {

namespace {

using V = BuildVariables;
using Var = double V::*;

// The enumerators' order is also the index into the levels array in talentStage (natk 0, eskill 1,
// eburst 2). Reordering them would make every slot read another talent's level.
enum class Talent { natk, eskill, eburst };

// One table row to copy: the key names the row in the character's talent table, the talent picks
// which of the three levels indexes it, and the value goes into var.
struct Slot {
    std::string_view key;
    Talent talent;
    // A member pointer to a double of BuildVariables; talentStage writes through it on the current
    // vars().
    Var var;
};

// The charged-attack keys that resolve adds to the shared slots. With none, chargedratio and the
// cyclic pair are not written by the shared slots.
enum class Charged {
    none,
    attack,  // "ChargedAttackDMG" into chargedratio
    cyclic,  // a cyclic key into chargedcyclicratio, "ChargedAttackFinalDMG" into chargedfinalratio
};

// A row named by a build variable: prefix + the variable in decimal + suffix.
struct LevelledKey {
    // Example with the branch that has kYae: prefix "Sesshou Sakura LV", a level variable of 3 and
    // suffix " DMG" name the row "Sesshou Sakura LV3 DMG".
    std::string_view prefix;
    std::string_view suffix;
    // The build variable that picks the row. talentStage clamps it to the rows that exist.
    int V::*level = nullptr;
    // The talent whose level indexes the chosen row.
    Talent talent = Talent::eskill;
    // nullptr means the branch has no levelled key. Both resolve and talentStage test this field
    // alone.
    Var var = nullptr;
};

// One character's rows as data. Each Branch is resolved into a ResolvedBranch before use.
struct Branch {
    // Compared exactly with currentcharacter. Each id in kBranches appears once.
    std::string_view id;
    // Must lie in 0..6, the length of kHitKeys and kHitSlots, which resolve indexes with it.
    int hits = 0;  // "1hitDMG" .. into normal1hitratio ..
    Charged charged = Charged::none;
    // Read only when charged is cyclic. The branch with kEula overrides it with
    // "ChargedAttackSpinningDMG".
    std::string_view cyclicKey = "ChargedAttackCyclicDMG";
    bool aimed = false;  // "AimShootDMG" into aimshootratio
    // Resolved into the always list after the shared slots, so its entries are written on every
    // run of this branch.
    std::span<const Slot> own{};
    // Slots that follow a switch, for the character whose attacks change with a mode.
    bool V::*modeSwitch = nullptr;
    // Written instead of modeOn while the switch is false. Both lists of the branch that uses them
    // name the same five variables, so the switch changes only the rows and levels that feed them.
    std::span<const Slot> modeOff{};
    // Written while the switch is true.
    std::span<const Slot> modeOn{};
    // Left at its default, var is nullptr and no levelled row is resolved.
    LevelledKey levelled{};
};

// Parallel to kHitKeys in resolve: entry i receives the row "(i+1)hitDMG". So hits = 4 fills
// normal1hitratio through normal4hitratio and leaves the fifth and sixth holding their last
// values.
constexpr std::array<Var, 6> kHitSlots = {&V::normal1hitratio, &V::normal2hitratio, &V::normal3hitratio,
                                          &V::normal4hitratio, &V::normal5hitratio, &V::normal6hitratio};

// Each array lists a character's own rows in the order they are written. An entry's talent picks
// the level, so the natk rows here follow the normal attack level even though they are not among
// the shared slots.
constexpr Slot kYoimiya[] = {
    {"ChargedAimShootDMG", Talent::natk, &V::yoimiyachargedaimshootratio},
    {"KindlingArrowDMG", Talent::natk, &V::yoimiyakindlingarrowratio},
    {"Teika Fire Dance Bonus", Talent::eskill, &V::yoimiyafiredancebonusratio},
    {"Ryukin Saxifrage DMG", Talent::eburst, &V::yoimiyaryukinsaxifrageratio},
    {"Aurous Blaze DMG", Talent::eburst, &V::yoimiyaaurousblazeratio},
};
// extraValuesStage reads ganyuqilinHPratio and turns it into ganyuqilinHP as a percent of totalHP.
// That stage runs after this one, so it sees this run's value.
constexpr Slot kGanyu[] = {
    {"ChargedAimShootDMG", Talent::natk, &V::ganyuchargedaimshootratio},
    {"Frostflake Arrow DMG", Talent::natk, &V::ganyufrostflakearrowratio},
    {"Frostflake Arrow Bloom DMG", Talent::natk, &V::ganyufrostflakebloomratio},
    {"Trail of the Qilin DMG", Talent::eskill, &V::ganyuqilinratio},
    {"Trail of the Qilin HP", Talent::eskill, &V::ganyuqilinHPratio},
    {"Celestial Shower DMG", Talent::eburst, &V::ganyucelestialshowerratio},
};
constexpr Slot kAyaka[] = {
    {"Kamisato Art: Hyouka DMG", Talent::eskill, &V::ayakahyoukaratio},
    {"Kamisato Art: Soumetsu(Cutting) DMG", Talent::eburst, &V::ayakasoumetsucuttingratio},
    {"Kamisato Art: Soumetsu(Bloom) DMG", Talent::eburst, &V::ayakasoumetsubloomratio},
};
// raidenenergyrestorationratio feeds extraValuesStage. There it is scaled by (1 + the ER-derived
// bonus / 100) to give raidenenergyrestoration.
constexpr Slot kRaiden[] = {
    {"transcendence", Talent::eskill, &V::raidentranscendenceratio},
    {"transcendencebuff", Talent::eskill, &V::raidentranscendencebuffratio},
    {"transcendenceco", Talent::eskill, &V::raidentranscendencecoratio},
    {"Secret Art: Musoushinsetsu Musounohitotachi DMG", Talent::eburst, &V::raidenmusounohitotachiratio},
    {"Secret Art: Musoushinsetsu 1hitDMG", Talent::eburst, &V::raidenmusou1hitratio},
    {"Secret Art: Musoushinsetsu 2hitDMG", Talent::eburst, &V::raidenmusou2hitratio},
    {"Secret Art: Musoushinsetsu 3hitDMG", Talent::eburst, &V::raidenmusou3hitratio},
    {"Secret Art: Musoushinsetsu 4hitDMG", Talent::eburst, &V::raidenmusou4hitratio},
    {"Secret Art: Musoushinsetsu 5hitDMG", Talent::eburst, &V::raidenmusou5hitratio},
    {"Secret Art: Musoushinsetsu ChargedAttackDMG", Talent::eburst, &V::raidenmusouchargedratio},
    {"Secret Art: Musoushinsetsu PlungeDMG", Talent::eburst, &V::raidenmusouplungeratio},
    {"Secret Art: Musoushinsetsu LPlungeDMG", Talent::eburst, &V::raidenmusoulowplungeratio},
    {"Secret Art: Musoushinsetsu HPlungeDMG", Talent::eburst, &V::raidenmusouhighplungeratio},
    {"Resolve Bonus Init", Talent::eburst, &V::raidenresolvebonusinitratio},
    {"Resolve Bonus", Talent::eburst, &V::raidenresolvebonusratio},
    {"Musou Isshin Energy Restoration", Talent::eburst, &V::raidenenergyrestorationratio},
};
constexpr Slot kHutao[] = {
    {"Blood Blossom DMG", Talent::eskill, &V::hutaobloodblossomratio},
    {"Spirit Soother DMG", Talent::eburst, &V::hutaospiritsootherratio},
    {"Spirit Soother Low HP DMG", Talent::eburst, &V::hutaospiritsootherlowHPratio},
};
constexpr Slot kEula[] = {
    {"Icetide Vortex Press DMG", Talent::eskill, &V::eulaicetidepressratio},
    {"Icetide Vortex Hold DMG", Talent::eskill, &V::eulaicetideholdratio},
    {"Icewhirl Brand DMG", Talent::eskill, &V::eulaicewhirlbrandratio},
    {"Icetide RES Decrease", Talent::eskill, &V::eulaicetideRESdecreaseratio},
    {"Glacial Illumination DMG", Talent::eburst, &V::eulaglacialilluminationratio},
    {"Lightfall Sword Base DMG", Talent::eburst, &V::eulalightfallbaseratio},
    {"Lightfall Sword Per Stack DMG", Talent::eburst, &V::eulalightfallperstackratio},
};
constexpr Slot kItto[] = {
    {"Arataki Kesagiri Combo Slash DMG", Talent::natk, &V::ittokesagiricomboratio},
    {"Arataki Kesagiri Final Slash DMG", Talent::natk, &V::ittokesagirifinalratio},
    {"Saichimonji Slash DMG", Talent::natk, &V::ittosaichimonjiratio},
    {"Masatsu Zetsugi:Akaushi Burst DMG", Talent::eskill, &V::ittoakaushiburstratio},
};
constexpr Slot kXiao[] = {
    {"Lemniscatic Wind Cycling DMG", Talent::eskill, &V::xiaolemniscaticwindratio},
};
// The two shield rows feed extraValuesStage. The base ratio is added as it is, the additional
// ratio is taken as a percent of totalHP, and the sum is then scaled by shield strength.
constexpr Slot kZhongli[] = {
    {"Stone Stele Press DMG", Talent::eskill, &V::zhonglistelepressratio},
    {"Stone Stele Hold DMG", Talent::eskill, &V::zhonglisteleholdratio},
    {"Resonance DMG", Talent::eskill, &V::zhongliresonanceratio},
    {"Shield Base Absorption", Talent::eskill, &V::zhonglishieldbaseratio},
    {"Additional Shield Absorption", Talent::eskill, &V::zhonglishieldadditionalratio},
    {"Planet Befall DMG", Talent::eburst, &V::zhongliplanetbefallratio},
};
// Only the burst rows are fixed here. The skill row depends on a build variable and comes through
// the branch's levelled key.
constexpr Slot kYae[] = {
    {"Tenko Kenshin DMG", Talent::eburst, &V::yaetenkokenshinratio},
    {"Tenko Thunderbolt DMG", Talent::eburst, &V::yaetenkothunderboltratio},
};
constexpr Slot kAyato[] = {
    {"Shunsuiken 1hit DMG", Talent::eskill, &V::ayatoshunsuiken1hitratio},
    {"Shunsuiken 2hit DMG", Talent::eskill, &V::ayatoshunsuiken2hitratio},
    {"Shunsuiken 3hit DMG", Talent::eskill, &V::ayatoshunsuiken3hitratio},
    {"Water Illusion DMG", Talent::eskill, &V::ayatowaterillusionratio},
    {"Bloomwater Blade DMG", Talent::eburst, &V::ayatobloomwaterbladeratio},
};
constexpr Slot kXiangling[] = {
    {"Guoba Attack DMG", Talent::eskill, &V::xianglingguobaratio},
    {"Pyronado 1hit Swing DMG", Talent::eburst, &V::xianglingpyronado1hitratio},
    {"Pyronado 2hit Swing DMG", Talent::eburst, &V::xianglingpyronado2hitratio},
    {"Pyronado 3hit Swing DMG", Talent::eburst, &V::xianglingpyronado3hitratio},
    {"Pyronado DMG", Talent::eburst, &V::xianglingpyronadoratio},
};
constexpr Slot kXingqiu[] = {
    {"Guhua Sword:Fatal Rainscreen 1hit DMG", Talent::eskill, &V::xingqiurainscreen1hitratio},
    {"Guhua Sword:Fatal Rainscreen 2hit DMG", Talent::eskill, &V::xingqiurainscreen2hitratio},
    {"Guhua Sword:Raincutter DMG", Talent::eburst, &V::xingqiuraincutterratio},
};
constexpr Slot kYelan[] = {
    {"ChargedAimShootDMG", Talent::natk, &V::yelanchargedaimshootratio},
    {"Breakthrough Barb DMG", Talent::natk, &V::yelanbreakthroughbarbratio},
    {"Lingering Lifeline DMG", Talent::eskill, &V::yelanlifelineratio},
    {"Depth-Clarion Dice DMG", Talent::eburst, &V::yelandepthclarionratio},
    {"Exquisite Throw DMG", Talent::eburst, &V::yelanexquisitethrowratio},
};
constexpr Slot kTartaglia[] = {
    {"ChargedAimShootDMG", Talent::natk, &V::tartagliachargedaimshootratio},
    {"Riptide Flash DMG", Talent::natk, &V::tartagliariptideflashratio},
    {"Riptide Burst DMG", Talent::natk, &V::tartagliariptideburstratio},
    {"Raging Tide Stance Change DMG", Talent::eskill, &V::tartagliastancechangeratio},
    {"Raging Tide 1hitDMG", Talent::eskill, &V::tartagliaragingtide1hitratio},
    {"Raging Tide 2hitDMG", Talent::eskill, &V::tartagliaragingtide2hitratio},
    {"Raging Tide 3hitDMG", Talent::eskill, &V::tartagliaragingtide3hitratio},
    {"Raging Tide 4hitDMG", Talent::eskill, &V::tartagliaragingtide4hitratio},
    {"Raging Tide 5hitDMG", Talent::eskill, &V::tartagliaragingtide5hitratio},
    {"Raging Tide 6hitDMG", Talent::eskill, &V::tartagliaragingtide6hitratio},
    {"Raging Tide ChargedAttackDMG", Talent::eskill, &V::tartagliaragingtidechargedratio},
    {"Riptide Slash DMG", Talent::eskill, &V::tartagliariptideslashratio},
    {"Havoc:Obliteration Melee DMG", Talent::eburst, &V::tartagliaobliterationmeleeratio},
    {"Havoc:Obliteration Ranged DMG", Talent::eburst, &V::tartagliaobliterationrangedratio},
    {"Riptide Blast DMG", Talent::eburst, &V::tartagliariptideblastratio},
};
// Both Regeneration rows are percents of totalHP, and both Plus rows are flat amounts.
// extraValuesStage combines each pair, adding 4.5 or 0.6 to the ratios while kokomic2On is set.
constexpr Slot kKokomi[] = {
    {"Kurage DMG", Talent::eskill, &V::kokomikurageratio},
    {"Kurage Regeneration", Talent::eskill, &V::kokomikurageregenerationratio},
    {"Kurage Regeneration Plus", Talent::eskill, &V::kokomikurageregenerationplus},
    {"Nereids Ascension DMG", Talent::eburst, &V::kokominereidsratio},
    {"Nereids Ascension Normal Attack DMG Bonus", Talent::eburst, &V::kokominereidsnormalbonusratio},
    {"Nereids Ascension Charged Attack DMG Bonus", Talent::eburst, &V::kokominereidschargedbonusratio},
    {"Nereids Ascension Kurage DMG Bonus", Talent::eburst, &V::kokominereidskuragebonusratio},
    {"Nereids Ascension Regeneration", Talent::eburst, &V::kokominereidsregenerationratio},
    {"Nereids Ascension Regeneration Plus", Talent::eburst, &V::kokominereidsregenerationplus},
};
constexpr Slot kTighnari[] = {
    {"ChargedAimShootDMG", Talent::natk, &V::tighnarichargedaimshootratio},
    {"Wreath Arrow DMG", Talent::natk, &V::tighnariwreatharrowratio},
    {"Clusterbloom Arrow DMG", Talent::natk, &V::tighnariclusterbloomratio},
    {"Vijnana-Phala Mine DMG", Talent::eskill, &V::tighnarivijnanaphalaratio},
    {"Tanglevine Shaft DMG", Talent::eburst, &V::tighnaritanglevineratio},
    {"Secondary Tanglevine Shaft DMG", Talent::eburst, &V::tighnarisecondarytanglevineratio},
};
constexpr Slot kNilou[] = {
    {"Dance of Haftkarsvar DMG", Talent::eskill, &V::niloudanceofhaftkarsvarratio},
    {"Sword Dance 1Hit DMG", Talent::eskill, &V::nilousworddance1hitratio},
    {"Sword Dance 2Hit DMG", Talent::eskill, &V::nilousworddance2hitratio},
    {"Whirling Steps 1Hit DMG", Talent::eskill, &V::nilouwhirlingsteps1hitratio},
    {"Whirling Steps 2Hit DMG", Talent::eskill, &V::nilouwhirlingsteps2hitratio},
    {"Luminous Illusion DMG", Talent::eskill, &V::nilouluminousillusionratio},
    {"Water Wheel DMG", Talent::eskill, &V::nilouwaterwheelratio},
    {"Dance of Abzendegi DMG", Talent::eburst, &V::niloudanceofabzendegiratio},
    {"Lingering Aeon DMG", Talent::eburst, &V::niloulingeringaeonratio},
};
// The branch using this array has hits 0 and no charged kind. Its first four hits and its charged
// ratio therefore come only from the mode lists.
constexpr Slot kCyno[] = {
    // The fifth hit exists only in the burst mode and follows the burst level whatever the switch.
    {"Wolfs Swiftness 5hitDMG", Talent::eburst, &V::normal5hitratio},
    {"Chasmic Soulfarer DMG", Talent::eskill, &V::cynochasmicsoulfarerratio},
    {"Mortuary Rite DMG", Talent::eskill, &V::cynomortuaryriteratio},
};
constexpr Slot kNahida[] = {
    {"All Schemes to Know Press DMG", Talent::eskill, &V::nahidaschemespressratio},
    {"All Schemes to Know Hold DMG", Talent::eskill, &V::nahidaschemesholdratio},
    {"Tri-Karma Purification ATK DMG", Talent::eskill, &V::nahidatrikarmaATKratio},
    {"Tri-Karma Purification EM DMG", Talent::eskill, &V::nahidatrikarmaEMratio},
    {"Illusory Heart 1 Pyro DMG Bonus", Talent::eburst, &V::nahidaillusoryheart1Pyroratio},
    {"Illusory Heart 2 Pyro DMG Bonus", Talent::eburst, &V::nahidaillusoryheart2Pyroratio},
};
constexpr Slot kKeqing[] = {
    {"Lightning Stiletto DMG", Talent::eskill, &V::keqingstilettoratio},
    {"Stellar Restoration Slashing DMG", Talent::eskill, &V::keqingstellarslashingratio},
    {"Thunderclap Slash DMG", Talent::eskill, &V::keqingthunderclapratio},
    {"Starward Sword First Attack DMG", Talent::eburst, &V::keqingstarwardfirstratio},
    {"Starward Sword Consecutive Slash DMG", Talent::eburst, &V::keqingstarwardconsecutiveratio},
    {"Starward Sword Last Attack DMG", Talent::eburst, &V::keqingstarwardlastratio},
};
constexpr Slot kFischl[] = {
    {"ChargedAimShootDMG", Talent::natk, &V::fischlchargedaimshootratio},
    {"Oz’s ATK DMG", Talent::eskill, &V::fischlozattackratio},
    {"Oz’s Summoning DMG", Talent::eskill, &V::fischlozsummoningratio},
    {"Falling Thunder DMG", Talent::eburst, &V::fischlfallingthunderratio},
};
constexpr Slot kWanderer[] = {
    {"Hanega: Song of the Wind DMG", Talent::eskill, &V::wandererhanegaratio},
    {"Kuugo: Fushoudan DMG", Talent::eskill, &V::wandererfushoudanratio},
    {"Kuugo: Toufukai DMG", Talent::eskill, &V::wanderertoufukairatio},
    {"Kyougen: Five Ceremonial Plays DMG", Talent::eburst, &V::wandererkyougenratio},
};
constexpr Slot kAlhaitham[] = {
    {"Universality:An Elaboration on Form Rush ATK DMG", Talent::eskill, &V::alhaithamrushATKratio},
    {"Universality:An Elaboration on Form Rush EM DMG", Talent::eskill, &V::alhaithamrushEMratio},
    {"Mirror Projection ATK DMG", Talent::eskill, &V::alhaithammirrorATKratio},
    {"Mirror Projection EM DMG", Talent::eskill, &V::alhaithammirrorEMratio},
    {"Particular Field:Fetters of Phenomena Instance ATK DMG", Talent::eburst, &V::alhaithamfettersATKratio},
    {"Particular Field:Fetters of Phenomena Instance EM DMG", Talent::eburst, &V::alhaithamfettersEMratio},
};
constexpr Slot kDehya[] = {
    {"Molten Inferno:Indomitable Flame DMG", Talent::eskill, &V::dehyaindomitableflameratio},
    {"Molten Inferno:Ranging Flame DMG", Talent::eskill, &V::dehyarangingflameratio},
    {"Molten Inferno:Field ATK DMG", Talent::eskill, &V::dehyafieldATKratio},
    {"Molten Inferno:Field HP Bonus", Talent::eskill, &V::dehyafieldHPratio},
    {"The Lioness' Bite: Flame-Mane's Fist ATK DMG", Talent::eburst, &V::dehyaflamemanefistATKratio},
    {"The Lioness' Bite: Flame-Mane's Fist HP Bonus", Talent::eburst, &V::dehyaflamemanefistHPratio},
    {"The Lioness' Bite: Incineration Drive ATK DMG", Talent::eburst, &V::dehyaincinerationdriveATKratio},
    {"The Lioness' Bite: Incineration Drive HP Bonus", Talent::eburst, &V::dehyaincinerationdriveHPratio},
};
constexpr Slot kNoelle[] = {
    {"Breastplate DMG", Talent::eskill, &V::noellebreastplateratio},
    {"Breastplate Absorption", Talent::eskill, &V::noellebreastplateabsorptionratio},
    {"Breastplate Absorption Fix", Talent::eskill, &V::noellebreastplateabsorptionfix},
    {"Breastplate Healing", Talent::eskill, &V::noellebreastplatehealingratio},
    {"Breastplate Healing Fix", Talent::eskill, &V::noellebreastplatehealingfix},
    {"Sweeping Time Burst DMG", Talent::eburst, &V::noellesweepingtimeburstratio},
    {"Sweeping Time Skill DMG", Talent::eburst, &V::noellesweepingtimeskillratio},
    {"Sweeping Time ATK Bonus", Talent::eburst, &V::noellesweepingtimeATKbonusratio},
};
constexpr Slot kJean[] = {
    {"Gale Blade DMG", Talent::eskill, &V::jeangalebladeratio},
    {"Dandelion Breeze Burst DMG", Talent::eburst, &V::jeandandelionburstratio},
    {"Dandelion Breeze Field DMG", Talent::eburst, &V::jeandandelionfieldratio},
    {"Field Activation Healing", Talent::eburst, &V::jeanfieldactivationhealingratio},
    {"Field Activation Healing Fix", Talent::eburst, &V::jeanfieldactivationhealingfix},
    {"Continuous Regeneration", Talent::eburst, &V::jeancontinuousregenerationratio},
    {"Continuous Regeneration Fix", Talent::eburst, &V::jeancontinuousregenerationfix},
};
constexpr Slot kBaizhu[] = {
    {"Universal Diagnosis DMG", Talent::eskill, &V::baizhudiagnosisratio},
    {"Universal Diagnosis Healing", Talent::eskill, &V::baizhudiagnosishealingratio},
    {"Universal Diagnosis Healing Fix", Talent::eskill, &V::baizhudiagnosishealingfix},
    {"Spiritvein DMG", Talent::eburst, &V::baizhuspiritveinratio},
    {"Seamless Shield Absorption", Talent::eburst, &V::baizhushieldabsorptionratio},
    {"Seamless Shield Absorption Fix", Talent::eburst, &V::baizhushieldabsorptionfix},
    {"Seamless Shield Healing", Talent::eburst, &V::baizhushieldhealingratio},
    {"Seamless Shield Healing Fix", Talent::eburst, &V::baizhushieldhealingfix},
};
// lyneyhatHPratio feeds lyneyhatHP in extraValuesStage. spiritbreaththornratio is also listed by
// kNeuvillette, at the skill level there, and only the current character's branch writes it.
constexpr Slot kLyney[] = {
    {"ChargedAimShootDMG", Talent::natk, &V::lyneychargedaimshootratio},
    {"Prop Arrow DMG", Talent::natk, &V::lyneyproparrowratio},
    {"Grin-Malkin Hat HP", Talent::natk, &V::lyneyhatHPratio},
    {"Pyrotechnic Strike DMG", Talent::natk, &V::lyneypyrotechnicstrikeratio},
    {"Spiritbreath Thorn DMG", Talent::natk, &V::spiritbreaththornratio},
    {"Bewildering Lights DMG", Talent::eskill, &V::lyneybewilderinglightsratio},
    {"Bewildering Lights Bonus", Talent::eskill, &V::lyneybewilderinglightsbonusratio},
    {"Wondrous Trick: Miracle Parade DMG", Talent::eburst, &V::lyneymiracleparaderatio},
    {"Explosive Firework DMG", Talent::eburst, &V::lyneyexplosivefireworkratio},
};
constexpr Slot kNeuvillette[] = {
    {"ChargedAttack:Equitable Judgment DMG", Talent::natk, &V::neuvilletteequitablejudgmentratio},
    {"O Tears, I Shall Repay DMG", Talent::eskill, &V::neuvilletteotearsratio},
    {"Spiritbreath Thorn DMG", Talent::eskill, &V::spiritbreaththornratio},
    {"O Tides, I Have Returned DMG", Talent::eburst, &V::neuvilletteotidesratio},
    {"Waterfall DMG", Talent::eburst, &V::neuvillettewaterfallratio},
};
// surgingbladeratio is shared with kFurina and kNavia. Here it follows the burst level, and there
// it follows the normal attack and skill levels. A branch that does not list it leaves the
// previous character's value in place.
constexpr Slot kWriothesley[] = {
    {"Enhanced Repelling Fist DMG", Talent::eskill, &V::wriothesleyrepellingfistratio},
    {"Darkgold Wolfbite DMG", Talent::eburst, &V::wriothesleydarkgoldwolfbiteratio},
    {"Surging Blade DMG", Talent::eburst, &V::surgingbladeratio},
};
constexpr Slot kFurina[] = {
    {"Spiritbreath Thorn/Surging Blade DMG", Talent::natk, &V::surgingbladeratio},
    {"Ousia Bubble DMG", Talent::eskill, &V::furinaousiabubbleratio},
    {"Gentilhomme Usher DMG", Talent::eskill, &V::furinagentilhommeusherratio},
    {"Surintendante Chevalmarin DMG", Talent::eskill, &V::furinachevalmarinratio},
    {"Mademoiselle Crabaletta DMG", Talent::eskill, &V::furinacrabalettaratio},
    {"Singer of Many Waters Healing", Talent::eskill, &V::furinasingerhealingratio},
    {"Singer of Many Waters Healing Bonus", Talent::eskill, &V::furinasingerhealingbonusratio},
    {"Let the People Rejoice DMG", Talent::eburst, &V::furinarejoiceratio},
    {"Fanfare to DMG", Talent::eburst, &V::furinafanfareDMGratio},
    {"Fanfare to Incoming Healing", Talent::eburst, &V::furinafanfarehealingratio},
};
constexpr Slot kNavia[] = {
    {"Rosula Shardshot Base DMG", Talent::eskill, &V::naviashardshotbaseratio},
    {"Surging Blade DMG", Talent::eskill, &V::surgingbladeratio},
    {"As the Sunlit Sky's Singing Salute DMG", Talent::eburst, &V::naviasingingsaluteratio},
    {"Cannon Fire Support DMG", Talent::eburst, &V::naviacannonfireratio},
};
constexpr Slot kChiori[] = {
    {"Fluttering Hasode ATK DMG", Talent::eskill, &V::chiorihasodeATKratio},
    {"Fluttering Hasode DEF DMG", Talent::eskill, &V::chiorihasodeDEFratio},
    {"Sode ATK DMG", Talent::eskill, &V::chiorisodeATKratio},
    {"Sode DEF DMG", Talent::eskill, &V::chiorisodeDEFratio},
    {"Hiyoku: Twin Blades ATK DMG", Talent::eburst, &V::chioritwinbladesATKratio},
    {"Hiyoku: Twin Blades DEF DMG", Talent::eburst, &V::chioritwinbladesDEFratio},
};
constexpr Slot kArlecchino[] = {
    {"Masque of the Red Death Bonus", Talent::natk, &V::arlecchinomasquebonusratio},
    {"Spike DMG", Talent::eskill, &V::arlecchinospikeratio},
    {"Cleave DMG", Talent::eskill, &V::arlecchinocleaveratio},
    {"Blood-Debt Directive DMG", Talent::eskill, &V::arlecchinoblooddebtratio},
    {"Balemoon Rising DMG", Talent::eburst, &V::arlecchinobalemoonratio},
};
// The mode-off list reads the ordinary keys at the normal attack level. kCynoBurstMode writes the
// same variables from the Wolfs Swiftness rows at the burst level.
constexpr Slot kCynoNormal[] = {
    {"1hitDMG", Talent::natk, &V::normal1hitratio},
    {"2hitDMG", Talent::natk, &V::normal2hitratio},
    {"3hitDMG", Talent::natk, &V::normal3hitratio},
    {"4hitDMG", Talent::natk, &V::normal4hitratio},
    {"ChargedAttackDMG", Talent::natk, &V::chargedratio},
};
constexpr Slot kCynoBurstMode[] = {
    {"Wolfs Swiftness 1hitDMG", Talent::eburst, &V::normal1hitratio},
    {"Wolfs Swiftness 2hitDMG", Talent::eburst, &V::normal2hitratio},
    {"Wolfs Swiftness 3hitDMG", Talent::eburst, &V::normal3hitratio},
    {"Wolfs Swiftness 4hitDMG", Talent::eburst, &V::normal4hitratio},
    {"Wolfs Swiftness ChargedAttackDMG", Talent::eburst, &V::chargedratio},
};

// In the order in which the current character is compared.
const Branch kBranches[] = {
    {.id = "10000049", .hits = 5, .aimed = true, .own = kYoimiya},
    {.id = "10000037", .hits = 6, .aimed = true, .own = kGanyu},
    {.id = "10000002", .hits = 5, .charged = Charged::attack, .own = kAyaka},
    {.id = "10000052", .hits = 5, .charged = Charged::attack, .own = kRaiden},
    {.id = "10000046", .hits = 6, .charged = Charged::attack, .own = kHutao},
    {.id = "10000051", .hits = 5, .charged = Charged::cyclic, .cyclicKey = "ChargedAttackSpinningDMG", .own = kEula},
    {.id = "10000057", .hits = 4, .own = kItto},
    {.id = "10000026", .hits = 6, .charged = Charged::attack, .own = kXiao},
    {.id = "10000030", .hits = 6, .charged = Charged::attack, .own = kZhongli},
    {.id = "10000058",
     .hits = 3,
     .charged = Charged::attack,
     .own = kYae,
     .levelled = {"Sesshou Sakura LV", " DMG", &V::yaesesshousakuralv, Talent::eskill, &V::yaesesshousakuraratio}},
    {.id = "10000066", .hits = 5, .charged = Charged::attack, .own = kAyato},
    {.id = "10000023", .hits = 5, .charged = Charged::attack, .own = kXiangling},
    {.id = "10000025", .hits = 5, .charged = Charged::attack, .own = kXingqiu},
    {.id = "10000060", .hits = 4, .aimed = true, .own = kYelan},
    {.id = "10000033", .hits = 6, .aimed = true, .own = kTartaglia},
    {.id = "10000054", .hits = 3, .charged = Charged::attack, .own = kKokomi},
    {.id = "10000069", .hits = 4, .aimed = true, .own = kTighnari},
    {.id = "10000070", .hits = 3, .charged = Charged::attack, .own = kNilou},
    {.id = "10000071",
     .own = kCyno,
     .modeSwitch = &V::cynowolfsswiftnessOn,
     .modeOff = kCynoNormal,
     .modeOn = kCynoBurstMode},
    {.id = "10000073", .hits = 4, .charged = Charged::attack, .own = kNahida},
    {.id = "10000042", .hits = 5, .charged = Charged::attack, .own = kKeqing},
    {.id = "10000031", .hits = 5, .aimed = true, .own = kFischl},
    {.id = "10000075", .hits = 3, .charged = Charged::attack, .own = kWanderer},
    {.id = "10000078", .hits = 5, .charged = Charged::attack, .own = kAlhaitham},
    {.id = "10000079", .hits = 4, .charged = Charged::cyclic, .own = kDehya},
    {.id = "10000034", .hits = 4, .charged = Charged::cyclic, .own = kNoelle},
    {.id = "10000003", .hits = 5, .charged = Charged::attack, .own = kJean},
    {.id = "10000082", .hits = 4, .charged = Charged::attack, .own = kBaizhu},
    {.id = "10000084", .hits = 4, .aimed = true, .own = kLyney},
    {.id = "10000087", .hits = 3, .charged = Charged::attack, .own = kNeuvillette},
    {.id = "10000086", .hits = 5, .charged = Charged::attack, .own = kWriothesley},
    {.id = "10000089", .hits = 4, .charged = Charged::attack, .own = kFurina},
    {.id = "10000091", .hits = 4, .charged = Charged::cyclic, .own = kNavia},
    {.id = "10000094", .hits = 4, .charged = Charged::attack, .own = kChiori},
    {.id = "10000096", .hits = 6, .charged = Charged::attack, .own = kArlecchino},
};

// A slot with its row found once, so a run does no string work.
struct Resolved {
    // Points into the talent table found by findTalentRow. talentStage dereferences it on each
    // run.
    const TalentLevels* row;
    std::string_view key;
    Talent talent;
    Var var;
};

struct ResolvedBranch {
    std::string_view id;
    // The shared slots first, then own, in the order resolve adds them.
    std::vector<Resolved> always{};
    bool V::*modeSwitch = nullptr;
    std::vector<Resolved> modeOff{};
    std::vector<Resolved> modeOn{};
    // Copied from the Branch, because its level and var member pointers are still used at run
    // time.
    LevelledKey levelled{};
    std::vector<const TalentLevels*> levelledRows{};  // index 0 holds the row of level 1
};

// Looks one slot up once. A missing key throws LookupError naming the character and the key, so a
// null row never reaches talentStage.
Resolved resolve(std::string_view character, const Slot& slot) {
    const TalentLevels* row = findTalentRow(character, slot.key);
    if (!row)
        throw LookupError("talent table of " + std::string(character) + " has no key \"" + std::string(slot.key) +
                          "\"");
    return {row, slot.key, slot.talent, slot.var};
}

// Adds the shared slots in a fixed order (hits, charged, aimed, plunges) before the character's
// own, and resolves each mode list separately. Every row is found here, so talentStage never
// searches a table.
ResolvedBranch resolve(const Branch& b) {
    ResolvedBranch r{.id = b.id, .modeSwitch = b.modeSwitch, .levelled = b.levelled};
    auto add = [&](std::vector<Resolved>& to, std::string_view key, Var var) {
        // Shared slots always read the normal attack level, whatever the branch.
        to.push_back(resolve(b.id, Slot{key, Talent::natk, var}));
    };
    static constexpr std::string_view kHitKeys[] = {"1hitDMG", "2hitDMG", "3hitDMG",
                                                    "4hitDMG", "5hitDMG", "6hitDMG"};
    // Example: hits = 5 adds "1hitDMG" through "5hitDMG" into normal1hitratio through
    // normal5hitratio.
    for (int i = 0; i < b.hits; ++i) add(r.always, kHitKeys[i], kHitSlots[i]);
    if (b.charged == Charged::attack) add(r.always, "ChargedAttackDMG", &V::chargedratio);
    if (b.charged == Charged::cyclic) {
        add(r.always, b.cyclicKey, &V::chargedcyclicratio);
        add(r.always, "ChargedAttackFinalDMG", &V::chargedfinalratio);
    }
    if (b.aimed) add(r.always, "AimShootDMG", &V::aimshootratio);
    // Every branch gets the three plunge rows, so each character's table must hold all three keys
    // or resolution fails.
    add(r.always, "PlungeDMG", &V::plungeratio);
    add(r.always, "LPlungeDMG", &V::lowplungeratio);
    add(r.always, "HPlungeDMG", &V::highplungeratio);
    for (const Slot& s : b.own) r.always.push_back(resolve(b.id, s));
    for (const Slot& s : b.modeOff) r.modeOff.push_back(resolve(b.id, s));
    for (const Slot& s : b.modeOn) r.modeOn.push_back(resolve(b.id, s));
    // Only branches with a levelled var probe for numbered rows.
    if (b.levelled.var) {
        // Probes LV1, LV2 and so on, and stops at the first missing key, so the rows must be
        // numbered without gaps. For example, with LV1 to LV4 and LV6 present, LV6 is never found.
        for (int n = 1;; ++n) {
            const std::string key = std::string(b.levelled.prefix) + std::to_string(n) + std::string(b.levelled.suffix);
            const TalentLevels* row = findTalentRow(b.id, key);
            if (!row) break;
            r.levelledRows.push_back(row);
        }
        // At least the first numbered row must exist, and the error reports the LV1 key.
        if (r.levelledRows.empty())
            throw LookupError("talent table of " + std::string(b.id) + " has no key \"" +
                              std::string(b.levelled.prefix) + "1" + std::string(b.levelled.suffix) + "\"");
    }
    return r;
}

// The list is built on the first call and kept. If a lookup throws, the function-local static
// stays uninitialized and the next call tries again, as C++ specifies for such statics.
const std::vector<ResolvedBranch>& branches() {
    static const std::vector<ResolvedBranch> all = [] {
        std::vector<ResolvedBranch> out;
        // The order of kBranches is kept. Since each id occurs once, that order does not change
        // which branch talentStage's linear search matches.
        for (const Branch& b : kBranches) out.push_back(resolve(b));
        return out;
    }();
    return all;
}

// Levels outside the tables are clamped: no input may stop a recomputation halfway.
double valueAt(const TalentLevels& row, int level) {
    // The index is the clamped level minus kMinTalentLevel. So the lowest level reads row[0], and
    // any level above kMaxTalentLevel reads that level's entry.
    return row[std::clamp(level, kMinTalentLevel, kMaxTalentLevel) - kMinTalentLevel];
}

}  // namespace

// Finds the current character's resolved branch and copies its rows' values at the current talent
// levels into build variables. The first call also resolves every branch and can throw
// LookupError.
void talentStage() {
    V& v = vars();
    const auto& all = branches();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const ResolvedBranch& b) { return b.id == v.currentcharacter; });
    if (it == all.end()) return;  // "diy" or an unsupported id: nothing to write

    const GlobalState& gs = GlobalState::instance();
    // Indexed by Talent's underlying value, so this order must match the enum's.
    const int levels[] = {gs.natkLv(), gs.eskillLv(), gs.eburstLv()};
    const auto write = [&](const Resolved& r) {
        // var is a member pointer, so the same lambda serves every slot of every branch.
        v.*r.var = valueAt(*r.row, levels[static_cast<int>(r.talent)]);
    };

    for (const Resolved& r : it->always) write(r);
    // The switch is read on every run, so toggling it changes the rows written at the next
    // recomputation.
    if (it->modeSwitch) {
        for (const Resolved& r : (v.*it->modeSwitch ? it->modeOn : it->modeOff)) write(r);
    }
    // Levelled rows come last, after the always and mode lists.
    if (const LevelledKey& lk = it->levelled; lk.var) {
        const int rows = static_cast<int>(it->levelledRows.size());
        // Example: with four rows, a level variable of 0 reads LV1 and a level variable of 7 reads
        // LV4. A typed value outside the table therefore never indexes past levelledRows.
        const int n = std::clamp(v.*lk.level, 1, rows);
        // The index is n - 1 because index 0 holds LV1. The value is read at the level of
        // lk.talent.
        v.*lk.var = valueAt(*it->levelledRows[n - 1], levels[static_cast<int>(lk.talent)]);
    }
}

}  // namespace qm
