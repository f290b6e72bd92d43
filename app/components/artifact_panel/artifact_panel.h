#pragma once
// The artifact editor card, under the weapon card in the main frame's second column.
//
// Top: the pictures of the two set choices A and B, each captioned "2 set"; a tap opens the
// chooser of the 33 sets. Choosing stores the key, recomputes the set flags for it and the build.
// Then one row per slot (flower, plume, sands, goblet, circlet): the slot's icon, its name and
// main stat (text when the slot allows one, else a drop-down), rarity (4 or 5) and level (stops
// 1, 4, 8, 12, 16, 20) sliders, and the summary of its switched-on sub stats; a tap on the
// summary opens the sub-stat dialog. Rows too wide for the column are scaled down to fit.
// The card corrects nothing it reads: values outside the controls' ranges are shown as stored.
#include <QFrame>
#include <QStringList>
#include <array>
#include <string>

#include "artifacts/artifact_model.h"

class QLabel;

namespace qm::app {

class ArtifactAttrDialog;
class DropDown;
class FitBox;
class ImageView;
class OverlayDialog;
class RaisedCard;
class ValueSlider;

class ArtifactPanel : public QFrame {
    Q_OBJECT
public:
    explicit ArtifactPanel(QWidget* parent = nullptr);

    // The summary lines of a slot's sub stats.
    static QStringList displayText(qm::ArtifactType slot);

    // Set choices: `which` is 'A' or 'B'.
    RaisedCard* setCard(char which) const { return sets_[setIdx(which)].card; }
    ImageView* setPicture(char which) const { return sets_[setIdx(which)].picture; }
    QString setCaption(char which) const;
    OverlayDialog* showSetChooser(char which);
    void setArtifactSet(char which, const std::string& key);

    // Slot rows.
    QString slotLabel(qm::ArtifactType slot) const;
    // nullptr for the flower and the plume, whose main stat is plain text.
    DropDown* mainStatDropDown(qm::ArtifactType slot) const { return rows_[idx(slot)].mainDrop; }
    QString mainStatText(qm::ArtifactType slot) const;
    ValueSlider* starSlider(qm::ArtifactType slot) const { return rows_[idx(slot)].star; }
    ValueSlider* levelSlider(qm::ArtifactType slot) const { return rows_[idx(slot)].level; }
    QString starText(qm::ArtifactType slot) const;
    QString levelText(qm::ArtifactType slot) const;
    RaisedCard* slotIconCard(qm::ArtifactType slot) const { return rows_[idx(slot)].iconCard; }
    RaisedCard* summaryCard(qm::ArtifactType slot) const { return rows_[idx(slot)].summary; }
    QStringList summaryLines(qm::ArtifactType slot) const;
    FitBox* rowBox(qm::ArtifactType slot) const { return rows_[idx(slot)].box; }
    FitBox* setRowBox() const { return setBox_; }
    ArtifactAttrDialog* showAttrDialog(qm::ArtifactType slot);

private:
    struct Row {
        FitBox* box = nullptr;
        RaisedCard* iconCard = nullptr;
        QLabel* slotLabel = nullptr;
        QLabel* mainText = nullptr;
        DropDown* mainDrop = nullptr;
        QLabel* starText = nullptr;
        ValueSlider* star = nullptr;
        QLabel* levelText = nullptr;
        ValueSlider* level = nullptr;
        RaisedCard* summary = nullptr;
        QWidget* summaryLines = nullptr;
    };
    struct SetChoice {
        RaisedCard* card = nullptr;
        ImageView* picture = nullptr;
        QLabel* caption = nullptr;
    };
    static int idx(qm::ArtifactType t) { return static_cast<int>(t); }
    static int setIdx(char which) { return which == 'A' ? 0 : 1; }
    QWidget* buildSetChoice(char which);
    Row buildRow(qm::ArtifactType slot);
    void retranslate();
    void refresh();
    void refreshSets();
    void refreshRow(qm::ArtifactType slot);

    FitBox* setBox_;
    std::array<SetChoice, 2> sets_;  // A and B
    std::array<Row, qm::kArtifactTypeCount> rows_;
};

}  // namespace qm::app
