// Blocks of the characters 10000003, 10000082, 10000084, 10000087, 10000086, 10000089, 10000091, 10000094, 10000096.
// Table form: bar_table.h; a record per character (character_blocks.h).
//
// A "×2" (×3, ×5) after a multiplier in a label is the hit count of the game's talent text. Where
// the bar is meant to show one hit (Lyney's and Neuvillette's 3-hit, Wolfbite, Chiori's charged
// attack) the per-loop sums count the hit that many times; elsewhere the bar shows all the hits
// its label counts.
// Every Melt or Vaporize copy is its hit's row (terms, bonuses, kind, options) times the reaction
// factor, so a switch that raises the hit raises its copy alike.
#include "components/skill_damage/character_blocks.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace qm::app {

using namespace bars;

namespace {

// --- Shared pieces ------------------------------------------------------------------------------

// Both healing bonuses, as a factor.
double healFactor(const V& v) { return 1 + v.totalhealingbonus / 100 + v.incominghealingbonus / 100; }

// ratio percent of a stat plus a flat amount; healed: times the healing factor.
Num statAmount(double V::*ratio, double V::*stat, double V::*flat, bool healed) {
    // Builds a lazily evaluated amount from three member pointers, read from V only when the bar
    // is drawn. Example: ratio 8, stat 20000 and flat 1000 give 8 × 20000 / 100 + 1000 = 2600;
    // with healed set and a total healing bonus of 10 and no incoming bonus, that becomes 2600 ×
    // 1.1 = 2860.
    return Num([ratio, stat, flat, healed](const V& v) {
        // The ratio is a percentage, hence the division by 100. The flat part is added after the
        // percentage.
        const double amount = v.*ratio * (v.*stat) / 100 + v.*flat;
        // Shields pass healed as false, because the healing bonuses must not scale an absorption
        // amount.
        return healed ? amount * healFactor(v) : amount;
    });
}

// A healing or shield bar: key + ":" + the value with two decimals + the tail.
Row statRow(const char* k, Num value, Label tail, Colour colour = greenAccent400) {
    // The value is read into the label before it is moved into the bar, so the label and the bar
    // always show the same number.
    Label label = lbl(key(k), txt(":"), fixed(value, 2));
    // The tail goes after the two-decimal value, e.g. "Key:1234.56(15%ATK)".
    label.insert(label.end(), tail.begin(), tail.end());
    // The same Num drives both the printed figure and the bar length, so a change to the formula
    // updates both.
    return S(std::move(label), std::move(value), colour);
}

// The tail "(ratio%HP+flat)" of a healing label (unit "%HP" or "%ATK").
Label ratioTail(double V::*ratio, const char* unit, double V::*flat, const char* close = ")") {
    // Callers pass the unit with its trailing "+", e.g. "%HP+", so the result reads
    // "(ratio%HP+flat)". The close text can be replaced, as Baizhu's Splice row does with ")×20％".
    return lbl(txt("("), num(ratio), txt(unit), num(flat), txt(close));
}

// The shared header label of every per-loop sum row, "Normal Attack Damage/per loop:".
Label perLoopLabel() { return lbl(key("Normal Attack Damage"), txt("/"), key("per loop"), txt(":")); }

// "Charged Attack Damage:(x%)" with the multiplier rounded to two decimals.
Row chargedRounded(Elem element) {
    // Only the label is rounded to two decimals. The ATK term still uses the unrounded
    // chargedratio.
    return B(lbl(key("Charged Attack Damage"), txt(":("), rounded(&V::chargedratio, 2), txt("%)")),
             {atk(&V::chargedratio)}, std::move(element), charged);
}

// The three plunging attacks.
std::vector<Item> plunges(const Elem& element, const Bonuses& bonuses = {}) {
    // Builds the normal, low and high plunge rows in that order. Every bonus in the list is added
    // to each of the three rows; the empty default adds none.
    std::vector<Item> out;
    for (auto [k, ratio] : {std::pair{"Plunge Damage", &V::plungeratio}, std::pair{"Low Plunge Damage", &V::lowplungeratio},
                            std::pair{"High Plunge Damage", &V::highplungeratio}}) {
        // The hit row's label and single ATK term both come from the ratio paired with the key.
        Row r = hit(k, ratio, element, plunge);
        for (const Num& b : bonuses) r = r.bonus(b);
        out.emplace_back(std::move(r));
    }
    return out;
}

// Takes the first vector by value, so callers can move an accumulator through it. The second
// vector's items are copied onto its end.
std::vector<Item> concat(std::vector<Item> a, const std::vector<Item>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// --- Jean ---------------------------------------------------------------------------------------

CharacterBlocks jean() {
    // Jean's record: a physical string and an anemo skill and burst, plus her healing rows.
    CharacterBlocks b;
    b.id = "10000003";
    const Elem el = physical;
    // The per-loop sum adds each of the five hits once, in string order. The same five hits follow
    // as separate rows, then the charged attack and the plunges.
    b.normal = {
        tile(L(perLoopLabel(),
               {Entry{{atk(&V::normal1hitratio)}}, Entry{{atk(&V::normal2hitratio)}}, Entry{{atk(&V::normal3hitratio)}},
                Entry{{atk(&V::normal4hitratio)}}, Entry{{atk(&V::normal5hitratio)}}},
               el, normal),
             concat(
                 {
                     hit("1-Hit Damage", &V::normal1hitratio, el, normal),
                     hit("2-Hit Damage", &V::normal2hitratio, el, normal),
                     hit("3-Hit Damage", &V::normal3hitratio, el, normal),
                     hit("4-Hit Damage", &V::normal4hitratio, el, normal),
                     hit("5-Hit Damage", &V::normal5hitratio, el, normal),
                     chargedRounded(el),
                 },
                 plunges(el))),
        statRow("Wind Companion Healing", [](const V& v) { return v.totalATK * 0.15 * healFactor(v); },
                lbl(txt("(15%ATK)")))
            .when(&V::jeanwindcompanionOn),
    };
    // With jeanc1On, Gale Blade gains 40 bonus; otherwise the bonus term is 0.
    b.skill = {
        hit("Gale Blade DMG", &V::jeangalebladeratio, anemo, skill).bonus([](const V& v) {
            // The bonus is a percentage, added through the row's bonus list like any other bonus.
            return v.jeanc1On ? 40.0 : 0.0;
        }),
        gap(),
    };
    // Both healing rows scale with total ATK and pass through healFactor. Each is followed by a
    // gap.
    b.burst = {
        hit("Dandelion Breeze Burst DMG", &V::jeandandelionburstratio, anemo, burst),
        gap(),
        hit("Dandelion Breeze Field DMG", &V::jeandandelionfieldratio, anemo, burst),
        gap(),
        statRow("Field Activation Healing",
                statAmount(&V::jeanfieldactivationhealingratio, &V::totalATK, &V::jeanfieldactivationhealingfix, true),
                ratioTail(&V::jeanfieldactivationhealingratio, "%ATK+", &V::jeanfieldactivationhealingfix)),
        gap(),
        statRow("Field Continuous Regeneration",
                statAmount(&V::jeancontinuousregenerationratio, &V::totalATK, &V::jeancontinuousregenerationfix, true),
                ratioTail(&V::jeancontinuousregenerationratio, "%ATK+", &V::jeancontinuousregenerationfix)),
        gap(),
    };
    return b;
}

// --- Baizhu -------------------------------------------------------------------------------------

CharacterBlocks baizhu() {
    // Baizhu's record. His normal tile is headed by the charged attack rather than a per-loop sum.
    CharacterBlocks b;
    b.id = "10000082";
    const Elem el = dendro;
    b.normal = {
        tile(chargedRounded(el), concat(
                                     {
                                         hit("1-Hit Damage", &V::normal1hitratio, el, normal),
                                         hit("2-Hit Damage", &V::normal2hitratio, el, normal),
                                         hit("3-Hit Damage", &V::normal3hitratio, el, normal),
                                         hit("4-Hit Damage", &V::normal4hitratio, el, normal),
                                     },
                                     plunges(el))),
        gap(),
    };
    // Computed once and captured below, so the Splice healing is always 20% of whatever this
    // formula yields. Example: 20000 HP, ratio 8 and fix 1000 with no bonuses give 2600 here and
    // 520 for Splice.
    const Num diagnosisHealing =
        statAmount(&V::baizhudiagnosishealingratio, &V::totalHP, &V::baizhudiagnosishealingfix, true);
    // The Splice damage and healing rows sit in one group, visible only while baizhuc2On is set.
    // Their gaps sit inside the group, so they also vanish with it.
    b.skill = {
        hit("Universal Diagnosis DMG", &V::baizhudiagnosisratio, el, skill),
        gap(),
        statRow("Universal Diagnosis Healing", diagnosisHealing,
                ratioTail(&V::baizhudiagnosishealingratio, "%HP+", &V::baizhudiagnosishealingfix)),
        gap(),
        group(&V::baizhuc2On,
              {
                  B(lbl(key("Gossamer Sprite: Splice DMG"), txt(":(250%)")), {atk(250)}, el, skill),
                  gap(),
                  statRow("Gossamer Sprite: Splice Healing",
                          Num([diagnosisHealing](const EvalContext& c) { return diagnosisHealing(c) * 0.2; }),
                          ratioTail(&V::baizhudiagnosishealingratio, "%HP+", &V::baizhudiagnosishealingfix,
                                    ")×20％")),
                  gap(),
              }),
    };
    // The C6 part appears twice: as "+8%HP" text in the label and as an HP term of 8. Both are
    // switched by baizhuc6On, so the label and the bar stay in step.
    b.burst = {
        B(lbl(key("Spiritvein DMG"), txt(":("), num(&V::baizhuspiritveinratio), txt("%"),
              pick(&V::baizhuc6On, {txt("+8%HP")}, {}), txt(")")),
          {atk(&V::baizhuspiritveinratio), hp([](const V& v) { return v.baizhuc6On ? 8.0 : 0.0; })}, el, burst),
        gap(),
        statRow("Seamless Shield Healing",
                statAmount(&V::baizhushieldhealingratio, &V::totalHP, &V::baizhushieldhealingfix, true),
                ratioTail(&V::baizhushieldhealingratio, "%HP+", &V::baizhushieldhealingfix)),
        gap(),
        statRow("Seamless Shield Absorption",
                statAmount(&V::baizhushieldabsorptionratio, &V::totalHP, &V::baizhushieldabsorptionfix, false),
                ratioTail(&V::baizhushieldabsorptionratio, "%HP+", &V::baizhushieldabsorptionfix), grey900),
    };
    // The shield absorption row passes false, so no healing bonus scales it, and it is drawn in
    // grey900 rather than the healing green.
    return b;
}

// --- Lyney --------------------------------------------------------------------------------------

CharacterBlocks lyney() {
    // Conclusive Ovation: 60, 80 or 100 while on.
    const Num co = [](const V& v) { return v.lyneyconclusiveOn ? 60.0 + 20 * v.lyneyconclusivestack : 0.0; };
    // Perilous Performance: 80 % of ATK more on the strike.
    const Num pp = [](const V& v) { return v.lyneyperilousOn ? 80.0 : 0.0; };
    // Reprised keeps 80% of the strike multiplier. Example: a strike ratio of 200 gives 160% ATK.
    const Num reprised = [](const V& v) { return v.lyneypyrotechnicstrikeratio * 0.8; };
    // Prop Surplus adds stacks × the per-stack ratio. Example: 3 stacks at 56 per stack add 168%
    // ATK.
    const Num propSurplus = [](const V& v) { return v.lyneypropsurplusstack * v.lyneybewilderinglightsbonusratio; };

    // Built once, because it serves as both the tile's head row and the source of the Vaporize
    // copy. The copy therefore carries the same co bonus.
    const Row chargedAim = hit("Charged Aim Shoot Damage", &V::lyneychargedaimshootratio, pyro, charged).bonus(co);
    // Captures co by reference, which holds because the lambda is only called inside this
    // function. The "% ×2)" close on the 3-hit only changes the label: each row keeps one ATK
    // term.
    auto physicalHit = [&co](const char* k, double V::*ratio, qm::AttackKind kind, const char* close = "%)") {
        return B(ratioLabel(k, ratio, close), {atk(ratio)}, physical, kind).bonus(co);
    };

    CharacterBlocks b;
    b.id = "10000084";
    // Every normal-tile row, the plunges included, carries the Conclusive Ovation bonus co.
    b.normal = {
        tile(chargedAim, concat(
                             {
                                 amp(chargedAim, vaporize15).noGap(),
                                 physicalHit("1-Hit Damage", &V::normal1hitratio, normal),
                                 physicalHit("2-Hit Damage", &V::normal2hitratio, normal),
                                 physicalHit("3-Hit Damage", &V::normal3hitratio, normal, "% ×2)"),
                                 physicalHit("4-Hit Damage", &V::normal4hitratio, normal),
                                 physicalHit("Aim Shoot Damage", &V::aimshootratio, normal),
                             },
                             plunges(physical, {co}))),
        ampTile(hit("Prop Arrow DMG", &V::lyneyproparrowratio, pyro, charged).bonus(co), {vaporize15}),
        ampTile(B(ratioLabel("Pyrotechnic Strike DMG", &V::lyneypyrotechnicstrikeratio),
                  {atk(&V::lyneypyrotechnicstrikeratio), atk(pp)}, pyro, charged)
                    .bonus(co),
                {vaporize15}),
        ampTile(hit("Spiritbreath Thorn DMG", &V::spiritbreaththornratio, pyro, other).bonus(co), {vaporize15}),
        T(lbl(key("Grin-Malkin Hat HP"), txt(":("), figure(&V::lyneyhatHP), txt(")"))),
        I(hpWidth(&V::lyneyhatHP), grey900),
        // The label rounds the product so that no binary rest (305.28000000000003) shows.
        ampTile(B(lbl(key("Pyrotechnic Strike: Reprised DMG"), txt(":("), rounded(reprised, 4), txt("%)")),
                  {atk(reprised)}, pyro, charged)
                    .bonus(pp)
                    .bonus(co)
                    .when(&V::lyneyc6On),
                {vaporize15}),
    };
    // Two ATK terms: the base ratio and the Prop Surplus amount. The label prints both, along with
    // the stack count.
    b.skill = {
        ampTile(B(lbl(key("Bewildering Lights DMG"), txt(" "), num(&V::lyneypropsurplusstack), key("stacks"), txt(" "),
                      key("Prop Surplus"), txt(":("), num(&V::lyneybewilderinglightsratio), txt("% + "),
                      figure(propSurplus), txt("%)")),
                  {atk(&V::lyneybewilderinglightsratio), atk(propSurplus)}, pyro, skill)
                    .bonus(co),
                {vaporize15}),
        gap(),
        // The hat's explosion is the strike's multiplier and counts as a charged attack.
        ampTile(hit("Grin-Malkin Hat Explosive DMG", &V::lyneypyrotechnicstrikeratio, pyro, charged).bonus(co),
                {vaporize15}),
    };
    // The burst list opens with a gap before its two Vaporize tiles.
    b.burst = {
        gap(),
        ampTile(hit("Wondrous Trick: Miracle Parade DMG", &V::lyneymiracleparaderatio, pyro, burst).bonus(co),
                {vaporize15}),
        ampTile(hit("Explosive Firework DMG", &V::lyneyexplosivefireworkratio, pyro, burst).bonus(co), {vaporize15}),
    };
    // On the plain Pyrotechnic Strike, pp is an extra ATK term, while the Reprised row above takes
    // pp as a damage bonus, together with co. The Reprised row shows only while lyneyc6On is set.
    return b;
}

// --- Neuvillette --------------------------------------------------------------------------------

CharacterBlocks neuvillette() {
    // Heir to the Ancient Sea's Authority: the charged attack's multiplier by stacks.
    const Num ha = [](const V& v) {
        // Stack counts map to 1.0, 1.1, 1.25, and 1.6 for any other value, which includes 3 or
        // more and also any negative count.
        switch (v.neuvilletteheirstack) {
            case 0: return 1.0;
            case 1: return 1.1;
            case 2: return 1.25;
            default: return 1.6;
        }
    };
    // 14 crit damage per Heir stack with C2. Example: 3 stacks give 42. It is applied through .cd
    // on the rows below.
    const Num c2 = [](const V& v) { return v.neuvillettec2On ? 14.0 * v.neuvilletteheirstack : 0.0; };
    // The Equitable Judgment multiplier scaled by the stack factor. Example: a ratio of 200 at 2
    // stacks becomes 200 × 1.25 = 250% HP.
    const Num judgment = [ha](const EvalContext& c) { return c.v.neuvilletteequitablejudgmentratio * ha(c); };
    // The C6 current is 10% HP times the same factor, e.g. 16% HP at 3 stacks, while its label
    // always reads 10%HP.
    const Num current = [ha](const EvalContext& c) { return 10 * ha(c); };
    const Elem el = hydro;
    // Every Neuvillette tile made with vap gets one Vaporize copy at the ×2 factor, drawn blue.
    auto vap = [](const Row& r) { return ampTile(r, {vaporize2}, blue); };
    // Like hit, but the single term scales with HP. The label closes with "%HP)" unless told
    // otherwise.
    auto hpHit = [el](const char* k, double V::*ratio, qm::AttackKind kind, const char* close = "%HP)") {
        return B(ratioLabel(k, ratio, close), {hp(ratio)}, el, kind);
    };

    // The label prints the unscaled ratio, while the HP term uses the scaled judgment. The C2 crit
    // damage attaches here, so the tile's Vaporize copy inherits it.
    const Row judgmentRow =
        B(ratioLabel("ChargedAttack:Equitable Judgment DMG", &V::neuvilletteequitablejudgmentratio, "%HP)"),
          {hp(judgment)}, el, charged)
            .cd(c2);
    CharacterBlocks b;
    b.id = "10000087";
    // The head row's Vaporize copy follows with noGap, so the two read as one pair. The 3-hit
    // label says ×2, but its bar holds a single ATK term.
    b.normal = {
        tile(judgmentRow, concat(
                              {
                                  amp(judgmentRow, vaporize2, blue).noGap(),
                                  hit("1-Hit Damage", &V::normal1hitratio, el, normal),
                                  hit("2-Hit Damage", &V::normal2hitratio, el, normal),
                                  B(ratioLabel("3-Hit Damage", &V::normal3hitratio, "% ×2)"),
                                    {atk(&V::normal3hitratio)}, el, normal),
                                  hit("Charged Attack Damage", &V::chargedratio, el, charged),
                              },
                              plunges(el))),
        vap(B(lbl(key("Additional Current DMG"), txt(":(10%HP)")), {hp(current)}, el, charged)
                .cd(c2)
                .when(&V::neuvillettec6On)),
    };
    // Both skill rows get Vaporize tiles. The Spiritbreath Thorn row scales with ATK, while O
    // Tears scales with HP.
    b.skill = {
        vap(hpHit("O Tears, I Shall Repay DMG", &V::neuvilletteotearsratio, skill)),
        vap(hit("Spiritbreath Thorn DMG", &V::spiritbreaththornratio, el, skill)),
    };
    // Both burst rows go through hpHit, so both scale with HP.
    b.burst = {
        vap(hpHit("O Tides, I Have Returned DMG", &V::neuvilletteotidesratio, burst)),
        // Scales with HP although its label reads "%)".
        vap(hpHit("Waterfall DMG", &V::neuvillettewaterfallratio, burst, "%)")),
    };
    return b;
}

// --- Wriothesley --------------------------------------------------------------------------------

CharacterBlocks wriothesley() {
    // Plea gates the Rebuke naming and its flat bonus. p6 gates the crit additions and requires
    // both plea and C6.
    const Cond plea = &V::wriothesleypleaOn;
    const Cond p6 = on(&V::wriothesleypleaOn) && on(&V::wriothesleyc6On);
    // Without plea the bonus is 0. With plea it is 200 under C1 and 50 otherwise.
    const Num rebukeBonus = [](const V& v) {
        if (!v.wriothesleypleaOn) return 0.0;
        return v.wriothesleyc1On ? 200.0 : 50.0;
    };
    // 10 crit rate and 80 crit damage, only while both plea and C6 are on.
    const Num rebukeCR = [p6](const EvalContext& c) { return p6(c) ? 10.0 : 0.0; };
    const Num rebukeCD = [p6](const EvalContext& c) { return p6(c) ? 80.0 : 0.0; };
    // A hit multiplier as Icefang Rush leaves it.
    auto icefang = [](double V::*ratio) {
        // Under Icefang Rush the hit multiplier is scaled by the fist ratio as a percentage.
        // Example: 50 with a fist ratio of 120 becomes 60. Without Icefang, the ratio is returned
        // unchanged.
        return Num([ratio](const V& v) {
            return v.wriothesleyicefangOn ? v.*ratio * v.wriothesleyrepellingfistratio / 100 : v.*ratio;
        });
    };
    // Names cryo directly, because el is only declared further down. The "% ×fist" label segment
    // appears only while Icefang is on, matching the scaling done by icefang.
    auto fistHit = [&icefang](const char* k, double V::*ratio, const char* close = "%)") {
        return B(lbl(key(k), txt(":("), num(ratio),
                     pick(&V::wriothesleyicefangOn, {txt("% ×"), num(&V::wriothesleyrepellingfistratio)}, {}),
                     txt(close)),
                 {atk(icefang(ratio))}, cryo, normal);
    };
    // Wriothesley's burst tiles carry one Melt copy at the ×1.5 factor, drawn blue.
    auto melt = [](const Row& r) { return ampTile(r, {melt15}, blue); };
    const Elem el = cryo;

    // The label's key switches between Rebuke and the plain charged attack on plea. The multiplier
    // is chargedratio either way, and the bonus, crit rate and crit damage all follow plea.
    const Row rebuke = B(lbl(pick(plea, {key("Rebuke: Vaulting Fist DMG")}, {key("Charged Attack Damage")}), txt(":("),
                             num(&V::chargedratio), txt("%)")),
                         {atk(&V::chargedratio)}, el, charged)
                           .bonus(rebukeBonus)
                           .cr(rebukeCR)
                           .cd(rebukeCD);
    CharacterBlocks b;
    b.id = "10000086";
    // The icicle row reuses chargedratio without the Rebuke bonus and crit additions, and shows
    // only with C6.
    b.normal = {
        plainTile(rebuke, {amp(rebuke, melt15, blue), hit("Addtional icicle DMG", &V::chargedratio, el, charged)
                                                          .when(&V::wriothesleyc6On)}),
        tile(L(perLoopLabel(),
               {Entry{{atk(icefang(&V::normal1hitratio))}}, Entry{{atk(icefang(&V::normal2hitratio))}},
                Entry{{atk(icefang(&V::normal3hitratio))}}, Entry{{atk(icefang(&V::normal4hitratio))}},
                Entry{{atk(icefang(&V::normal4hitratio))}}, Entry{{atk(icefang(&V::normal5hitratio))}}},
               el, normal),
             concat(
                 {
                     fistHit("1-Hit Damage", &V::normal1hitratio),
                     fistHit("2-Hit Damage", &V::normal2hitratio),
                     fistHit("3-Hit Damage", &V::normal3hitratio),
                     fistHit("4-Hit Damage", &V::normal4hitratio, "% ×2)").factor(2),
                     fistHit("5-Hit Damage", &V::normal5hitratio),
                 },
                 plunges(el))),
    };
    // The Wolfbite label counts five hits, but its bar holds one ATK term. C2 adds 40 bonus per
    // Reckoning stack, e.g. 200 at 5 stacks.
    b.burst = {
        melt(B(ratioLabel("Darkgold Wolfbite DMG", &V::wriothesleydarkgoldwolfbiteratio, "% ×5)"),
               {atk(&V::wriothesleydarkgoldwolfbiteratio)}, el, burst)
                 .bonus([](const V& v) { return v.wriothesleyc2On ? 40.0 * v.wriothesleyreckoningstack : 0.0; })),
        melt(hit("Surging Blade DMG", &V::surgingbladeratio, el, burst)),
    };
    // The per-loop sum lists the 4-hit twice, and the 4-hit row carries factor(2), so the sum and
    // the row both count both hits. Every entry passes through icefang, but the plunges do not.
    return b;
}

// --- Furina -------------------------------------------------------------------------------------

CharacterBlocks furina() {
    // c6a decides both the string's element and whether each string hit gets a Vaporize copy.
    const Cond c6a = &V::furinac6On1;
    // The string is hydro while the first C6 switch is on, and physical otherwise.
    const Elem el = elemIf(c6a, hydro, physical);
    // Her sixth constellation adds 18 % and 25 % of max HP to every hit of her string.
    auto withC6 = [](Num ratio) {
        // The two HP terms are switched separately by the two C6 options, so with both on a hit
        // adds 43% HP on top of its ATK term.
        return Terms{atk(std::move(ratio)), hp(18).onlyWhen(&V::furinac6On1), hp(25).onlyWhen(&V::furinac6On2)};
    };
    // The ratio member pointer is passed on to withC6 as its Num multiplier, so the label and the
    // ATK term read the same field.
    auto stringHit = [&](const char* k, double V::*ratio, qm::AttackKind kind) {
        return B(ratioLabel(k, ratio), withC6(ratio), el, kind);
    };
    // A hit of the string and, while it is hydro, its Vaporize copy under the hit's gap.
    auto withVaporize = [&](const Row& r) {
        // The copy is built from the finished row, so it inherits the C6 HP terms. It is visible
        // only under c6a, the same condition that makes the hit hydro.
        return std::vector<Item>{r, amp(r, vaporize2, blue).when(c6a)};
    };
    // Each hit is appended followed by its conditional Vaporize copy: eight hits, so sixteen
    // items, in string order.
    std::vector<Item> string;
    for (auto [k, ratio, kind] : {std::tuple{"1-Hit Damage", &V::normal1hitratio, normal},
                                  std::tuple{"2-Hit Damage", &V::normal2hitratio, normal},
                                  std::tuple{"3-Hit Damage", &V::normal3hitratio, normal},
                                  std::tuple{"4-Hit Damage", &V::normal4hitratio, normal},
                                  std::tuple{"Charged Attack Damage", &V::chargedratio, charged},
                                  std::tuple{"Plunge Damage", &V::plungeratio, plunge},
                                  std::tuple{"Low Plunge Damage", &V::lowplungeratio, plunge},
                                  std::tuple{"High Plunge Damage", &V::highplungeratio, plunge}})
        string = concat(std::move(string), withVaporize(stringHit(k, ratio, kind)));

    // Salon Members: the multiplier by the party members above half HP, and a bonus from max HP.
    const Num salonBonus = [](const V& v) { return std::min(v.totalHP * 0.7 / 1000, 28.0); };
    // salonBonus gives 0.7 bonus per 1000 max HP, capped at 28, which is reached at 40000 HP.
    // scaled raises the multiplier by 10% per party member above half HP, e.g. ×1.4 with four.
    auto salon = [&salonBonus](const char* k, double V::*ratio) {
        // The label prints the unscaled ratio, while the HP term uses this scaled value.
        const Num scaled = [ratio](const V& v) { return v.*ratio * (1 + v.furinahpover50count * 0.1); };
        // Every Salon member is hydro skill damage with a Vaporize ×2 copy, whatever element the
        // string has.
        return ampTile(B(ratioLabel(k, ratio, "%HP)"), {hp(scaled)}, hydro, skill).bonus(salonBonus), {vaporize2},
                       blue);
    };

    CharacterBlocks b;
    b.id = "10000089";
    // The per-loop sum covers only the four normal hits, each with the C6 HP terms. The charged
    // attack and the plunges appear only as rows.
    b.normal = {
        tile(L(perLoopLabel(),
               {Entry{withC6(&V::normal1hitratio)}, Entry{withC6(&V::normal2hitratio)},
                Entry{withC6(&V::normal3hitratio)}, Entry{withC6(&V::normal4hitratio)}},
               el, normal),
             string),
        ampTile(hit("Spiritbreath Thorn/Surging Blade DMG", &V::surgingbladeratio, hydro, other), {vaporize2}, blue),
        statRow("Extra Healing", [](const V& v) { return v.totalHP * 0.04 * healFactor(v); }, lbl(txt("(4%HP)")))
            .when(&V::furinac6On2),
    };
    // The four Salon members share one form, so a change to salon changes all four. The healing
    // row uses max HP and its bonus field as the flat part.
    b.skill = {
        salon("Ousia Bubble DMG", &V::furinaousiabubbleratio),
        salon("Gentilhomme Usher DMG", &V::furinagentilhommeusherratio),
        salon("Surintendante Chevalmarin DMG", &V::furinachevalmarinratio),
        salon("Mademoiselle Crabaletta DMG", &V::furinacrabalettaratio),
        statRow("Singer of Many Waters Healing",
                statAmount(&V::furinasingerhealingratio, &V::totalHP, &V::furinasingerhealingbonusratio, true),
                ratioTail(&V::furinasingerhealingratio, "%HP+", &V::furinasingerhealingbonusratio)),
    };
    // The burst is a single hydro HP hit with a Vaporize ×2 copy.
    b.burst = {
        ampTile(B(ratioLabel("Let the People Rejoice DMG", &V::furinarejoiceratio, "%HP)"),
                  {hp(&V::furinarejoiceratio)}, hydro, burst),
                {vaporize2}, blue),
    };
    // Extra Healing is 4% of max HP times the healing factor, shown only while furinac6On2 is set.
    return b;
}

// --- Navia --------------------------------------------------------------------------------------

CharacterBlocks navia() {
    // The string is geo while naviaundisclosedOn is set, and physical otherwise. The skill and
    // burst rows are always geo.
    const Elem el = elemIf(&V::naviaundisclosedOn, geo, physical);
    // Crystal Shrapnel beyond three stacks.
    const Num x = [](const V& v) { return v.naviashrapnelstack > 3 ? (v.naviashrapnelstack - 3) * 15.0 : 0.0; };
    // x adds 15 bonus per Shrapnel stack above three, e.g. 30 at 5 stacks. C2 gives 12 crit rate
    // per stack, counting at most three, so it tops out at 36.
    const Num cr = [](const V& v) { return v.naviac2On ? 12.0 * std::min(v.naviashrapnelstack, 3) : 0.0; };
    // With C6, each stack above three gives 45 crit damage, e.g. 90 at 5 stacks; at three stacks
    // or fewer it gives 0.
    const Num cd = [](const V& v) {
        return v.naviac6On && v.naviashrapnelstack > 3 ? (v.naviashrapnelstack - 3) * 45.0 : 0.0;
    };
    // The multiplier is the base ratio times the given factor, e.g. a base of 400 at 1.33 gives
    // 532. The label prints the base, and the close text spells out the factor.
    auto shardshot = [&](const char* shards, double times, const char* close) {
        const Num ratio = [times](const V& v) { return v.naviashardshotbaseratio * times; };
        return B(lbl(key("Rosula Shardshot DMG"), txt(shards), txt(":("), num(&V::naviashardshotbaseratio), txt(close)),
                 {atk(ratio)}, geo, skill)
            .bonus(x)
            .cr(cr)
            .cd(cd);
    };
    // A row gated this way shows once the stack count reaches n.
    auto fromStacks = [](int n) { return Cond([n](const V& v) { return v.naviashrapnelstack >= n; }); };

    CharacterBlocks b;
    b.id = "10000091";
    // The per-loop sum lists the 3-hit three times, matching the factor(3) on the 3-hit row below.
    b.normal = {
        tile(L(perLoopLabel(),
               {Entry{{atk(&V::normal1hitratio)}}, Entry{{atk(&V::normal2hitratio)}}, Entry{{atk(&V::normal3hitratio)}},
                Entry{{atk(&V::normal3hitratio)}}, Entry{{atk(&V::normal3hitratio)}}, Entry{{atk(&V::normal4hitratio)}}},
               el, normal),
             concat(
                 {
                     hit("1-Hit Damage", &V::normal1hitratio, el, normal),
                     hit("2-Hit Damage", &V::normal2hitratio, el, normal),
                     B(ratioLabel("3-Hit Damage", &V::normal3hitratio, "% ×3)"), {atk(&V::normal3hitratio)}, el, normal).factor(3),
                     hit("4-Hit Damage", &V::normal4hitratio, el, normal),
                     hit("Charged Attack Spinning Damage", &V::chargedcyclicratio, el, charged),
                     hit("Charged Attack Final Damage", &V::chargedfinalratio, el, charged),
                 },
                 plunges(el))),
        gap(),
    };
    // The 5-shard row always shows. The 7-, 9- and 11-shard rows join as stacks reach 1, 2 and 3,
    // each with its own gap inside its group. All carry x, cr and cd, while Surging Blade takes
    // only the x bonus.
    b.skill = {
        shardshot("(5)", 1.0, "%)"),
        gap(),
        group(fromStacks(1), {shardshot("(7)", 1.33, "% * 1.33)"), gap()}),
        group(fromStacks(2), {shardshot("(9)", 1.66, "% * 1.66)"), gap()}),
        group(fromStacks(3), {shardshot("(11)", 2.0, "% * 2)"), gap()}),
        hit("Surging Blade DMG", &V::surgingbladeratio, geo, skill).bonus(x),
    };
    // The burst rows are plain geo hits with no stack or constellation terms.
    b.burst = {
        hit("As the Sunlit Sky's Singing Salute DMG", &V::naviasingingsaluteratio, geo, burst),
        gap(),
        hit("Cannon Fire Support DMG", &V::naviacannonfireratio, geo, burst),
    };
    return b;
}

// --- Chiori -------------------------------------------------------------------------------------

CharacterBlocks chiori() {
    // The string is geo while chioritailoringOn is set, and physical otherwise. The skill and
    // burst rows built by atkDef are always geo.
    const Elem el = elemIf(&V::chioritailoringOn, geo, physical);
    // Her sixth constellation: 235 % of DEF on every hit of the string (a term of 0 without it).
    const Term d = def([](const V& v) { return v.chioric6On ? 235.0 : 0.0; });
    // Every string hit gets the C6 DEF term d, whatever its close text.
    auto stringHit = [&](const char* k, double V::*ratio, const char* close = "%)") {
        return B(ratioLabel(k, ratio, close), {atk(ratio), d}, el, normal);
    };
    // "(atk%ATK + def%DEF)" and the two terms.
    auto atkDef = [](const char* k, double V::*atkRatio, double V::*defRatio, qm::AttackKind kind) {
        // Two terms, ATK and DEF, each read from its own ratio field, and the label prints both.
        return B(lbl(key(k), txt(":("), num(atkRatio), txt("%ATK + "), num(defRatio), txt("%DEF)")),
                 {atk(atkRatio), def(defRatio)}, geo, kind);
    };
    // Kinu uses 170% of the Sode ratios. Example: 80% ATK and 100% DEF become 136% ATK and 170%
    // DEF.
    const Num kinuAtk = [](const V& v) { return v.chiorisodeATKratio * 1.7; };
    const Num kinuDef = [](const V& v) { return v.chiorisodeDEFratio * 1.7; };

    // Built as a variable so that its label can be changed before it is placed in the skill list.
    Row hasode = atkDef("Coordinated Attack DMG", &V::chiorihasodeATKratio, &V::chiorihasodeDEFratio, skill);
    // Inserting at the front puts "Fluttering Hasode DMG/" before the Coordinated Attack key.
    hasode.label.insert(hasode.label.begin(), {key("Fluttering Hasode DMG"), txt("/")});

    CharacterBlocks b;
    b.id = "10000094";
    // The 3-hit entry appears twice in the sum, matching the factor(2) on its row. The charged
    // row's "×2" is only in its label and carries no d term.
    b.normal = {
        tile(L(perLoopLabel(),
               {Entry{{atk(&V::normal1hitratio), d}}, Entry{{atk(&V::normal2hitratio), d}},
                Entry{{atk(&V::normal3hitratio), d}}, Entry{{atk(&V::normal3hitratio), d}},
                Entry{{atk(&V::normal4hitratio), d}}},
               el, normal),
             concat(
                 {
                     stringHit("1-Hit Damage", &V::normal1hitratio),
                     stringHit("2-Hit Damage", &V::normal2hitratio),
                     stringHit("3-Hit Damage", &V::normal3hitratio, "% ×2)").factor(2),
                     stringHit("4-Hit Damage", &V::normal4hitratio),
                     B(ratioLabel("Charged Attack Damage", &V::chargedratio, "% ×2)"), {atk(&V::chargedratio)}, el,
                       charged),
                 },
                 plunges(el))),
        gap(),
    };
    // Kinu shows only with C2, and its gap sits inside the same group.
    b.skill = {
        hasode,
        gap(),
        atkDef("Sode DMG", &V::chiorisodeATKratio, &V::chiorisodeDEFratio, skill),
        gap(),
        group(&V::chioric2On,
              {B(lbl(key("Kinu DMG"), txt(":("), num(&V::chiorisodeATKratio), txt("%ATK + "),
                     num(&V::chiorisodeDEFratio), txt("%DEF)*170%")),
                 {atk(kinuAtk), def(kinuDef)}, geo, skill),
               gap()}),
    };
    // The burst is a single ATK-plus-DEF geo hit.
    b.burst = {
        atkDef("Hiyoku: Twin Blades DMG", &V::chioritwinbladesATKratio, &V::chioritwinbladesDEFratio, burst),
        gap(),
    };
    return b;
}

// --- Arlecchino ---------------------------------------------------------------------------------

CharacterBlocks arlecchino() {
    // Bond of Life of at least 30 % of max HP turns her string pyro.
    const Cond bond = [](const V& v) { return v.lifebondpercent >= 30; };
    // Bond decides both the string's element and whether each Vaporize copy made by withVaporize
    // shows.
    const Elem el = elemIf(bond, pyro, physical);
    // The C6 crit additions, 10 crit rate and 70 crit damage, go on every string row and sum and
    // on Balemoon Rising.
    const Num c6cr = [](const V& v) { return v.arlecchinoc6On ? 10.0 : 0.0; };
    const Num c6cd = [](const V& v) { return v.arlecchinoc6On ? 70.0 : 0.0; };
    // The Masque of the Red Death on a hit: the bonus times the Bond of Life left when it lands
    // (each earlier hit of the string has used 7.5 % of it), nothing below `from`.
    auto masque = [](double used, double from) {
        // Each term is the Masque bonus, doubled under C1, times the Bond left after earlier hits.
        // Example: Bond 60 and a bonus of 120 give 72 for the first hit and 27 for the fifth (60 −
        // 37.5 = 22.5).
        return atk([used, from](const V& v) {
            const double m = v.arlecchinoc1On ? 2 * v.arlecchinomasquebonusratio : v.arlecchinomasquebonusratio;
            // `from` never lies below `used`, so a term is 0 rather than negative once the Bond is
            // too small. At Bond 40, m6 needs 45 and gives 0.
            return v.lifebondpercent >= from ? m * (v.lifebondpercent - used) / 100 : 0.0;
        });
    };
    // Each value of `used` steps up by 7.5 per hit, and m4b is the second strike of the 4-hit.
    const Term m1 = masque(0, 30), m2 = masque(7.5, 30), m3 = masque(15, 30), m4 = masque(22.5, 30),
               m4b = masque(30, 30), m5 = masque(37.5, 37.5), m6 = masque(45, 45);
    // v15 is the Vaporize ×1.5 factor, applied per entry in the sums below.
    const Num v15 = ampFactor(vaporize15);
    // One string: the 4-hit twice; the first and fourth hits vaporized in the second form.
    auto string = [&](bool vaporized, int hits) {
        // Only the first and fourth entries take v15, and only in the vaporized form; every other
        // entry keeps a factor of 1.
        const std::vector<Entry> all{
            Entry{{atk(&V::normal1hitratio), m1}, {}, false, vaporized ? v15 : Num(1.0)},
            Entry{{atk(&V::normal2hitratio), m2}},
            Entry{{atk(&V::normal3hitratio), m3}},
            Entry{{atk(&V::normal4hitratio), m4}, {}, false, vaporized ? v15 : Num(1.0)},
            Entry{{atk(&V::normal4hitratio), m4b}},
            Entry{{atk(&V::normal5hitratio), m5}},
            Entry{{atk(&V::normal6hitratio), m6}},
        };
        // Keeps the first `hits` entries, so 5 covers hits 1 to 4 with both 4-hit strikes. `hits`
        // must not exceed 7.
        return std::vector<Entry>(all.begin(), all.begin() + hits);
    };
    // Each sum row gets the C6 crit additions, so its rows and sums agree.
    auto sum = [&](Label label, bool vaporized, int hits) {
        return L(std::move(label), string(vaporized, hits), el, normal).cr(c6cr).cd(c6cd);
    };
    // Each row pairs the hit's ATK term with the Masque term it gets in the sums, so the row and
    // its sum entry match.
    auto stringHit = [&](const char* k, double V::*ratio, const Term& m) {
        return B(ratioLabel(k, ratio), {atk(ratio), m}, el, normal).cr(c6cr).cd(c6cd);
    };
    // A hit, its Vaporize copy while the Bond holds, then the gap.
    auto withVaporize = [&](const Row& r) {
        // The hit and its copy are both set to noGap and followed by one explicit gap, so the pair
        // shares a single gap. The copy shows only while the Bond holds.
        return std::vector<Item>{r.noGap(), amp(r, vaporize15).when(bond).noGap(), gap()};
    };
    const Row hit1 = stringHit("1-Hit Damage", &V::normal1hitratio, m1);
    const Row hit4 = stringHit("4-Hit Damage", &V::normal4hitratio, m4);
    // The charged row carries no Masque term and no C6 crit additions.
    const Row chargedHit = hit("Charged Attack Damage", &V::chargedratio, el, charged);

    // Three extra sums: all seven hits with hits 1 and 4 vaporized, the first five hits plain, and
    // the first five hits with the same two vaporized.
    std::vector<Item> children{
        sum(lbl(key("Normal Attack Damage"), txt("/14"), key("Vaporize"), key("per loop"), txt(":")), true, 7),
        sum(lbl(key("Normal Attack Damage"), txt("1-4"), key("per loop"), txt(":")), false, 5),
        sum(lbl(key("Normal Attack Damage"), txt("1-4/14"), key("Vaporize"), key("per loop"), txt(":")), true, 5),
    };
    // From here the rows run in string order, each hit with a Vaporize copy followed by a shared
    // gap, and the plunges last.
    children = concat(std::move(children), withVaporize(hit1));
    children.emplace_back(stringHit("2-Hit Damage", &V::normal2hitratio, m2));
    children.emplace_back(stringHit("3-Hit Damage", &V::normal3hitratio, m3));
    children = concat(std::move(children), withVaporize(hit4));
    children.emplace_back(stringHit("5-Hit Damage", &V::normal5hitratio, m5));
    children.emplace_back(stringHit("6-Hit Damage", &V::normal6hitratio, m6));
    children = concat(std::move(children), withVaporize(chargedHit));
    // The plunges use the string's element but carry no Masque term.
    children = concat(std::move(children), plunges(el));

    // A fixed 900% ATK pyro skill hit, whose label prints the fixed figure.
    const Row bloodfire = B(lbl(key("Balemoon Bloodfire DMG"), txt(":(900%)")), {atk(900)}, pyro, skill);
    // C6 adds 700% of the Bond as ATK, e.g. 420% at Bond 60, plus the C6 crit additions.
    const Row balemoon =
        B(ratioLabel("Balemoon Rising DMG", &V::arlecchinobalemoonratio),
          {atk(&V::arlecchinobalemoonratio),
           atk([](const V& v) { return v.arlecchinoc6On ? 700 * v.lifebondpercent / 100 : 0.0; })},
          pyro, burst)
            .cr(c6cr)
            .cd(c6cd);
    // (ATK + Bond% of max HP) × 1.5, times the healing factor. Example: 2000 ATK, 20000 HP and
    // Bond 60 with no bonuses give (2000 + 12000) × 1.5 = 21000.
    const Num balemoonHealing = [](const V& v) {
        return (v.totalATK + v.totalHP * v.lifebondpercent / 100) * 1.5 * healFactor(v);
    };

    CharacterBlocks b;
    b.id = "10000096";
    // The tile's head row is the plain seven-hit sum, and the three variant sums sit among the
    // children.
    b.normal = {
        tile(sum(perLoopLabel(), false, 7), children),
        gap(),
    };
    // The three skill hits are pyro with Vaporize ×1.5 copies. The Bloodfire head row shows only
    // with C2 and is followed by its Vaporize and Melt copies.
    b.skill = {
        ampTile(hit("All is Ash Spike DMG", &V::arlecchinospikeratio, pyro, skill), {vaporize15}),
        gap(),
        ampTile(hit("All is Ash Cleave DMG", &V::arlecchinocleaveratio, pyro, skill), {vaporize15}),
        gap(),
        ampTile(hit("Blood-Debt Directive DMG", &V::arlecchinoblooddebtratio, pyro, skill), {vaporize15}),
        gap(),
        tile(bloodfire.when(&V::arlecchinoc2On), {amp(bloodfire, vaporize15), amp(bloodfire, melt2).noGap()}),
    };
    // Balemoon's two reaction copies are built from the finished row, so they keep its C6 term and
    // its crit additions.
    b.burst = {
        tile(balemoon, {amp(balemoon, vaporize15), amp(balemoon, melt2).noGap()}),
        gap(),
        statRow("Balemoon Rising Healing", balemoonHealing,
                lbl(txt("(150%"), key("LifeBond"), txt("+ 150%ATK)"))),
        gap(),
    };
    return b;
}

}  // namespace

// Each call builds all nine records afresh, in this fixed order.
std::vector<CharacterBlocks> group3Blocks() {
    return {jean(), baizhu(), lyney(), neuvillette(), wriothesley(), furina(), navia(), chiori(), arlecchino()};
}

}  // namespace qm::app
