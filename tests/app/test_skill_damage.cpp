// The skill damage panel: bar rows evaluated against calcDMG, label number forms, the cards'
// composition (dropped cards, fixed gaps), weapon-effect and reaction rows, and the widgets
// (updated in place, folded tiles, animated bars, column height).
#include <QScrollArea>

#include "app/app_test_support.h"
#include "app/skill_damage_test_support.h"
#include "calculator/init_data.h"
#include "components/skill_damage/bar_eval.h"
#include "components/skill_damage/bar_widgets.h"
#include "components/skill_damage/character_blocks.h"
#include "components/skill_damage/skill_damage.h"
#include "platform/stat_bar.h"
#include "utils/background_tasks.h"

namespace qm::app::test {
namespace {

using namespace qm::app::bars;
using skilldamage::DamageBar;
using skilldamage::ExpansionTile;
using What = ShownItem::What;

// Finds the nth row (counted from zero) whose label starts with labelStart. On a miss it records a
// non-fatal failure and returns a static default item, so the test goes on with default values
// instead of a dangling reference.
const ShownItem& find(const std::vector<ShownItem>& items, const QString& labelStart, int nth = 0) {
    if (const ShownItem* s = findShown(items, labelStart, nth, /*prefix=*/true)) return *s;
    static const ShownItem none;
    ADD_FAILURE() << "no row " << labelStart.toStdString();
    return none;
}

// Expected bar values: calcDMG in the crit modes nc, exp and c, in that order to match the indices
// of BarView values, with 0 as its sixth argument, each multiplied by factor (the reaction copy's
// multiplier).
std::array<double, 3> calc(std::initializer_list<qm::BaseSectionItem> terms, std::initializer_list<double> bonuses,
                           qm::ElementType e, qm::AttackKind k, double factor = 1.0) {
    std::array<double, 3> v{};
    const qm::CritMode modes[3] = {qm::CritMode::nc, qm::CritMode::exp, qm::CritMode::c};
    for (int i = 0; i < 3; ++i) v[static_cast<std::size_t>(i)] = qm::calcDMG(terms, bonuses, e, k, modes[i], 0) * factor;
    return v;
}

void expectValues(const BarView& view, const std::array<double, 3>& want, const char* what) {
    // The tolerance is relative, 1e-9 × (1 + want), so an expected 0 still gets an absolute bound
    // of 1e-9.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(view.values[i], want[i], 1e-9 * (1 + want[i])) << what << " " << i;
}

TEST_F(SkillDamageBuild, DefaultCharacterRowsAreCalcDmgOfTheirHitsAndMeltCopiesTheHitTimesTheFactor) {
    auto& v = qm::vars();
    // This percentage is expected to reach the bloom rows as their only bonus, and the check
    // further down confirms it counts.
    v.amosbloomDMGpercent = 24;
    v.meltmultiplier = 123.456;
    const auto items = shown(Card::normal, "10000037");
    // 1.5 × 123.456 / 100 = 1.85184, which the Melt labels show as 185.2%.
    const double melt = 1.5 * 123.456 / 100;
    const qm::BaseSectionItem arrow{v.ganyufrostflakearrowratio, qm::Scaling::allatk};
    const qm::BaseSectionItem bloom{v.ganyufrostflakebloomratio, qm::Scaling::allatk};
    const qm::BaseSectionItem aim{v.ganyuchargedaimshootratio, qm::Scaling::allatk};

    // The aimed shot is a single ATK-scaled term with no bonuses, cryo and charged.
    expectValues(find(items, "Charged Aim Shoot Damage").view, calc({aim}, {}, qm::ElementType::ice, qm::AttackKind::charged), "aim");
    // The copy is built from its hit (charged), not as a hit of no kind.
    expectValues(find(items, "Melt", 0).view, calc({aim}, {}, qm::ElementType::ice, qm::AttackKind::charged, melt), "aim melt");
    // The normal and plunge rows are physical hits of their own kinds.
    expectValues(find(items, "1-Hit Damage").view,
                 calc({{v.normal1hitratio, qm::Scaling::allatk}}, {}, qm::ElementType::physical, qm::AttackKind::normal), "1-hit");
    expectValues(find(items, "High Plunge Damage").view,
                 calc({{v.highplungeratio, qm::Scaling::allatk}}, {}, qm::ElementType::physical, qm::AttackKind::plunge), "plunge");
    expectValues(find(items, "Frostflake Bloom").view, calc({bloom}, {24}, qm::ElementType::ice, qm::AttackKind::charged), "bloom");
    // Melt rows are counted from zero in panel order, so index 2 is the third Melt row.
    expectValues(find(items, "Melt", 2).view, calc({bloom}, {24}, qm::ElementType::ice, qm::AttackKind::charged, melt), "bloom melt");
    std::array<double, 3> all{};
    std::array<double, 3> allMelt{};
    const auto a = calc({arrow}, {}, qm::ElementType::ice, qm::AttackKind::charged);
    const auto b = calc({bloom}, {24}, qm::ElementType::ice, qm::AttackKind::charged);
    // The "All" row is the sum of the arrow and bloom values for each mode, and its Melt copy is
    // the same sum with each term scaled by the melt factor.
    for (std::size_t i = 0; i < 3; ++i) {
        all[i] = a[i] + b[i];
        allMelt[i] = a[i] * melt + b[i] * melt;
    }
    expectValues(find(items, "Frostflake Arrow All:").view, all, "all");
    expectValues(find(items, "Melt", 3).view, allMelt, "all melt");
    EXPECT_GT(find(items, "Frostflake Bloom").view.values[0],
              calc({bloom}, {}, qm::ElementType::ice, qm::AttackKind::charged)[0]);  // the 24 counts

    const auto skill = shown(Card::skill, "10000037");
    expectValues(find(skill, "Trail of the Qilin DMG").view,
                 calc({{v.ganyuqilinratio, qm::Scaling::allatk}}, {}, qm::ElementType::ice, qm::AttackKind::skill), "qilin");
    const auto burst = shown(Card::burst, "10000037");
    expectValues(find(burst, "Melt").view,
                 calc({{v.ganyucelestialshowerratio, qm::Scaling::allatk}}, {}, qm::ElementType::ice, qm::AttackKind::burst, melt),
                 "shower melt");
    // Every Melt row on the card shares one label and the red shade 500.
    for (const ShownItem& s : items)
        if (s.view.label.startsWith("Melt")) {
            EXPECT_EQ(s.view.label, "Melt:(185.2%)");
            EXPECT_EQ(s.view.labelColour, QColor::fromRgba(qm::palette::red.shade(500)));
        }
}

TEST_F(SkillDamageBuild, DiyTilesShowEveryElementWithTheirCopiesAndFollowOnlyTheirOwnMultiplier) {
    auto& v = qm::vars();
    v.currentcharacter = "diy";
    // With both multipliers at 100, the labels show the fixed factors: Cryo Melt 150%, Pyro
    // Vaporize 150%, Pyro Melt 200%, Hydro Vaporize 200%.
    v.vaporizemultiplier = 100;
    v.meltmultiplier = 100;
    const auto before = shown(Card::normal, "diy");
    // Each element has its own base row, and only Cryo, Pyro and Hydro are followed by reaction
    // copies.
    EXPECT_EQ(labelsOf(before).mid(0, 12),
              QStringList({"PhysicalNormal Attack Damage:(100.0%)", "CryoNormal Attack Damage:(100.0%)",
                           "CryoMelt:(150.0%)", "PyroNormal Attack Damage:(100.0%)", "PyroVaporize:(150.0%)",
                           "PyroMelt:(200.0%)", "AnemoNormal Attack Damage:(100.0%)",
                           "ElectroNormal Attack Damage:(100.0%)", "GeoNormal Attack Damage:(100.0%)",
                           "HydroNormal Attack Damage:(100.0%)", "HydroVaporize:(200.0%)",
                           "DendroNormal Attack Damage:(100.0%)"}));
    expectValues(find(before, "DendroNormal").view,
                 calc({{100, qm::Scaling::allatk}}, {}, qm::ElementType::grass, qm::AttackKind::normal), "dendro");
    // The Hydro Vaporize copy is the base hit times 2.0, matching its 200% label.
    expectValues(find(before, "HydroVaporize").view,
                 calc({{100, qm::Scaling::allatk}}, {}, qm::ElementType::water, qm::AttackKind::normal, 2.0), "hydro vap");

    // Zeroing the manual charged ratio must change only the tile whose head mentions Charged.
    v.manualchargedatk = 0;
    const auto after = shown(Card::normal, "diy");
    ASSERT_EQ(after.size(), before.size());
    QString tileHead;
    // Rows are walked in order: a tile row sets the current head, each following row belongs to
    // that head, and gaps are skipped. Rows under the charged head must be zero in value and
    // width, and every other row must be exactly unchanged.
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i].what == What::gap) continue;
        if (after[i].what == What::tile) tileHead = after[i].view.label;
        if (tileHead.contains("Charged")) {
            EXPECT_EQ(after[i].view.values[2], 0.0) << after[i].view.label.toStdString();
            EXPECT_EQ(after[i].view.widths[0], 0.0);
        } else {
            EXPECT_EQ(after[i].view.values, before[i].view.values) << after[i].view.label.toStdString();
        }
    }
    // The label shows the ratio as 0.0%.
    EXPECT_EQ(find(after, "PhysicalCharged").view.label, "PhysicalCharged Attack Damage:(0.0%)");
    EXPECT_EQ(find(after, "DendroCharged").view.label, "DendroCharged Attack Damage:(0.0%)");
    EXPECT_EQ(shape(shown(Card::skill, "diy", false)), "gap gap gap tile");
    EXPECT_EQ(shape(shown(Card::burst, "diy", false)), "gap tile");
}

