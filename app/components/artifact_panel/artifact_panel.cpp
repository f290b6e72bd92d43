/*
 * Shows the artifact settings of a build: two 2-set pictures (A and B) and one row per slot. Each
 * row has an icon, the slot name, the main stat, star and level sliders, and a tappable sub-stat
 * summary. Controls write straight to GlobalState, and StateBridge::changed triggers refresh(),
 * which reads every value back into the widgets. retranslate() resets texts and drop-down items
 * and then refreshes. A set picture opens a chooser dialog, and a summary opens ArtifactAttrDialog
 * for its slot.
 */
#include "components/artifact_panel/artifact_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "artifacts/artifact_stat_control.h"
#include "calculator/global_state.h"
#include "components/artifact_panel/artifact_attr_dialog.h"
#include "components/artifact_panel/artifact_set_pictures.h"
#include "components/common/drop_down.h"
#include "components/common/fit_label.h"
#include "components/common/fit_box.h"
#include "components/common/overlay_dialog.h"
#include "components/common/raised_card.h"
#include "components/common/value_slider.h"
#include "platform/image_component.h"
#include "platform/localization.h"
#include "platform/panel_keys.h"
#include "platform/state_bridge.h"
#include "utils/log.h"

namespace qm::app {

using qm::ArtifactAttr;
using qm::ArtifactType;

namespace {

// Converts a UTF-8 view without needing a terminating null.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }

// The translated label of an attribute, with "%" for a percentage (ATK% against flat ATK).
QString attrChoiceText(ArtifactAttr a) {
    const auto& i = qm::info(a);
    return tl(qs(i.label)) + (i.isPercent ? QStringLiteral("%") : QString());
}

// The picture of a set key and its placeholder. A key outside the table gets a placeholder
// marked "?" (no bundle picture has that path).
struct SetPicture {
    QString path;
    PlaceholderSpec spec;
};

// The key must be found both in the picture table and as a set name; if either lookup fails, it
// gets the "?" placeholder.
SetPicture setPictureOf(const std::string& key) {
    const auto picture = artifactSetPicture(key);
    const auto set = qm::artifactSetFromName(key);
    if (!picture || !set) return {QStringLiteral("?"), {QStringLiteral("?"), qm::ElementType::diy, {}}};
    return {qs(*picture), {qs(qm::info(*set).label), qm::ElementType::diy, {}}};
}

// Rows are drawn scaled down in a narrow column: their texts start a little larger.
constexpr const char* kRowStyle =
    "QLabel { color: #212121; font-size: 17px; }"
    "QLabel#slotLabel { font-weight: 600; }"
    "QLabel#setCaption { font-size: 17px; }"
    "QToolButton#dropDown { font-size: 15px; }";

}  // namespace

ArtifactPanel::ArtifactPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("artifactPanel");
    registerPanel(PanelKey::artifactPanel, this);
    setStyleSheet(QStringLiteral("QFrame#artifactPanel { background: rgba(255, 255, 255, 204); border-radius: 4px; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(8, 12, 8, 12);
    col->setSpacing(10);

    auto* sets = new QWidget;
    sets->setStyleSheet(kRowStyle);
    auto* setRow = new QHBoxLayout(sets);
    setRow->setContentsMargins(8, 4, 8, 4);
    setRow->setSpacing(24);
    // One picture column for set A and one for set B, indexed through setIdx.
    for (char which : {'A', 'B'}) setRow->addWidget(buildSetChoice(which));
    setBox_ = new FitBox(sets, this);
    col->addWidget(setBox_);

    // rows_ is indexed by idx(slot), one row per slot.
    for (ArtifactType slot : qm::allArtifactTypes()) {
        rows_[idx(slot)] = buildRow(slot);
        col->addWidget(rows_[idx(slot)].box);
    }

    connect(&StateBridge::instance(), &StateBridge::changed, this, &ArtifactPanel::refresh);
    connect(&Localization::instance(), &Localization::languageChanged, this, &ArtifactPanel::retranslate);
    // retranslate() also refreshes, so the panel shows the current state as soon as it is built.
    retranslate();
}

// pictureCard fills set.picture through the pointer, and refreshSets later gives it its source.
QWidget* ArtifactPanel::buildSetChoice(char which) {
    SetChoice& set = sets_[setIdx(which)];
    auto* box = new QWidget;
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(6);
    set.card = pictureCard(150, &set.picture);
    connect(set.card, &RaisedCard::tapped, this, [this, which] { showSetChooser(which); });
    set.caption = new QLabel;
    set.caption->setObjectName("setCaption");
    set.caption->setAlignment(Qt::AlignCenter);
    set.caption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    col->addWidget(set.card, 0, Qt::AlignHCenter);
    col->addWidget(set.caption);
    return box;
}

// Exactly one of mainText and mainDrop is created: a label when the slot has a single main
// attribute, otherwise a drop-down. mainStatText and retranslate check which one exists.
ArtifactPanel::Row ArtifactPanel::buildRow(ArtifactType slot) {
    Row r;
    const auto& info = qm::info(slot);
    auto* row = new QWidget;
    row->setStyleSheet(kRowStyle);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(2, 2, 2, 2);
    line->setSpacing(6);

    // Icon, slot name and main stat.
    auto* first = new QWidget;
    first->setFixedWidth(110);
    auto* firstCol = new QVBoxLayout(first);
    firstCol->setContentsMargins(0, 0, 0, 0);
    firstCol->setSpacing(2);
    ImageView* icon = nullptr;
    r.iconCard = pictureCard(50, &icon);
    icon->setSource(qs(info.icon), {qs(info.label), qm::ElementType::diy, {}});
    // The slot icon only logs the tap.
    connect(r.iconCard, &RaisedCard::tapped, this, [] { qm::logger().i("Card tapped."); });
    r.slotLabel = new QLabel;
    r.slotLabel->setObjectName("slotLabel");
    r.slotLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    firstCol->addWidget(r.iconCard, 0, Qt::AlignHCenter);
    firstCol->addWidget(r.slotLabel, 0, Qt::AlignHCenter);
    if (info.mainAttrs.size() == 1) {
        r.mainText = new QLabel;
        r.mainText->setTextInteractionFlags(Qt::TextSelectableByMouse);
        firstCol->addWidget(r.mainText, 0, Qt::AlignHCenter);
    } else {
        r.mainDrop = new DropDown;
        r.mainDrop->setFixedSize(110, 50);
        // The item's value is the attribute's name, as retranslate sets it, and is turned back
        // into the attribute here.
        connect(r.mainDrop, &DropDown::activated, this, [slot](const QString& name) {
            qm::GlobalState::instance().setArtifactMainAttr(slot, qm::artifactAttrFromName(name.toStdString()));
        });
        firstCol->addWidget(r.mainDrop);
    }
    line->addWidget(first);

    // Rarity and level.
    auto* second = new QWidget;
    auto* secondCol = new QVBoxLayout(second);
    secondCol->setContentsMargins(0, 0, 0, 0);
    secondCol->setSpacing(0);
    // Creates a label and a slider and returns both through the references into the row.
    auto sliderRow = [&](QLabel*& text, ValueSlider*& slider, double min, double max, int divisions) {
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        text = new QLabel;
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        text->setMinimumWidth(56);
        slider = new ValueSlider(min, max, divisions);
        slider->setFixedWidth(75);
        h->addWidget(text);
        h->addWidget(slider);
        secondCol->addLayout(h);
    };
    sliderRow(r.starText, r.star, 4, 5, 1);
    sliderRow(r.levelText, r.level, 1, 20, 5);
    // movedWhole passes whole numbers, which go straight to the slot's star and level.
    connect(r.star, &ValueSlider::movedWhole, this,
            [slot](int v) { qm::GlobalState::instance().setArtifactStar(slot, v); });
    connect(r.level, &ValueSlider::movedWhole, this,
            [slot](int v) { qm::GlobalState::instance().setArtifactLevel(slot, v); });
    line->addWidget(second, 0, Qt::AlignVCenter);

    // Sub-stat summary.
    r.summaryLines = new QWidget;
    r.summaryLines->setFixedWidth(156);
    auto* lines = new QVBoxLayout(r.summaryLines);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(1);
    r.summary = new RaisedCard(r.summaryLines);
    r.summary->setFixedSize(170, 100);
    // Tapping the summary opens a new sub-stat dialog for this slot each time.
    connect(r.summary, &RaisedCard::tapped, this, [this, slot] { showAttrDialog(slot); });
    line->addWidget(r.summary, 0, Qt::AlignVCenter);

    r.box = new FitBox(row, this);
    return r;
}

QStringList ArtifactPanel::displayText(ArtifactType slot) {
    const qm::ArtifactAttribute& a = qm::GlobalState::instance().getArtifactAttribute(slot);
    // A placeholder line appears when no sub stat is on. Otherwise there is one line per
    // switched-on attribute, in enumeration order.
    if (a.attrOnCount() == 0) return {tl(QStringLiteral("Please click to set stats"))};
    QStringList out;
    for (ArtifactAttr attr : qm::subArtifactAttrs())
        if (a.isAttrOn(attr)) out << subStatText(attr, a.getAttrValue(attr));
    return out;
}

QString ArtifactPanel::setCaption(char which) const { return sets_[setIdx(which)].caption->text(); }
QString ArtifactPanel::slotLabel(ArtifactType slot) const { return rows_[idx(slot)].slotLabel->text(); }
QString ArtifactPanel::starText(ArtifactType slot) const { return rows_[idx(slot)].starText->text(); }
QString ArtifactPanel::levelText(ArtifactType slot) const { return rows_[idx(slot)].levelText->text(); }

QString ArtifactPanel::mainStatText(ArtifactType slot) const {
    const Row& r = rows_[idx(slot)];
    // Reads whichever main-stat widget this row was built with.
    return r.mainText ? r.mainText->text() : r.mainDrop->currentText();
}

QStringList ArtifactPanel::summaryLines(ArtifactType slot) const {
    QStringList out;
    // Only direct children are read, which are the labels refreshRow creates.
    for (FitLabel* l : rows_[idx(slot)].summaryLines->findChildren<FitLabel*>(QString(), Qt::FindDirectChildrenOnly))
        out << l->text();
    return out;
}

void ArtifactPanel::retranslate() {
    for (SetChoice& set : sets_) set.caption->setText(tl(QStringLiteral("2 set")));
    for (ArtifactType slot : qm::allArtifactTypes()) {
        const auto& info = qm::info(slot);
        Row& r = rows_[idx(slot)];
        r.slotLabel->setText(tl(qs(info.label) + QStringLiteral(":")));
        if (r.mainText) {
            r.mainText->setText(tl(qs(qm::info(info.mainAttrs.front()).label)));
        } else {
            // Each item pairs the translated label, with "%" for a percentage, with the
            // attribute's name as its value.
            QList<QPair<QString, QString>> items;
            for (ArtifactAttr a : info.mainAttrs) items.append({attrChoiceText(a), qs(qm::info(a).name)});
            r.mainDrop->setItems(items);
        }
    }
    refresh();
}

void ArtifactPanel::refresh() {
    refreshSets();
    for (ArtifactType slot : qm::allArtifactTypes()) refreshRow(slot);
}

void ArtifactPanel::refreshSets() {
    const auto& gs = qm::GlobalState::instance();
    // The pairs hold copies of the set choices, but picture is a pointer, so the panel's own image
    // views are updated.
    for (const auto& [set, key] : {std::pair{sets_[0], gs.artifactSetA()}, std::pair{sets_[1], gs.artifactSetB()}}) {
        const SetPicture p = setPictureOf(key);
        set.picture->setSource(p.path, p.spec);
    }
}

void ArtifactPanel::refreshRow(ArtifactType slot) {
    const auto& gs = qm::GlobalState::instance();
    Row& r = rows_[idx(slot)];
    // A main attribute outside the slot's list (an applied build) selects nothing.
    if (r.mainDrop) r.mainDrop->setCurrentValue(qs(qm::info(gs.getArtifactMainAttr(slot)).name));
    showWholeRow(r.starText, QStringLiteral("Star"), r.star, gs.getArtifactStar(slot));
    showWholeRow(r.levelText, QStringLiteral("Lv"), r.level, gs.getArtifactLevel(slot));

    const QStringList lines = displayText(slot);
    // The summary is rebuilt only when its text differs, so an unchanged row keeps its labels.
    if (lines != summaryLines(slot)) {
        auto* col = static_cast<QVBoxLayout*>(r.summaryLines->layout());
        // The old labels are deleted before the new ones are added, so summaryLines reads only the
        // current text.
        qDeleteAll(r.summaryLines->findChildren<FitLabel*>(QString(), Qt::FindDirectChildrenOnly));
        for (const QString& text : lines) {
            // A long line ("Critical Damage%:21.8") shrinks to the card's width.
            auto* l = new FitLabel(r.summaryLines);
            l->setPixelSize(15);
            l->setColor(QColor(0x21, 0x21, 0x21));
            l->setText(text);
            col->addWidget(l);
        }
    }
}

// A new dialog is built on every tap, with one choice for each entry in the picture table.
OverlayDialog* ArtifactPanel::showSetChooser(char which) {
    auto* dialog = new OverlayDialog(
        this, which == 'A' ? QStringLiteral("Select Artifact 2-Set A:") : QStringLiteral("Select Artifact 2-Set B:"));
    for (const ArtifactSetPicture& entry : artifactSetPictures()) {
        const std::string key(entry.key);
        const SetPicture p = setPictureOf(key);
        // The caption is passed as a function that returns the translated set label. Choosing an
        // entry stores its key for set A or B.
        QPushButton* button = dialog->addChoice(
            {400, 110}, 100, p.path, p.spec, [label = p.spec.name] { return tl(label); },
            [this, which, key] { setArtifactSet(which, key); });
        // The button carries its set key as the "setKey" property.
        button->setProperty("setKey", QString::fromStdString(key));
    }
    dialog->open();
    return dialog;
}

void ArtifactPanel::setArtifactSet(char which, const std::string& key) {
    auto& gs = qm::GlobalState::instance();
    // One recomputation, with the new set flags, and every panel shows it.
    qm::GlobalState::Batch batch(gs);
    if (which == 'A')
        gs.setArtifactSetA(key);
    else
        gs.setArtifactSetB(key);
    // The stat control and the buff update run inside the same batch as the set change.
    qm::artifactstatcontrol(which == 'A' ? "A" : "B", key);
    gs.updateBuff();
}

ArtifactAttrDialog* ArtifactPanel::showAttrDialog(ArtifactType slot) {
    // A new dialog parented to the panel; it is returned to the caller after it opens.
    auto* dialog = new ArtifactAttrDialog(this, slot);
    dialog->open();
    return dialog;
}

}  // namespace qm::app
