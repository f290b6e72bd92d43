/*
 * Builds the side drawer: a white, scrolling list of tiles that rebuild() recreates from scratch
 * out of the shared variables, global state, theme and language. Each show reloads the character
 * list, queues the supported but unloaded characters for loadNext to fetch one per event-loop
 * turn, and rebuilds. State, language and theme signals, each fetched character and the sponsor
 * page's return all go through rebuildIfShown, which merges them into one queued rebuild. Taps
 * open a full page, a link or the notice popup, flip the data source, set the language, or call
 * chooseCharacter, which updates the global state in one batch and then sets the theme.
 */
#include "components/side_panel/side_panel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "buildcalc/weapon_stat_control.h"
#include "calculator/global_state.h"
#include "characters/character_manager.h"
#include "components/common/full_page.h"
#include "components/common/overlay_dialog.h"
#include "components/main_frame/scroll_column.h"
#include "components/side_panel/drawer_icons.h"
#include "components/side_panel/drawer_tile.h"
#include "components/side_panel/toggle_switch.h"
#include "platform/core_link.h"
#include "platform/image_component.h"
#include "platform/localization.h"
#include "platform/state_bridge.h"
#include "platform/theme.h"
#include "platform/url_launcher.h"
#include "utils/log.h"
#include "variables/build_variables.h"

namespace qm::app {

namespace {

constexpr const char* kChineseVideoTitle = "推荐视频&专栏";
const QColor kIconColor(0x75, 0x75, 0x75);
const QColor kRed(0xF4, 0x43, 0x36);

QLabel* iconLabel(DrawerIcon icon, QWidget* parent = nullptr) {
    auto* l = new QLabel(parent);
    l->setFixedSize(24, 24);
    // A label with no parent has no screen to ask, so the icon is drawn for a ratio of 2; every
    // call here passes no parent.
    l->setPixmap(drawerIcon(icon, kIconColor, 24, parent ? parent->devicePixelRatioF() : 2.0));
    return l;
}

// The header: the character's picture as a circle of radius 40 inside a circle of radius 43 in
// the theme's secondary colour, 8 px inside the header.
class AvatarHeader : public QWidget {
public:
    AvatarHeader(const QPixmap& picture, const QColor& ring, QWidget* parent = nullptr)
        : QWidget(parent), picture_(picture), ring_(ring) {
        // 2 × 43 for the ring, 8 above and below it, and 16 more: 118 px.
        setFixedHeight(2 * 43 + 2 * 8 + 16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPointF c(width() / 2.0, height() / 2.0);
        p.setPen(Qt::NoPen);
        p.setBrush(ring_);
        p.drawEllipse(c, 43, 43);
        QPainterPath clip;
        clip.addEllipse(c, 40, 40);
        p.setClipPath(clip);
        // The picture is scaled to 80 × 80 and clipped to the radius-40 circle, leaving a 3 px
        // ring visible; a null picture draws nothing.
        p.drawPixmap(QRectF(c.x() - 40, c.y() - 40, 80, 80), picture_, picture_.rect());
        p.setClipping(false);
        p.setPen(QPen(QColor(0, 0, 0, 30), 1));
        // A 1 px line half a pixel up lies on the last pixel row, the header's bottom edge.
        p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
    }

private:
    QPixmap picture_;
    QColor ring_;
};

}  // namespace

SidePanel::SidePanel(QWidget* parent) : QWidget(parent) {
    setObjectName("sidePanel");
    // White by palette: a style sheet here would reach every tile and slow each rebuild down.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = columnScrollArea(this);
    scroll_->verticalScrollBar()->setStyleSheet(
        "QScrollBar:vertical { width: 6px; background: transparent; margin: 0; }"
        "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 70); border-radius: 3px; min-height: 24px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { width: 0; height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }");
    outer->addWidget(scroll_);
    // While the panel is hidden these signals are ignored, and a burst of them becomes one
    // rebuild.
    connect(&StateBridge::instance(), &StateBridge::changed, this, &SidePanel::rebuildIfShown);
    connect(&Localization::instance(), &Localization::languageChanged, this, &SidePanel::rebuildIfShown);
    connect(&ThemeSwitcher::instance(), &ThemeSwitcher::themeChanged, this, &SidePanel::rebuildIfShown);
}

void SidePanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every show reloads the list and rebuilds at once, because changes made while hidden were
    // dropped by rebuildIfShown.
    initState();
    rebuild();
}

void SidePanel::setCharacterMapForTests(CharacterMap map) {
    characterMap_ = std::move(map);
    // Marks the map as supplied, so initState no longer replaces it with the catalogue.
    mapForTests_ = true;
    rebuildIfShown();
}

void SidePanel::initState() {
    if (!mapForTests_) characterMap_ = qm::CharacterManager::getSortedCharacters();
    toLoad_.clear();
    for (const auto& [id, c] : characterMap_)
        if (c->supported && !c->loaded) toLoad_.push_back(id);
    // loading_ keeps a second show from starting another chain while one runs; the running chain
    // reads the refreshed toLoad_.
    if (!toLoad_.empty() && !loading_) {
        loading_ = true;
        QTimer::singleShot(0, this, &SidePanel::loadNext);
    }
}

// One detail file per turn of the event loop, so the drawer opens at once.
void SidePanel::loadNext() {
    if (toLoad_.empty()) {
        loading_ = false;
        return;
    }
    const std::string id = toLoad_.front();
    toLoad_.erase(toLoad_.begin());
    // An id no longer in the map is skipped, and the chain goes on.
    if (qm::CharacterRef* entry = characterMap_.find(id)) {
        try {
            *entry = qm::CharacterManager::loadFromRemote(*entry);
            rebuildIfShown();
        } catch (const std::exception& e) {
            // A failed fetch is logged and the character stays unloaded, so its tile stays
            // disabled until a later show queues it again.
            qm::logger().e("character " + id + " not loaded: " + e.what());
        }
    }
    // The next step is queued even after a failure; the empty check at the top ends the chain.
    QTimer::singleShot(0, this, &SidePanel::loadNext);
}

// Coalesced and queued: a change often comes from one of the list's own entries (a tap that
// chooses a character, the switch), which must outlive its handler.
void SidePanel::rebuildIfShown() {
    if (!isVisible() || rebuildPending_) return;
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
        rebuildPending_ = false;
        // Checked again, as the panel may have been hidden before the queued call ran.
        if (isVisible()) rebuild();
    });
}