TEST_F(SkillDamageBuild, TableShapesSwitchElementsTermsEntriesAndRowsAtEvaluationTime) {
    auto& v = qm::vars();
    const qm::BaseSectionItem n1{v.normal1hitratio, qm::Scaling::allatk};
    // The element is picked per evaluation: cryo while ayakahyoukaOn is set, physical otherwise.
    const Row infused = hit("1-Hit Damage", &V::normal1hitratio, elemIf(&V::ayakahyoukaOn, cryo, physical), normal);
    // The 150 EM term counts only when both flags are on.
    const Row withEm = B(ratioLabel("1-Hit Damage", &V::normal1hitratio),
                         {atk(&V::normal1hitratio), em(150).onlyWhen(on(&V::cynowolfsswiftnessOn) && on(&V::cynoninebowsOn))},
                         electro, normal);
    // A looped row with two entries: the first is always counted, and the second counts with bonus
    // 10 and weight 2.0 only while the flag is on. cd(20) and cr(15) appear in the expected value
    // as alonebonusCD 20 and 15 as calcDMG's sixth argument.
    const Row loop = L(lbl(key("Normal Attack Damage"), txt("/"), key("per loop"), txt(":")),
                       {Entry{{atk(&V::normal1hitratio)}, {}, true},
                        Entry{{atk(&V::normal2hitratio)}, {10}, false, 2.0}.onlyWhen(&V::cynowolfsswiftnessOn)},
                       physical, normal)
                         .cd(20)
                         .cr(15);
    // The ratio comes from a lambda, so the label shows 1.5 × normal2hitratio, and 60 defence is
    // ignored while raidenc2On is set.
    const Row expr = hit("2-Hit Damage", [](const V& x) { return x.normal2hitratio * 1.5; }, pyro, normal)
                         .ignoreDef([](const V& x) { return x.raidenc2On ? 60.0 : 0.0; });
    // The group shows an infused row and its gap only while nahidac6On is set.
    const Block block{group(&V::nahidac6On, {infused, gap()}), withEm, loop, expr};
    // The context is built once, yet the flag changes below still take effect, so it reads the
    // variables at evaluation time.
    const EvalContext c = liveContext();

    v.nahidac6On = false;
    EXPECT_EQ(shape(shownItems(block, c)), "bar bar bar");
    v.nahidac6On = true;
    // Switching the group on adds its bar and gap in front of the other three bars.
    EXPECT_EQ(shape(shownItems(block, c)), "bar gap bar bar bar");
    expectValues(evaluate(infused, c), calc({n1}, {}, qm::ElementType::physical, qm::AttackKind::normal), "physical");
    v.ayakahyoukaOn = true;
    expectValues(evaluate(infused, c), calc({n1}, {}, qm::ElementType::ice, qm::AttackKind::normal), "cryo");

    v.cynowolfsswiftnessOn = true;
    v.cynoninebowsOn = false;
    // With the EM condition false, the expected term list holds a default item in its place.
    expectValues(evaluate(withEm, c), calc({n1, {}}, {}, qm::ElementType::electric, qm::AttackKind::normal), "no EM");
    v.cynoninebowsOn = true;
    expectValues(evaluate(withEm, c),
                 calc({n1, {150, qm::Scaling::allEM}}, {}, qm::ElementType::electric, qm::AttackKind::normal), "EM");

    const qm::BaseSectionItem n2{v.normal2hitratio, qm::Scaling::allatk};
    const qm::CritMode modes[3] = {qm::CritMode::nc, qm::CritMode::exp, qm::CritMode::c};
    for (bool second : {false, true}) {
        v.cynowolfsswiftnessOn = second;
        const BarView view = evaluate(loop, c);
        for (int i = 0; i < 3; ++i) {
            // The first entry is computed with ignorereaction set, which matches the entry's third
            // field, true.
            double want = qm::calcDMG({n1}, {}, qm::ElementType::physical, qm::AttackKind::normal, modes[i], 15,
                                      {.alonebonusCD = 20, .ignorereaction = true});
            // The second entry adds its value times its weight of 2.0, and it is computed without
            // ignorereaction.
            if (second)
                want += 2.0 * qm::calcDMG({n2}, {10}, qm::ElementType::physical, qm::AttackKind::normal, modes[i], 15,
                                          {.alonebonusCD = 20});
            EXPECT_NEAR(view.values[static_cast<std::size_t>(i)], want, 1e-9 * want) << second << i;
        }
    }

    v.raidenc2On = true;
    const BarView e = evaluate(expr, c);
    // The label shows the derived ratio in shortestText form.
    EXPECT_EQ(e.label, "2-Hit Damage:(" + shortestText(v.normal2hitratio * 1.5) + "%)");
    EXPECT_NEAR(e.values[0],
                qm::calcDMG({{v.normal2hitratio * 1.5, qm::Scaling::allatk}}, {}, qm::ElementType::fire,
                            qm::AttackKind::normal, qm::CritMode::nc, 0, {.ignoreDef = 60}),
                1e-9 * e.values[0]);
}

