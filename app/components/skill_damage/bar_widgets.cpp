/*
 * Builds the widgets that show evaluated bar rows and refreshes them in place. Each row class
 * derives from SideScroll, lays out labels and AnimatedBars in its inner widget, and copies a
 * BarView's texts, colours and widths into them on display(). makeRowWidget picks the class from a
 * BarKind. displayRow then routes a view through the RowWidget interface, or for a StatBar through
 * its own update call. ExpansionTile stands apart: it folds and unfolds a body under a clickable
 * header.
 */
#include "components/skill_damage/bar_widgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/localization.h"
#include "platform/stat_bar.h"

namespace qm::app::skilldamage {

using bars::BarKind;
using bars::BarView;

namespace {

// Every label uses a pixel size, so text height does not follow the platform's point-size scaling.
QFont textFont() {
    QFont f;
    f.setPixelSize(kFontPx);
    return f;
}

// A fixed size policy keeps each label at its text width; the stretches added after labels take
// the spare room, so rows stay packed to the left.
QLabel* makeLabel(QWidget* parent, bool selectable = true) {
    auto* l = new QLabel(parent);
    l->setFont(textFont());
    if (selectable) l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return l;
}

// Unchanged text is left alone, so a refresh with equal content causes no new text layout on the
// label.
void setText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

// An invalid colour gives the default text colour.
void setTextColour(QLabel* label, const QColor& colour) {
    // The colour is compared after resolving an invalid one to the default, so repeated calls with
    // the same input change nothing; Text is set along with WindowText so both palette roles
    // agree.
    const QColor want = colour.isValid() ? colour : QPalette().color(QPalette::WindowText);
    if (label->palette().color(QPalette::WindowText) == want) return;
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, want);
    p.setColor(QPalette::Text, want);
    label->setPalette(p);
}

// Three bars stacked from the top-left corner; the stack is as wide as its widest bar.
class BarStack : public QWidget {
public:
    explicit BarStack(QWidget* parent) : QWidget(parent) {
        // Only the height is fixed here; the width follows the bars through the event filter
        // below.
        setFixedHeight(AnimatedBar::kHeight);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    void watch(AnimatedBar* bar) {
        // All bars sit at the origin so they overlap, and the filter lets the stack see each bar's
        // resizes as its width animates.
        bar->move(0, 0);
        bar->installEventFilter(this);
    }
    QSize sizeHint() const override {
        // Starts at 1 so an empty stack or zero-width bars still give a non-empty hint; with bars
        // 40, 120 and 80 wide the hint is 120.
        int w = 1;
        for (QObject* o : children())
            if (auto* b = qobject_cast<QWidget*>(o)) w = std::max(w, b->width());
        return {w, AnimatedBar::kHeight};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Any resize of a watched bar refixes the stack to the widest bar; the base result is
        // returned so the bar still gets its event.
        if (event->type() == QEvent::Resize) setFixedWidth(sizeHint().width());
        return QWidget::eventFilter(watched, event);
    }
};

}  // namespace

// --- SideScroll -------------------------------------------------------------------------------

SideScroll::SideScroll(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // When the content is narrower than the viewport the inner widget is stretched to fill it;
    // when wider, the scroll bar appears.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    inner_ = new QWidget;
    setWidget(inner_);
    inner_->setAutoFillBackground(false);  // setWidget turns it on; the card shows through
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    // Watches the inner widget for layout requests, handled in eventFilter.
    inner_->installEventFilter(this);
    // A thin bar: most blocks are wider than a narrow column.
    horizontalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal { height: 6px; background: transparent; margin: 0; }"
        "QScrollBar::handle:horizontal { background: rgba(0, 0, 0, 90); border-radius: 3px; min-width: 24px; }"
        "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0; height: 0; }"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal { background: transparent; }"));
}

// The block's height follows its content through its size hint (its vertical policy is fixed);
// content changes arrive as layout requests of the inner widget.
bool SideScroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inner_ && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void SideScroll::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Example: content needing 300 px in a 250 px block scrolls, so the hint grows by the scroll
    // bar height; updateGeometry runs only when this flips, not on every resize.
    const bool scrolls = inner_->minimumSizeHint().width() > width();
    if (scrolls != scrolls_) {
        scrolls_ = scrolls;
        updateGeometry();  // room for the scroll bar, or none
    }
}