void SidePanel::addTile(DrawerTile* tile) {
    column_->addWidget(tile);
    items_.push_back(tile);
}

void SidePanel::addSection(const QString& key) {
    auto* header = new SectionHeader(tl(key), ThemeSwitcher::instance().current().primary, list_);
    column_->addWidget(header);
    items_.push_back(header);
}

// The community builds, videos, toolbox and sponsor pages are, until their content is built,
// their title bar over an empty body.
DrawerTile* SidePanel::pageTile(DrawerIcon icon, const char* titleKey, bool rebuildOnReturn) {
    auto* t = new DrawerTile(iconLabel(icon), tl(titleKey), list_);
    // titleKey is kept as a raw pointer past this call; every caller here passes a string literal.
    connect(t, &DrawerTile::tapped, this, [this, titleKey, rebuildOnReturn] {
        FullPage* page = FullPage::push(this, new QWidget, titleKey);
        // Only the sponsor tile asks for this, and the connection is made for each page pushed.
        if (rebuildOnReturn) connect(page, &FullPage::popped, this, &SidePanel::rebuildIfShown);
    });
    return t;
}

DrawerTile* SidePanel::noticesTile() {
    auto* t = new DrawerTile(iconLabel(DrawerIcon::notification), tl("Notifications"), list_);
    // Without an emergency notice the subtitle is empty but still present, so the tile is at least
    // 64 px tall.
    t->setSubtitle(QString::fromStdString(qm::vars().noticeEmergency), kRed);
    connect(t, &DrawerTile::tapped, this, [this] { showNotificationPopup(); });
    return t;
}

