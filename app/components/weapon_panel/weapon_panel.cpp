/*
 * Shows and edits the selected weapon: a picture card that opens the chooser, and two sliders
 * whose whole values go straight into GlobalState. refresh() reads the weapon id, level and
 * refinement back from GlobalState after every StateBridge change and language change; the
 * sliders' handlers never touch the display themselves. The chooser lists weaponChoices() for the
 * current character's weapon type, using weaponPicture() for each entry's picture and name.
 * Picking one goes through setWeapon(), which stores the id and recomputes the build inside one
 * batch.
 */
#include "components/weapon_panel/weapon_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "buildcalc/weapon_stat_control.h"
#include "calculator/global_state.h"
#include "characters/character_manager.h"
#include "components/common/overlay_dialog.h"
#include "components/common/raised_card.h"
#include "components/common/value_slider.h"
#include "platform/image_component.h"
#include "platform/localization.h"
#include "platform/panel_keys.h"
#include "platform/state_bridge.h"
#include "variables/build_variables.h"
#include "weapons/weapon_manager.h"

namespace qm::app {

namespace {

struct WeaponList {
    const char* type;
    // The list order is the chooser's order.
    std::vector<const char*> ids;  // the type word last
};

const std::vector<WeaponList>& weaponLists() {
    static const std::vector<WeaponList> lists = {
        {"bow", {"15502", "15501", "15509", "15511", "15406", "15405", "15507", "15508", "15414", "15402", "15409",
                 "15503", "15401", "15403", "15304", "15512", "bow"}},
        {"sword", {"11514", "11509", "11513", "11505", "11510", "11502", "11511", "11503", "11512", "11413", "11414",
                   "11408", "11409", "11403", "11407", "11405", "11401", "11302", "sword"}},
        {"claymore", {"12512", "12503", "12510", "12502", "12511", "12412", "12409", "12411", "12504", "12501",
                      "12407", "claymore"}},
        {"pole", {"13512", "13509", "13502", "13415", "13501", "13505", "13511", "13405", "13401", "13504", "13407",
                  "13303", "13409", "13403", "13301", "pole"}},
        {"catalyst", {"14509", "14511", "14504", "14512", "14501", "14502", "14402", "14403", "14416", "14506",
                      "14406", "14302", "14301", "14505", "14514", "14426", "14424", "14425", "catalyst"}},
    };
    // Built once on first call and shared by every later call.
    return lists;
}

// The picture of a weapon id and what its placeholder shows. An id the catalogue lacks gets a
// placeholder marked "?" (no bundle picture has that path).
struct WeaponPicture {
    QString path;
    PlaceholderSpec spec;
    QString name;
};

WeaponPicture weaponPicture(const std::string& id) {
    try {
        const qm::WeaponRef w = qm::WeaponManager::getWeapon(id);
        const std::string_view type = qm::key(w->weaponType);
        return {QString::fromStdString(w->entity.imageurl),
                {QString::fromStdString(w->entity.eNname), qm::ElementType::diy, QString::fromUtf8(type.data(), int(type.size()))},
                QString::fromStdString(w->getName(getLanguageCode().toStdString()))};
    } catch (const std::exception&) {
        // An id the catalogue rejects still gets a usable picture record, and its name falls back
        // to the raw id.
        return {QStringLiteral("?"), {QStringLiteral("?"), qm::ElementType::diy, {}}, QString::fromStdString(id)};
    }
}

std::string weaponTypeOfCurrentCharacter() {
    try {
        return qm::CharacterManager::getCharacter(qm::vars().currentcharacter)->entity.weapon;
    } catch (const std::exception&) {
        // An empty type matches no list in weaponChoices(), so the chooser opens empty.
        return {};  // an unknown character: no list
    }
}

}  // namespace

std::vector<std::string> weaponChoices(const std::string& weaponType) {
    const auto catalogue = qm::WeaponManager::getWeapons();
    std::vector<std::string> out;
    for (const WeaponList& list : weaponLists()) {
        // "diy" takes every list, joined in bow, sword, claymore, pole, catalyst order.
        if (weaponType != list.type && weaponType != "diy") continue;
        for (const char* id : list.ids)
            if (std::string(id) == list.type || catalogue.contains(id)) out.emplace_back(id);
    }
    return out;
}

WeaponPanel::WeaponPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("weaponPanel");
    registerPanel(PanelKey::weaponPanel, this);
    // Alpha 204 is 0.8 × 255.
    setStyleSheet(QStringLiteral("QFrame#weaponPanel { background: rgba(255, 255, 255, 204); border-radius: 4px; }"
                                 "QLabel#rowText { color: #212121; font-size: 16px; }"));
    setFixedHeight(350);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 12, 16, 8);
    col->setSpacing(4);

    pictureCard_ = qm::app::pictureCard(214, &picture_, this);  // a 200 px picture inside
    // The returned dialog is discarded here.
    connect(pictureCard_, &RaisedCard::tapped, this, [this] { showChooser(); });
    col->addWidget(pictureCard_, 0, Qt::AlignHCenter);
    col->addStretch(1);

    auto addRow = [&](QLabel*& text, ValueSlider*& slider, double min, double max, int divisions) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        text = new QLabel(this);
        text->setObjectName("rowText");
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        slider = new ValueSlider(min, max, divisions, this);
        row->addWidget(text);
        row->addWidget(slider, 1);
        col->addLayout(row);
    };
    addRow(levelText_, level_, 1, 90, 18);
    addRow(refinementText_, refinement_, 1, 5, 4);
    // These handlers only write the state; the row texts are set only in refresh().
    connect(level_, &ValueSlider::movedWhole, this, [](int v) { qm::GlobalState::instance().setWeaponLv(v); });
    connect(refinement_, &ValueSlider::movedWhole, this, [](int v) { qm::GlobalState::instance().setWeaponRef(v); });

    connect(&StateBridge::instance(), &StateBridge::changed, this, &WeaponPanel::refresh);
    connect(&Localization::instance(), &Localization::languageChanged, this, &WeaponPanel::refresh);
    refresh();
}

