#pragma once
// Shared by the skill damage panel's tests: a build over the real catalogues, a card's shown
// items as words and their labels.
#include <QStringList>
#include <string>
#include <vector>

#include "app/app_test_support.h"
#include "calculator/init_data.h"
#include "components/skill_damage/bar_eval.h"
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