void SidePanel::rebuild() {
    const auto& v = qm::vars();
    const auto& gs = qm::GlobalState::instance();
    const Theme& theme = ThemeSwitcher::instance().current();
    const QString lang = getLanguageCode();
    const bool emergency = !v.noticeEmergency.empty();

    // A fresh list keeps the scroll position: the drawer is rebuilt in place.
    const int scrolled = scroll_->verticalScrollBar()->value();
    // These point into the old list, which is deleted below, so they are emptied first.
    items_.clear();
    characterTiles_.clear();
    dataSource_ = nullptr;
    list_ = new QWidget;
    column_ = new QVBoxLayout(list_);
    column_->setContentsMargins(0, 0, 0, 8);
    column_->setSpacing(0);

    // 1. The current character's picture.
    QPixmap picture;
    headerPath_.clear();
    try {
        // getCharacter throws for an id the catalogue lacks; the catch then leaves picture null
        // and headerPath_ empty.
        const qm::CharacterRef c = qm::CharacterManager::getCharacter(v.currentcharacter);
        headerPath_ = QString::fromStdString(c->entity.imageurl);
        ImageOptions o;
        o.width = 80;
        picture = getImage(headerPath_, o, characterPlaceholder(*c));
    } catch (const std::exception&) {
        // An id the catalogue lacks: an empty circle.
    }
    auto* header = new AvatarHeader(picture, theme.secondary, list_);
    column_->addWidget(header);
    items_.push_back(header);

    // 2. The notices, here when there is an emergency notice.
    if (emergency) addTile(noticesTile());

    // 3. The web site and the version state.
    auto* site = new DrawerTile(iconLabel(DrawerIcon::web), tl("Official Website"), list_);
    // The subtitle is red when a newer version is available and grey otherwise.
    if (v.newVersionAvailable)
        site->setSubtitle(tl("New version ") + QString::fromStdString(v.serverVersion) + tl(" is available,please update"), kRed);
    else
        site->setSubtitle(tl("This is the latest version"));
    connect(site, &DrawerTile::tapped, this, [this] { openLink(kWebsiteKey); });
    addTile(site);

    // 4. Recommended videos: only in the Chinese UI.
    if (tl("Recommended Video") == QString::fromUtf8(kChineseVideoTitle)) addTile(pageTile(DrawerIcon::movie, "Recommended Video"));

    // 5, 6. Community builds and the toolbox.
    addTile(pageTile(DrawerIcon::trophy, "Panel Dojo"));
    addTile(pageTile(DrawerIcon::repair, "Vellmar toolbox"));

    // 7. The data source.
    auto* source = new DrawerTile(iconLabel(DrawerIcon::source),
                                  tl(gs.cnMode() ? "Datasource:China" : "Datasource:International"), list_);
    // The switch is a child of the tile; the tile's title shows the mode only as it was at this
    // rebuild.
    dataSource_ = new ToggleSwitch(source);
    dataSource_->setActiveColor(theme.primary);
    dataSource_->setChecked(gs.cnMode());
    source->setTrailing(dataSource_);
    connect(dataSource_, &ToggleSwitch::toggled, this, [](bool on) { qm::GlobalState::instance().setCnMode(on); });
    // A tap anywhere on the tile flips the switch, and its toggled handler then sets the mode.
    connect(source, &DrawerTile::tapped, dataSource_, &ToggleSwitch::toggle);
    addTile(source);

    // 8, 9. The character picker.
    addSection("character");
    for (const auto& [id, c] : characterMap_) {
        // Spoiler characters are left out unless spoiler mode is on.
        if (c->spoiler && !v.spoilermode) continue;
        ImageOptions o;
        o.width = 40;
        auto* picture = getImageComponent(QString::fromStdString(c->entity.imageurl), o, characterPlaceholder(*c));
        auto* t = new DrawerTile(picture, QString::fromStdString(c->getName(lang.toStdString())), list_);
        // Tiles of unloaded characters stay grey and ignore taps until loadNext fetches them and a
        // rebuild follows.
        t->setEnabled(c->loaded);
        t->setProperty("characterId", QString::fromStdString(id));
        // The id is copied into the handler, since the binding refers into the map being iterated.
        connect(t, &DrawerTile::tapped, this, [this, id = id] { chooseCharacter(id); });
        addTile(t);
        characterTiles_.push_back(t);
    }

    // 10. Languages: each named in its own language.
    addSection("Languages");
    for (const auto& [code, name] : {std::pair{"en", "English"}, {"zh", "简体中文"}, {"ja", "日本語"}}) {
        auto* t = new DrawerTile(iconLabel(DrawerIcon::language), QString::fromUtf8(name), list_);
        connect(t, &DrawerTile::tapped, this, [code = QString(code)] { Localization::instance().setLanguage(code); });
        addTile(t);
    }

    // 11 - 13. Settings: the makers' other application and the sponsor page.
    addSection("Settings");
    auto* other = new DrawerTile(iconLabel(DrawerIcon::appShortcut), tl(kOtherAppNameKey), list_);
    connect(other, &DrawerTile::tapped, this, [this] { openLink(kOtherAppKey); });
    addTile(other);
    addTile(pageTile(DrawerIcon::coffee, "Buy Me a Coffee", /*rebuildOnReturn=*/true));

    // 14. The notices, at the end when there is no emergency notice.
    if (!emergency) addTile(noticesTile());

    // The stretch keeps the tiles at the top when they are shorter than the view.
    column_->addStretch(1);
    // deleteLater defers the deletion to the event loop, after any handler still running on the
    // old list returns.
    if (QWidget* old = scroll_->takeWidget()) old->deleteLater();
    scroll_->setWidget(list_);
    scroll_->verticalScrollBar()->setValue(scrolled);
}

