#pragma once
// The side drawer's content (character choice, data source, language, links). Until it is
// built, a titled placeholder stands in the drawer.
#include "components/main_frame/panel_placeholder.h"

namespace qm::app {

class SidePanel : public PanelPlaceholder {
    Q_OBJECT
public:
    explicit SidePanel(QWidget* parent = nullptr) : PanelPlaceholder(QStringLiteral("Menu"), parent) {}
};

}  // namespace qm::app
