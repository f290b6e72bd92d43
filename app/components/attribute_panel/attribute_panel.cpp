/*
 * Builds the attribute column: placeholder cards, the enemy resistance card, the enemy defence
 * card and the buff panel, stacked top to bottom. Each control only writes a GlobalState setter.
 * The shown texts change later, in refresh(), when StateBridge::changed fires. A language change
 * runs retranslate(), which rewrites every label, rebuilds the enemy list and then calls
 * refresh(), so texts and selection always come from the state.
 */
#include "components/attribute_panel/attribute_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "calculator/global_state.h"
#include "components/buff_panel/buff_panel.h"
#include "components/common/drop_down.h"
#include "components/common/fit_box.h"
#include "components/common/value_slider.h"
#include "platform/localization.h"
#include "platform/panel_keys.h"
#include "platform/state_bridge.h"
#include "platform/theme.h"
#include "utils/palette.h"
#include "variables/build_variables.h"

namespace qm::app {

namespace {

// The slider keeps a fixed width, so only the label's length decides whether FitBox has to scale
// the row down.
constexpr int kSliderWidth = 200;

// The resistance row's columns: translation key and text colour, in the enemy table's order.
struct ElementColumn {
    const char* key;
    QColor color;
};
// The array size is tied to kEnemyElements.size(), and the entries must follow that table's order,
// because refresh(), resistanceCard() and the lookups pair column i with kEnemyElements[i].
std::array<ElementColumn, qm::kEnemyElements.size()> elementColumns() {
    using namespace qm::palette;
    return {{{"Physical", Qt::black},
             {"Pyro", argb(red.primary())},
             {"Hydro", argb(blue.primary())},
             {"Dendro", argb(green.primary())},
             {"Electro", argb(purple.primary())},
             {"Anemo", argb(green.shade(700))},
             {"Cryo", argb(blue.shade(100))},
             {"Geo", argb(yellow.primary())}}};
}

// The text is selectable with the mouse only, so it can be copied but not edited or reached by
// keyboard. The label stays empty until retranslate() or refresh() sets its text.
QLabel* selectable(const QString& css, QWidget* parent = nullptr) {
    auto* l = new QLabel(parent);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setStyleSheet(css);
    return l;
}

// A white card at 80 % opacity holding a title and rows.
QFrame* card(QLabel*& title, QVBoxLayout*& body) {
    // The object name scopes the style-sheet selector to this frame, so the white background and
    // rounded corners do not spill onto the child labels and rows.
    auto* c = new QFrame;
    c->setObjectName("enemyCard");
    c->setStyleSheet("QFrame#enemyCard { background: rgba(255, 255, 255, 204); border-radius: 4px; }");
    // Both out-parameters are set before return: body is the layout that callers append rows to,
    // and title is its first widget.
    body = new QVBoxLayout(c);
    body->setContentsMargins(12, 10, 12, 12);
    body->setSpacing(8);
    title = selectable("color: #212121; font-size: 20px; background: transparent;");
    body->addWidget(title);
    return c;
}

// A slider row: its text and a continuous slider, the two scaled down together to fit.
FitBox* sliderRow(QLabel*& text, ValueSlider*& slider, double min, double max) {
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    text = selectable("color: #212121; font-size: 16px; background: transparent;");
    slider = new ValueSlider(min, max, 0);
    slider->setFixedWidth(kSliderWidth);
    h->addWidget(text);
    h->addWidget(slider);
    return new FitBox(row);
}

}  // namespace

// Registration comes first so the column can be found by its PanelKey.
AttributePanel::AttributePanel(QWidget* parent)
    : ScrollColumn(argb(qm::palette::yellow.shade(50)), QMargins(8, 8, 8, 8), 8, parent) {
    registerPanel(PanelKey::attributePanel, this);
    // The basic attribute, critical, damage-bonus and reaction panels stand as their titled cards
    // until their content is built.
    for (const char* title : {"Basic Panel", "Crit Panel", "Damageplus Panel", "Reaction Panel"})
        entries_.append(new PanelPlaceholder(QString::fromLatin1(title)));
    // resistanceCard() and defenceCard() create level_, defence_ and enemyType_. They must run
    // before the connect() calls below, because those pointers are null until then.
    entries_ << resistanceCard() << defenceCard() << new BuffPanel;
    for (QWidget* w : entries_) column()->addWidget(w);
    // The trailing stretch keeps the entries packed at the top when the column is taller than its
    // content.
    column()->addStretch(1);

    connect(level_, &ValueSlider::movedWhole, this, [](int v) { qm::GlobalState::instance().setEnemyLevel(v); });
    connect(defence_, &ValueSlider::movedWhole, this, [](int v) { qm::GlobalState::instance().setEnemyDefence(v); });
    // Item values are enemy numbers written as decimal strings (see retranslate()), so toInt()
    // recovers the number. A non-numeric value would yield 0.
    connect(enemyType_, &DropDown::activated, this,
            [](const QString& value) { qm::GlobalState::instance().setEnemyType(value.toInt()); });
    connect(&StateBridge::instance(), &StateBridge::changed, this, &AttributePanel::refresh);
    connect(&Localization::instance(), &Localization::languageChanged, this, &AttributePanel::retranslate);
    // Runs last, once every widget exists. It fills texts and items and ends in refresh(), so the
    // first paint already shows the stored state.
    retranslate();
}

QWidget* AttributePanel::resistanceCard() {
    QVBoxLayout* body = nullptr;
    QFrame* c = card(resistanceTitle_, body);

    // The chooser's row also shrinks with a narrow column (the chooser's menu still opens in full).
    auto* typeRow = new QWidget;
    auto* typeLayout = new QHBoxLayout(typeRow);
    typeLayout->setContentsMargins(0, 0, 0, 0);
    typeLayout->setSpacing(0);
    enemyTypeText_ = selectable("color: #212121; font-size: 16px; background: transparent;");
    enemyType_ = new DropDown;
    // The fixed 200×50 chooser, together with the label, sets the row's natural width, which
    // FitBox scales down in a narrow column.
    enemyType_->setFixedSize(200, 50);
    typeLayout->addWidget(enemyTypeText_);
    typeLayout->addWidget(enemyType_);
    auto* typeBox = new FitBox(typeRow);
    typeBox->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    body->addWidget(typeBox);

    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(15);
    const auto columns = elementColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        auto* v = new QVBoxLayout;
        v->setSpacing(2);
        // QColor::name() gives #RRGGBB, so the style sheet receives an opaque colour.
        resistances_[i].name = selectable(
            QStringLiteral("color: %1; font-size: 14px; background: transparent;").arg(columns[i].color.name()));
        resistances_[i].value = selectable("color: black; font-size: 26px; background: transparent;");
        v->addWidget(resistances_[i].name, 0, Qt::AlignHCenter);
        v->addWidget(resistances_[i].value, 0, Qt::AlignHCenter);
        h->addLayout(v);
    }
    body->addWidget(new FitBox(row));
    return c;
}