QList<QWidget*> SidePanel::items() const { return items_; }

DrawerTile* SidePanel::tile(const QString& title) const {
    for (QWidget* w : items_)
        if (auto* t = qobject_cast<DrawerTile*>(w); t && t->title() == title) return t;
    return nullptr;
}

QList<DrawerTile*> SidePanel::characterTiles() const { return characterTiles_; }

void SidePanel::chooseCharacter(const std::string& id) {
    auto& gs = qm::GlobalState::instance();
    qm::CharacterRef c;
    try {
        // An unknown id is logged and nothing changes, the theme included.
        c = qm::CharacterManager::getCharacter(id);
    } catch (const std::exception& e) {
        qm::logger().e("unknown character " + id + ": " + e.what());
        return;
    }
    {
        // One recomputation, with the reset switches, and every panel shows it.
        qm::GlobalState::Batch batch(gs);
        // The choice is recorded both in the shared variables and in the global state.
        qm::vars().currentcharacter = id;
        gs.setCurrentCharacter(id);
        // The user-defined character keeps the weapon; so does a character without a default one.
        if (id != "diy" && !c->defaultWeapon.empty()) {
            try {
                loadWeaponDetail(c->defaultWeapon);  // its stats are read at once
            } catch (const std::exception& e) {
                qm::logger().e("weapon " + c->defaultWeapon + " not loaded: " + e.what());
            }
            // Selected even when loading the weapon failed above.
            gs.setWeaponSelect(c->defaultWeapon);
        }
        // Both run inside the batch, after the weapon has been selected.
        qm::weaponstatcontrol();
        gs.updateBuff();
    }
    // The theme follows the character's element and is set only after the batch has closed.
    ThemeSwitcher::instance().setTheme(qm::themeId(c->elementType));
}

OverlayDialog* SidePanel::showNotificationPopup() {
    const auto& v = qm::vars();
    const Theme& theme = ThemeSwitcher::instance().current();
    // The dialog is parented to the panel and returned; the notices tile ignores the return value.
    auto* dialog = new OverlayDialog(this, "Notifications");
    auto* content = new QWidget;
    content->setMinimumWidth(360);
    auto* col = new QVBoxLayout(content);
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(0);
    // The coloured strip appears only with an emergency notice; the history box is always added.
    if (!v.noticeEmergency.empty()) {
        auto* strip = new QLabel(QString::fromStdString(v.noticeEmergency), content);
        strip->setObjectName("emergencyStrip");
        strip->setFixedHeight(50);
        strip->setAlignment(Qt::AlignCenter);
        strip->setWordWrap(true);
        strip->setStyleSheet(QStringLiteral("QLabel#emergencyStrip { background: %1; color: white; font-weight: bold; }")
                                 .arg(theme.primary.name()));
        col->addWidget(strip);
    }
    auto* history = new QTextBrowser(content);
    history->setObjectName("noticeHistory");
    history->setPlainText(QString::fromStdString(v.noticeHistory));
    history->setFixedHeight(100);
    history->setFrameShape(QFrame::NoFrame);
    history->setStyleSheet(
        "QTextBrowser#noticeHistory { background: white; border-bottom-left-radius: 10px;"
        " border-bottom-right-radius: 10px; padding: 8px; }");
    col->addWidget(history);
    col->addSpacing(10);
    dialog->body()->addWidget(content);
    dialog->open();
    return dialog;
}

// The key goes through tl, so the address opened is that key's translation in the current
// language.
void SidePanel::openLink(const QString& key) { UrlLauncher::instance().launch(QUrl(tl(key))); }

}  // namespace qm::app
