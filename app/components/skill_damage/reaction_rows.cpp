// The reactions card: every transformative reaction of the build as a reaction row (label, a
// "DMG:" value line, a bar of the damage / 50 that ignores the bar scale), or, for the reactions
// that the crit switch lets score critical hits, as a precomputed bar of damage, x 1.2 and x 2.
#include "components/skill_damage/character_blocks.h"

namespace qm::app {

using namespace bars;

namespace {

constexpr Colour grey400 = qm::palette::grey.shade(400);
constexpr Colour lightBlue400 = qm::palette::lightBlue.shade(400);
constexpr Colour red400 = qm::palette::red.shade(400);
constexpr Colour blue400 = qm::palette::blue.shade(400);
constexpr Colour purple400 = qm::palette::purple.shade(400);
// The green reactions use shade 500 while the other reaction colours use shade 400; Burning's red
// 500 is passed in place at its row.
constexpr Colour green = qm::palette::green.shade(500);

// "key" + ":(" + (multiple x multiplier, one decimal) + close
Label reactionLabel(const char* k, double multiple, double V::*multiplier, const char* close = "%)") {
    // The figure is read at each evaluation, so it follows the build: Overloaded passes 4.0, and a
    // multiplier of 1.5 shows 4.0 × 1.5 = 6. The `close` text lets Electro-Charged end with "% ×
    // 2)" instead of "%)".
    return {key(k), txt(":("), figure(Num([multiple, multiplier](const V& v) { return multiple * (v.*multiplier); })),
            txt(close)};
}

// The three lines of one reaction.
std::vector<Item> reactionRow(Label label, double V::*damage, Colour colour, const char* valueSuffix = "") {
    // Title, value line and bar come out as three sibling items, so a caller wraps them in a group
    // to show or hide them together. The suffix is appended to the value, as " × 2" for
    // Electro-Charged.
    return {T(std::move(label)), Vline(lbl(key("DMG"), txt(":")), damage, colour, QString::fromUtf8(valueSuffix)),
            I(plainWidth(damage), colour)};
}

// The reaction row, or with the crit switch on its critical form.
Item mayCrit(const Label& label, double V::*damage, Colour colour, const qm::Swatch& swatch) {
    // The row and the precomputed bar sit under complementary conditions, so exactly one of them
    // shows: switch off gives the plain three lines, switch on gives the bar.
    const Cond crit = on(&V::nahidaconstellation2On2);
    const Num nc = damage;
    // The bar's three values are plain, × 1.2 and × 2 of the same damage: 1000 damage gives 1000,
    // 1200 and 2000.
    const Num exp = Num([damage](const V& v) { return (v.*damage) * 1.2; });
    const Num critical = Num([damage](const V& v) { return (v.*damage) * 2.0; });
    return group(Cond(), {group(!crit, reactionRow(label, damage, colour)),
                          P(label, nc, exp, critical, swatch).when(crit)});
}

}  // namespace

Block reactionRows() {
    const Label swirl = reactionLabel("Swirl", 1.0, &V::swirlmultiplier);
    std::vector<Item> swirlLines{T(swirl)};
    const struct {
        const char* key;
        double V::*damage;
        Colour colour;
    } swirls[] = {{"DMG on Cryo", &V::swirlCryoDMG, lightBlue400},
                  {"DMG on Pyro", &V::swirlPyroDMG, red400},
                  {"DMG on Hydro", &V::swirlHydroDMG, blue400},
                  {"DMG on Electro", &V::swirlElectroDMG, purple400}};
    for (const auto& s : swirls) {
        // swirlLines starts with the title alone (size 1), so the 5-high gap goes only between
        // damage pairs: the title, four pairs and three gaps make twelve items.
        if (swirlLines.size() > 1) swirlLines.push_back(gap(5));
        swirlLines.push_back(Vline(lbl(key(s.key), txt(":")), s.damage, s.colour));
        swirlLines.push_back(I(plainWidth(s.damage), s.colour));
    }

    // The optional rows carry their trailing gap inside their group: Sea-Dyed Foam is behind the
    // ocean-hued switch and Bountiful Cores Bloom is only for "10000070". Hiding either leaves no
    // doubled gap. Burning closes the list without a gap.
    return {
        group(&V::oceanhued4pOn,
              {group(Cond(), reactionRow(lbl(key("Sea-Dyed Foam"), txt(":(30000HP)")), &V::seadyedfoamDMG, grey400)),
               gap()}),
        group(Cond(), reactionRow(reactionLabel("Superconduct", 1.0, &V::superconductmultiplier),
                                  &V::superconductDMG, lightBlue400)),
        gap(),
        group(Cond(), reactionRow(reactionLabel("Overloaded", 4.0, &V::overloadedmultiplier), &V::overloadedDMG,
                                  red400)),
        gap(),
        mayCrit(reactionLabel("Bloom", 4.0, &V::bloommultiplier), &V::bloomDMG, green, qm::palette::green),
        gap(),
        group(isCharacter("10000070"),
              {mayCrit(reactionLabel("Bountiful Cores Bloom", 4.0, &V::bountifulcoresmultiplier),
                       &V::bountifulcoresDMG, green, qm::palette::green),
               gap()}),
        mayCrit(reactionLabel("Hyperbloom", 6.0, &V::hyperbloommultiplier), &V::hyperbloomDMG, green,
                qm::palette::green),
        gap(),
        mayCrit(reactionLabel("Burgeon", 6.0, &V::burgeonmultiplier), &V::burgeonDMG, green, qm::palette::green),
        gap(),
        group(Cond(), reactionRow(reactionLabel("Electro-Charged", 2.4, &V::electrochargedmultiplier, "% × 2)"),
                                  &V::electrochargedDMG, purple400, " × 2")),
        gap(),
        group(Cond(), reactionRow(reactionLabel("Shattered", 1.0, &V::shatteredmultiplier), &V::shatteredDMG,
                                  grey400)),
        gap(),
        group(Cond(), std::move(swirlLines)),
        gap(),
        mayCrit(reactionLabel("Burning", 0.5, &V::burningmultiplier), &V::burningDMG, qm::palette::red.shade(500),
                qm::palette::red),
    };
}

}  // namespace qm::app