// As high as the content, plus the scroll bar while the content is wider than the block.
QSize SideScroll::sizeHint() const {
    int h = inner_->sizeHint().height();
    if (inner_->minimumSizeHint().width() > width()) h += horizontalScrollBar()->sizeHint().height();
    // The width of 100 is only nominal; the Expanding policy lets the parent layout widen the
    // block.
    return {100, h};
}

// A zero minimum width lets the block shrink below its content and scroll instead, while the
// height keeps room for content and bar.
QSize SideScroll::minimumSizeHint() const { return {0, sizeHint().height()}; }

// --- DamageBar --------------------------------------------------------------------------------

DamageBar::DamageBar(QWidget* parent) : SideScroll(parent) {
    auto* col = new QVBoxLayout(inner());
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(1);
    // Keeps the inner widget at least as large as its content's minimum, which is the width
    // resizeEvent and sizeHint measure.
    col->setSizeConstraint(QLayout::SetMinimumSize);
    label_ = makeLabel(inner());
    col->addWidget(label_, 0, Qt::AlignLeft);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (std::size_t i = 0; i < 3; ++i) {
        names_[i] = makeLabel(inner());
        values_[i] = makeLabel(inner());
        row->addWidget(names_[i]);
        row->addWidget(values_[i]);
        // Six pixels separate the three name/value pairs, with none after the last.
        if (i < 2) row->addSpacing(6);
    }
    row->addStretch(1);
    col->addLayout(row);

    auto* stack = new BarStack(inner());
    // Critical at the back, then expected, non-critical in front (later siblings draw on top).
    for (int i = 2; i >= 0; --i) {
        // The index still matches valueText's index; only creation order is reversed, so bars_[0]
        // is created last and drawn on top.
        bars_[static_cast<std::size_t>(i)] = new AnimatedBar(QColor(), stack);
        stack->watch(bars_[static_cast<std::size_t>(i)]);
    }
    col->addWidget(stack, 0, Qt::AlignLeft | Qt::AlignTop);
}

void DamageBar::display(const BarView& view) {
    setText(label_, view.label);
    setTextColour(label_, view.labelColour);
    static const char* const kNames[3] = {"Non-Crit", "Expectation", "Crit"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Names are passed through tl on every display; setText skips the write when the
        // translation is unchanged.
        setText(names_[i], tl(kNames[i]) + QStringLiteral(":"));
        setTextColour(names_[i], Qt::black);
        setText(values_[i], view.valueText(static_cast<int>(i)));
        setTextColour(values_[i], view.colours[i]);
        // An invalid colour becomes transparent, so the bar draws nothing but still animates its
        // width.
        bars_[i]->setColor(view.colours[i].isValid() ? view.colours[i] : QColor(Qt::transparent));
        bars_[i]->setTargetWidth(view.widths[i]);
    }
}

QString DamageBar::label() const { return label_->text(); }
// Reads back the resolved colour, so an invalid view colour reads as the default text colour.
QColor DamageBar::labelColour() const { return label_->palette().color(QPalette::WindowText); }
QString DamageBar::valueText(int i) const { return values_[static_cast<std::size_t>(i)]->text(); }
QColor DamageBar::valueColour(int i) const {
    return values_[static_cast<std::size_t>(i)]->palette().color(QPalette::WindowText);
}

// --- TextLine, ValueLine, PlainBar ------------------------------------------------------------

TextLine::TextLine(QWidget* parent) : SideScroll(parent) {
    auto* row = new QHBoxLayout(inner());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetMinimumSize);
    label_ = makeLabel(inner());
    // The text colour is fixed black; display() changes only the text.
    setTextColour(label_, Qt::black);
    row->addWidget(label_);
    row->addStretch(1);
}

void TextLine::display(const BarView& view) { setText(label_, view.label); }

QString TextLine::text() const { return label_->text(); }

ValueLine::ValueLine(QWidget* parent) : SideScroll(parent) {
    auto* row = new QHBoxLayout(inner());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setSizeConstraint(QLayout::SetMinimumSize);
    label_ = makeLabel(inner());
    setTextColour(label_, Qt::black);
    value_ = makeLabel(inner());
    row->addWidget(label_);
    row->addWidget(value_);
    row->addStretch(1);
}

