#include "components/skill_damage/bar_eval.h"

#include <charconv>
#include <cmath>
#include <string>

#include "calculator/global_state.h"
#include "platform/localization.h"
#include "utils/text_helpers.h"

namespace qm::app::bars {

namespace {

// Colour 0 means no colour and gives an invalid QColor, which BarView treats as default text
// colour and an unpainted bar; any other value is read as ARGB.
QColor colourOf(Colour argb) { return argb == 0 ? QColor() : QColor::fromRgba(argb); }

// Width in px is value / 50 × dmgScale / 10; for example, 1000 with dmgScale 5 gives 1000 / 50 =
// 20, then 20 × 5 = 100, then 100 / 10 = 10 px. scaledWidth in bar_table uses the same formula.
double barWidth(double value, const EvalContext& c) { return value / 50.0 * c.gs.dmgScale() / 10.0; }

// Shades 500, 700 and 900 of the element's swatch colour the non-critical, expected and critical
// values; an element without a swatch (diy) leaves all three invalid, so its bars stay unpainted.
void elementColours(BarView& view, qm::ElementType element) {
    if (const qm::Swatch* s = elementSwatch(element)) {
        view.colours = {colourOf(s->shade(500)), colourOf(s->shade(700)), colourOf(s->shade(900))};
    } else {
        view.colours = {QColor(), QColor(), QColor()};
    }
}

// Pieces are appended in order with no separator. A choice piece recurses into the list its
// condition selects, so picks can nest. figure and whole fix the decimals at 1 and 0, while fixed
// and rounded use the piece's own decimals.
void appendLabel(QString& out, const Label& label, const EvalContext& c) {
    using Form = LabelPiece::Form;
    for (const LabelPiece& p : label) {
        switch (p.form) {
            case Form::key: out += tl(p.text); break;
            case Form::text: out += p.text; break;
            case Form::shortest: out += shortestText(p.value(c)); break;
            case Form::figure: out += fixedText(p.value(c), 1); break;
            case Form::whole: out += fixedText(p.value(c), 0); break;
            case Form::fixed: out += fixedText(p.value(c), p.decimals); break;
            case Form::rounded: out += roundedText(p.value(c), p.decimals); break;
            case Form::choice: appendLabel(out, p.cond(c) ? p.ifTrue : p.ifFalse, c); break;
        }
    }
}

// Gives exactly one item per term, in order: a term whose condition fails still takes its slot as
// a default BaseSectionItem instead of being dropped.
void evalTerms(const Terms& terms, const EvalContext& c, std::vector<qm::BaseSectionItem>& out) {
    out.clear();
    for (const Term& t : terms)
        out.push_back(t.present(c) ? qm::BaseSectionItem{t.ratio(c), t.type} : qm::BaseSectionItem{});
}

void evalBonuses(const Bonuses& bonuses, const EvalContext& c, std::vector<double>& out) {
    out.clear();
    for (const Num& b : bonuses) out.push_back(b(c));
}

// Index 0, 1, 2 of values, widths and colours is always nc, exp, c in this order.
constexpr qm::CritMode kModes[3] = {qm::CritMode::nc, qm::CritMode::exp, qm::CritMode::c};

// Sets all three widths from the three values; evaluate also uses it for P rows.
void setWidths(BarView& view, const EvalContext& c) {
    for (int i = 0; i < 3; ++i) view.widths[i] = barWidth(view.values[i], c);
}

}  // namespace

// Valid for i from 0 to 2 only.
QString BarView::valueText(int i) const { return fixedText(values[static_cast<std::size_t>(i)], 1); }

// diy, and any value outside the listed cases, gives nullptr.
const qm::Swatch* elementSwatch(qm::ElementType e) {
    switch (e) {
        case qm::ElementType::ice: return &qm::palette::lightBlue;
        case qm::ElementType::fire: return &qm::palette::red;
        case qm::ElementType::electric: return &qm::palette::purple;
        case qm::ElementType::rock: return &qm::palette::yellow;
        case qm::ElementType::wind: return &qm::palette::green;
        case qm::ElementType::water: return &qm::palette::blue;
        case qm::ElementType::grass: return &qm::palette::lightGreen;
        case qm::ElementType::physical: return &qm::palette::grey;
        case qm::ElementType::diy: return nullptr;
    }
    return nullptr;
}

// Writes the shortest round-trip fixed form with std::to_chars and appends ".0" to a finite whole
// number (100 -> "100.0"). If a value's fixed form does not fit the 64-char buffer,
// QString::number is used instead.
QString shortestText(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc()) return QString::number(v);
    std::string s(buf, end);
    if (s.find('.') == std::string::npos && std::isfinite(v)) s += ".0";
    return QString::fromStdString(s);
}

