/*
 * A fixed array indexed by the PanelKey value holds one QPointer per key, so registering again
 * replaces the entry and a destroyed panel reads back as nullptr.
 */
#include "platform/panel_keys.h"

#include <array>

namespace qm::app {

namespace {
std::array<QPointer<QWidget>, 9>& registry() {
    static std::array<QPointer<QWidget>, 9> r;
    return r;
}
}  // namespace

void registerPanel(PanelKey key, QWidget* panel) { registry()[static_cast<int>(key)] = panel; }

QWidget* panelOf(PanelKey key) { return registry()[static_cast<int>(key)].data(); }

}  // namespace qm::app