void ValueLine::display(const BarView& view) {
    setText(label_, view.label);
    // The suffix is appended directly to the first value, and the value label alone takes the
    // view's first colour.
    setText(value_, view.valueText(0) + view.valueSuffix);
    setTextColour(value_, view.colours[0]);
}

QString ValueLine::label() const { return label_->text(); }
QString ValueLine::valueText() const { return value_->text(); }
QColor ValueLine::valueColour() const { return value_->palette().color(QPalette::WindowText); }

PlainBar::PlainBar(QWidget* parent) : SideScroll(parent) {
    auto* row = new QHBoxLayout(inner());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetMinimumSize);
    bar_ = new AnimatedBar(QColor(), inner());
    row->addWidget(bar_, 0, Qt::AlignLeft | Qt::AlignTop);
    row->addStretch(1);
}

void PlainBar::display(const BarView& view) {
    // Same transparent fallback as DamageBar, using only the first colour and width.
    bar_->setColor(view.colours[0].isValid() ? view.colours[0] : QColor(Qt::transparent));
    bar_->setTargetWidth(view.widths[0]);
}

// --- ExpansionTile ----------------------------------------------------------------------------

ExpansionTile::ExpansionTile(QWidget* head, QWidget* parent) : QWidget(parent), head_(head) {
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    header_ = new QWidget(this);
    // The whole header is a click target, not just the arrow.
    header_->setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(header_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    head_->setParent(header_);
    // A stretch of 1 gives the head all spare width, pushing the arrow to the right edge.
    row->addWidget(head_, 1);
    arrow_ = new QToolButton(header_);
    arrow_->setAutoRaise(true);
    arrow_->setArrowType(Qt::DownArrow);
    arrow_->setFixedSize(24, 24);
    row->addWidget(arrow_, 0, Qt::AlignVCenter);
    col->addWidget(header_);
    bodyWidget_ = new QWidget(this);
    bodyLayout_ = new QVBoxLayout(bodyWidget_);
    bodyLayout_->setContentsMargins(0, 0, 0, 0);
    bodyLayout_->setSpacing(0);
    // Hidden at first, matching expanded_'s initial false.
    bodyWidget_->setVisible(false);
    col->addWidget(bodyWidget_);
    connect(arrow_, &QToolButton::clicked, this, &ExpansionTile::toggle);
    // The filter handles clicks on the header's bare area; the arrow button handles its own clicks
    // through the connection above.
    header_->installEventFilter(this);
}

void ExpansionTile::setExpanded(bool expanded) {
    // A repeated call with the current state changes neither the arrow nor the body.
    if (expanded_ == expanded) return;
    expanded_ = expanded;
    arrow_->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);
    bodyWidget_->setVisible(expanded);
}

bool ExpansionTile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == header_ && event->type() == QEvent::MouseButtonRelease) {
        // Only a left-button release toggles, but every release on the header is consumed.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) toggle();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// --- Factory ----------------------------------------------------------------------------------

QWidget* makeRowWidget(BarKind kind, QWidget* parent) {
    switch (kind) {
        // B, L and P share one widget type and differ only in their views.
        case BarKind::B:
        case BarKind::L:
        case BarKind::P: return new DamageBar(parent);
        case BarKind::S: return new StatBar(parent);
        case BarKind::T: return new TextLine(parent);
        case BarKind::I: return new PlainBar(parent);
        case BarKind::V: return new ValueLine(parent);
    }
    // Reached only for a kind value outside the listed enumerators, giving an empty widget.
    return new QWidget(parent);
}

void displayRow(QWidget* widget, const BarView& view) {
    // RowWidget is not a QObject, so it needs dynamic_cast, while StatBar is matched with
    // qobject_cast.
    if (auto* row = dynamic_cast<RowWidget*>(widget)) {
        row->display(view);
    } else if (auto* stat = qobject_cast<StatBar*>(widget)) {
        // StatBar is updated only when its label, bar colour or target width differs from the
        // view.
        if (stat->label() != view.label || stat->bar()->color() != view.colours[0] ||
            stat->bar()->targetWidth() != view.widths[0])
            stat->update(view.label, view.colours[0], view.values[0]);
    }
}

}  // namespace qm::app::skilldamage
