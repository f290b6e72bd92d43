// The entry of the app benchmarks: an offscreen QApplication and the asset bundle, then every
// registered benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/bundle.h"

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qm::app::locateBundle();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
