// The side drawer and the attribute column: building the drawer's list anew (each opening and
// every change while it is open) with the whole picker loaded, and an enemy choice from the
// chooser to the end of the column's refresh (the recomputation included).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>

#include "calculator/global_state.h"
#include "calculator/init_data.h"
#include "characters/character_manager.h"
#include "components/attribute_panel/attribute_panel.h"
#include "components/common/drop_down.h"
#include "components/side_panel/side_panel.h"
#include "utils/background_tasks.h"
#include "utils/log.h"

namespace {

void loadAll() {
    qm::initData();
    qm::runBackgroundTasks();
    for (const auto& [id, c] : qm::CharacterManager::getSortedCharacters())
        if (!c->loaded) qm::CharacterManager::loadFromRemote(c);
}

void BM_DrawerRebuild(benchmark::State& state) {
    auto old = qm::logger().setSink([](const std::string&) {});
    loadAll();
    QWidget window;
    window.resize(400, 1000);
    auto* panel = new qm::app::SidePanel(&window);
    panel->resize(304, 1000);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        panel->rebuild();
        benchmark::DoNotOptimize(panel->items().size());
    }
    QCoreApplication::processEvents();
    qm::logger().setSink(old);
}
BENCHMARK(BM_DrawerRebuild)->Unit(benchmark::kMillisecond);

void BM_EnemyChoiceToColumnRefresh(benchmark::State& state) {
    auto old = qm::logger().setSink([](const std::string&) {});
    loadAll();
    QWidget window;
    window.resize(360, 1000);
    auto* column = new qm::app::AttributePanel(&window);
    column->resize(360, 1000);
    window.show();
    QCoreApplication::processEvents();
    int index = 0;
    for (auto _ : state) {
        index = index == 0 ? 2 : 0;  // Hilichurl and Treasure Hoarder
        column->enemyChooser()->choose(index);
    }
    QCoreApplication::processEvents();
    qm::logger().setSink(old);
}
BENCHMARK(BM_EnemyChoiceToColumnRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
