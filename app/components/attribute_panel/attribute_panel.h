#pragma once
// The attribute column, the third column of the main frame: on pale yellow, in one vertically
// scrolling column, the basic attribute, critical, damage-bonus and reaction panels, the enemy
// resistance card, the enemy defence card and the buff panel (PanelKey::buffPanel).
//
// Enemy resistance card: the enemy chooser (the 186 enemies of the enemy table by translated
// name) and the enemy's resistance per element as the last recomputation left it (the table
// row less the active shred buffs), in a row scaled down to fit.
// Enemy defence card: the enemy level (slider 1 to 100) and the user's DEF reduction (slider 0
// to 100); the text beside the second slider shows the total DEF reduction the damage formula
// uses (the user's value plus active character buffs), the slider only the user's own value.
//
// Every control writes one GlobalState setter; the state's listener recomputes and the column
// refreshes on the notification. The sliders store the integer part of their real value. The
// column takes the column height h while the window is wider than 1200 px, else its natural
// height.
#include <QList>
#include <array>

#include "components/main_frame/scroll_column.h"
#include "variables/enemy_table.h"

class QLabel;
class QVBoxLayout;

namespace qm::app {

class DropDown;
class ValueSlider;

class AttributePanel : public ScrollColumn {
    Q_OBJECT
public:
    explicit AttributePanel(QWidget* parent = nullptr);

    DropDown* enemyChooser() const { return enemyType_; }
    ValueSlider* levelSlider() const { return level_; }
    ValueSlider* defenceSlider() const { return defence_; }
    // The resistance shown for an element (its column's figure).
    QString resistanceText(qm::ElementType element) const;
    QString resistanceLabel(qm::ElementType element) const;
    QString levelText() const;
    QString defenceText() const;
    // The column's entries, top to bottom.
    QList<QWidget*> entries() const { return entries_; }

private:
    struct ResistanceColumn {
        QLabel* name = nullptr;
        QLabel* value = nullptr;
    };
    QWidget* resistanceCard();
    QWidget* defenceCard();
    void refresh();
    void retranslate();

    QList<QWidget*> entries_;
    QLabel* resistanceTitle_ = nullptr;
    QLabel* enemyTypeText_ = nullptr;
    DropDown* enemyType_ = nullptr;
    std::array<ResistanceColumn, qm::kEnemyElements.size()> resistances_;
    QLabel* defenceTitle_ = nullptr;
    QLabel* levelText_ = nullptr;
    ValueSlider* level_ = nullptr;
    QLabel* defenceText_ = nullptr;
    ValueSlider* defence_ = nullptr;
};

}  // namespace qm::app