QString fixedText(double v, int decimals) { return QString::fromStdString(qm::formatFixed(v, decimals)); }

// Rounds to n decimals first, then prints the shortest form of that number, so trailing zeros go:
// 79.604 with 2 gives "79.60", then 79.6, then "79.6"; 80.001 gives "80.00", then 80, then "80.0".
QString roundedText(double v, int decimals) {
    return shortestText(std::stod(qm::formatFixed(v, decimals)));
}

QString labelText(const Label& label, const EvalContext& c) {
    QString out;
    appendLabel(out, label, c);
    return out;
}

// The label colour is taken as given. Only alonebonusCD and ignoreDef go into DmgOptions, while
// alonebonusCR is a separate calcDMG argument. Each mode's result is scaled by factor. Widths stay
// 0 here; evaluate sets them afterwards.
BarView builddamagebarwithcritB(const QColor& labelColour, const QString& label,
                                std::span<const qm::BaseSectionItem> terms, std::span<const double> bonuses,
                                qm::ElementType element, qm::AttackKind kind, double factor,
                                const BarOptions& options) {
    BarView view;
    view.bar = BarKind::B;
    view.label = label;
    view.labelColour = labelColour;
    const qm::DmgOptions dmg{.alonebonusCD = options.alonebonusCD, .ignoreDef = options.ignoreDef};
    for (int i = 0; i < 3; ++i)
        view.values[static_cast<std::size_t>(i)] =
            qm::calcDMG(terms, bonuses, element, kind, kModes[i], options.alonebonusCR, dmg) * factor;
    elementColours(view, element);
    return view;
}

// For each mode the entries' damages are summed, each with its own factor and ignorereaction;
// ignoreDef is never set here. With no entries all three values are 0.
BarView buildloopdamagebarwithcritB(const QColor& labelColour, const QString& label,
                                    std::span<const LoopEntry> entries, qm::ElementType element,
                                    qm::AttackKind kind, const BarOptions& options) {
    BarView view;
    view.bar = BarKind::L;
    view.label = label;
    view.labelColour = labelColour;
    for (int i = 0; i < 3; ++i) {
        double sum = 0.0;
        for (const LoopEntry& e : entries) {
            const qm::DmgOptions dmg{.alonebonusCD = options.alonebonusCD, .ignorereaction = e.ignorereaction};
            sum += qm::calcDMG(e.terms, e.bonuses, element, kind, kModes[i], options.alonebonusCR, dmg) * e.factor;
        }
        view.values[static_cast<std::size_t>(i)] = sum;
    }
    elementColours(view, element);
    return view;
}

// The label is always black and the colours are used as given; widths are left for the caller.
BarView builddamagebarwithcrit(const QString& label, const QColor& ncColour, const QColor& expColour,
                               const QColor& critColour, double nc, double exp, double crit) {
    BarView view;
    view.bar = BarKind::P;
    view.label = label;
    view.labelColour = Qt::black;
    view.values = {nc, exp, crit};
    view.colours = {ncColour, expColour, critColour};
    return view;
}

