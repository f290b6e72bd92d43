/*
 * Shows the current build character's name, centred and selectable with the mouse. refresh looks
 * the name up from the build variable in the current language code, and it runs again whenever the
 * build state or the UI language changes.
 */
#include "components/wikihome/wiki_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/core_link.h"
#include "platform/localization.h"
#include "platform/state_bridge.h"
#include "variables/build_variables.h"

namespace qm::app {

WikiPage::WikiPage(QWidget* parent) : QWidget(parent) {
    auto* col = new QVBoxLayout(this);
    name_ = new QLabel(this);
    name_->setObjectName("wikiCharacterName");
    name_->setAlignment(Qt::AlignCenter);
    name_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    name_->setStyleSheet("QLabel#wikiCharacterName { color: #212121; font-size: 28px; }");
    col->addStretch(1);
    col->addWidget(name_);
    col->addStretch(2);
    connect(&StateBridge::instance(), &StateBridge::changed, this, &WikiPage::refresh);
    connect(&Localization::instance(), &Localization::languageChanged, this, &WikiPage::refresh);
    // Fills the label now, because the two signals fire only on later changes.
    refresh();
}

QString WikiPage::characterNameText() const { return name_->text(); }

void WikiPage::refresh() { name_->setText(characterName(qm::vars().currentcharacter, getLanguageCode())); }

}  // namespace qm::app
