// How quickly the program comes up, how quickly a page of photographs first
// appears, and how much memory the windows take. Runs in-process on the
// offscreen platform.

#include "bench/screens/DiaryOpeningChild.h"
#include "tests/support/FixedEnvironment.h"
#include "screens/catalogue/PageCatalogue.h"
#include "screens/startup/Program.h"
#include "core/ProgramEnvironment.h"
#include "tests/support/QuietMessages.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QPixmapCache>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

struct Session {
    QTemporaryDir folder;
    std::unique_ptr<FixedEnvironment> environment;
    std::unique_ptr<Program> program;

    Session()
    {
        QFile table(folder.filePath(QStringLiteral("syokutou.csv")));
        table.open(QIODevice::WriteOnly);
        table.write("a,b,1,2,3\r\n");
        table.close();
        environment = std::make_unique<FixedEnvironment>(folder.path());
        program = std::make_unique<Program>(*environment);
        program->windows().setExitFunction([](int) {});
    }
    ~Session()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Shown and painted once, as the user would first see it.
void showAndPaint(Program &program, const QString &name)
{
    program.windows().show(name);
    QWidget *window = program.windows().find(name);
    window->repaint();
    QCoreApplication::processEvents();
}

void StartToMenuShown(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        state.ResumeTiming();
        auto session = std::make_unique<Session>();
        showAndPaint(*session->program, QStringLiteral("Form2"));
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToMenuShown)->Unit(benchmark::kMillisecond);

// Form6 holds ten photographs and has no Load handler: what is timed is
// decoding the photographs and building and painting the page.
void FirstShowingOfTenPhotographPage(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        auto session = std::make_unique<Session>();
        state.ResumeTiming();
        showAndPaint(*session->program, QStringLiteral("Form6"));
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstShowingOfTenPhotographPage)->Unit(benchmark::kMillisecond);

long residentPeakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

void PeakMemoryWithAllPagesOpen(benchmark::State &state)
{
    for (auto _ : state) {
        Session session;
        showAndPaint(*session.program, QStringLiteral("Form2"));
        for (const PageEntry &page : pageCatalogue())
            showAndPaint(*session.program, QString::fromUtf8(page.window));
        state.counters["peak_resident_MiB"] = double(residentPeakKiB()) / 1024.0;
    }
}
BENCHMARK(PeakMemoryWithAllPagesOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (DiaryOpeningChild::isChild(argc, argv))
        return DiaryOpeningChild::run(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietMessages::install();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