BarView evaluate(const Row& row, const EvalContext& c) {
    BarView view;
    // The label text and label colour are computed once, before the bar kind is chosen.
    const QString label = labelText(row.label, c);
    const QColor labelColour = colourOf(row.labelColour);
    switch (row.bar) {
        case BarKind::B: {
            std::vector<qm::BaseSectionItem> terms;
            std::vector<double> bonuses;
            evalTerms(row.terms, c, terms);
            evalBonuses(row.bonuses, c, bonuses);
            // Aggregate order is CD, CR, ignoreDef, matching BarOptions' fields.
            const BarOptions options{row.alonebonusCD(c), row.alonebonusCR(c), row.ignoreDefValue(c)};
            view = builddamagebarwithcritB(labelColour, label, terms, bonuses, row.element(c), row.kind,
                                           row.factorValue(c), options);
            setWidths(view, c);
            break;
        }
        case BarKind::L: {
            std::vector<LoopEntry> entries;
            entries.reserve(row.entries.size());
            for (const Entry& e : row.entries) {
                // An entry whose when fails is dropped completely, unlike an absent term, which
                // keeps its slot.
                if (!e.when(c)) continue;
                LoopEntry le;
                evalTerms(e.terms, c, le.terms);
                evalBonuses(e.bonuses, c, le.bonuses);
                le.ignorereaction = e.ignorereaction;
                le.factor = e.factor(c);
                entries.push_back(std::move(le));
            }
            // An L row's ignoreDefValue is never read: ignoreDef is always 0 here.
            const BarOptions options{row.alonebonusCD(c), row.alonebonusCR(c), 0.0};
            view = buildloopdamagebarwithcritB(labelColour, label, entries, row.element(c), row.kind, options);
            setWidths(view, c);
            break;
        }
        case BarKind::P:
            view = builddamagebarwithcrit(label, colourOf(row.colours[0]), colourOf(row.colours[1]),
                                          colourOf(row.colours[2]), row.values[0](c), row.values[1](c),
                                          row.values[2](c));
            setWidths(view, c);
            break;
        case BarKind::S:
        case BarKind::T:
        case BarKind::I:
        case BarKind::V:
            // One value (S, V) or one width (I) in one colour, under a black label.
            view.bar = row.bar;
            view.colours[0] = colourOf(row.colours[0]);
            view.values[0] = row.bar == BarKind::T ? 0.0 : row.values[0](c);
            if (row.bar == BarKind::I)
                view.widths[0] = view.values[0];
            else if (row.bar == BarKind::S)
                view.widths[0] = barWidth(view.values[0], c);
            if (row.bar != BarKind::I) view.label = label;
            view.valueSuffix = row.valueSuffix;
            break;
    }
    // Only B and L keep the row's label colour; every other kind is drawn black, whatever
    // .colour() set.
    if (row.bar != BarKind::B && row.bar != BarKind::L) view.labelColour = Qt::black;
    return view;
}

namespace {
// An item whose condition fails hides its whole subtree. A tile emits its head, then its headRest
// at the same depth, then its children one level deeper, but only when unfolded or startsUnfolded.
// A group adds no entry of its own and no depth. A gap carries only its height.
void collect(const std::vector<Item>& items, const EvalContext& c, bool unfolded, int depth,
             std::vector<ShownItem>& out) {
    for (const Item& item : items) {
        if (!item.condition()(c)) continue;
        switch (item.type) {
            case Item::Type::bar: out.push_back({ShownItem::What::bar, depth, evaluate(item.row, c), 0.0}); break;
            case Item::Type::gap: out.push_back({ShownItem::What::gap, depth, {}, item.gapHeight}); break;
            case Item::Type::tile:
                out.push_back({ShownItem::What::tile, depth, evaluate(item.row, c), 0.0});
                collect(item.headRest, c, unfolded, depth, out);
                if (unfolded || item.startsUnfolded) collect(item.children, c, unfolded, depth + 1, out);
                break;
            case Item::Type::group: collect(item.children, c, unfolded, depth, out); break;
        }
    }
}
}  // namespace

// Top-level items start at depth 0; for example, a folded tile with one child and unfolded false
// yields only its head.
std::vector<ShownItem> shownItems(const Block& block, const EvalContext& c, bool unfolded) {
    std::vector<ShownItem> out;
    collect(block, c, unfolded, 0, out);
    return out;
}

}  // namespace qm::app::bars
