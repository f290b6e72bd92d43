// Blocks of Tartaglia (10000033), Sangonomiya Kokomi (10000054), Tighnari (10000069), Nilou
// (10000070), Cyno (10000071), Nahida (10000073), Keqing (10000042), Fischl (10000031), The Wanderer
// (10000075), Noelle (10000034), Alhaitham (10000078) and Dehya (10000079).
// Table form: bar_table.h; a record per character (character_blocks.h).
//
// A "×2", "×3", "×4", "×5" or "* 6" in a label is text: the bar shows one hit. Sums per loop list
// every hit of the string that they sum.
#include <algorithm>

#include "components/skill_damage/character_blocks.h"

namespace qm::app {

using namespace bars;

namespace {

// key + ":(" + ratio rounded to two decimals + close (charged attacks of several hits).
Label roundedLabel(const char* k, double V::*ratio, const char* close = "%)") {
    // `close` defaults to "%)". Callers pass "% ×2)" or similar for multi-hit strings; the
    // rounding only changes the shown figure.
    return lbl(key(k), txt(":("), rounded(ratio, 2), txt(close));
}

// The charged attack of several hits, its multiplier rounded to two decimals in the label.
Row chargedHit(const Elem& element, const char* close = "%)") {
    // The atk term reads the exact chargedratio while the label shows two decimals.
    return B(roundedLabel("Charged Attack Damage", &V::chargedratio, close), {atk(&V::chargedratio)}, element, charged);
}

// An HP-scaling hit labelled "%HP)".
Row hpHit(const char* k, double V::*ratio, Elem element, qm::AttackKind kind) {
    // The close "%HP)" tells the reader the figure is a share of max HP. The only term is
    // hp(ratio).
    return B(ratioLabel(k, ratio, "%HP)"), {hp(ratio)}, std::move(element), kind);
}

// A hit with a fixed multiplier written in its label (":(50%)").
Row fixedHit(const char* k, const char* suffix, double ratio, Elem element, qm::AttackKind kind) {
    // The label is the key plus the literal suffix, and the damage uses the same fixed ratio. Both
    // must be kept in step by hand, for example ":(50%)" with 50.
    return B(lbl(key(k), txt(suffix)), {atk(ratio)}, std::move(element), kind);
}

// A one-hit bar whose label ends in something other than "%)".
Row hitClosedBy(const char* k, double V::*ratio, const char* close, Elem element, qm::AttackKind kind) {
    // Same as hit, except that the label's close is the caller's text. The damage still counts one
    // hit.
    return B(ratioLabel(k, ratio, close), {atk(ratio)}, std::move(element), kind);
}

// With "Normal Attack Damage" this reads "Normal Attack Damage/per loop:".
Label perLoop(const char* k) { return lbl(key(k), txt("/"), key("per loop"), txt(":")); }

// The three plunges, the shared tail of most combos.
std::vector<Item> plunges(const Elem& element) {
    return {hit("Plunge Damage", &V::plungeratio, element, plunge),
            hit("Low Plunge Damage", &V::lowplungeratio, element, plunge),
            hit("High Plunge Damage", &V::highplungeratio, element, plunge)};
}

// Indexed by hit position in step with the ratios in comboHits. n must stay at most six.
constexpr const char* kHitKeys[] = {"1-Hit Damage", "2-Hit Damage", "3-Hit Damage",
                                    "4-Hit Damage", "5-Hit Damage", "6-Hit Damage"};

// Hits 1 to n of the shared combo slots.
std::vector<Item> comboHits(int n, const Elem& element) {
    // Same order as kHitKeys: slot i is hit i+1.
    static constexpr double V::*ratios[] = {&V::normal1hitratio, &V::normal2hitratio, &V::normal3hitratio,
                                            &V::normal4hitratio, &V::normal5hitratio, &V::normal6hitratio};
    std::vector<Item> out;
    // Every bar gets the same element and the normal attack kind. comboHits(3, e) gives hits 1 to
    // 3.
    for (int i = 0; i < n; ++i) out.emplace_back(hit(kHitKeys[i], ratios[i], element, normal));
    return out;
}

// Appends the parts in the order given; an empty list of parts gives an empty vector.
std::vector<Item> concat(std::initializer_list<std::vector<Item>> parts) {
    std::vector<Item> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Entries of a sum, one per ratio, with the given ignorereaction flags.
std::vector<Entry> entriesOf(std::initializer_list<std::pair<double V::*, bool>> hits, Cond when = {}) {
    std::vector<Entry> out;
    // Each entry has one atk term, no extra bonus list, factor 1.0 and the given ignore flag. The
    // same `when` condition gates every entry.
    for (const auto& [ratio, ignore] : hits) out.push_back(Entry{{atk(ratio)}, {}, ignore, 1.0}.onlyWhen(when));
    return out;
}

// A four-hit claymore string under its sum per loop, with the spinning and final charged hits
// and the plunges; the third hit's label reads ×2.
Item claymoreTile(const Elem& e, std::vector<Entry> loop) {
    // The loop entries are given by the caller, so the sum may differ from the bars. Noelle counts
    // hit 3 twice and Dehya once, though both labels read ×2.
    return tile(L(perLoop("Normal Attack Damage"), std::move(loop), e, normal),
                concat({{hit("1-Hit Damage", &V::normal1hitratio, e, normal),
                         hit("2-Hit Damage", &V::normal2hitratio, e, normal),
                         hitClosedBy("3-Hit Damage", &V::normal3hitratio, "% ×2)", e, normal),
                         hit("4-Hit Damage", &V::normal4hitratio, e, normal),
                         hit("Charged Attack Spinning Damage", &V::chargedcyclicratio, e, charged),
                         hit("Charged Attack Final Damage", &V::chargedfinalratio, e, charged)},
                        plunges(e)}));
}

// --- Tartaglia ---------------------------------------------------------------------------------

CharacterBlocks tartaglia() {
    CharacterBlocks b;
    b.id = "10000033";
    // The physical combo and aimed shot sit under the hydro charged aimed shot. The two hydro
    // Riptide rows close the tile.
    b.normal = {
        tile(hit("Charged Aim Shoot Damage", &V::tartagliachargedaimshootratio, hydro, charged),
             concat({comboHits(6, physical),
                     {hit("Aim Shoot Damage", &V::aimshootratio, physical, normal)},
                     plunges(physical),
                     {hitClosedBy("Riptide Flash Damage", &V::tartagliariptideflashratio, "% × 3)", hydro, normal),
                      hit("Riptide Burst Damage", &V::tartagliariptideburstratio, hydro, normal)}})),
        gap(),
    };

    // The six Raging Tide combo ratios, indexed in step with kHitKeys.
    static constexpr double V::*tide[] = {&V::tartagliaragingtide1hitratio, &V::tartagliaragingtide2hitratio,
                                          &V::tartagliaragingtide3hitratio, &V::tartagliaragingtide4hitratio,
                                          &V::tartagliaragingtide5hitratio, &V::tartagliaragingtide6hitratio};
    std::vector<Entry> loop;
    // The stance change comes first and so stands above the six tide hits.
    std::vector<Item> children{hit("Raging Tide Stance Change Damage", &V::tartagliastancechangeratio, hydro, skill)};
    // Fills both lists in one pass. The sum gets one entry per hit and the tile one bar per hit,
    // both six long.
    for (int i = 0; i < 6; ++i) {
        loop.push_back(Entry{{atk(tide[i])}});
        children.emplace_back(hit(kHitKeys[i], tide[i], hydro, normal));
    }
    // After the loop, the tile holds nine children: stance change, six hits, charged attack and
    // Riptide Slash.
    children.emplace_back(hit("Charged Attack Damage", &V::tartagliaragingtidechargedratio, hydro, charged));
    children.emplace_back(hit("Riptide Slash Damage", &V::tartagliariptideslashratio, hydro, skill));
    // The sum is of normal kind, though the stance change and Riptide Slash children are skill
    // kind.
    b.skill = {tile(L(perLoop("Raging Tide Normal Attack Damage"), loop, hydro, normal), children)};

    // Every burst row gets only a Vaporize copy, with a gap between them.
    b.burst = {
        ampTile(hit("Havoc:Obliteration Melee Damage", &V::tartagliaobliterationmeleeratio, hydro, burst), {vaporize2}),
        gap(),
        ampTile(hit("Havoc:Obliteration Ranged Damage", &V::tartagliaobliterationrangedratio, hydro, burst),
                {vaporize2}),
        gap(),
        ampTile(hit("Riptide Blast Damage", &V::tartagliariptideblastratio, hydro, burst), {vaporize2}),
    };
    return b;
}

// --- Sangonomiya Kokomi ------------------------------------------------------------------------

CharacterBlocks kokomi() {
    // While the burst is on, normal and charged attacks add a share of max HP that grows with
    // her healing bonus; the term stays in the list with ratio 0 while it is off.
    const Num normalShare = [](const V& v) {
        // While the burst is on, the share is the talent ratio plus 15 % of the healing bonus. For
        // example, a bonus of 35 adds 5.25.
        return v.kokominereidsOn ? v.kokominereidsnormalbonusratio + 0.15 * v.totalhealingbonus : 0.0;
    };
    // Same rule as the normal share, but with the charged attack's own ratio.
    const Num chargedShare = [](const V& v) {
        return v.kokominereidsOn ? v.kokominereidschargedbonusratio + 0.15 * v.totalhealingbonus : 0.0;
    };
    // Unlike the other two shares, this one does not grow with the healing bonus.
    const Num kurageShare = [](const V& v) { return v.kokominereidsOn ? v.kokominereidskuragebonusratio : 0.0; };
    // Each of these hydro rows is its ATK ratio plus an HP share that may be 0.
    auto withShare = [](const char* k, double V::*ratio, const Num& share, qm::AttackKind kind) {
        return B(ratioLabel(k, ratio), {atk(ratio), hp(share)}, hydro, kind);
    };

    CharacterBlocks b;
    b.id = "10000054";
    // The three combo bars and the charged attack get the burst share. The plunges do not.
    // Swimming Fish, a fixed 30 % HP hit of kind `other`, shows only with kokomic1On and sits
    // right under the previous bar through noGap.
    b.normal = {
        tile(withShare("Charged Attack Damage", &V::chargedratio, chargedShare, charged),
             concat({{withShare("1-Hit Damage", &V::normal1hitratio, normalShare, normal),
                      withShare("2-Hit Damage", &V::normal2hitratio, normalShare, normal),
                      withShare("3-Hit Damage", &V::normal3hitratio, normalShare, normal)},
                     plunges(hydro),
                     {B(lbl(key("Swimming Fish Damage"), txt(":(30%HP)")), {hp(30.0)}, hydro, other)
                          .when(&V::kokomic1On)
                          .noGap()}})),
    };
    // The regeneration figure is shown as text and as a green bar sized by scaledWidth.
    b.skill = {
        withShare("Bake Kurage Damage", &V::kokomikurageratio, kurageShare, skill),
        gap(),
        T(lbl(key("Bake Kurage Regeneration"), txt(":("), figure(&V::kokomikurageregeneration), txt(")"))),
        I(scaledWidth(&V::kokomikurageregeneration), greenAccent400),
    };
    // The burst's damage scales on max HP alone.
    b.burst = {
        B(ratioLabel("Nereid's Ascension", &V::kokominereidsratio), {hp(&V::kokominereidsratio)}, hydro, burst),
        gap(),
        T(lbl(key("HP Regeneration Per Hit"), txt(":("), figure(&V::kokominereidsregeneration), txt(")"))),
        I(scaledWidth(&V::kokominereidsregeneration), greenAccent400),
    };
    return b;
}

// --- Tighnari ----------------------------------------------------------------------------------

CharacterBlocks tighnari() {
    // First constellation: charged attacks +15 % CRIT Rate.
    const Num c1 = [](const V& v) { return v.tighnaric1On ? 15.0 : 0.0; };
    CharacterBlocks b;
    b.id = "10000069";
    // Only the dendro charged shots take c1's 15 CRIT Rate. The physical combo, aimed shot and
    // plunges do not.
    b.normal = {
        tile(hit("Charged Aim Shoot Damage", &V::tighnarichargedaimshootratio, dendro, charged).cr(c1),
             concat({{hit("1-Hit Damage", &V::normal1hitratio, physical, normal),
                      hit("2-Hit Damage", &V::normal2hitratio, physical, normal),
                      hitClosedBy("3-Hit Damage", &V::normal3hitratio, "% ×2)", physical, normal),
                      hit("4-Hit Damage", &V::normal4hitratio, physical, normal),
                      hit("Aim Shoot Damage", &V::aimshootratio, physical, normal)},
                     plunges(physical)})),
        gap(),
        hit("Wreath Arrow DMG", &V::tighnariwreatharrowratio, dendro, charged).cr(c1),
        gap(),
        hitClosedBy("Clusterbloom Arrow DMG", &V::tighnariclusterbloomratio, "%) ×4", dendro, charged).cr(c1),
        gap(),
        fixedHit("Clusterbloom Arrow DMG", ":(150%)", 150, dendro, charged).cr(c1).when(&V::tighnaric6On),
    };
    // The skill is a single dendro row without amp copies.
    b.skill = {hit("Vijnana-Phala Mine DMG", &V::tighnarivijnanaphalaratio, dendro, skill)};
    // The "* 6" in each label is text; each bar is one hit.
    b.burst = {
        hitClosedBy("Tanglevine Shaft DMG", &V::tighnaritanglevineratio, "% * 6)", dendro, burst),
        gap(),
        hitClosedBy("Secondary Tanglevine Shaft DMG", &V::tighnarisecondarytanglevineratio, "% * 6)", dendro, burst),
    };
    return b;
}

// --- Nilou -------------------------------------------------------------------------------------

CharacterBlocks nilou() {
    // A 65 bonus for Luminous Illusion while nilouc1On is set.
    const Num c1 = [](const V& v) { return v.nilouc1On ? 65.0 : 0.0; };  // Luminous Illusion
    // A 50 bonus on both burst rows while nilouc4On is set.
    const Num c4 = [](const V& v) { return v.nilouc4On ? 50.0 : 0.0; };  // burst
    CharacterBlocks b;
    b.id = "10000070";
    // Nilou's normal attacks stay physical. The first plunge bar carries a "Physical" prefix.
    b.normal = {
        tile(chargedHit(physical),
             concat({comboHits(3, physical),
                     {hit("Plunge Damage", &V::plungeratio, physical, plunge).prefix("Physical"),
                      hit("Low Plunge Damage", &V::lowplungeratio, physical, plunge),
                      hit("High Plunge Damage", &V::highplungeratio, physical, plunge)}})),
        gap(),
    };
    // Every skill row scales on max HP, and each is followed by a gap.
    b.skill = {
        hpHit("Dance of Haftkarsvar DMG", &V::niloudanceofhaftkarsvarratio, hydro, skill),
        gap(),
        hpHit("Sword Dance 1Hit DMG", &V::nilousworddance1hitratio, hydro, skill),
        gap(),
        hpHit("Whirling Steps 1Hit DMG", &V::nilouwhirlingsteps1hitratio, hydro, skill),
        gap(),
        hpHit("Sword Dance 2Hit DMG", &V::nilousworddance2hitratio, hydro, skill),
        gap(),
        hpHit("Whirling Steps 2Hit DMG", &V::nilouwhirlingsteps2hitratio, hydro, skill),
        gap(),
        hpHit("Luminous Illusion DMG", &V::nilouluminousillusionratio, hydro, skill).bonus(c1),
        gap(),
        hpHit("Water Wheel DMG", &V::nilouwaterwheelratio, hydro, skill),
        gap(),
    };
    // Each burst row adds c4 and carries a Vaporize copy.
    b.burst = {
        ampTile(hpHit("Dance of Abzendegi DMG", &V::niloudanceofabzendegiratio, hydro, burst).bonus(c4), {vaporize2}),
        ampTile(hpHit("Lingering Aeon DMG", &V::niloulingeringaeonratio, hydro, burst).bonus(c4), {vaporize2}),
    };
    return b;
}

// --- Cyno --------------------------------------------------------------------------------------

CharacterBlocks cyno() {
    // In the burst mode his attacks are electro and the combo changes shape; the mastery term of
    // his talent applies to burst-mode normal attacks only.
    const Cond burstMode = on(&V::cynowolfsswiftnessOn);
    // Adds the 150 % mastery term when set. Inside the loop it needs no burst check, since burst
    // entries are already gated.
    const Cond nineBows = on(&V::cynoninebowsOn);
    // Electro in burst mode and physical otherwise, for the sum, the combo bars, the charged
    // attack and the plunges.
    const Elem e = elemIf(burstMode, electro, physical);
    // The combo bars add 150 % of mastery only when burst mode and nineBows hold together.
    const Term masteryInBurst = em(150).onlyWhen(burstMode && nineBows);
    auto combo = [&](Label label, double V::*ratio) {
        // Used for bars 1 to 4; bar 5 is built separately because it exists only in burst mode.
        return B(std::move(label), {atk(ratio), masteryInBurst}, e, normal);
    };
    auto burstEntry = [&](double V::*ratio, bool ignore) {
        // Every burst entry is gated by burstMode, so these six count only in that mode.
        return Entry{{atk(ratio), em(150).onlyWhen(nineBows)}, {}, ignore, 1.0}.onlyWhen(burstMode);
    };
    // Burst-mode string: hits 1, 2, 3, 4, 4, 5. Only the first and the fourth entries keep
    // ignorereaction false.
    std::vector<Entry> loop{
        burstEntry(&V::normal1hitratio, false), burstEntry(&V::normal2hitratio, true),
        burstEntry(&V::normal3hitratio, true),  burstEntry(&V::normal4hitratio, false),
        burstEntry(&V::normal4hitratio, true),  burstEntry(&V::normal5hitratio, true),
    };
    // Normal-mode string: hits 1, 2, 3, 3, 4, all ignoring reactions and gated by !burstMode. With
    // the six above, the loop holds eleven entries.
    const std::vector<Entry> plain = entriesOf({{&V::normal1hitratio, true},
                                                {&V::normal2hitratio, true},
                                                {&V::normal3hitratio, true},
                                                {&V::normal3hitratio, true},
                                                {&V::normal4hitratio, true}},
                                               !burstMode);
    // Both strings live in one list, and their conditions pick which are summed. The burst string
    // has six entries and the normal string five.
    loop.insert(loop.end(), plain.begin(), plain.end());

    CharacterBlocks b;
    b.id = "10000071";
    // The ×2 on hit 3 shows outside burst mode and the one on hit 4 inside it. This matches which
    // hit the loop counts twice in each mode.
    b.normal = {
        tile(L(perLoop("Normal Attack Damage"), loop, e, normal),
             concat({{combo(ratioLabel("1-Hit Damage", &V::normal1hitratio), &V::normal1hitratio),
                      combo(ratioLabel("2-Hit Damage", &V::normal2hitratio), &V::normal2hitratio),
                      combo(lbl(key("3-Hit Damage"), txt(":("), num(&V::normal3hitratio), txt("%"),
                                pick(burstMode, Label{}, {txt(" ×2")}), txt(")")),
                            &V::normal3hitratio),
                      combo(lbl(key("4-Hit Damage"), txt(":("), num(&V::normal4hitratio), txt("%"),
                                pick(burstMode, {txt(" ×2")}, Label{}), txt(")")),
                            &V::normal4hitratio),
                      B(ratioLabel("5-Hit Damage", &V::normal5hitratio),
                        {atk(&V::normal5hitratio), em(150).onlyWhen(nineBows)}, electro, normal)
                          .when(burstMode),
                      chargedHit(e).prefix("Physical"),
                      hit("Plunge Damage", &V::plungeratio, e, plunge).prefix("Physical"),
                      hit("Low Plunge Damage", &V::lowplungeratio, e, plunge),
                      hit("High Plunge Damage", &V::highplungeratio, e, plunge)}})),
        gap(),
    };
    // A 35 bonus on Mortuary Rite while cynofeatherfallOn is set.
    const Num featherfall = [](const V& v) { return v.cynofeatherfallOn ? 35.0 : 0.0; };
    // Burst mode swaps the two skill rows, so only one of them shows at a time. The bolt appears
    // under the featherfall switch, with 250 % mastery when nineBows is set.
    b.skill = {
        hit("Secret Rite: Chasmic Soulfarer DMG", &V::cynochasmicsoulfarerratio, electro, skill).when(!burstMode),
        hit("Mortuary Rite DMG", &V::cynomortuaryriteratio, electro, skill).bonus(featherfall).when(burstMode),
        group(&V::cynofeatherfallOn,
              {gap(), B(lbl(key("Duststalker Bolt DMG"), txt(":(100%)")), {atk(100.0), em(250).onlyWhen(nineBows)},
                        electro, skill)}),
        gap(),
    };
    return b;
}

// --- Nahida ------------------------------------------------------------------------------------

CharacterBlocks nahida() {
    // Tri-Karma Purification: a bonus from pyro party members during the burst, and a damage and
    // CRIT Rate bonus from mastery above 200 (capped at 80 and 24).
    const Num pyroBonus = [](const V& v) {
        // Off without the burst switch. Only one or two pyro members give a bonus; any other count
        // gives 0.
        if (!v.nahidaillusoryheartOn) return 0.0;
        if (v.nahidapyrocount == 1) return v.nahidaillusoryheart1Pyroratio;
        if (v.nahidapyrocount == 2) return v.nahidaillusoryheart2Pyroratio;
        return 0.0;
    };
    const Num masteryBonus = [](const V& v) {
        // Gives 0.1 per point above 200, capped at 80. Mastery 600 gives 40; the cap is reached at
        // 1000.
        return v.totalEM <= 200 ? 0.0 : std::min((v.totalEM - 200) * 0.1, 80.0);
    };
    const Num masteryCR = [](const V& v) {
        // Gives 0.03 per point above 200, capped at 24. Mastery 600 gives 12; the cap is also
        // reached at 1000.
        return v.totalEM <= 200 ? 0.0 : std::min((v.totalEM - 200) * 0.03, 24.0);
    };

    CharacterBlocks b;
    b.id = "10000073";
    // Nahida's combo, charged attack and plunges are dendro.
    b.normal = {
        tile(chargedHit(dendro), concat({comboHits(4, dendro), plunges(dendro)})),
        gap(),
    };
    // The damage is an ATK part plus a mastery part. The pyro and mastery bonuses and the CRIT
    // Rate all come from the lambdas above.
    const Row triKarma = B(lbl(key("Tri-Karma Purification DMG"), txt(":("), num(&V::nahidatrikarmaATKratio),
                               txt("%ATK+"), num(&V::nahidatrikarmaEMratio), txt("%EM)")),
                           {atk(&V::nahidatrikarmaATKratio), em(&V::nahidatrikarmaEMratio)}, dendro, skill)
                             .bonus(pyroBonus)
                             .bonus(masteryBonus)
                             .cr(masteryCR);
    // The copy keeps all three of triKarma's bonus and CRIT Rate additions. Only its label and
    // terms are replaced below.
    Row karmicOblivion = triKarma;
    karmicOblivion.label = lbl(key("Tri-Karma Purification: Karmic Oblivion DMG"), txt(":(200%ATK+400%EM)"));
    // The fixed 200 % ATK and 400 % mastery replace the talent-scaled terms.
    karmicOblivion.terms = {atk(200.0), em(400.0)};
    // The Karmic Oblivion row and its gap show only with nahidac6On.
    b.skill = {
        hit("All Schemes to Know Press DMG", &V::nahidaschemespressratio, dendro, skill),
        gap(),
        hit("All Schemes to Know Hold DMG", &V::nahidaschemesholdratio, dendro, skill),
        gap(),
        triKarma,
        gap(),
        group(&V::nahidac6On, {karmicOblivion, gap()}),
    };
    return b;
}

// --- Keqing ------------------------------------------------------------------------------------

CharacterBlocks keqing() {
    // Electro while keqingthunderingpenanceOn is set, physical otherwise.
    const Elem e = elemIf(&V::keqingthunderingpenanceOn, electro, physical);
    CharacterBlocks b;
    b.id = "10000042";
    b.normal = {
        tile(chargedHit(e), concat({comboHits(5, e), plunges(e)})),
        gap(),
    };
    // The extra fixed 50 % electro hit shows only with keqingc1On.
    b.skill = {
        hit("Lightning Stiletto DMG", &V::keqingstilettoratio, electro, skill),
        gap(),
        hit("Stellar Restoration Slashing DMG", &V::keqingstellarslashingratio, electro, skill),
        gap(),
        hit("Thunderclap Slash DMG", &V::keqingthunderclapratio, electro, skill),
        gap(),
        fixedHit("AoE Electro DMG", ":(50%)", 50, electro, skill).when(&V::keqingc1On),
    };
    // The first attack, eight consecutive slashes and the last attack; every third hit can take
    // the Aggravate addition.
    const auto slash = &V::keqingstarwardconsecutiveratio;
    // Ten entries: first attack, eight slashes, last attack. ignorereaction is false at positions
    // 1, 4, 7 and 10.
    const std::vector<Entry> whole = entriesOf({{&V::keqingstarwardfirstratio, false},
                                                {slash, true},
                                                {slash, true},
                                                {slash, false},
                                                {slash, true},
                                                {slash, true},
                                                {slash, false},
                                                {slash, true},
                                                {slash, true},
                                                {&V::keqingstarwardlastratio, false}});
    // unfolded() is applied to this tile only; the three single hits sit below the whole-burst
    // sum.
    b.burst = {
        tile(L(lbl(key("Starward Sword whole DMG"), txt(":")), whole, electro, burst),
             {hit("Starward Sword First Attack DMG", &V::keqingstarwardfirstratio, electro, burst),
              hit("Starward Sword Consecutive Slash DMG", slash, electro, burst),
              hit("Starward Sword Last Attack DMG", &V::keqingstarwardlastratio, electro, burst)})
            .unfolded(),
        gap(),
    };
    return b;
}

// --- Fischl ------------------------------------------------------------------------------------

CharacterBlocks fischl() {
    CharacterBlocks b;
    b.id = "10000031";
    // Each of the five hits counts once, and none ignores reactions. The electro charged aimed
    // shot closes the tile under the physical bars.
    b.normal = {
        tile(L(perLoop("Normal Attack Damage"),
               entriesOf({{&V::normal1hitratio, false},
                          {&V::normal2hitratio, false},
                          {&V::normal3hitratio, false},
                          {&V::normal4hitratio, false},
                          {&V::normal5hitratio, false}}),
               physical, normal),
             concat({comboHits(5, physical),
                     {hit("Aim Shoot Damage", &V::aimshootratio, physical, normal)},
                     plunges(physical),
                     {hit("Charged Aim Shoot Damage", &V::fischlchargedaimshootratio, electro, charged)}})),
        gap(),
        group(&V::fischlc1On, {fixedHit("Raven eyes Joint attack DMG", ":(22%)", 22, physical, normal), gap()}),
    };
    // The second constellation adds 200 % to the summoning hit; its label keeps the talent value.
    const Num summoning = [](const V& v) { return v.fischlozsummoningratio + (v.fischlc2On ? 200.0 : 0.0); };
    // Stellar Predator is 152.7 % of the charged aimed shot's ratio. A ratio of 200 gives 305.4.
    const Num predator = [](const V& v) { return v.fischlchargedaimshootratio * 152.7 / 100; };
    // Each optional skill row sits in a group with its own gap, under its own switch.
    b.skill = {
        hit("Oz’s ATK DMG", &V::fischlozattackratio, electro, skill),
        gap(),
        B(ratioLabel("Oz’s Summoning DMG", &V::fischlozsummoningratio), {atk(summoning)}, electro, skill),
        gap(),
        group(&V::fischlstellarpredatorOn,
              {B(lbl(key("Stellar Predator DMG"), txt(":(152.7%"), key("Charged Aim Shoot Damage"), txt(")")),
                 {atk(predator)}, electro, skill),
               gap()}),
        group(&V::fischlsinfulhexOn, {fixedHit("Undone Be Thy Sinful Hex DMG", ":(80%)", 80, electro, skill), gap()}),
        group(&V::fischlc6On, {fixedHit("Oz’s Joint attack DMG", ":(30%)", 30, electro, skill), gap()}),
    };
    // The extra fixed 222 % hit shows only with fischlc4On.
    b.burst = {
        hit("Falling Thunder DMG", &V::fischlfallingthunderratio, electro, burst),
        gap(),
        group(&V::fischlc4On, {fixedHit("Additional DMG", ":(222%)", 222, electro, burst), gap()}),
    };
    return b;
}

// --- The Wanderer ------------------------------------------------------------------------------

CharacterBlocks wanderer() {
    CharacterBlocks b;
    b.id = "10000075";
    // Wanderer's combo, charged attack and plunges are anemo.
    b.normal = {
        tile(chargedHit(anemo),
             concat({{hit("1-Hit Damage", &V::normal1hitratio, anemo, normal),
                      hit("2-Hit Damage", &V::normal2hitratio, anemo, normal),
                      hitClosedBy("3-Hit Damage", &V::normal3hitratio, "% ×2)", anemo, normal)},
                     plunges(anemo)})),
        gap(),
    };
    // In his skill state a normal hit deals Fushoudan percent of its own multiplier, the charged
    // attack Toufukai percent of its own; the sixth constellation adds 40 % of each Fushoudan hit.
    auto fushoudan = [](double V::*ratio, double share) {
        // The hit's own ratio times the Fushoudan percentage times `share`. For example, 100 × 130
        // / 100 × 0.4 = 52.
        return Num([ratio, share](const V& v) { return v.*ratio * v.wandererfushoudanratio / 100 * share; });
    };
    auto strengthened = [&](const char* k, const char* hitKey, const char* close, double V::*ratio) {
        // The label shows the Fushoudan percentage, then the hit's key, then the caller's close
        // such as "×2)".
        return B(lbl(key(k), txt(":("), num(&V::wandererfushoudanratio), txt("%"), key(hitKey), txt(close)),
                 {atk(fushoudan(ratio, 1.0))}, anemo, normal);
    };
    auto additional = [&](const char* k, double V::*ratio) {
        // Uses a share of 0.4, so the extra hit is 40 % of the strengthened hit.
        return B(lbl(key(k), txt(":(40%"), key("Base Damage"), txt(")")), {atk(fushoudan(ratio, 0.4))}, anemo,
                 normal);
    };
    // The charged ratio scaled by the Toufukai percentage. 150 with 120 % gives 180.
    const Num toufukai = [](const V& v) { return v.chargedratio * v.wanderertoufukairatio / 100; };
    // The per-arrow ratio: 60 with wandererc1On and 35 otherwise. The ×4 is label text only.
    const Num windArrow = [](const V& v) { return v.wandererc1On ? 60.0 : 35.0; };
    // Gives 4 per stack while wandererc2On is set. For example, 5 stacks give 20.
    const Num kyougenBonus = [](const V& v) { return v.wandererc2On ? v.wandererc2stack * 4.0 : 0.0; };
    // The strengthened hits use the normal kind and Toufukai the charged kind; the wind arrow is
    // `other` and needs wanderergalesOn.
    b.skill = {
        hit("Hanega: Song of the Wind DMG", &V::wandererhanegaratio, anemo, skill),
        gap(),
        strengthened("Kuugo: Fushoudan 1-Hit DMG", "1-Hit Damage", ")", &V::normal1hitratio),
        gap(),
        strengthened("Kuugo: Fushoudan 2-Hit DMG", "2-Hit Damage", ")", &V::normal2hitratio),
        gap(),
        strengthened("Kuugo: Fushoudan 3-Hit DMG", "3-Hit Damage", "×2)", &V::normal3hitratio),
        gap(),
        group(&V::wandererc6On,
              {additional("Kuugo: Fushoudan 1-Hit additional DMG", &V::normal1hitratio), gap(),
               additional("Kuugo: Fushoudan 2-Hit additional DMG", &V::normal2hitratio), gap(),
               additional("Kuugo: Fushoudan 3-Hit additional DMG", &V::normal3hitratio), gap()}),
        B(lbl(key("Kuugo: Toufukai DMG"), txt(":("), num(&V::wanderertoufukairatio), txt("%"),
              key("Charged Attack Damage"), txt(")")),
          {atk(toufukai)}, anemo, charged),
        gap(),
        B(lbl(key("Wind arrow DMG"), pick(&V::wandererc1On, {txt(":(60% ×4)")}, {txt(":(35% ×4)")})),
          {atk(windArrow)}, anemo, other)
            .when(&V::wanderergalesOn),
    };
    // The ×5 is text only; the bar counts one hit plus the kyougen bonus.
    b.burst = {
        hitClosedBy("Kyougen: Five Ceremonial Plays DMG", &V::wandererkyougenratio, "% ×5)", anemo, burst)
            .bonus(kyougenBonus),
        gap(),
    };
    return b;
}

// --- Noelle ------------------------------------------------------------------------------------

CharacterBlocks noelle() {
    // Geo while noellesweepingtimeOn is set, physical otherwise.
    const Elem e = elemIf(&V::noellesweepingtimeOn, geo, physical);
    const Num healing = [](const V& v) {
        // A share of DEF plus a fixed part, raised by both healing bonuses. For example, (10 ×
        // 2000 / 100 + 500) × (1 + 20 / 100 + 0) = 840.
        return (v.noellebreastplatehealingratio * v.totalDEF / 100 + v.noellebreastplatehealingfix) *
               (1 + v.totalhealingbonus / 100 + v.incominghealingbonus / 100);
    };
    const Num absorption = [](const V& v) {
        // No bonus applies here. For example, 160 × 2000 / 100 + 1500 = 4700.
        return v.noellebreastplateabsorptionratio * v.totalDEF / 100 + v.noellebreastplateabsorptionfix;
    };
    CharacterBlocks b;
    b.id = "10000034";
    // Hit 3 is listed twice, so the loop counts it twice, matching its ×2 label.
    b.normal = {
        claymoreTile(e, entriesOf({{&V::normal1hitratio, false},
                                   {&V::normal2hitratio, false},
                                   {&V::normal3hitratio, false},
                                   {&V::normal3hitratio, false},
                                   {&V::normal4hitratio, false}})),
        gap(),
    };
    // The healing row is green and the absorption row grey. Both show the computed figure first,
    // then the formula's parts.
    b.skill = {
        hit("Breastplate DMG", &V::noellebreastplateratio, geo, skill),
        gap(),
        S(lbl(key("Breastplate Healing"), txt(":"), fixed(healing, 2), txt("("), num(&V::noellebreastplatehealingratio),
              txt("%DEF+"), num(&V::noellebreastplatehealingfix), txt(")")),
          healing, greenAccent400),
        gap(),
        S(lbl(key("Breastplate Absorption"), txt(":"), fixed(absorption, 2), txt("("),
              num(&V::noellebreastplateabsorptionratio), txt("%DEF+"), num(&V::noellebreastplateabsorptionfix),
              txt(")")),
          absorption, grey900),
        gap(),
        fixedHit("Additional Breastplate DMG", ":(400%)", 400, geo, skill).when(&V::noellec4On),
    };
    // Both burst rows are geo, with no amp copies.
    b.burst = {
        hit("Sweeping Time Burst DMG", &V::noellesweepingtimeburstratio, geo, burst),
        gap(),
        hit("Sweeping Time Skill DMG", &V::noellesweepingtimeskillratio, geo, burst),
    };
    return b;
}

// --- Alhaitham ---------------------------------------------------------------------------------

CharacterBlocks alhaitham() {
    // Chisel-Light mirrors infuse his attacks with dendro; projection and burst hits gain 0.1 %
    // damage per point of mastery, at most 100 %.
    const Cond mirrors = [](const V& v) { return v.alhaithammirrornum >= 1; };
    // Dendro with at least one mirror, physical with none.
    const Elem e = elemIf(mirrors, dendro, physical);
    // Gives 0.1 per point of mastery, capped at 100. Mastery 400 gives 40; the cap is reached at
    // 1000.
    const Num masteryBonus = [](const V& v) { return std::min(v.totalEM * 0.1, 100.0); };

    CharacterBlocks b;
    b.id = "10000078";
    // Labels for the charged attack and hit 3 read ×2; each bar is one hit.
    b.normal = {
        tile(chargedHit(e, "% ×2)"),
             concat({{hit("1-Hit Damage", &V::normal1hitratio, e, normal),
                      hit("2-Hit Damage", &V::normal2hitratio, e, normal),
                      hitClosedBy("3-Hit Damage", &V::normal3hitratio, "% ×2)", e, normal),
                      hit("4-Hit Damage", &V::normal4hitratio, e, normal),
                      hit("5-Hit Damage", &V::normal5hitratio, e, normal)},
                     plunges(e)})),
        gap(),
    };
    // Projection adds the mastery bonus and shows only while there is at least one mirror.
    b.skill = {
        B(lbl(key("Universality: An Elaboration on Form Rush DMG"), txt(":("), num(&V::alhaithamrushATKratio),
              txt("%ATK + "), num(&V::alhaithamrushEMratio), txt("%EM)")),
          {atk(&V::alhaithamrushATKratio), em(&V::alhaithamrushEMratio)}, dendro, skill),
        gap(),
        B(lbl(key("Mirror Projection DMG"), txt(":("), num(&V::alhaithammirrorATKratio), txt("%ATK + "),
              num(&V::alhaithammirrorEMratio), txt("%EM)×"), num(&V::alhaithammirrornum)),
          {atk(&V::alhaithammirrorATKratio), em(&V::alhaithammirrorEMratio)}, dendro, skill)
            .bonus(masteryBonus)
            .when([](const V& v) { return v.alhaithammirrornum > 0; }),
        gap(),
    };
    // The burst strikes 4 times, 2 more per mirror; every third instance can take the Spread
    // addition.
    std::vector<Entry> instances;
    for (int i = 0; i < 10; ++i) {
        // Instances 0 to 3 need no mirror; 4 and 5 need one, 6 and 7 two, 8 and 9 three. With two
        // mirrors, eight of the ten count.
        const int mirrorsNeeded = i < 4 ? 0 : (i - 2) / 2;
        const Cond enoughMirrors = [mirrorsNeeded](const V& v) { return v.alhaithammirrornum >= mirrorsNeeded; };
        // Each instance carries the mastery bonus. ignorereaction is false only at i = 0, 3, 6 and
        // 9.
        instances.push_back(Entry{{atk(&V::alhaithamfettersATKratio), em(&V::alhaithamfettersEMratio)},
                                  {masteryBonus},
                                  i % 3 != 0,
                                  1.0}
                                .onlyWhen(enoughMirrors));
    }
    // The whole-burst sum shows only for mirror counts 0 to 3.
    b.burst = {
        B(lbl(key("Particular Field: Fetters of Phenomena Single Instance DMG"), txt(":("),
              num(&V::alhaithamfettersATKratio), txt("%ATK + "), num(&V::alhaithamfettersEMratio), txt("%)")),
          {atk(&V::alhaithamfettersATKratio), em(&V::alhaithamfettersEMratio)}, dendro, burst)
            .bonus(masteryBonus),
        gap(),
        L(lbl(key("Particular Field: Fetters of Phenomena whole DMG"), txt(":")), instances, dendro, burst)
            .when([](const V& v) { return v.alhaithammirrornum >= 0 && v.alhaithammirrornum <= 3; }),
        gap(),
    };
    return b;
}

// --- Dehya -------------------------------------------------------------------------------------

CharacterBlocks dehya() {
    // Her skill and burst hits each head a tile of their Vaporize and Melt copies.
    auto withCopies = [](const Row& head) { return tile(head, {gap(), amp(head, vaporize15), amp(head, melt2)}); };
    // First constellation: skill hits add 3.6 % and burst hits 6 % of max HP (ratio 0 while off).
    const Term skillC1 = hp([](const V& v) { return v.dehyac1On ? 3.6 : 0.0; });
    // The HP term is always in the list; it yields 6 with dehyac1On and 0 otherwise.
    const Term burstC1 = hp([](const V& v) { return v.dehyac1On ? 6.0 : 0.0; });
    // A 50 bonus for the field only, while dehyac2On is set.
    const Num fieldC2 = [](const V& v) { return v.dehyac2On ? 50.0 : 0.0; };
    // Adds 10 CRIT Rate to both burst rows while dehyac6On is set.
    const Num c6CR = [](const V& v) { return v.dehyac6On ? 10.0 : 0.0; };
    // Crit damage of 15 per stack with dehyac6On. Four stacks give 60.
    const Num c6CD = [](const V& v) { return v.dehyac6On ? 15.0 * v.dehyac6stack : 0.0; };
    // Builds the "%ATK + …%HP)" label for the rows that scale on both stats.
    auto atkHp = [](const char* k, double V::*atkRatio, double V::*hpRatio) {
        return lbl(key(k), txt(":("), num(atkRatio), txt("%ATK + "), num(hpRatio), txt("%HP)"));
    };

    CharacterBlocks b;
    b.id = "10000079";
    // The game's third hit is one strike, so the sum counts it once although its label reads ×2.
    b.normal = {
        claymoreTile(physical, entriesOf({{&V::normal1hitratio, false},
                                          {&V::normal2hitratio, false},
                                          {&V::normal3hitratio, false},
                                          {&V::normal4hitratio, false}})),
        gap(),
    };
    // Every skill row adds skillC1. Only the field adds fieldC2, and each row heads a tile of a
    // gap, its Vaporize copy and its Melt copy.
    b.skill = {
        withCopies(B(ratioLabel("Molten Inferno:Indomitable Flame DMG", &V::dehyaindomitableflameratio),
                     {atk(&V::dehyaindomitableflameratio), skillC1}, pyro, skill)),
        withCopies(B(ratioLabel("Molten Inferno:Ranging Flame DMG", &V::dehyarangingflameratio),
                     {atk(&V::dehyarangingflameratio), skillC1}, pyro, skill)),
        withCopies(B(atkHp("Molten Inferno:Field DMG", &V::dehyafieldATKratio, &V::dehyafieldHPratio),
                     {atk(&V::dehyafieldATKratio), hp(&V::dehyafieldHPratio), skillC1}, pyro, skill)
                       .bonus(fieldC2)),
    };
    // Both burst rows add burstC1 and the c6 CRIT Rate and crit damage, each inside its own copies
    // tile.
    b.burst = {
        withCopies(B(atkHp("The Lioness' Bite: Flame-Mane's Fist DMG", &V::dehyaflamemanefistATKratio,
                           &V::dehyaflamemanefistHPratio),
                     {atk(&V::dehyaflamemanefistATKratio), hp(&V::dehyaflamemanefistHPratio), burstC1}, pyro, burst)
                       .cr(c6CR)
                       .cd(c6CD)),
        withCopies(B(atkHp("The Lioness' Bite: Incineration Drive DMG", &V::dehyaincinerationdriveATKratio,
                           &V::dehyaincinerationdriveHPratio),
                     {atk(&V::dehyaincinerationdriveATKratio), hp(&V::dehyaincinerationdriveHPratio), burstC1}, pyro,
                     burst)
                       .cr(c6CR)
                       .cd(c6CD)),
    };
    return b;
}

}  // namespace

// Returns the twelve records in this order. Each builder runs once per call.
std::vector<CharacterBlocks> group2Blocks() {
    return {tartaglia(), kokomi(), tighnari(), nilou(),  cyno(),      nahida(),
            keqing(),    fischl(), wanderer(), noelle(), alhaitham(), dehya()};
}

}  // namespace qm::app
