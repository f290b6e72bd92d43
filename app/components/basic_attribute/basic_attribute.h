#pragma once
// The basic attribute panel: base, bonus and total per stat. Until its content is built it
// stands in the attribute column as its titled card.
#include "components/main_frame/panel_placeholder.h"

namespace qm::app {

class BasicAttribute : public PanelPlaceholder {
    Q_OBJECT
public:
    explicit BasicAttribute(QWidget* parent = nullptr) : PanelPlaceholder(QStringLiteral("Basic Panel"), parent) {}
};

}  // namespace qm::app
