#pragma once
// The damage-bonus panel by attack kind and element. Until its content is built it stands in
// the attribute column as its titled card.
#include "components/main_frame/panel_placeholder.h"

namespace qm::app {

class ElementDamage : public PanelPlaceholder {
    Q_OBJECT
public:
    explicit ElementDamage(QWidget* parent = nullptr) : PanelPlaceholder(QStringLiteral("Damageplus Panel"), parent) {}
};

}  // namespace qm::app
