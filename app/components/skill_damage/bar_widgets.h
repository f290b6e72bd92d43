#pragma once
// The widgets that display evaluated bar rows (bar_eval.h). They keep their children across
// refreshes: display() only changes texts, colours and bar widths, so every bar animates from
// its old width to the new one.
//
//   SideScroll      a block as wide as its parent that scrolls sideways when its content is wider
//   DamageBar       B, L and P: the label, "Non-Crit:" value "Expectation:" value "Crit:" value,
//                   and three overlaid bars (critical at the back, expected, non-critical in front)
//   TextLine        T: a line of selectable black text
//   ValueLine       V: a black label directly followed by a coloured value
//   PlainBar        I: one bar of a given width and colour
//   ExpansionTile   a head row over children that unfold on a tap (folded at first)
#include <QScrollArea>
#include <QWidget>
#include <array>

#include "components/skill_damage/bar_eval.h"

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace qm::app {

class AnimatedBar;

namespace skilldamage {

inline constexpr int kFontPx = 15;

class SideScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit SideScroll(QWidget* parent = nullptr);
    QWidget* inner() const { return inner_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* inner_;
    bool scrolls_ = false;
};

// Displays one evaluated row.
class RowWidget {
public:
    virtual ~RowWidget() = default;
    virtual void display(const bars::BarView& view) = 0;
};

class DamageBar : public SideScroll, public RowWidget {
    Q_OBJECT
public:
    explicit DamageBar(QWidget* parent = nullptr);
    void display(const bars::BarView& view) override;

    QString label() const;
    QColor labelColour() const;
    // 0 non-critical, 1 expected, 2 critical.
    QString valueText(int i) const;
    QColor valueColour(int i) const;
    AnimatedBar* bar(int i) const { return bars_[static_cast<std::size_t>(i)]; }

private:
    QLabel* label_;
    std::array<QLabel*, 3> names_;
    std::array<QLabel*, 3> values_;
    std::array<AnimatedBar*, 3> bars_;
};

class TextLine : public SideScroll, public RowWidget {
    Q_OBJECT
public:
    explicit TextLine(QWidget* parent = nullptr);
    void display(const bars::BarView& view) override;
    QString text() const;

private:
    QLabel* label_;
};

class ValueLine : public SideScroll, public RowWidget {
    Q_OBJECT
public:
    explicit ValueLine(QWidget* parent = nullptr);
    void display(const bars::BarView& view) override;
    QString label() const;
    QString valueText() const;
    QColor valueColour() const;

private:
    QLabel* label_;
    QLabel* value_;
};

class PlainBar : public SideScroll, public RowWidget {
    Q_OBJECT
public:
    explicit PlainBar(QWidget* parent = nullptr);
    void display(const bars::BarView& view) override;
    AnimatedBar* bar() const { return bar_; }

private:
    AnimatedBar* bar_;
};

class ExpansionTile : public QWidget {
    Q_OBJECT
public:
    // `head` becomes the tile's title row.
    explicit ExpansionTile(QWidget* head, QWidget* parent = nullptr);
    QWidget* head() const { return head_; }
    QVBoxLayout* body() const { return bodyLayout_; }
    bool isExpanded() const { return expanded_; }
    void setExpanded(bool expanded);
    void toggle() { setExpanded(!expanded_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* head_;
    QWidget* header_;
    QToolButton* arrow_;
    QWidget* bodyWidget_;
    QVBoxLayout* bodyLayout_;
    bool expanded_ = false;
};

// A widget for a row of kind `kind` (S gives the platform's StatBar) and the call that displays
// a view in it.
QWidget* makeRowWidget(bars::BarKind kind, QWidget* parent = nullptr);
void displayRow(QWidget* widget, const bars::BarView& view);

}  // namespace skilldamage
}  // namespace qm::app
