/*
 * A heap singleton holding one GlobalState listener handle; -1 means that none is registered.
 */
#include "platform/state_bridge.h"

#include "calculator/global_state.h"

namespace qm::app {

StateBridge& StateBridge::instance() {
    static StateBridge* b = new StateBridge();  // lives as long as the program
    return *b;
}

StateBridge::StateBridge() { reattach(); }

StateBridge::~StateBridge() {
    if (handle_ >= 0) qm::GlobalState::instance().removeListener(handle_);
}

void StateBridge::reattach() {
    auto& gs = qm::GlobalState::instance();
    // Removing the old handle first keeps a repeated reattach from emitting changed() twice for
    // each notification.
    if (handle_ >= 0) gs.removeListener(handle_);
    handle_ = gs.addListener([this] { emit changed(); });
}

}  // namespace qm::app