TEST(SkillDamageLabels, NumbersTakeTheirForms) {
    // shortestText keeps at least one decimal and no more than needed: 100 gives "100.0" and 79.12
    // gives "79.12".
    EXPECT_EQ(shortestText(100), "100.0");
    EXPECT_EQ(shortestText(79.12), "79.12");
    EXPECT_EQ(shortestText(46.6), "46.6");
    EXPECT_EQ(shortestText(0), "0.0");
    // 1.5 × 123.456 = 185.184, which rounds to "185.2" at one decimal.
    EXPECT_EQ(fixedText(1.5 * 123.456, 1), "185.2");
    EXPECT_EQ(fixedText(12345.66, 1), "12345.7");
    EXPECT_EQ(fixedText(7.45, 1), "7.5");  // halves away from zero on the shortest form
    EXPECT_EQ(fixedText(12.5, 2), "12.50");
    EXPECT_EQ(fixedText(0, 2), "0.00");
    // roundedText rounds to the given places and then drops trailing zeros down to one decimal:
    // 79.604 gives 79.60, shown as "79.6", and 80 gives "80.0".
    EXPECT_EQ(roundedText(79.604, 2), "79.6");
    EXPECT_EQ(roundedText(80, 2), "80.0");

    // A local set of variables, not the live one, paired with the global state in the context.
    qm::BuildVariables v;
    v.normal1hitratio = 79.12;
    v.totalEM = 812;
    v.meltmultiplier = 100;
    const EvalContext c{v, qm::GlobalState::instance()};
    EXPECT_EQ(labelText(ratioLabel("1-Hit Damage", &V::normal1hitratio), c), "1-Hit Damage:(79.12%)");
    EXPECT_EQ(labelText(lbl(txt("EM "), num(&V::totalEM)), c), "EM 812");  // an int variable: no decimals
    // The flag is false by default, so the "off" branch is chosen.
    EXPECT_EQ(labelText(lbl(pick(&V::ayakahyoukaOn, {txt("on")}, {txt("off")})), c), "off");
    // With meltmultiplier at 100, the melt2 copy is labelled 200.0%.
    EXPECT_EQ(evaluate(amp(hit("X", 10, pyro, normal), melt2), c).label, "Melt:(200.0%)");
    // The colour argument overrides the copy's label colour.
    EXPECT_EQ(evaluate(amp(hit("X", 10, pyro, normal), vaporize15, blue), c).labelColour,
              QColor::fromRgba(qm::palette::blue.shade(500)));
}

