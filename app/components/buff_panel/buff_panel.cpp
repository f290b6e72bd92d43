/*
 * Hosts the options placeholder, registered as the buff panel. It turns a build, given already
 * parsed or as JSON text, into one call of an applier: the test hook when one is set, otherwise
 * applyBuildJson.
 */
#include "components/buff_panel/buff_panel.h"
#include "utils/json_text.h"

#include <stdexcept>

#include "platform/core_link.h"
#include "platform/panel_keys.h"

namespace qm::app {

namespace {
BuffPanel::Applier& testApplier() {
    // A single process-wide applier, empty until a test sets it. An empty std::function tests
    // false.
    static BuffPanel::Applier a;
    return a;
}
}  // namespace

BuffPanel::BuffPanel(QWidget* parent) : PanelPlaceholder(QStringLiteral("Options"), parent) {
    registerPanel(PanelKey::buffPanel, this);
}

void BuffPanel::setApplierForTests(Applier applier) { testApplier() = std::move(applier); }

void BuffPanel::setBuild(const QString& code, const nlohmann::json* data) {
    // Must outlive the apply call, because data may point at it.
    nlohmann::json decoded;
    if (!data) {
        try {
            decoded = qm::parseJsonText<nlohmann::json>(code.toStdString());
        } catch (const nlohmann::json::parse_error&) {
            throw std::runtime_error("The build is not valid JSON");
        } catch (const qm::JsonDepthError&) {
            throw std::runtime_error("The build is not valid JSON");
        }
        data = &decoded;
    }
    if (testApplier()) {
        testApplier()(*data);
        return;
    }
    applyBuildJson(*data);
}

}  // namespace qm::app
