/*
 * Builds a page that covers its host window as a child widget. A 56 px bar holds a back button and
 * a translated title, with the given content below; the layout reparents that content into the
 * page. The page follows the host's size through an event filter and restyles and retranslates on
 * the global theme and language signals. On pop it hides, emits popped and schedules its own
 * deletion.
 */
#include "components/common/full_page.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/localization.h"
#include "platform/theme.h"

namespace qm::app {

FullPage* FullPage::push(QWidget* from, QWidget* content, const QString& titleKey) {
    // The host is the top-level window of from, so the page covers the whole window and not just
    // the calling widget. A null from gives a page with no parent.
    auto* page = new FullPage(from ? from->window() : nullptr, content, titleKey);
    page->show();
    page->raise();
    // Takes focus so that Escape reaches keyPressEvent.
    page->setFocus();
    return page;
}

FullPage::FullPage(QWidget* host, QWidget* content, const QString& titleKey)
    : QWidget(host), content_(content), titleKey_(titleKey) {
    setObjectName("fullPage");
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::StrongFocus);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    bar_ = new QWidget(this);
    bar_->setObjectName("pageBar");
    bar_->setAttribute(Qt::WA_StyledBackground);
    bar_->setFixedHeight(56);
    auto* row = new QHBoxLayout(bar_);
    row->setContentsMargins(8, 0, 8, 0);
    back_ = new QToolButton(bar_);
    back_->setObjectName("backButton");
    back_->setText(QStringLiteral("\u2190"));
    back_->setAutoRaise(true);
    back_->setFixedSize(40, 40);
    back_->setCursor(Qt::PointingHandCursor);
    title_ = new QLabel(bar_);
    title_->setObjectName("pageTitle");
    row->addWidget(back_);
    row->addSpacing(8);
    row->addWidget(title_, 1);
    col->addWidget(bar_);
    col->addWidget(content_, 1);
    connect(back_, &QToolButton::clicked, this, &FullPage::pop);
    connect(&Localization::instance(), &Localization::languageChanged, this, &FullPage::retranslate);
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, &FullPage::restyle);
    if (host) {
        host->installEventFilter(this);
        // Starts at the host's full size; eventFilter follows later resizes of the host.
        setGeometry(host->rect());
    }
    retranslate();
    restyle();
}

QString FullPage::titleText() const { return title_->text(); }

void FullPage::retranslate() { title_->setText(tl(titleKey_)); }

void FullPage::restyle() {
    const Theme& t = ThemeSwitcher::instance().current();
    setStyleSheet(QStringLiteral("QWidget#fullPage { background: %1; }"
                                 "QWidget#pageBar { background: %2; }"
                                 "QLabel#pageTitle { color: %3; font-size: 20px; }"
                                 "QToolButton#backButton { color: %3; font-size: 22px; border: none; }")
                      .arg(t.background.name(), t.secondary.name(), t.onSecondary.name()));
}

void FullPage::pop() {
    hide();
    // The page is hidden before popped is emitted and only deleted later, so slots connected to
    // popped still find it alive.
    emit popped();
    deleteLater();
}

bool FullPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void FullPage::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return pop();
    QWidget::keyPressEvent(event);
}

}  // namespace qm::app