QWidget* AttributePanel::defenceCard() {
    QVBoxLayout* body = nullptr;
    QFrame* c = card(defenceTitle_, body);
    // Level runs from 1 to 100 and DEF reduction from 0 to 100, both continuous. The state keeps
    // only their integer parts.
    body->addWidget(sliderRow(levelText_, level_, 1, 100));
    body->addWidget(sliderRow(defenceText_, defence_, 0, 100));
    return c;
}

// The enemy items are rebuilt from enemyTable on every language change. The display text is the
// translated row name and the value is the row number, so the stored selection does not depend on
// the language.
void AttributePanel::retranslate() {
    resistanceTitle_->setText(tl("EnemyResistance Panel"));
    enemyTypeText_->setText(tl("Enemytype") + QStringLiteral(": "));
    QList<QPair<QString, QString>> items;
    items.reserve(static_cast<int>(qm::enemyTable.size()));
    for (const qm::EnemyRow& row : qm::enemyTable)
        items.push_back({tl(QString::fromUtf8(row.name.data(), static_cast<int>(row.name.size()))),
                         QString::number(row.number)});
    enemyType_->setItems(items);
    const auto columns = elementColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) resistances_[i].name->setText(tl(columns[i].key));
    defenceTitle_->setText(tl("EnemyDefence Panel"));
    // Reselects the stored enemy by value and refreshes figures in the new list.
    refresh();
}

void AttributePanel::refresh() {
    const auto& gs = qm::GlobalState::instance();
    // An enemy number the table lacks (from a saved build) selects nothing.
    enemyType_->setCurrentValue(QString::number(gs.enemyType()));
    for (std::size_t i = 0; i < qm::kEnemyElements.size(); ++i)
        resistances_[i].value->setText(QString::number(gs.getEnemyResistance(qm::kEnemyElements[i])));
    showWholeRow(levelText_, QStringLiteral("EnemyLv"), level_, gs.enemyLevel());
    // The text shows vars().defReduction, the total the damage formula uses, while the slider
    // shows only gs.enemyDefence(). For example, a user value of 10 with a 30-point buff shows the
    // label followed by "%: 40%" over a slider at 10.
    defenceText_->setText(tl("EnemyDefenceDebuff") + QStringLiteral("%: ") + QString::number(qm::vars().defReduction) +
                          QStringLiteral("%"));
    defence_->showWhole(gs.enemyDefence());
}

// Finds the element's position in kEnemyElements and returns that column's figure as last set by
// refresh(). An element outside the table gives an empty string.
QString AttributePanel::resistanceText(qm::ElementType element) const {
    for (std::size_t i = 0; i < qm::kEnemyElements.size(); ++i)
        if (qm::kEnemyElements[i] == element) return resistances_[i].value->text();
    return {};
}

// Same search, returning the column's translated element name, or empty for an element outside the
// table.
QString AttributePanel::resistanceLabel(qm::ElementType element) const {
    for (std::size_t i = 0; i < qm::kEnemyElements.size(); ++i)
        if (qm::kEnemyElements[i] == element) return resistances_[i].name->text();
    return {};
}

// Both getters return the labels' text from the last refresh().
QString AttributePanel::levelText() const { return levelText_->text(); }

QString AttributePanel::defenceText() const { return defenceText_->text(); }

}  // namespace qm::app
