#pragma once
// The reaction panel: elemental mastery and reaction bonuses. Until its content is built it
// stands in the attribute column as its titled card.
#include "components/main_frame/panel_placeholder.h"

namespace qm::app {

class ElementMaster : public PanelPlaceholder {
    Q_OBJECT
public:
    explicit ElementMaster(QWidget* parent = nullptr) : PanelPlaceholder(QStringLiteral("Reaction Panel"), parent) {}
};

}  // namespace qm::app
