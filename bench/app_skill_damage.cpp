// The skill damage panel after a change of the build, for the default character: from a
// GlobalState setter (which recomputes the build and notifies the panel) to the end of the
// panel's refresh; the second benchmark also lays the panel out again.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "calculator/global_state.h"
#include "calculator/init_data.h"
#include "components/skill_damage/skill_damage.h"
#include "utils/background_tasks.h"
#include "utils/log.h"
#include "variables/build_variables.h"

namespace {

void setterToRefresh(benchmark::State& state, bool layout) {
    auto old = qm::logger().setSink([](const std::string&) {});
    qm::initData();
    qm::runBackgroundTasks();
    auto& gs = qm::GlobalState::instance();
    if (!gs.allLoaded()) state.SkipWithError("the bundle did not load");
    qm::vars().currentcharacter = "10000037";
    QWidget window;  // the panel as a column of a window, not a window of its own
    window.resize(480, 900);
    auto* panel = new qm::app::SkillDamage(&window);
    panel->resize(480, 900);
    panel->setColumnHeight(900, 1400);
    window.show();
    QCoreApplication::processEvents();
    int level = 90;
    for (auto _ : state) {
        level = level == 90 ? 89 : 90;  // every value of the panel changes
        gs.setEnemyLevel(level);
        if (layout) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    QCoreApplication::processEvents();
    qm::logger().setSink(old);
}

void BM_SkillDamageSetterToRefresh(benchmark::State& state) { setterToRefresh(state, false); }
BENCHMARK(BM_SkillDamageSetterToRefresh)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_SkillDamageSetterToRefreshAndLayout(benchmark::State& state) { setterToRefresh(state, true); }
BENCHMARK(BM_SkillDamageSetterToRefreshAndLayout)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

}  // namespace
