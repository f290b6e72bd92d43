/*
 * Holds the column-height rule: above a 1200 px window a panel is pinned at h, otherwise its
 * height bounds are released. FramePanel subclasses may override the rule, and the placeholder
 * keeps its 120 px floor when released.
 */
#include "components/main_frame/panel_placeholder.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/localization.h"

namespace qm::app {

namespace {
// h is truncated, so 1000.7 becomes a fixed 1000 px; at exactly 1200 px the panel is released.
void fixedAboveWide(QWidget* panel, double h, int windowWidth) {
    if (windowWidth > 1200) {
        panel->setFixedHeight(static_cast<int>(h));
    } else {
        panel->setMinimumHeight(0);
        panel->setMaximumHeight(QWIDGETSIZE_MAX);
    }
}
}  // namespace

void applyColumnHeight(QWidget* panel, double h, int windowWidth) {
    // A FramePanel picks its own rule through the virtual override; any other widget gets the
    // default.
    if (auto* fp = qobject_cast<FramePanel*>(panel))
        fp->setColumnHeight(h, windowWidth);
    else
        fixedAboveWide(panel, h, windowWidth);
}

void FramePanel::setColumnHeight(double h, int windowWidth) { fixedAboveWide(this, h, windowWidth); }

PanelPlaceholder::PanelPlaceholder(const QString& title, QWidget* parent) : FramePanel(parent), titleKey_(title) {
    setObjectName("panelPlaceholder");
    setStyleSheet(
        "QFrame#panelPlaceholder { background: white; border: 1px solid #E0E0E0; border-radius: 8px; }");
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 10, 12, 12);
    col->setSpacing(8);
    title_ = new QLabel(this);
    title_->setStyleSheet("color: #616161; font-size: 16px; font-weight: 600; border: none;");
    col->addWidget(title_);
    body_ = new QVBoxLayout;
    body_->setSpacing(8);
    col->addLayout(body_);
    col->addStretch(1);
    setMinimumHeight(120);
    retranslate();
    connect(&Localization::instance(), &Localization::languageChanged, this, &PanelPlaceholder::retranslate);
}

void PanelPlaceholder::setColumnHeight(double h, int windowWidth) {
    FramePanel::setColumnHeight(h, windowWidth);
    // Releasing the bounds set the minimum to 0, so the placeholder's 120 px floor is put back.
    if (windowWidth <= 1200) setMinimumHeight(120);
}

QString PanelPlaceholder::shownTitle() const { return title_->text(); }

void PanelPlaceholder::retranslate() { title_->setText(tl(titleKey_)); }

}  // namespace qm::app