using SkillDamageRows = AppTest;

TEST_F(SkillDamageRows, AnElementOutsideTheTableLeavesValuesUncolouredAndBarsUnpainted) {
    // diy is not in the element colour table, so all three colours are invalid QColors and the
    // bars are left unpainted.
    const BarView view = builddamagebarwithcritB(Qt::black, "x", {}, {}, qm::ElementType::diy, qm::AttackKind::normal, 1.0);
    for (const QColor& colour : view.colours) EXPECT_FALSE(colour.isValid());
    const BarView cryoView = builddamagebarwithcritB(Qt::black, "x", {}, {}, qm::ElementType::ice, qm::AttackKind::normal, 1.0);
    // Cryo uses light blue shades 500, 700 and 900 for the three crit modes.
    EXPECT_EQ(cryoView.colours[0], QColor::fromRgba(qm::palette::lightBlue.shade(500)));
    EXPECT_EQ(cryoView.colours[1], QColor::fromRgba(qm::palette::lightBlue.shade(700)));
    EXPECT_EQ(cryoView.colours[2], QColor::fromRgba(qm::palette::lightBlue.shade(900)));
    EXPECT_EQ(elementSwatch(qm::ElementType::rock), &qm::palette::yellow);
}

TEST_F(SkillDamageRows, DamageScaleStretchesDamageAndStatBarsButNotReactionOrHpRows) {
    auto& v = qm::vars();
    auto& gs = qm::GlobalState::instance();
    v.skywardharpOn = true;
    v.skywardharpDMGnc = 5000;
    v.bloomDMG = 10000;
    v.ganyuqilinHP = 15000;
    const Row stat = S(lbl(key("Heal")), 5000, greenAccent400);
    const Row scaledI = I(scaledWidth(5000), greenAccent400);
    // Widths follow 100 × scale / 10, so scale 10 gives 100 and scale 20 gives 200.
    for (int scale : {10, 20}) {
        gs.setDmgScale(scale);
        const auto normal = shown(Card::normal, "10000037", false);
        EXPECT_DOUBLE_EQ(find(normal, "Echoing Ballad").view.widths[0], 100.0 * scale / 10);
        EXPECT_DOUBLE_EQ(evaluate(stat, liveContext()).widths[0], 100.0 * scale / 10);
        EXPECT_DOUBLE_EQ(evaluate(scaledI, liveContext()).widths[0], 100.0 * scale / 10);
        const auto reactions = shown(Card::reactions, "10000037");
        const auto bloom = std::find_if(reactions.begin(), reactions.end(),
                                        [](const ShownItem& s) { return s.view.label.startsWith("Bloom"); });
        ASSERT_NE(bloom, reactions.end());
        EXPECT_EQ((bloom + 1)->view.label, "DMG:");
        EXPECT_EQ((bloom + 1)->view.valueText(0), "10000.0");
        EXPECT_EQ((bloom + 2)->view.bar, BarKind::I);
        // The reaction bar width is damage / 50, so 10000 gives 200 at both scales.
        EXPECT_DOUBLE_EQ((bloom + 2)->view.widths[0], 200);
        EXPECT_EQ((bloom + 2)->view.colours[0], QColor::fromRgba(qm::palette::green.shade(500)));
        const auto skill = shown(Card::skill, "10000037");
        EXPECT_EQ(skill[1].view.label, "Trail of the Qilin HP:(15000.0)");
        // The HP row's bar is 30 wide for 15000 HP at both scales, in grey shade 900.
        EXPECT_DOUBLE_EQ(skill[2].view.widths[0], 30);
        EXPECT_EQ(skill[2].view.colours[0], QColor::fromRgba(qm::palette::grey.shade(900)));
    }
}

