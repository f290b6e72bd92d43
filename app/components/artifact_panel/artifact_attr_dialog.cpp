/*
 * Builds one line for each sub-stat attribute of a slot. Each control runs a static action that
 * writes to GlobalState, and act() then redraws. redraw() reads the slot's stored values back into
 * every line, so the controls never hold state of their own. It also runs on StateBridge changes
 * and language changes, and restyle() applies the theme's colours to the card.
 */
#include "components/artifact_panel/artifact_attr_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "calculator/global_state.h"
#include "components/common/value_slider.h"
#include "platform/localization.h"
#include "platform/state_bridge.h"
#include "platform/theme.h"
#include "utils/text_helpers.h"

namespace qm::app {

using qm::ArtifactAttr;
using qm::ArtifactType;

QString shortestDecimal(double value) {
    // A whole number such as 19 gives "19" here, so ".0" is added; "inf" and "nan" are left as
    // they are.
    QString s = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!s.contains('.') && !s.contains("inf") && !s.contains("nan")) s += QStringLiteral(".0");
    return s;
}

QString subStatText(ArtifactAttr attr, double value) {
    const auto& i = qm::info(attr);
    return tl(QString::fromUtf8(i.label.data(), int(i.label.size()))) + (i.isPercent ? QStringLiteral("%") : QString()) +
           QStringLiteral(":") + shortestDecimal(value);
}

double ArtifactAttrDialog::step(ArtifactAttr attr) { return qm::info(attr).isPercent ? 0.1 : 1.0; }

// The value is rounded by formatting it with one decimal and parsing the text back.
double ArtifactAttrDialog::roundToOneDecimal(double x) { return std::stod(qm::formatFixed(x, 1)); }

void ArtifactAttrDialog::setOn(ArtifactType slot, ArtifactAttr attr, bool on) {
    auto& gs = qm::GlobalState::instance();
    // At most four sub stats a slot: a fifth switch-on is ignored.
    if (on && gs.getArtifactAttribute(slot).attrOnCount() > 3) return;
    gs.setArtifactAttrOn(slot, attr, on);
}

void ArtifactAttrDialog::setValue(ArtifactType slot, ArtifactAttr attr, double x) {
    // The slider moves continuously for a percentage, so its value is rounded before it is stored.
    qm::GlobalState::instance().setArtifactAttrValue(slot, attr, roundToOneDecimal(x));
}

namespace {
// Steps the stored value (also while switched off) and keeps it within 0 and the largest value;
// a step that changes nothing stores nothing.
void stepValue(ArtifactType slot, ArtifactAttr attr, double delta) {
    // At 0, a decrement clamps back to 0, equals the stored value and so writes nothing.
    auto& gs = qm::GlobalState::instance();
    const double v = gs.getArtifactAttribute(slot).getAttrValue(attr, true);
    const double next = std::clamp(ArtifactAttrDialog::roundToOneDecimal(v + delta), 0.0, qm::info(attr).maxSub);
    if (next != v) gs.setArtifactAttrValue(slot, attr, next);
}
}  // namespace

void ArtifactAttrDialog::incrValue(ArtifactType slot, ArtifactAttr attr) { stepValue(slot, attr, step(attr)); }

void ArtifactAttrDialog::decrValue(ArtifactType slot, ArtifactAttr attr) { stepValue(slot, attr, -step(attr)); }

