// Blocks of 10000049 (Yoimiya), 10000002 (Kamisato Ayaka), 10000052 (Raiden Shogun), 10000046
// (Hu Tao), 10000057 (Arataki Itto), 10000051 (Eula), 10000026 (Xiao), 10000030 (Zhongli),
// 10000058 (Yae Miko), 10000066 (Kamisato Ayato), 10000023 (Xiangling), 10000025 (Xingqiu) and
// 10000060 (Yelan).
// Table form: bar_table.h; a record per character (character_blocks.h).
//
// A "×2" after a multiplier in a label tells how often the hit lands in one combo; the bar itself
// is one hit. Only the "per loop" sums count every landing.
#include "components/skill_damage/character_blocks.h"

#include <functional>
#include <string>

namespace qm::app {

using namespace bars;

namespace {

using Ratio = double V::*;

// "key" + ":(" + ratio + close, one hit of ratio % ATK.
Row hitX(const char* k, Num ratio, const char* close, Elem element, qm::AttackKind kind) {
    // The label ends in the caller's close, for example "% ×3)". The single atk term still counts
    // one hit, so the count after "×" never reaches the damage. The element is taken by value and
    // moved into the row.
    return B(ratioLabel(k, ratio, close), {atk(ratio)}, std::move(element), kind);
}

// A charged attack whose label shows its multiplier rounded to two decimals.
Row charged2(Elem element) {
    // Only the shown figure is rounded. The atk term reads the unrounded chargedratio, so 123.456
    // displays as 123.46 but computes with 123.456.
    return B(lbl(key("Charged Attack Damage"), txt(":("), rounded(&V::chargedratio, 2), txt("%)")),
             {atk(&V::chargedratio)}, std::move(element), charged);
}

// The three plunges, in the order of most blocks.
std::vector<Item> plunges(const Elem& element) {
    // A fresh vector is built on every call, so callers can join it or take rows from it. The
    // order is plain, low, high.
    return {hit("Plunge Damage", &V::plungeratio, element, plunge),
            hit("Low Plunge Damage", &V::lowplungeratio, element, plunge),
            hit("High Plunge Damage", &V::highplungeratio, element, plunge)};
}

// The lists one after the other.
template <typename... More>
std::vector<Item> join(std::vector<Item> a, const More&... more) {
    (a.insert(a.end(), more.begin(), more.end()), ...);
    // `a` is taken by value and extended in place. The fold expression appends each later list in
    // argument order, so join({x}, hits, plunges) puts x first, then the hits, then the plunges.
    return a;
}

// A normal-attack combo: how often each hit lands in one combo, the 1-hit first. Each hit is
// one bar, a hit that lands k > 1 times labelled "% ×k)"; the "per loop" sum counts every landing.
struct Combo {
    // Entry i belongs to hit i+1 and holds its landing count. There can be at most six entries,
    // because kHitKeys and kHitRatios have six slots.
    std::vector<int> landings;
    // Element of every combo bar and of the loop sum built from the same Combo.
    Elem element = physical;
    Terms extra = {};  // terms that every hit adds to its multiplier's
};

// Indexed by hit position in step with kHitKeys. comboHits, comboLoop and the Fire Dance bars read
// both tables at the same index.
constexpr Ratio kHitRatios[] = {&V::normal1hitratio, &V::normal2hitratio, &V::normal3hitratio,
                                &V::normal4hitratio, &V::normal5hitratio, &V::normal6hitratio};
constexpr const char* kHitKeys[] = {"1-Hit Damage", "2-Hit Damage", "3-Hit Damage",
                                    "4-Hit Damage", "5-Hit Damage", "6-Hit Damage"};

// landingsClose(1) gives "%)" and landingsClose(3) gives "% ×3)". Zero or negative counts also
// give "%)".
std::string landingsClose(int landings) {
    return landings > 1 ? "% ×" + std::to_string(landings) + ")" : "%)";
}

// The first term comes first and the extras follow in order. With Zhongli's combo, each hit
// becomes its ATK share followed by hp(1.39).
Terms withExtra(Term first, const Terms& extra) {
    Terms terms{std::move(first)};
    terms.insert(terms.end(), extra.begin(), extra.end());
    return terms;
}

// Builds one bar per combo slot, not per landing. {2, 1, 1, 2, 1} yields five bars although the
// combo lands seven hits.
std::vector<Item> comboHits(const Combo& c) {
    std::vector<Item> out;
    for (std::size_t i = 0; i < c.landings.size(); ++i)
        out.emplace_back(B(ratioLabel(kHitKeys[i], kHitRatios[i], landingsClose(c.landings[i]).c_str()),
                           withExtra(atk(kHitRatios[i]), c.extra), c.element, normal));
    return out;
}

// The combo as one sum; `scale` turns a hit's multiplier into the one that the sum uses.
Row comboLoop(Label label, const Combo& c, bool ignorereaction = false,
              const std::function<Num(Ratio)>& scale = [](Ratio r) { return Num(r); }) {
    // Unlike comboHits, each slot is expanded by its landing count. {1, 1, 2, 1, 2} gives 1 + 1 +
    // 2 + 1 + 2 = 7 entries.
    std::vector<Entry> entries;
    // `scale` turns the slot's ratio into the Num the entry uses. Every entry gets the same
    // ignorereaction flag and the combo's extra terms.
    for (std::size_t i = 0; i < c.landings.size(); ++i)
        for (int n = 0; n < c.landings[i]; ++n)
            entries.push_back(Entry{withExtra(atk(scale(kHitRatios[i])), c.extra), {}, ignorereaction});
    return L(std::move(label), std::move(entries), c.element, normal);
}

// "key" + "/" + "per loop" + ":"
Label perLoopLabel(const char* k = "Normal Attack Damage") {
    // With the default key this reads "Normal Attack Damage/per loop:". Both words go through
    // key().
    return lbl(key(k), txt("/"), key("per loop"), txt(":"));
}

// A bonus that applies while a switch is on: `amount`, else 0 (the entry is always there).
Num bonusWhen(bool V::*on, double amount) {
    // The switch is read on every evaluation, not when the Num is built. bonusWhen(&V::hutaoc2On,
    // 10.0) yields 10 while that switch is on and 0 otherwise.
    return Num([on, amount](const V& v) { return v.*on ? amount : 0.0; });
}

// --- Yoimiya -------------------------------------------------------------------------------------

// A normal-attack multiplier raised by the Teika Fire Dance.
Num fireDance(Ratio hitRatio) {
    // The bonus is a percentage of the hit's own multiplier. A 50 % hit with a bonus ratio of 150
    // becomes 50 * 150 / 100 = 75.
    return Num([hitRatio](const V& v) { return v.*hitRatio * v.yoimiyafiredancebonusratio / 100; });
}

CharacterBlocks yoimiya() {
    // Hits 1 and 4 land twice, so five bars are made but a loop would hold seven entries.
    const Combo combo{{2, 1, 1, 2, 1}};
    CharacterBlocks b;
    b.id = "10000049";
    // The pyro charged aimed shot heads the tile. Below it come the five physical combo bars, the
    // aimed shot and the three plunges. Kindling Arrow stands apart after a gap, with its ×3 only
    // in the label.
    b.normal = {
        tile(hit("Charged Aim Shoot Damage", &V::yoimiyachargedaimshootratio, pyro, charged),
             join(comboHits(combo), std::vector<Item>{hit("Aim Shoot Damage", &V::aimshootratio, physical, normal)},
                  plunges(physical))),
        gap(),
        hitX("Kindling Arrow", &V::yoimiyakindlingarrowratio, "% ×3)", pyro, charged),
    };

    // The same combo as pyro hits of the Fire Dance: "n-Hit Damage:(ratio%*bonus% ×k)".
    const Combo dance{{2, 1, 1, 2, 1}, pyro};
    // Built by hand rather than with comboHits, because the label shows both the hit ratio and the
    // dance bonus, and the damage uses fireDance's product.
    std::vector<Item> danceHits;
    // The close comes from landingsClose, so hits 1 and 4 read "% ×2)" like the plain combo.
    for (std::size_t i = 0; i < dance.landings.size(); ++i)
        danceHits.emplace_back(
            B(lbl(key(kHitKeys[i]), txt(":("), num(kHitRatios[i]), txt("%*"), num(&V::yoimiyafiredancebonusratio),
                  txt(landingsClose(dance.landings[i]).c_str())),
              {atk(fireDance(kHitRatios[i]))}, pyro, normal));
    // fireDance is passed as the scale, so each of the seven entries uses the raised multiplier.
    const Row loop = comboLoop(perLoopLabel("Teika Fire Dance"), dance, false, fireDance);
    // The same loop in which its first, fourth and seventh hits vaporize (the loop's entries all
    // have the factor 1).
    Row loopVaporize = loop;
    // Copying the Row keeps its seven entries. Only the label, the colour and three factors are
    // replaced.
    loopVaporize.label = lbl(key("Vaporize"), txt(":147Type"));
    loopVaporize.labelColour = red900;
    // Indices 0, 3 and 6 are the first, fourth and seventh entries. The dance loop has exactly
    // seven, so index 6 is its last.
    for (std::size_t i : {0u, 3u, 6u}) loopVaporize.entries[i].factor = ampFactor(vaporize15);
    // The dance loop heads the skill tile. Its Vaporize copy comes first below it, then the five
    // dance bars.
    b.skill = {tile(loop, join({loopVaporize}, danceHits))};
    // Each burst row gets a tile with both a Vaporize and a Melt copy.
    b.burst = {
        ampTile(hit("Ryukin Saxifrage", &V::yoimiyaryukinsaxifrageratio, pyro, burst), {vaporize15, melt2}),
        ampTile(hit("Aurous Blaze", &V::yoimiyaaurousblazeratio, pyro, burst), {vaporize15, melt2}),
    };
    return b;
}

// --- Kamisato Ayaka --------------------------------------------------------------------------------

CharacterBlocks ayaka() {
    // Cryo while ayakahyoukaOn is set, physical otherwise. The charged attack, the combo and the
    // plunges share this element; the skill and burst rows are always cryo.
    const Elem e = elemIf(&V::ayakahyoukaOn, cryo, physical);
    CharacterBlocks b;
    b.id = "10000002";
    // The charged attack reads ×3 in its label. Hit 3 lands three times, so comboHits closes it
    // with "% ×3)".
    b.normal = {
        tile(hitX("Charged Attack Damage", &V::chargedratio, "% ×3)", e, charged),
             join(comboHits({{1, 1, 3, 1, 1}, e}), plunges(e))),
    };
    b.skill = {ampTile(hit("Hyouka", &V::ayakahyoukaratio, cryo, skill), {melt15})};
    b.burst = {
        ampTile(hit("Soumetsu(Cutting)", &V::ayakasoumetsucuttingratio, cryo, burst), {melt15}),
        ampTile(hit("Soumetsu(Bloom)", &V::ayakasoumetsubloomratio, cryo, burst), {melt15}),
    };
    return b;
}

// --- Raiden Shogun ---------------------------------------------------------------------------------

CharacterBlocks raiden() {
    // Only hit 4 lands twice, so the loop has six entries and the tile five combo bars.
    const Combo combo{{1, 1, 1, 2, 1}};
    CharacterBlocks b;
    b.id = "10000052";
    b.normal = {
        tile(comboLoop(perLoopLabel(), combo),
             join(comboHits(combo), std::vector<Item>{charged2(physical)}, plunges(physical))),
    };
    // The skill rows carry no amp copies. Each is followed by a gap.
    b.skill = {
        hit("Transcendence: Baleful Omen", &V::raidentranscendenceratio, electro, skill),
        gap(),
        hit("Transcendence: Baleful Omen Coordinated Atk", &V::raidentranscendencecoratio, electro, skill),
        gap(),
    };

    // A burst hit: its multiplier plus `stacks` times the Resolve bonus of one hit; the label shows
    // the bonus of one hit and `close` ("%)" or "% ×2)").
    const Num c2IgnoreDef = bonusWhen(&V::raidenc2On, 60.0);
    // `stacks` multiplies only the Resolve part, never the row's own ratio. The label always shows
    // the bonus of one hit.
    auto musou = [&](const char* k, Ratio ratio, Ratio perStack, int stacks, const char* close) {
        // Bonus of one hit: per-stack ratio times raidenresolvestack. For example, 0.5 × 60 = 30,
        // shown with two decimals.
        const Num resolve = Num([perStack](const V& v) { return v.*perStack * v.raidenresolvestack; });
        // With stacks 2, as in the charged row, a 30 bonus adds 60 to the row's own ratio.
        const Num total = Num([ratio, perStack, stacks](const V& v) {
            return v.*ratio + stacks * (v.*perStack * v.raidenresolvestack);
        });
        // Every musou row ignores DEF by c2IgnoreDef: 60 with raidenc2On, 0 otherwise.
        return B(lbl(key(k), txt(":("), num(ratio), txt("%) + "), key("Resolve Bonus"), txt(":("), fixed(resolve, 2),
                     txt(close)),
                 {atk(total)}, electro, burst)
            .ignoreDef(c2IgnoreDef);
    };
    // Per-stack ratio for every child row. Only the head, Musounohitotachi, uses
    // raidenresolvebonusinitratio.
    const Ratio rs = &V::raidenresolvebonusratio;
    b.burst = {
        tile(musou("Musounohitotachi", &V::raidenmusounohitotachiratio, &V::raidenresolvebonusinitratio, 1, "%)"),
             {musou("1-Hit Damage", &V::raidenmusou1hitratio, rs, 1, "%)"),
              musou("2-Hit Damage", &V::raidenmusou2hitratio, rs, 1, "%)"),
              musou("3-Hit Damage", &V::raidenmusou3hitratio, rs, 1, "%)"),
              musou("4-Hit Damage", &V::raidenmusou4hitratio, rs, 1, "%)"),
              musou("5-Hit Damage", &V::raidenmusou5hitratio, rs, 1, "%)"),
              musou("Charged Attack Damage", &V::raidenmusouchargedratio, rs, 2, "% ×2)"),
              musou("Plunge Damage", &V::raidenmusouplungeratio, rs, 1, "%)"),
              musou("Low Plunge Damage", &V::raidenmusoulowplungeratio, rs, 1, "%)"),
              musou("High Plunge Damage", &V::raidenmusouhighplungeratio, rs, 1, "%)")}),
    };
    return b;
}

// --- Hu Tao ----------------------------------------------------------------------------------------

CharacterBlocks hutao() {
    // Pyro while hutaoparamitaOn is set, physical otherwise. The charged attack, the combo and the
    // plunges share this element.
    const Elem e = elemIf(&V::hutaoparamitaOn, pyro, physical);
    // Kept as a named row because it both heads the tile and is the base of its two amp copies.
    const Row chargedHit = hit("Charged Attack Damage", &V::chargedratio, e, charged);
    CharacterBlocks b;
    b.id = "10000046";
    // The Vaporize and Melt copies are grouped under hutaoparamitaOn, the same switch that makes
    // the charged attack pyro.
    b.normal = {
        tile(chargedHit,
             join({group(&V::hutaoparamitaOn, {amp(chargedHit, vaporize15), amp(chargedHit, melt2)})},
                  comboHits({{1, 1, 2, 2, 2, 2}, e}), plunges(e))),
    };
    // The HP term is always in the list. It adds 10 % of max HP only while hutaoc2On is set.
    b.skill = {
        B(ratioLabel("Blood Blossom DMG", &V::hutaobloodblossomratio),
          {atk(&V::hutaobloodblossomratio), hp(bonusWhen(&V::hutaoc2On, 10.0))}, pyro, skill),
    };
    // Uses the low-HP multiplier while hplessthan50On is set and the plain one otherwise. It is
    // passed to hit() as a Num instead of a field pointer.
    const Num soother = Num([](const V& v) {
        return v.hplessthan50On ? v.hutaospiritsootherlowHPratio : v.hutaospiritsootherratio;
    });
    // The burst tile carries both a Vaporize and a Melt copy.
    b.burst = {ampTile(hit("Spirit Soother DMG", soother, pyro, burst), {vaporize15, melt2})};
    return b;
}

// --- Arataki Itto ----------------------------------------------------------------------------------

CharacterBlocks itto() {
    // Geo while ittoroyaldescentOn is set, physical otherwise.
    const Elem e = elemIf(&V::ittoroyaldescentOn, geo, physical);
    // The Kesagiri slashes and the Saichimonji Slash: a share of DEF with the Bloodline switch,
    // extra critical damage at the sixth constellation.
    auto slash = [&](const char* k, Ratio ratio) {
        // Each slash is a charged attack. It adds 35 % of DEF with ittobloodlineOn and 70 crit
        // damage with ittoc6On; both are 0 when their switch is off.
        return B(ratioLabel(k, ratio), {atk(ratio), def(bonusWhen(&V::ittobloodlineOn, 35.0))}, e, charged)
            .cd(bonusWhen(&V::ittoc6On, 70.0));
    };
    CharacterBlocks b;
    b.id = "10000057";
    // This tile takes a second child list. Here that list holds a gap and the Final Slash. The
    // third argument holds the Saichimonji Slash, four combo bars (hits 3 and 4 reading ×2) and
    // the plunges.
    b.normal = {
        tile(slash("Arataki Kesagiri Combo Slash", &V::ittokesagiricomboratio),
             {gap(), slash("Arataki Kesagiri Final Slash", &V::ittokesagirifinalratio)},
             join({slash("Saichimonji Slash", &V::ittosaichimonjiratio)}, comboHits({{1, 1, 2, 2}, e}), plunges(e))),
    };
    // The HP shown here is the character's totalHP, as text and then as a grey bar sized by
    // hpWidth.
    b.skill = {
        hit("Masatsu Zetsugi: Akaushi Burst DMG", &V::ittoakaushiburstratio, geo, skill),
        gap(),
        T(lbl(key("Masatsu Zetsugi: Akaushi Burst HP"), txt(":("), num(&V::totalHP), txt(")"))),
        I(hpWidth(&V::totalHP), grey900),
    };
    return b;
}

// --- Eula ------------------------------------------------------------------------------------------

CharacterBlocks eula() {
    // Hits 3 and 5 land twice, so the loop sum holds seven entries.
    const Combo combo{{1, 1, 2, 1, 2}};
    // A 25 bonus while eulac4On is set. Only the two physical burst-kind swords below use it.
    const Num c4 = bonusWhen(&V::eulac4On, 25.0);
    // Half the Lightfall base. For example, a base of 300 gives 150.
    const Num roilingRime = Num([](const V& v) { return v.eulalightfallbaseratio / 2; });
    // Base plus per-stack ratio times stacks. For example, 300 + 60 × 10 = 900.
    const Num lightfall = Num([](const V& v) {
        return v.eulalightfallbaseratio + v.eulalightfallperstackratio * v.eulaglacialilluminationstack;
    });
    CharacterBlocks b;
    b.id = "10000051";
    // The spinning and final charged hits appear as bars only; the loop sum covers the normal
    // combo alone.
    b.normal = {
        tile(comboLoop(perLoopLabel(), combo),
             join(comboHits(combo),
                  std::vector<Item>{
                      hit("Charged Attack Spinning Damage", &V::chargedcyclicratio, physical, charged),
                      hit("Charged Attack Final Damage", &V::chargedfinalratio, physical, charged)},
                  plunges(physical))),
    };
    // Roiling Rime sits among the skill rows though its attack kind is burst.
    b.skill = {
        tile(hit("IceTide Vortex(press)", &V::eulaicetidepressratio, cryo, skill),
             {hit("IceTide Vortex(hold)", &V::eulaicetideholdratio, cryo, skill),
              hit("Icewhirl Brand", &V::eulaicewhirlbrandratio, cryo, skill)}),
        // The sword of her hold skill: half a Lightfall Sword's base, a physical burst hit.
        B(lbl(key("Roiling Rime"), txt(":("), rounded(roilingRime, 2), txt("%)")), {atk(roilingRime)}, physical,
          burst)
            .bonus(c4),
        gap(),
    };
    b.burst = {
        hit("Glacial Illumination", &V::eulaglacialilluminationratio, cryo, burst),
        gap(),
        B(lbl(key("Lightfall Sword"), txt(":("), rounded(lightfall, 2), txt("%)")), {atk(lightfall)}, physical, burst)
            .bonus(c4),
        gap(),
    };
    return b;
}

// --- Xiao ------------------------------------------------------------------------------------------

CharacterBlocks xiao() {
    // Anemo while xiaobaneofallevilOn is set, physical otherwise.
    const Elem e = elemIf(&V::xiaobaneofallevilOn, anemo, physical);
    CharacterBlocks b;
    b.id = "10000026";
    // The High Plunge heads the tile, so plunges() is not used. The plain and low plunges follow
    // charged2 instead.
    b.normal = {
        tile(hit("High Plunge Damage", &V::highplungeratio, e, plunge),
             join(comboHits({{1, 1, 2, 2, 2, 2}, e}),
                  std::vector<Item>{charged2(e), hit("Plunge Damage", &V::plungeratio, e, plunge),
                                    hit("Low Plunge Damage", &V::lowplungeratio, e, plunge)})),
    };
    // The label rounds the multiplier to two decimals; the damage uses the exact field.
    b.skill = {
        B(lbl(key("Lemniscatic Wind Cycling DMG"), txt(":("), rounded(&V::xiaolemniscaticwindratio, 2), txt("%)")),
          {atk(&V::xiaolemniscaticwindratio)}, anemo, skill),
    };
    return b;
}

// --- Zhongli ---------------------------------------------------------------------------------------

CharacterBlocks zhongli() {
    // His attacks, skill and burst hits each add a fixed share of his max HP.
    const Combo combo{{1, 1, 1, 1, 4, 1}, physical, {hp(1.39)}};
    // The Row is taken by value, so the caller's row is copied and left unchanged.
    auto withHp = [](Row r, double hpShare) {
        r.terms.push_back(hp(hpShare));
        return r;
    };
    CharacterBlocks b;
    b.id = "10000030";
    // The combo bars already carry hp(1.39) through combo.extra. The charged attack and the
    // plunges get the same share through withHp.
    std::vector<Item> attacks = comboHits(combo);
    attacks.emplace_back(withHp(hit("Charged Attack Damage", &V::chargedratio, physical, charged), 1.39));
    // Each plunge Item's row is taken out and re-added with the HP term.
    for (const Item& p : plunges(physical)) attacks.emplace_back(withHp(p.row, 1.39));
    // The loop entries also carry hp(1.39), because comboLoop applies combo.extra to every
    // landing.
    b.normal = {tile(comboLoop(perLoopLabel(), combo), attacks)};
    b.skill = {
        withHp(hit("Stone Stele Press DMG", &V::zhonglistelepressratio, geo, skill), 1.9),
        gap(),
        withHp(hit("Stone Stele Hold DMG", &V::zhonglisteleholdratio, geo, skill), 1.9),
        gap(),
        withHp(hit("Resonance DMG", &V::zhongliresonanceratio, geo, skill), 1.9),
        gap(),
        S(lbl(key("Jade Shield Absorption"), txt(":("), rounded(&V::zhonglishieldabsorption, 1), txt(")")),
          &V::zhonglishieldabsorption, grey900),
    };
    // The burst adds 33 % of max HP; the skill rows add 1.9 %.
    b.burst = {withHp(hit("Planet Befall DMG", &V::zhongliplanetbefallratio, geo, burst), 33.0), gap()};
    return b;
}

// --- Yae Miko --------------------------------------------------------------------------------------

CharacterBlocks yae() {
    CharacterBlocks b;
    b.id = "10000058";
    b.normal = {
        tile(hit("Charged Attack Damage", &V::chargedratio, electro, charged),
             join(comboHits({{1, 1, 1}, electro}), plunges(electro))),
    };
    // Sesshou Sakura ignores 60 % DEF while yaec6On is set, and 0 otherwise.
    b.skill = {
        hit("Yakan Evocation: Sesshou Sakura DMG", &V::yaesesshousakuraratio, electro, skill)
            .ignoreDef(bonusWhen(&V::yaec6On, 60.0)),
    };
    b.burst = {
        hit("Great Secret Art:Tenko Kenshin DMG", &V::yaetenkokenshinratio, electro, burst),
        gap(),
        hit("Tenko Thunderbolt DMG", &V::yaetenkothunderboltratio, electro, burst),
        gap(),
    };
    return b;
}

// --- Kamisato Ayato --------------------------------------------------------------------------------

CharacterBlocks ayato() {
    const Combo combo{{1, 1, 1, 2, 1}};
    // A 40 bonus while ayatoc1On is set. It is applied to every Shunsuiken row, including the
    // fixed Extra Damage.
    const Num c1 = bonusWhen(&V::ayatoc1On, 40.0);
    // Share of max HP for all Namisen stacks. For example, 1.5 × 4 stacks = 6.
    const Num namisen = Num([](const V& v) { return v.ayatonamisenratio * v.ayatonamisenstack; });
    // A Shunsuiken slash: a normal attack that adds the Namisen share of max HP per stack.
    auto shunsuiken = [&](const char* k, Ratio ratio) {
        // Each slash is a hydro normal attack: its ATK ratio plus the Namisen HP share.
        return B(ratioLabel(k, ratio), {atk(ratio), hp(namisen)}, hydro, normal).bonus(c1);
    };
    CharacterBlocks b;
    b.id = "10000066";
    // Passing true sets ignorereaction on all six loop entries.
    b.normal = {
        tile(comboLoop(perLoopLabel(), combo, true),
             join(comboHits(combo),
                  std::vector<Item>{charged2(physical),
                                    hit("Plunge Damage", &V::plungeratio, physical, plunge).prefix("Physical"),
                                    hit("Low Plunge Damage", &V::lowplungeratio, physical, plunge),
                                    hit("High Plunge Damage", &V::highplungeratio, physical, plunge)})),
    };
    // Every skill and burst tile carries only a Vaporize copy. The Extra Damage row uses a fixed
    // 450 % ATK for one hit, and it shows only while ayatoc6On is set.
    b.skill = {
        ampTile(shunsuiken("Shunsuiken 1-Hit Damage", &V::ayatoshunsuiken1hitratio), {vaporize2}),
        ampTile(shunsuiken("Shunsuiken 2-Hit Damage", &V::ayatoshunsuiken2hitratio), {vaporize2}),
        ampTile(shunsuiken("Shunsuiken 3-Hit Damage", &V::ayatoshunsuiken3hitratio), {vaporize2}),
        ampTile(B(lbl(key("Shunsuiken Extra Damage"), txt(":(450% × 2)")), {atk(450)}, hydro, normal).bonus(c1),
                {vaporize2})
            .when(&V::ayatoc6On),
        ampTile(hit("WaterIllusion Damage", &V::ayatowaterillusionratio, hydro, skill), {vaporize2}),
    };
    b.burst = {ampTile(hit("Bloomwater Blade DMG", &V::ayatobloomwaterbladeratio, hydro, burst), {vaporize2})};
    return b;
}

// --- Xiangling -------------------------------------------------------------------------------------

// A hit and its Vaporize copy, as two children of a tile.
std::vector<Item> withCopy(const Row& h, Amp a) { return {h, amp(h, a)}; }

CharacterBlocks xiangling() {
    // Hit 4 lands four times and hit 3 twice: 1 + 1 + 2 + 4 + 1 = 9 loop entries.
    const Combo combo{{1, 1, 2, 4, 1}};
    // The pyro blast after her last normal hit counts as no attack kind.
    const Row oilMeetsFire = B(lbl(key("Oil Meets Fire Damage"), txt(":(75%)")), {atk(75)}, pyro, other);
    const Row pyronado = hit("Pyronado Damage", &V::xianglingpyronadoratio, pyro, burst);
    CharacterBlocks b;
    b.id = "10000023";
    // Oil Meets Fire and its Vaporize copy close the tile, grouped under xianglingc2On.
    b.normal = {
        tile(comboLoop(perLoopLabel(), combo),
             join(comboHits(combo), std::vector<Item>{charged2(physical)}, plunges(physical),
                  std::vector<Item>{group(&V::xianglingc2On, withCopy(oilMeetsFire, vaporize15))})),
    };
    b.skill = {ampTile(hit("Guoba Attack Damage", &V::xianglingguobaratio, pyro, skill), {vaporize15})};
    // Each swing yields two items, the hit and then its Vaporize copy, so join appends both.
    auto swing = [](const char* k, Ratio ratio) { return withCopy(hit(k, ratio, pyro, burst), vaporize15); };
    // Pyronado heads the tile, with its own copy first. Each swing follows with its copy.
    b.burst = {
        tile(pyronado, join({amp(pyronado, vaporize15)},
                            swing("Pyronado 1hit Swing Damage", &V::xianglingpyronado1hitratio),
                            swing("Pyronado 2hit Swing Damage", &V::xianglingpyronado2hitratio),
                            swing("Pyronado 3hit Swing Damage", &V::xianglingpyronado3hitratio))),
    };
    return b;
}

// --- Xingqiu ---------------------------------------------------------------------------------------

CharacterBlocks xingqiu() {
    // Hits 3 and 5 land twice: seven loop entries.
    const Combo combo{{1, 1, 2, 1, 2}};
    // Fatal Rainscreen: the fourth constellation raises the hits by half; the label keeps the
    // talent multiplier.
    auto rainscreen = [](const char* k, Ratio ratio) {
        // With xingqiuc4On the damage uses 1.5 times the multiplier, so 100 computes as 150 while
        // the label still shows 100.
        const Num raised = Num([ratio](const V& v) { return v.*ratio * (v.xingqiuc4On ? 1.5 : 1.0); });
        return B(ratioLabel(k, ratio), {atk(raised)}, hydro, skill);
    };
    CharacterBlocks b;
    b.id = "10000025";
    b.normal = {
        tile(comboLoop(perLoopLabel(), combo),
             join(comboHits(combo), std::vector<Item>{charged2(physical)}, plunges(physical))),
    };
    b.skill = {
        ampTile(rainscreen("Guhua Sword:Fatal Rainscreen 1hit Damage", &V::xingqiurainscreen1hitratio), {vaporize2}),
        gap(),
        ampTile(rainscreen("Guhua Sword:Fatal Rainscreen 2hit Damage", &V::xingqiurainscreen2hitratio), {vaporize2}),
    };
    b.burst = {
        ampTile(hit("Guhua Sword:Raincutter rain sword Damage", &V::xingqiuraincutterratio, hydro, burst), {vaporize2}),
    };
    return b;
}

// --- Yelan -----------------------------------------------------------------------------------------

CharacterBlocks yelan() {
    // A hydro hit of `ratio` % of max HP.
    auto hpHit = [](Label label, Num ratio, qm::AttackKind kind) {
        // These rows scale on max HP only, through a single hp term. The attack kind comes from
        // the caller.
        return B(std::move(label), {hp(ratio)}, hydro, kind);
    };
    // The field pointer serves both as the label's ratio and as the Num for the HP term.
    const Row barb = hpHit(ratioLabel("Breakthrough Barb Damage", &V::yelanbreakthroughbarbratio),
                           &V::yelanbreakthroughbarbratio, charged);
    CharacterBlocks b;
    b.id = "10000060";
    // The Barb heads the tile with its Vaporize copy right under it. Then come four physical combo
    // bars, the aimed shot, the plunges, and the charged aimed shot with its copy. The Special
    // Barb uses 1.56 times the Barb ratio and shows only with yelanc6On.
    b.normal = {
        tile(barb, join({amp(barb, vaporize2)}, comboHits({{1, 1, 1, 1}}),
                        std::vector<Item>{hit("Aim Shoot Damage", &V::aimshootratio, physical, normal)},
                        plunges(physical),
                        withCopy(hit("Charged Aim Shoot Damage", &V::yelanchargedaimshootratio, hydro, charged),
                                 vaporize2))),
        gap(),
        ampTile(hpHit(ratioLabel("Special Breakthrough Barb Damage", &V::yelanbreakthroughbarbratio, "% * 156%)"),
                      [](const V& v) { return 1.56 * v.yelanbreakthroughbarbratio; }, charged),
                {vaporize2})
            .when(&V::yelanc6On),
    };
    b.skill = {
        ampTile(hpHit(ratioLabel("Lingering Lifeline Damage", &V::yelanlifelineratio), &V::yelanlifelineratio, skill),
                {vaporize2}),
    };
    // The additional throw is a fixed 14 % of max HP, shown only while yelanc2On is set. Every
    // burst row carries a Vaporize copy.
    b.burst = {
        ampTile(hpHit(ratioLabel("Depth-Clarion Dice Damage", &V::yelandepthclarionratio), &V::yelandepthclarionratio,
                      burst),
                {vaporize2}),
        gap(),
        ampTile(hpHit(ratioLabel("Exquisite Throw Damage", &V::yelanexquisitethrowratio, "% × 3)"),
                      &V::yelanexquisitethrowratio, burst),
                {vaporize2}),
        gap(),
        ampTile(hpHit(lbl(key("Addtional Exquisite Throw Damage"), txt(":(14%)")), 14.0, burst), {vaporize2})
            .when(&V::yelanc2On),
    };
    return b;
}

}  // namespace

// Returns the thirteen records in this order. Each builder runs once per call, so every call makes
// new records.
std::vector<CharacterBlocks> group1Blocks() {
    return {yoimiya(), ayaka(),   raiden(), hutao(),     itto(),    eula(), xiao(),
            zhongli(), yae(),     ayato(),  xiangling(), xingqiu(), yelan()};
}

}  // namespace qm::app