TEST_F(SkillDamageRows, ReactionsTakeTheCritFormOnlyWithTheSwitchAndBountifulCoresOnlyForItsCharacter) {
    auto& v = qm::vars();
    v.bloomDMG = 10000;
    v.bountifulcoresDMG = 3000;
    v.electrochargedDMG = 1234.56;
    v.electrochargedmultiplier = 100;
    v.overloadedmultiplier = 100;
    // Reaction labels are read for whichever character is current when the lambda runs.
    auto reactionLabels = [] { return labelsOf(shown(Card::reactions, qm::vars().currentcharacter)); };
    QStringList plain = reactionLabels();
    EXPECT_EQ(plain.first(), "Superconduct:(0.0%)");  // no Sea-Dyed Foam without the set
    EXPECT_TRUE(plain.contains("Overloaded:(400.0%)"));
    // Electro-Charged shows its percentage with a "× 2" suffix.
    EXPECT_TRUE(plain.contains("Electro-Charged:(240.0% × 2)"));
    EXPECT_FALSE(plain.join('|').contains("Bountiful"));
    const auto items = shown(Card::reactions, "10000037");
    // Without the crit switch, reactions use the T bar form.
    EXPECT_EQ(find(items, "Electro-Charged").view.bar, BarKind::T);
    const auto ec = std::find_if(items.begin(), items.end(),
                                 [](const ShownItem& s) { return s.view.label.startsWith("Electro-Charged"); });
    // The suffix is a separate field from the one-decimal value text.
    EXPECT_EQ((ec + 1)->view.valueText(0) + (ec + 1)->view.valueSuffix, "1234.6 × 2");
    // As with Bloom, the bar width is damage / 50.
    EXPECT_DOUBLE_EQ((ec + 2)->view.widths[0], 1234.56 / 50);
    // Bloom's gap is followed directly by Hyperbloom.
    const auto bloom = std::find_if(items.begin(), items.end(), [](const ShownItem& s) { return s.view.label.startsWith("Bloom"); });
    EXPECT_EQ((bloom + 3)->what, What::gap);
    EXPECT_TRUE((bloom + 4)->view.label.startsWith("Hyperbloom"));

    // Crit-form reactions need the set flag, a character switch to 10000070 and its constellation
    // flag.
    v.oceanhued4pOn = true;
    v.currentcharacter = "10000070";
    v.nahidaconstellation2On2 = true;
    const auto crit = shown(Card::reactions, "10000070");
    // With the set on, Sea-Dyed Foam leads the card, labelled in HP.
    EXPECT_EQ(labelsOf(crit).first(), "Sea-Dyed Foam:(30000HP)");
    const BarView& bloomCrit = find(crit, "Bloom").view;
    EXPECT_EQ(bloomCrit.bar, BarKind::P);
    // The three values are the nc, exp and c forms of the 10000 bloom damage.
    EXPECT_EQ((QStringList{bloomCrit.valueText(0), bloomCrit.valueText(1), bloomCrit.valueText(2)}),
              QStringList({"10000.0", "12000.0", "20000.0"}));
    EXPECT_EQ(bloomCrit.colours[1], QColor::fromRgba(qm::palette::green.shade(700)));
    EXPECT_EQ(bloomCrit.labelColour, QColor(Qt::black));
    EXPECT_EQ(find(crit, "Bountiful Cores Bloom").view.bar, BarKind::P);
    for (const char* k : {"Hyperbloom", "Burgeon", "Burning"}) EXPECT_EQ(find(crit, k).view.bar, BarKind::P) << k;
    EXPECT_EQ(find(crit, "Overloaded").view.bar, BarKind::T);  // never critical
}

