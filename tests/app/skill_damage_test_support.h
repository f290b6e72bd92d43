#pragma once
// Shared by the skill damage panel's tests: a build over the real catalogues and the start every
// hand-worked build shares, a card's shown items, a row found by its label, the items as words and
// their labels.
#include <QStringList>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "calculator/init_data.h"
#include "components/skill_damage/bar_eval.h"
#include "components/skill_damage/character_blocks.h"
#include "utils/background_tasks.h"

namespace qm::app::test {

// A build over the real catalogues, recomputed, so every talent value and total is real.
class SkillDamageBuild : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        qm::initData();
        qm::runBackgroundTasks();
        ASSERT_TRUE(qm::GlobalState::instance().allLoaded());
        ASSERT_GT(qm::vars().ganyufrostflakearrowratio, 0);
    }
};

// The start of every hand-worked build: `id` (also the build variable currentcharacter) at level
// 90 with talents 10/10/10 and constellation 0, `weapon` at level 90 and refinement 1, enemy 1
// at level 90.
inline void startLevel90Build(const std::string& id, const std::string& weapon) {
    auto& gs = qm::GlobalState::instance();
    qm::vars().currentcharacter = id;
    gs.setCurrentCharacter(id);
    gs.setLevel(90);
    gs.setNatkLv(10);
    gs.setEskillLv(10);
    gs.setEburstLv(10);
    gs.setCons(0);
    gs.setWeaponSelect(weapon);
    gs.setWeaponLv(90);
    gs.setWeaponRef(1);
    gs.setEnemyType(1);
    gs.setEnemyLevel(90);
}

// What a card of the character `id` shows now, tiles unfolded unless asked otherwise.
inline std::vector<bars::ShownItem> shown(Card card, const std::string& id, bool unfolded = true) {
    return bars::shownItems(cardBlock(card, id), bars::liveContext(), unfolded);
}

// The nth row (gaps skipped) whose label is `label`, or with `prefix` begins with it; null when
// there is none.
inline const bars::ShownItem* findShown(const std::vector<bars::ShownItem>& items, const QString& label, int nth = 0,
                                        bool prefix = false) {
    for (const bars::ShownItem& s : items)
        if (s.what != bars::ShownItem::What::gap && (prefix ? s.view.label.startsWith(label) : s.view.label == label) &&
            nth-- == 0)
            return &s;
    return nullptr;
}

// The items as words: "gap" (with its height when not 10), "bar", "tile"; children of unfolded
// tiles are prefixed with ">" per level.
inline std::string shape(const std::vector<bars::ShownItem>& items) {
    QStringList out;
    for (const bars::ShownItem& s : items) {
        QString w = QString(s.depth, '>');
        if (s.what == bars::ShownItem::What::gap)
            w += s.gap == 10 ? "gap" : QString("gap%1").arg(s.gap);
        else
            w += s.what == bars::ShownItem::What::tile ? "tile" : "bar";
        out << w;
    }
    return out.join(' ').toStdString();
}

// The labels of every item but the gaps, in order.
inline QStringList labelsOf(const std::vector<bars::ShownItem>& items) {
    QStringList out;
    for (const bars::ShownItem& s : items)
        if (s.what != bars::ShownItem::What::gap) out << s.view.label;
    return out;
}

}  // namespace qm::app::test
