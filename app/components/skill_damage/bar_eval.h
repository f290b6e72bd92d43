#pragma once
// From bar rows to what they show, without widgets: labels, the non-critical, expected and
// critical values, their colours and the bar widths. The panel's widgets display a BarView; the
// tests evaluate whole blocks with shownItems().
#include <QColor>
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "components/skill_damage/bar_table.h"

namespace qm::app::bars {

// What one row shows.
struct BarView {
    BarKind bar = BarKind::B;
    QString label;
    QColor labelColour = Qt::black;
    // B, L, P: non-critical, expected, critical; S and V: the value first.
    std::array<double, 3> values{0, 0, 0};
    // The colours of the values and bars; an invalid colour leaves the text in the default
    // colour and the bar unpainted.
    std::array<QColor, 3> colours;
    // Bar widths in px (B, L, P: three; S and I: the first).
    std::array<double, 3> widths{0, 0, 0};
    QString valueSuffix;  // V

    // A value as the panel writes it: one decimal, halves away from zero (1000 -> "1000.0").
    QString valueText(int i) const;
};

// The colour table of damage bars: cryo light blue, pyro red, electro purple, geo yellow,
// anemo green, hydro blue, dendro light green, physical grey; nullptr for any other element.
const qm::Swatch* elementSwatch(qm::ElementType e);

// Number forms of labels.
QString shortestText(double v);            // 46.6, 100.0, 79.12
QString fixedText(double v, int decimals); // halves away from zero, exactly n decimals
QString roundedText(double v, int decimals);

QString labelText(const Label& label, const EvalContext& c);

// The options of one damage bar (0 when not passed).
struct BarOptions {
    double alonebonusCD = 0.0;
    double alonebonusCR = 0.0;
    double ignoreDef = 0.0;
};

// One entry of a sum of hits, as evaluated.
struct LoopEntry {
    std::vector<qm::BaseSectionItem> terms;
    std::vector<double> bonuses;
    bool ignorereaction = false;
    double factor = 1.0;
};

// The three bar builders, as values.
// One hit: calcDMG in the modes nc, exp and c (alonebonusCR as the extra critical rate) times
// the factor; colours from the element.
BarView builddamagebarwithcritB(const QColor& labelColour, const QString& label,
                                std::span<const qm::BaseSectionItem> terms, std::span<const double> bonuses,
                                qm::ElementType element, qm::AttackKind kind, double factor,
                                const BarOptions& options = {});
// A sum of hits: each value the sum over the entries of calcDMG of the entry times its factor
// (ignoreDef 0, the entry's own ignorereaction).
BarView buildloopdamagebarwithcritB(const QColor& labelColour, const QString& label,
                                    std::span<const LoopEntry> entries, qm::ElementType element,
                                    qm::AttackKind kind, const BarOptions& options = {});
// Three values computed elsewhere, label black.
BarView builddamagebarwithcrit(const QString& label, const QColor& ncColour, const QColor& expColour,
                               const QColor& critColour, double nc, double exp, double crit);

// One row at the current state.
BarView evaluate(const Row& row, const EvalContext& c);

// A block as it stands: the items whose conditions hold, in display order. A tile's head comes
// as `tile`, the rest of its head column (if any) follows at the tile's depth, and its children
// follow one level deeper: with `unfolded` those of every tile, else those of the tiles that
// start unfolded (the block as first drawn).
struct ShownItem {
    enum class What { bar, gap, tile };
    What what = What::bar;
    int depth = 0;
    BarView view;       // bar, tile
    double gap = 0.0;   // gap height
};
std::vector<ShownItem> shownItems(const Block& block, const EvalContext& c, bool unfolded = true);

}  // namespace qm::app::bars