TEST_F(SkillDamageRows, WeaponEffectRowsCarryRefinementNumbersAndTheirGaps) {
    auto& gs = qm::GlobalState::instance();
    // Weapon and refinement are chosen through the global state; the expected percentages are
    // those for 12411 at refinement 3.
    gs.setWeaponSelect("12411");
    gs.setWeaponRef(3);
    auto normal = shown(Card::normal, "10000037", false);
    EXPECT_EQ(labelsOf(normal).mid(4), QStringList({"Everfrost Icicle:(110%)", "Everfrost Icicle(Affected by Cryo):(280%)"}));
    // The weapon rows follow the block's four tiles and its gap, with a "gap5" item between the
    // two rows.
    EXPECT_EQ(shape(normal), "gap tile tile tile tile gap bar gap5 bar");
    EXPECT_EQ(find(normal, "Everfrost Icicle:").view.colours[2], QColor::fromRgba(qm::palette::grey.shade(900)));

    gs.setWeaponSelect("13409");
    gs.setWeaponRef(1);
    normal = shown(Card::normal, "10000037", false);
    // Changing the weapon replaces the rows, and this weapon's pair ends with a plain gap between
    // its bars.
    EXPECT_EQ(labelsOf(normal).mid(4), QStringList({"Dragon Spine:(80%)", "Dragon SpineCryo:(200%)"}));
    EXPECT_TRUE(shape(normal).ends_with("bar gap bar"));

    gs.setWeaponSelect("14501");
    gs.setWeaponRef(5);
    // Both expected rows for this weapon appear with skywardblade2On set.
    qm::vars().skywardblade2On = true;
    normal = shown(Card::normal, "10000037", false);
    EXPECT_EQ(labelsOf(normal).mid(4),
              QStringList({"Sky-Piercing Fang additional ATK:(40%)", "Skyward AtlasPhysical DMG:(320%)"}));

    gs.setWeaponSelect("15502");  // a weapon outside the table: the card ends with the block
    qm::vars().skywardblade2On = false;
    EXPECT_EQ(shape(shown(Card::normal, "10000037", false)), "gap tile tile tile tile gap");
}

