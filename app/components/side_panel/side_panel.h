#pragma once
// The side drawer's content: the navigation and settings list of the main frame.
//
// In order: the current character's picture; the notices (second when there is an emergency
// notice, else last); the web site with the version state; the recommended videos (Chinese UI
// only); the community builds; the toolbox; the data-source switch; the character picker
// ("character"); the languages; "Settings": the makers' other application and the sponsor page.
//
// The drawer reads the build state and the start-up results without subscribing: it is built
// anew each time it opens, and while it is open whenever the build state, the language or the
// theme changes. Each opening takes the picker's list again and loads, one per event-loop turn,
// the detail files of the characters not loaded yet; their entries stay disabled until then.
// Characters marked spoiler are left out unless the unreleased-content mode is on.
//
// Choosing a character sets the build variable currentcharacter and GlobalState's character,
// selects its default weapon (the user-defined character keeps the weapon), resets the weapon
// effects, recomputes and switches the theme to the character's element. The drawer stays open.
#include <QPointer>
#include <QWidget>
#include <string>

#include "characters/character.h"
#include "components/side_panel/drawer_icons.h"
#include "utils/ordered_map.h"

class QScrollArea;
class QVBoxLayout;

namespace qm::app {

class DrawerTile;
class OverlayDialog;
class ToggleSwitch;

class SidePanel : public QWidget {
    Q_OBJECT
public:
    using CharacterMap = qm::OrderedMap<std::string, qm::CharacterRef>;

    // Link keys: their English text is the address itself, so a language's file can point them
    // elsewhere.
    static constexpr const char* kWebsiteKey = "https://quillmark.app/";
    static constexpr const char* kOtherAppNameKey = "Quillmark Planner";
    static constexpr const char* kOtherAppKey = "https://planner.quillmark.app/";

    explicit SidePanel(QWidget* parent = nullptr);

    // Builds the list anew from the state now.
    void rebuild();
    // While the drawer is shown: builds it anew on the next turn of the event loop (coalesced),
    // as every change of the build state, the language or the theme does.
    void rebuildIfShown();

    // The list's entries, in order (the header first); section headers included.
    QList<QWidget*> items() const;
    // The entry whose shown title is `title`, or nullptr.
    DrawerTile* tile(const QString& title) const;
    // The picker's entries, in order.
    QList<DrawerTile*> characterTiles() const;
    ToggleSwitch* dataSourceSwitch() const { return dataSource_; }
    const CharacterMap& characterMap() const { return characterMap_; }
    // The picture path of the header ("" when the character is unknown).
    QString headerPicturePath() const { return headerPath_; }

    void chooseCharacter(const std::string& id);
    // The notices dialog (modal, inside the window).
    OverlayDialog* showNotificationPopup();

    // Tests: the picker's list as the catalogue would give it (taken again at the next opening).
    void setCharacterMapForTests(CharacterMap map);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initState();
    void loadNext();
    void addTile(DrawerTile* tile);
    void addSection(const QString& key);
    DrawerTile* pageTile(DrawerIcon icon, const char* titleKey, bool rebuildOnReturn = false);
    DrawerTile* noticesTile();
    void openLink(const QString& key);

    QScrollArea* scroll_;
    QWidget* list_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QList<QWidget*> items_;
    QList<DrawerTile*> characterTiles_;
    ToggleSwitch* dataSource_ = nullptr;
    QString headerPath_;

    CharacterMap characterMap_;
    bool mapForTests_ = false;
    std::vector<std::string> toLoad_;
    bool loading_ = false;
    bool rebuildPending_ = false;
};

}  // namespace qm::app
