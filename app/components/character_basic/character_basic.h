#pragma once
// The character editor card, the first column of the main frame.
//
// Background: the splash picture of GlobalState::currentCharacter, scaled to cover the card, over
// the theme's secondary colour. Over it, in a vertically scrolling column: the wiki button; a dark
// band with the element icon and the name of the build variable currentcharacter (the two ids
// may differ); a 200 px gap; and a translucent white panel with five sliders: level (stops 1, 10,
// 20 ... 90), the three talent levels (1 to 15) and the constellation (0 to 6). A slider stores
// the integer part of its value through the GlobalState setter; the card shows what the state
// holds (a level 85 from a saved build reads 85, its thumb between two stops).
#include <QPixmap>
#include <array>
#include <string>

#include "components/main_frame/panel_placeholder.h"
#include "utils/element_type.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace qm::app {

class ImageView;
class ValueSlider;

class CharacterBasic : public FramePanel {
    Q_OBJECT
public:
    enum Row { level, natk, eskill, eburst, cons };
    static constexpr int kRowCount = 5;

    explicit CharacterBasic(QWidget* parent = nullptr);

    ValueSlider* slider(Row row) const { return rows_[row].slider; }
    QString rowText(Row row) const;
    QString nameText() const;
    QPushButton* wikiButton() const { return wikiButton_; }
    // The element icon of currentcharacter; hidden when its element has none.
    ImageView* elementIcon() const { return elementIcon_; }
    // The picture path drawn as the background ("" when the character is unknown).
    QString backgroundPath() const { return backgroundPath_; }
    // Opens the wiki as a full page over the window.
    void openWiki();

    void setColumnHeight(double h, int windowWidth) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct RowWidgets {
        QLabel* text = nullptr;
        ValueSlider* slider = nullptr;
    };
    void refresh();
    void restyle();
    void updateBackground();
    void fitNaturalHeight();

    QScrollArea* scroll_;
    QWidget* content_;
    QPushButton* wikiButton_;
    QWidget* band_;
    ImageView* elementIcon_;
    QLabel* name_;
    QWidget* panel_;
    std::array<RowWidgets, kRowCount> rows_;
    QString backgroundPath_;
    QString backgroundFor_;  // the character and size the background was made for
    QPixmap background_;
    qm::ElementType backgroundElement_ = qm::ElementType::diy;
    QString backgroundInitial_;
    bool natural_ = false;  // at its natural height (a window up to 1200 px wide)
};

}  // namespace qm::app
