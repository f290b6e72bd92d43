#pragma once
// The weapon editor card, at the top of the main frame's second column: the selected weapon's
// picture (a tap opens the weapon chooser), a level slider (stops 1, 5, 10 ... 90) and a
// refinement slider (1 to 5). The sliders store the integer part of their value through the
// GlobalState setters.
//
// The chooser lists the weapons the current character (the build variable currentcharacter) can
// wield: fixed lists of ids per weapon type, each ending with the type word that stands for the
// user-defined weapon of that type; the user-defined character sees all five lists. Ids the
// weapon catalogue lacks are left out. Choosing stores the id, resets the weapon-effect switches
// for it and recomputes the build.
#include <QFrame>
#include <string>
#include <vector>

class QLabel;

namespace qm::app {

class ImageView;
class OverlayDialog;
class RaisedCard;
class ValueSlider;

// The chooser's entries for a character whose weapon-type word is `weaponType`, in order.
std::vector<std::string> weaponChoices(const std::string& weaponType);

class WeaponPanel : public QFrame {
    Q_OBJECT
public:
    explicit WeaponPanel(QWidget* parent = nullptr);

    ImageView* picture() const { return picture_; }
    RaisedCard* pictureCard() const { return pictureCard_; }
    ValueSlider* levelSlider() const { return level_; }
    ValueSlider* refinementSlider() const { return refinement_; }
    QString levelText() const;
    QString refinementText() const;

    // Opens the chooser; returns it (it deletes itself when closed).
    OverlayDialog* showChooser();
    // The choice of one entry: store, reset the weapon-effect switches, recompute.
    void setWeapon(const std::string& id);

private:
    void refresh();

    RaisedCard* pictureCard_;
    ImageView* picture_;
    QLabel* levelText_;
    ValueSlider* level_;
    QLabel* refinementText_;
    ValueSlider* refinement_;
};

}  // namespace qm::app
