#pragma once
// The critical panel: critical rate and damage. Until its content is built it stands in the
// attribute column as its titled card.
#include "components/main_frame/panel_placeholder.h"

namespace qm::app {

class CriticalPanel : public PanelPlaceholder {
    Q_OBJECT
public:
    explicit CriticalPanel(QWidget* parent = nullptr) : PanelPlaceholder(QStringLiteral("Crit Panel"), parent) {}
};

}  // namespace qm::app
