#pragma once
// A raised button in the theme's primary colour with white content: a 24 px glyph and the
// translation of its label. It follows the theme and the language by itself.
#include <QPushButton>

#include "components/footer_panel/action_icons.h"

namespace qm::app {

class ActionButton : public QPushButton {
    Q_OBJECT
public:
    ActionButton(ActionIcon icon, const QString& labelKey, QWidget* parent = nullptr);
    QString labelKey() const { return key_; }

private:
    void restyle();
    void retranslate();

    ActionIcon icon_;
    QString key_;
};

}  // namespace qm::app
