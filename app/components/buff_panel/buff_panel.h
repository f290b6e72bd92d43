#pragma once
// The options panel (weapon effects, set effects, manual adjustments, the user-defined
// character's multipliers). Until its content is built this host only applies builds: it
// registers under PanelKey::buffPanel, and the start-up restore and the paste action apply a
// saved build through setBuild().
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>

#include "components/main_frame/panel_placeholder.h"

namespace qm::app {

class BuffPanel : public PanelPlaceholder {
    Q_OBJECT
public:
    using Applier = std::function<void(const nlohmann::json& build)>;

    explicit BuffPanel(QWidget* parent = nullptr);

    // Applies a saved or shared build: `data` when given, else `code` decoded as JSON. Throws
    // (a std::runtime_error with a message for the user) when the text is not JSON or the build
    // is refused; nothing is applied then.
    void setBuild(const QString& code, const nlohmann::json* data = nullptr);

    // Tests: replace what applies the decoded build.
    static void setApplierForTests(Applier applier);
};

}  // namespace qm::app