TEST_F(SkillDamageRows, CardsLeaveOutTheirCardsAndPlaceTheFixedGapsByTheOrderOfTheTests) {
    // 10000086 has no skill card, and the four ids below have a skill card but no burst card.
    for (const char* id : {"10000086"}) EXPECT_FALSE(cardShown(Card::skill, id));
    for (const char* id : {"10000057", "10000026", "10000071", "10000073"}) {
        EXPECT_FALSE(cardShown(Card::burst, id)) << id;
        EXPECT_TRUE(cardShown(Card::skill, id)) << id;
    }
    // Normal and reactions cards are shown for every id tried, including diy and an unknown id.
    for (const char* id : {"10000037", "10000049", "10000086", "diy", "unknown"}) {
        EXPECT_TRUE(cardShown(Card::normal, id));
        EXPECT_TRUE(cardShown(Card::reactions, id));
    }
    EXPECT_TRUE(cardShown(Card::burst, "10000086"));

    // A marker record stands for a character's block.
    auto marker = [](const std::string& id) {
        // The marker gives each card one T bar labelled "block", so a shape string shows where the
        // block sits among the fixed gaps.
        CharacterBlocks b;
        b.id = id;
        b.normal = b.skill = b.burst = {T(lbl(txt("block")))};
        return b;
    };
    const EvalContext c = liveContext();
    // The marker is passed to cardBlock as the character's blocks, so only the fixed gaps come
    // from the id itself.
    auto cardShape = [&](Card card, const std::string& id) {
        const CharacterBlocks b = marker(id);
        return shape(shownItems(cardBlock(card, id, &b), c));
    };
    // For these ids the fixed gap comes after the block; for 10000046 and diy both gaps come
    // before it.
    EXPECT_EQ(cardShape(Card::normal, "10000049"), "gap bar gap");
    EXPECT_EQ(cardShape(Card::normal, "10000052"), "gap bar gap");
    EXPECT_EQ(cardShape(Card::normal, "10000046"), "gap gap bar");
    EXPECT_EQ(cardShape(Card::normal, "diy"), "gap gap bar");
    // On the skill card, 10000060 and 10000002 place the block before the last gap, while 10000033
    // and 10000096 place it after all three.
    EXPECT_EQ(cardShape(Card::skill, "10000060"), "gap gap bar gap");
    EXPECT_EQ(cardShape(Card::skill, "10000002"), "gap gap bar gap");
    EXPECT_EQ(cardShape(Card::skill, "10000033"), "gap gap gap bar");
    EXPECT_EQ(cardShape(Card::skill, "10000096"), "gap gap gap bar");
    EXPECT_EQ(cardShape(Card::skill, "10000086"), "gap gap gap");  // no skill block
    EXPECT_EQ(cardShape(Card::burst, "10000086"), "gap bar");
    // Only the title's gap remains when the marker has no burst block.
    EXPECT_EQ(cardShape(Card::burst, "10000071"), "gap");

    // An id without blocks: the title's gap and the fixed gaps only.
    EXPECT_EQ(shape(shown(Card::normal, "10000001")), "gap gap");
    EXPECT_EQ(shape(shown(Card::skill, "10000001")), "gap gap gap");
    EXPECT_EQ(shape(shown(Card::burst, "10000001")), "gap");
    // The default character: its Qilin rows stand before the skill card's first fixed gap.
    EXPECT_EQ(shape(shown(Card::skill, "10000037", false)), "gap bar bar gap tile gap");
    EXPECT_EQ(shape(shown(Card::burst, "10000037", false)), "gap tile");
    // Its first tile: the Melt copy directly followed by the 1-hit bar, every other child by a gap.
    const auto normal = shown(Card::normal, "10000037");
    // A leading ">" marks an item inside a tile, so the first 24 items are the first tile's
    // children up to the second tile.
    EXPECT_EQ(shape({normal.begin(), normal.begin() + 24}),
              "gap tile >bar >bar >gap >bar >gap >bar >gap >bar >gap >bar >gap >bar >gap >bar >gap >bar >gap "
              ">bar >gap >bar >gap tile");
}

class SkillDamagePanel : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A fresh panel is shown for each test and destroyed with the fixture.
        panel = std::make_unique<SkillDamage>();
        panel->resize(480, 900);
        panel->show();
    }
    std::unique_ptr<SkillDamage> panel;
};

TEST_F(SkillDamagePanel, ShowsTheFourTitledCardsAndDropsTheOnesTheCharacterLeavesOut) {
    const QStringList titles{"Normal ATK DMG Panel", "Elemental Skill Panel", "Elemental Burst Panel",
                             "Elemental Reactions Panel"};
    for (int i = 0; i < 4; ++i) {
        // The four cards are checked in kCards order against these titles.
        EXPECT_EQ(panel->cardTitleText(kCards[i]), titles[i]);
        EXPECT_FALSE(panel->cardWidget(kCards[i])->isHidden());
    }
    qm::vars().currentcharacter = "10000086";
    // updateBuff refreshes the panel; hidden cards stay in place, hidden rather than removed.
    qm::GlobalState::instance().updateBuff();
    EXPECT_TRUE(panel->cardWidget(Card::skill)->isHidden());
    EXPECT_FALSE(panel->cardWidget(Card::burst)->isHidden());
    qm::vars().currentcharacter = "10000073";
    qm::GlobalState::instance().updateBuff();
    EXPECT_FALSE(panel->cardWidget(Card::skill)->isHidden());
    EXPECT_TRUE(panel->cardWidget(Card::burst)->isHidden());
}

