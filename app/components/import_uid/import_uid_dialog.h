#pragma once
// The import dialog, modal inside the window: the player-id field (digits only, at most 10), the
// count-down button that sends the request, one card per character of the last answer (a tap
// imports it), the hints, and a strip with the showcase picture. Its state lives in ImportUid,
// so reopening shows the last characters again. A tap outside closes it.
#include <QList>

#include "components/common/overlay_dialog.h"

class QLabel;
class QLineEdit;
class QScrollArea;
class QHBoxLayout;

namespace qm::app {

class ArgonTimerButton;
class ButtonClock;
class ImportUid;
class RaisedCard;

class ImportUidDialog : public OverlayDialog {
    Q_OBJECT
public:
    // `clock` drives the count-down (the event loop's timers by default).
    ImportUidDialog(ImportUid& owner, QWidget* anchor, ButtonClock* clock = nullptr);

    void setUidText(const QString& uid);
    QLineEdit* uidField() const { return uidField_; }
    ArgonTimerButton* importButton() const { return button_; }
    // The characters' cards in slot order; each has the properties "slot" (int) and
    // "characterId" (the character a tap imports: "diy" for one the calculator does not support).
    QList<RaisedCard*> cards() const;
    QScrollArea* cardRow() const { return cardScroll_; }
    QLabel* hintLabel() const { return hint_; }
    // "Click the character icon to set the stats", shown once an answer came.
    QLabel* clickHint() const { return clickHint_; }

private:
    void refillCards();
    void retranslate();
    void restyle();

    ImportUid& owner_;
    QLabel* uidCaption_;
    QLineEdit* uidField_;
    ArgonTimerButton* button_;
    QLabel* buttonText_;
    QScrollArea* cardScroll_;
    QWidget* cardHost_;
    QHBoxLayout* cardLayout_;
    QList<RaisedCard*> cards_;
    QLabel* hint_;
    QLabel* clickHint_;
    QLabel* strip_;
};

}  // namespace qm::app
