#pragma once
// Global keys of the panels: a panel registers itself under its key when it is created, and
// other parts reach it through the key (the floating menu scrolls to a panel; the start-up
// restore and the paste action apply a build through the buff panel). A destroyed panel drops
// out of the registry by itself.
//
//     registerPanel(PanelKey::buffPanel, this);                   // in the panel's constructor
//     if (auto* p = panelAs<BuffPanel>(PanelKey::buffPanel)) ...  // elsewhere
#include <QPointer>
#include <QWidget>

namespace qm::app {

enum class PanelKey {
    mainFrame,
    characterBasic,
    weaponPanel,
    artifactPanel,
    attributePanel,
    skillDamage,
    footerPanel,
    buffPanel,
    usualBuff,
};

void registerPanel(PanelKey key, QWidget* panel);
// The panel now registered under `key`, or nullptr.
QWidget* panelOf(PanelKey key);

template <typename T>
T* panelAs(PanelKey key) {
    return qobject_cast<T*>(panelOf(key));
}

}  // namespace qm::app