TEST_F(SkillDamagePanel, RefreshUpdatesBarsInPlaceSoTheyAnimateAndFoldedTilesStayFolded) {
    auto& v = qm::vars();
    v.ganyucelestialshowerratio = 100;
    v.meltmultiplier = 100;
    qm::GlobalState::instance().updateBuff();
    const auto tiles = panel->tiles(Card::normal);
    ASSERT_EQ(tiles.size(), 4);
    // Tiles start folded.
    for (ExpansionTile* t : tiles) EXPECT_FALSE(t->isExpanded());
    // Folded: only the four heads are shown, besides the gaps.
    QList<QWidget*> rows = panel->shownRowWidgets(Card::normal);
    // Only the four tile heads are shown among the row widgets, not their children.
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](QWidget* w) { return qobject_cast<ExpansionTile*>(w); }), 4);

    tiles[1]->setExpanded(true);
    // The expanded tile's head is a DamageBar whose label begins with the arrow text.
    auto* arrowHead = qobject_cast<DamageBar*>(tiles[1]->head());
    ASSERT_NE(arrowHead, nullptr);
    EXPECT_EQ(arrowHead->label().left(17), "Frostflake Arrow:");

    auto* burstHead = qobject_cast<DamageBar*>(panel->tiles(Card::burst).front()->head());
    ASSERT_NE(burstHead, nullptr);
    // Waits up to 2000 ms for the opening animation to settle, so the width read next is a resting
    // value.
    ASSERT_TRUE(waitUntil([&] { return !burstHead->bar(0)->animating(); }, 2000));
    const double before = burstHead->bar(0)->drawnWidth();
    qm::vars().totalATK = 2000;  // what a recomputation would have written
    // The dmg scale change alone triggers the refresh checked below.
    qm::GlobalState::instance().setDmgScale(20);
    // Identical pointers show the bars were updated in place, which is what keeps the expanded
    // state and lets the bars animate.
    EXPECT_EQ(panel->tiles(Card::normal), tiles);  // the same widgets
    EXPECT_TRUE(tiles[1]->isExpanded());
    EXPECT_FALSE(tiles[0]->isExpanded());
    const double target = burstHead->bar(0)->targetWidth();
    EXPECT_GT(target, before);
    // 150 ms into the animation, the drawn width lies strictly between the old width and the new
    // target.
    pump(150);
    EXPECT_GT(burstHead->bar(0)->drawnWidth(), before);
    EXPECT_LT(burstHead->bar(0)->drawnWidth(), target);
    // The in-place head shows the same value text as a fresh evaluation of the card.
    EXPECT_EQ(burstHead->valueText(0), find(shown(Card::burst, "10000037"), "Celestial").view.valueText(0));
    EXPECT_EQ(burstHead->label(), "Celestial Shower/per Ice Shard:(100.0%)");
    EXPECT_EQ(burstHead->valueColour(0), QColor::fromRgba(qm::palette::lightBlue.shade(500)));

    // A new character builds the cards anew (tiles start folded).
    qm::vars().currentcharacter = "diy";
    qm::GlobalState::instance().updateBuff();
    // A character change builds the cards anew, and builtFor reports the id they were built for.
    EXPECT_EQ(panel->builtFor(), "diy");
    // The diy normal card has three tiles, all starting folded.
    EXPECT_EQ(panel->tiles(Card::normal).size(), 3);
    for (ExpansionTile* t : panel->tiles(Card::normal)) EXPECT_FALSE(t->isExpanded());
}

TEST_F(SkillDamagePanel, TakesTheColumnHeightOnlyAbove1200Px) {
    // With 1201 as the second argument, the panel takes the first argument, 900, as its height.
    panel->setColumnHeight(900, 1201);
    EXPECT_EQ(panel->height(), 900);
    panel->setColumnHeight(900, 1200);
    QCoreApplication::processEvents();
    // With 1200 the column height is not applied, and after layout the panel keeps its own height,
    // which for the four cards is above 900.
    EXPECT_NE(panel->height(), 900);
    EXPECT_GT(panel->height(), 900);  // the four cards are taller than that
}

}  // namespace
}  // namespace qm::app::test
