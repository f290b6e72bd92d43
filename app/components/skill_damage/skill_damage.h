#pragma once
// The skill damage panel: the fourth column of the main window. On light red it stacks four
// cards ("Normal ATK DMG Panel", "Elemental Skill Panel", "Elemental Burst Panel", "Elemental
// Reactions Panel"), each holding the card block of the current character (character_blocks.h).
//
// Refresh: after every GlobalState notification (StateBridge::changed) the panel evaluates the
// rows that are shown and updates their widgets in place, so bars animate from their old widths
// and folded tiles stay folded. Only when the build variable currentcharacter changes are the
// cards' contents built anew. The panel computes nothing of the build itself.
//
// Height: the column height while the window is wider than 1200 px (the content scrolls
// vertically inside it), otherwise the natural height of the cards.
#include <QPointer>
#include <string>
#include <vector>

#include "components/main_frame/scroll_column.h"
#include "components/skill_damage/bar_table.h"
#include "components/skill_damage/character_blocks.h"

class QLabel;
class QVBoxLayout;

namespace qm::app {

namespace skilldamage {
class ExpansionTile;
}

class SkillDamage : public ScrollColumn {
    Q_OBJECT
public:
    explicit SkillDamage(QWidget* parent = nullptr);
    ~SkillDamage() override;

    // Reads the build again (what a notification does).
    void refresh();

    // Inspection.
    // The card's frame; hidden while the current character leaves the card out.
    QWidget* cardWidget(Card card) const;
    QString cardTitleText(Card card) const;
    // The widgets of the card's content that are shown, top to bottom, tiles' children included
    // when unfolded (a tile appears as its ExpansionTile).
    QList<QWidget*> shownRowWidgets(Card card) const;
    // Every expansion tile of the card, shown or not.
    QList<skilldamage::ExpansionTile*> tiles(Card card) const;
    const std::string& builtFor() const { return builtFor_; }

private:
    struct Node {
        const bars::Item* item = nullptr;
        QWidget* widget = nullptr;  // the row's widget, the gap box, the tile or the group box
        skilldamage::ExpansionTile* tile = nullptr;
        QWidget* head = nullptr;    // a tile's head row
        std::vector<Node> headNodes;  // a tile's head column below its head row
        std::vector<Node> children;
    };
    struct CardPlace {
        Card card;
        QWidget* frame = nullptr;
        QLabel* title = nullptr;
        QWidget* body = nullptr;
        bars::Block block;
        std::vector<Node> nodes;
    };

    void rebuild(const std::string& id);
    void retranslate();
    void buildNodes(const std::vector<bars::Item>& items, QVBoxLayout* layout, QWidget* parent,
                    std::vector<Node>& out);
    void updateNodes(std::vector<Node>& nodes, const bars::EvalContext& c);

    std::vector<CardPlace> cards_;
    std::string builtFor_;
};

}  // namespace qm::app
