#pragma once
// The sub-stat dialog of one artifact slot: one line for each of the ten attributes that can be
// sub stats, each with a switch (at most four on per slot), arrows that step the value by 0.1
// (percentage) or 1 (flat), the value as text and a slider from 0 to the attribute's largest
// sub-stat value (one stop per unit for a flat attribute, continuous for a percentage). Values
// are stored to one decimal place. Every action goes to GlobalState and the dialog redraws at
// once; a tap outside closes it.
//
// The arrows step from the stored value, also while the line is switched off (so they never
// replace a value the user set with one step), and keep it within 0 and the largest value.
#include <QString>
#include <array>

#include "artifacts/artifact_model.h"
#include "components/common/overlay_dialog.h"

class QCheckBox;
class QLabel;
class QToolButton;

namespace qm::app {

class ValueSlider;

// A stored value as text: the shortest decimal that reads back as the same number, with at least
// one digit after the point (19 -> "19.0", 5.8 -> "5.8").
QString shortestDecimal(double value);
// "ATK%:5.8", "ATK:19.0": the translated label, "%" for a percentage, ":" and the value.
QString subStatText(qm::ArtifactAttr attr, double value);

class ArtifactAttrDialog : public OverlayDialog {
    Q_OBJECT
public:
    static constexpr int kLineCount = 10;

    ArtifactAttrDialog(QWidget* anchor, qm::ArtifactType slot);

    qm::ArtifactType slot() const { return slot_; }
    // Line i edits the i-th sub-stat attribute in enumeration order.
    qm::ArtifactAttr attrOf(int line) const;
    QCheckBox* checkBox(int line) const { return lines_[line].box; }
    QToolButton* leftArrow(int line) const { return lines_[line].left; }
    QToolButton* rightArrow(int line) const { return lines_[line].right; }
    QString lineText(int line) const;
    ValueSlider* slider(int line) const { return lines_[line].slider; }

    // The actions of a line, as the controls run them.
    static void setOn(qm::ArtifactType slot, qm::ArtifactAttr attr, bool on);
    static void setValue(qm::ArtifactType slot, qm::ArtifactAttr attr, double x);
    static void incrValue(qm::ArtifactType slot, qm::ArtifactAttr attr);
    static void decrValue(qm::ArtifactType slot, qm::ArtifactAttr attr);
    // 0.1 for a percentage, 1 for a flat attribute.
    static double step(qm::ArtifactAttr attr);
    // Written with one decimal and read back: 5.849 -> 5.8, 0.1 + 0.1 + 0.1 -> 0.3.
    static double roundToOneDecimal(double x);

private:
    struct Line {
        qm::ArtifactAttr attr;
        QCheckBox* box = nullptr;
        QToolButton* left = nullptr;
        QLabel* text = nullptr;
        QToolButton* right = nullptr;
        ValueSlider* slider = nullptr;
    };
    void redraw();
    void restyle();
    // Runs an action and redraws, also when the action changed nothing (a refused switch).
    template <typename F>
    void act(F&& action) {
        action();
        redraw();
    }

    qm::ArtifactType slot_;
    std::array<Line, kLineCount> lines_;
};

}  // namespace qm::app
