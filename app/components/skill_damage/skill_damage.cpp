/*
 * Builds the skill damage panel: four translucent cards in kCards order, each a title over a body
 * whose widget tree mirrors the card's bars::Block. rebuild() turns each block into a tree of Node
 * records through buildNodes(), one widget per Item. refresh() rebuilds only when the current
 * character differs from builtFor_ or nothing is built yet, then updateNodes() walks each shown
 * card's tree, applying every item's condition and showing its evaluated row. Each Node points
 * into its card's block, so that block must stay unchanged while the nodes live.
 */
#include "components/skill_damage/skill_damage.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "components/skill_damage/bar_eval.h"
#include "components/skill_damage/bar_widgets.h"
#include "platform/localization.h"
#include "platform/panel_keys.h"
#include "platform/state_bridge.h"
#include "platform/theme.h"
#include "utils/palette.h"
#include "variables/build_variables.h"

namespace qm::app {

using namespace skilldamage;

namespace {

// A card: white at opacity 0.8 with rounded corners, padding 10.
class CardFrame : public QWidget {
public:
    explicit CardFrame(QWidget* parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Alpha 204 is 0.8 × 255, the card's 0.8 opacity.
        p.setBrush(QColor(255, 255, 255, 204));
        p.drawRoundedRect(QRectF(rect()), 10, 10);
    }
};

QVBoxLayout* plainColumn(QWidget* w) {
    auto* col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    return col;
}

}  // namespace

SkillDamage::SkillDamage(QWidget* parent)
    : ScrollColumn(argb(qm::palette::red.shade(50)), QMargins(10, 10, 10, 10), 20 /* the margins of two cards */,
                   parent) {
    setObjectName("skillDamage");
    registerPanel(PanelKey::skillDamage, this);
    QVBoxLayout* col = column();
    // This stretch and the one after the cards have equal factors, so the cards stay centred when
    // they are shorter than the column.
    col->addStretch(1);
    QFont titleFont;
    titleFont.setPixelSize(20);
    for (Card card : kCards) {
        CardPlace place;
        place.card = card;
        place.frame = new CardFrame;
        auto* cardCol = new QVBoxLayout(place.frame);
        cardCol->setContentsMargins(10, 10, 10, 10);
        cardCol->setSpacing(0);
        place.title = new QLabel(place.frame);
        place.title->setFont(titleFont);
        place.title->setTextInteractionFlags(Qt::TextSelectableByMouse);
        cardCol->addWidget(place.title);
        col->addWidget(place.frame);
        // cards_ follows kCards, whose order matches the enum's values, so cardWidget() and the
        // other lookups index it with static_cast<std::size_t>(card).
        cards_.push_back(std::move(place));
    }
    col->addStretch(1);

    connect(&StateBridge::instance(), &StateBridge::changed, this, &SkillDamage::refresh);
    connect(&Localization::instance(), &Localization::languageChanged, this, &SkillDamage::retranslate);
    // retranslate() ends in refresh(), and with no body built yet that first refresh builds every
    // card.
    retranslate();
}

SkillDamage::~SkillDamage() = default;

void SkillDamage::retranslate() {
    for (CardPlace& place : cards_) place.title->setText(tl(QString::fromUtf8(cardTitle(place.card))));
    refresh();
}

void SkillDamage::rebuild(const std::string& id) {
    builtFor_ = id;
    for (CardPlace& place : cards_) {
        // The nodes hold pointers into place.block's items, so they are cleared before the block
        // is replaced. Deleting the old body takes its widgets out of the frame's layout. On the
        // first build body is null and the delete does nothing.
        place.nodes.clear();
        delete place.body;
        place.block = cardBlock(place.card, id);
        place.body = new QWidget(place.frame);
        auto* bodyCol = plainColumn(place.body);
        buildNodes(place.block, bodyCol, place.body, place.nodes);
        place.frame->layout()->addWidget(place.body);
        // refresh() skips a hidden frame, so a left-out card is never evaluated.
        place.frame->setVisible(cardShown(place.card, id));
    }
}

void SkillDamage::buildNodes(const std::vector<bars::Item>& items, QVBoxLayout* layout, QWidget* parent,
                             std::vector<Node>& out) {
    out.reserve(items.size());
    for (const bars::Item& item : items) {
        Node node;
        node.item = &item;
        switch (item.type) {
            case bars::Item::Type::bar: node.widget = makeRowWidget(item.row.bar, parent); break;
            case bars::Item::Type::gap:
                node.widget = new QWidget(parent);
                node.widget->setObjectName("gap");
                node.widget->setFixedHeight(static_cast<int>(item.gapHeight));
                break;
            case bars::Item::Type::tile: {
                node.head = makeRowWidget(item.row.bar);
                QWidget* head = node.head;
                // With extra head items the head becomes a column holding the head row and those
                // items; node.head still points at the row itself, which updateNodes() fills.
                if (!item.headRest.empty()) {
                    head = new QWidget;
                    auto* headCol = plainColumn(head);
                    headCol->addWidget(node.head);
                    buildNodes(item.headRest, headCol, head, node.headNodes);
                }
                node.tile = new ExpansionTile(head, parent);
                // Only the build sets the fold; updates never touch it, so a tile the user folds
                // stays folded until the character changes.
                node.tile->setExpanded(item.startsUnfolded);
                node.widget = node.tile;
                buildNodes(item.children, node.tile->body(), node.tile, node.children);
                break;
            }
            case bars::Item::Type::group: {
                node.widget = new QWidget(parent);
                node.widget->setObjectName("group");
                buildNodes(item.children, plainColumn(node.widget), node.widget, node.children);
                break;
            }
        }
        layout->addWidget(node.widget);
        out.push_back(std::move(node));
    }
}

void SkillDamage::updateNodes(std::vector<Node>& nodes, const bars::EvalContext& c) {
    for (Node& n : nodes) {
        // The widget's hidden state changes only when it disagrees with the condition: hidden but
        // shown, or visible but not shown.
        const bool shown = n.item->condition()(c);
        if (n.widget->isHidden() == shown) n.widget->setHidden(!shown);
        // A hidden node's subtree is not evaluated; it is brought up to date on the first refresh
        // in which it shows again.
        if (!shown) continue;
        switch (n.item->type) {
            case bars::Item::Type::bar: displayRow(n.widget, bars::evaluate(n.item->row, c)); break;
            case bars::Item::Type::gap: break;
            case bars::Item::Type::tile:
                displayRow(n.head, bars::evaluate(n.item->row, c));
                updateNodes(n.headNodes, c);
                // A tile's children are updated whether it is folded or not, so unfolding shows
                // current values.
                updateNodes(n.children, c);
                break;
            case bars::Item::Type::group: updateNodes(n.children, c); break;
        }
    }
}

void SkillDamage::refresh() {
    const std::string& id = qm::vars().currentcharacter;
    // rebuild() sets every card's body together, so checking the first card is enough to tell
    // whether anything was built.
    if (id != builtFor_ || cards_.front().body == nullptr) rebuild(id);
    const bars::EvalContext c = bars::liveContext();
    for (CardPlace& place : cards_)
        if (!place.frame->isHidden()) updateNodes(place.nodes, c);
}

QWidget* SkillDamage::cardWidget(Card card) const { return cards_[static_cast<std::size_t>(card)].frame; }

QString SkillDamage::cardTitleText(Card card) const { return cards_[static_cast<std::size_t>(card)].title->text(); }

namespace {
template <typename NodeT>
void collectShown(const std::vector<NodeT>& nodes, QList<QWidget*>& out) {
    for (const NodeT& n : nodes) {
        if (n.widget->isHidden()) continue;
        // A group box is not listed itself; its shown children appear in its place.
        if (n.item->type == bars::Item::Type::group) {
            collectShown(n.children, out);
            continue;
        }
        out.push_back(n.widget);
        // Head items below a tile's head row are not walked, and a folded tile contributes only
        // itself.
        if (n.tile && n.tile->isExpanded()) collectShown(n.children, out);
    }
}

template <typename NodeT>
void collectTiles(const std::vector<NodeT>& nodes, QList<ExpansionTile*>& out) {
    for (const NodeT& n : nodes) {
        if (n.tile) out.push_back(n.tile);
        // Hidden nodes are walked too, but head items are not, so tiles nested in a head column
        // are not listed.
        collectTiles(n.children, out);
    }
}
}  // namespace

QList<QWidget*> SkillDamage::shownRowWidgets(Card card) const {
    QList<QWidget*> out;
    collectShown(cards_[static_cast<std::size_t>(card)].nodes, out);
    return out;
}

QList<ExpansionTile*> SkillDamage::tiles(Card card) const {
    QList<ExpansionTile*> out;
    collectTiles(cards_[static_cast<std::size_t>(card)].nodes, out);
    return out;
}

}  // namespace qm::app