ArtifactAttrDialog::ArtifactAttrDialog(QWidget* anchor, ArtifactType slot)
    : OverlayDialog(anchor, QStringLiteral("Set artifact stats:")), slot_(slot) {
    // Line i takes the i-th entry, so the list needs at least kLineCount entries.
    const auto& attrs = qm::subArtifactAttrs();
    for (int i = 0; i < kLineCount; ++i) {
        Line& l = lines_[i];
        l.attr = attrs[i];
        const auto& info = qm::info(l.attr);
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 2, 0, 2);
        row->setSpacing(12);
        l.box = new QCheckBox(line);
        l.box->setObjectName("subStatSwitch");
        row->addWidget(l.box);
        auto* column = new QWidget(line);
        column->setFixedWidth(400);
        auto* col = new QVBoxLayout(column);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(0);
        auto* arrows = new QHBoxLayout;
        l.left = new QToolButton(column);
        l.left->setObjectName("stepArrow");
        l.left->setText(QStringLiteral("\u25C0"));
        l.right = new QToolButton(column);
        l.right->setObjectName("stepArrow");
        l.right->setText(QStringLiteral("\u25B6"));
        for (QToolButton* b : {l.left, l.right}) {
            b->setFixedSize(30, 30);
            b->setCursor(Qt::PointingHandCursor);
        }
        l.text = new QLabel(column);
        l.text->setObjectName("subStatText");
        l.text->setAlignment(Qt::AlignCenter);
        l.text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        arrows->addStretch(1);
        arrows->addWidget(l.left);
        arrows->addStretch(1);
        arrows->addWidget(l.text);
        arrows->addStretch(1);
        arrows->addWidget(l.right);
        arrows->addStretch(1);
        col->addLayout(arrows);
        // One stop per unit for a flat attribute; a percentage moves freely.
        l.slider = new ValueSlider(0, info.maxSub, info.isPercent ? 0 : static_cast<int>(info.maxSub), column);
        col->addWidget(l.slider);
        row->addWidget(column);
        row->addStretch(1);
        body()->addWidget(line);

        // Copied out of the line so the connected lambdas do not depend on the loop variable.
        const ArtifactAttr attr = l.attr;
        // act() runs the action at once, so the [&] capture of the lambda's own arguments stays
        // valid.
        connect(l.box, &QCheckBox::clicked, this, [this, attr](bool on) { act([&] { setOn(slot_, attr, on); }); });
        connect(l.left, &QToolButton::clicked, this, [this, attr] { act([&] { decrValue(slot_, attr); }); });
        connect(l.right, &QToolButton::clicked, this, [this, attr] { act([&] { incrValue(slot_, attr); }); });
        connect(l.slider, &ValueSlider::moved, this, [this, attr](double x) { act([&] { setValue(slot_, attr, x); }); });
    }
    // Changes made elsewhere, and language switches, redraw the lines; a theme switch only
    // restyles them.
    connect(&StateBridge::instance(), &StateBridge::changed, this, &ArtifactAttrDialog::redraw);
    connect(&Localization::instance(), &Localization::languageChanged, this, &ArtifactAttrDialog::redraw);
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, &ArtifactAttrDialog::restyle);
    // Shows the current theme and stored values before the dialog opens.
    restyle();
    redraw();
}

ArtifactAttr ArtifactAttrDialog::attrOf(int line) const { return lines_[line].attr; }

QString ArtifactAttrDialog::lineText(int line) const { return lines_[line].text->text(); }

void ArtifactAttrDialog::redraw() {
    const qm::ArtifactAttribute& a = qm::GlobalState::instance().getArtifactAttribute(slot_);
    for (Line& l : lines_) {
        // The value shown is the stored one, including for a line that is switched off.
        const double stored = a.getAttrValue(l.attr, true);
        {
            // Keeps the programmatic check from emitting the box's signals.
            const QSignalBlocker block(l.box);
            l.box->setChecked(a.isAttrOn(l.attr));
        }
        l.text->setText(subStatText(l.attr, stored));
        l.slider->setValue(stored);
        l.slider->setIndicatorText(shortestDecimal(stored));
    }
}

void ArtifactAttrDialog::restyle() {
    const Theme& t = ThemeSwitcher::instance().current();
    // The selectors match the object names set in the constructor. A pressed arrow uses the
    // primary colour darkened to 120.
    card()->setStyleSheet(QStringLiteral("QFrame#dialogCard { background: white; border-radius: 8px; }"
                                         "QToolButton#stepArrow { background: %1; color: white; border: none;"
                                         " border-radius: 15px; font-size: 13px; }"
                                         "QToolButton#stepArrow:pressed { background: %2; }"
                                         "QLabel#subStatText { color: #212121; font-size: 16px; }"
                                         "QCheckBox#subStatSwitch::indicator { width: 20px; height: 20px; }")
                              .arg(t.primary.name(), t.primary.darker(120).name()));
}

}  // namespace qm::app