QString WeaponPanel::levelText() const { return levelText_->text(); }
QString WeaponPanel::refinementText() const { return refinementText_->text(); }

void WeaponPanel::refresh() {
    const auto& gs = qm::GlobalState::instance();
    const WeaponPicture pic = weaponPicture(gs.weaponSelect());
    picture_->setSource(pic.path, pic.spec);
    showWholeRow(levelText_, QStringLiteral("Lv"), level_, gs.weaponLv());
    showWholeRow(refinementText_, QStringLiteral("Refinement"), refinement_, gs.weaponRef());
}

OverlayDialog* WeaponPanel::showChooser() {
    auto* dialog = new OverlayDialog(this, QStringLiteral("Select Weapon:"));
    for (const std::string& id : weaponChoices(weaponTypeOfCurrentCharacter())) {
        const WeaponPicture pic = weaponPicture(id);
        QPushButton* entry = dialog->addChoice(
            {400, 150}, 140, pic.path, pic.spec, [id] { return weaponPicture(id).name; }, [this, id] { setWeapon(id); });
        // The weaponId property ties each entry button to its id.
        entry->setProperty("weaponId", QString::fromStdString(id));
    }
    dialog->open();
    return dialog;
}

void WeaponPanel::setWeapon(const std::string& id) {
    auto& gs = qm::GlobalState::instance();
    // One recomputation, with the new weapon's switches, and every panel shows it.
    qm::GlobalState::Batch batch(gs);
    gs.setWeaponSelect(id);
    // weaponstatcontrol() runs after the new id is stored and before updateBuff(), so the
    // recomputation sees the reset switches of the new weapon.
    qm::weaponstatcontrol();
    gs.updateBuff();
}

}  // namespace qm::app
