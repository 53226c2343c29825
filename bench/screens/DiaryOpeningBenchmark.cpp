// How long 「食事記録」 keeps the user waiting: from the press of the menu's
// button to the first paint of the window with its days, the chosen day's
// entries and the chart, on the offscreen platform, over meal logs of 0,
// 5,000, 20,000 and 100,000 lines (about five and a half picks a day, back
// from today: 20,000 lines are ten years of a diary).
// - DiaryFirstOpening: the first opening in a run, as after starting the
//   program, each in a fresh process of this benchmark on a private Xvfb
//   (the menu shown, then the press timed; offscreen where Xvfb is
//   missing); openings over the log and over an empty log
//   take turns and their medians are reported with their ratio (within 1.2
//   at 20,000 lines and 1.5 at 100,000; the empty log under 150 ms).
// - DiaryOpeningAgain: opening it again in the same run, for the record.
#include "bench/screens/DiaryOpeningChild.h"
#include "bench/support/BenchReport.h"
#include "tests/support/FixedEnvironment.h"
#include "tests/support/QuietMessages.h"
#include "screens/startup/Program.h"
#include "core/TextCodec.h"
#include "screens/WindowNames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using BenchReport::Clock;

const QDate Today(2026, 12, 3);
const char ChildFlag[] = "--diary-opening-child";

// The log of a steady diarist: lineCount picks, eleven every two days,
// the latest today; Shift-JIS as the program writes it.
QByteArray mealLog(int lineCount)
{
    static const QStringList classes{QStringLiteral("肉料理"), QStringLiteral("魚介料理"),
                                     QStringLiteral("野菜いも料理"), QStringLiteral("主食"),
                                     QStringLiteral("アルコール"), QStringLiteral("低糖質食品")};
    const int lastDay = (lineCount - 1) * 2 / 11;
    QString text;
    for (int i = 0; i < lineCount; ++i) {
        const QDate date = Today.addDays(i * 2 / 11 - lastDay);
        const int dish = (i * 37) % 900;
        text += QStringLiteral("%1,%2,料理%3, %4.5 , %5.2 , %6 \r\n")
                    .arg(date.toString(QStringLiteral("yyyy/MM/dd")), classes[dish % classes.size()])
                    .arg(dish, 3, 10, QChar(u'0'))
                    .arg(dish % 60)
                    .arg(dish % 4)
                    .arg(100 + dish);
    }
    return *TextCodec::encodeShiftJis(text);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A program folder with the food table and a meal log of lineCount lines.
struct DiaryFolder {
    QTemporaryDir folder;

    explicit DiaryFolder(int lineCount)
    {
        writeFile(folder.filePath(QStringLiteral("syokutou.csv")), "a,b,1,2,3\r\n");
        writeFile(folder.filePath(QStringLiteral("syokujikiroku.csv")), mealLog(lineCount));
    }
    QString path() const { return folder.path(); }
};

// Notes the first paint of each part of the diary that shows the log.
class PaintWatch final : public QObject
{
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool filled() const { return m_days && m_entries && m_chart; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window()->objectName() != WindowNames::Diary)
            return false;
        auto *view = qobject_cast<QAbstractScrollArea *>(widget->parentWidget());
        if (!view || view->viewport() != widget)
            return false;
        if (view->objectName() == QLatin1String("daysTable"))
            m_days = true;
        else if (view->objectName() == QLatin1String("entriesTable"))
            m_entries = true;
        else if (qobject_cast<QChartView *>(view))
            m_chart = true;
        return false;
    }

private:
    bool m_days = false;
    bool m_entries = false;
    bool m_chart = false;
};

// The program on a folder with its menu on screen.
struct DiarySession {
    std::unique_ptr<FixedEnvironment> environment;
    std::unique_ptr<Program> program;
    QPushButton *diaryButton = nullptr;

    explicit DiarySession(const QString &folder)
    {
        environment = std::make_unique<FixedEnvironment>(folder, Today);
        program = std::make_unique<Program>(*environment);
        program->windows().setExitFunction([](int) {});
        program->start();
        diaryButton = program->windows().find(WindowNames::MainMenu)->findChild<QPushButton *>(
            QStringLiteral("Command9"));
        if (!diaryButton)
            qFatal("the menu has no 食事記録 button");
        QCoreApplication::processEvents();
    }
    ~DiarySession()
    {
        program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The press and everything up to the first paint of the filled window;
    // the window is closed again outside the time. Kept out of line so that
    // a profiler can be told to count from here (callgrind --toggle-collect).
    [[gnu::noinline]] Clock::duration open()
    {
        Clock::duration took{};
        {
            PaintWatch watch;
            const auto start = Clock::now();
            QTest::mouseClick(diaryButton, Qt::LeftButton);
            const auto giveUp = start + std::chrono::minutes(10);
            while (!watch.filled() && Clock::now() < giveUp)
                QCoreApplication::processEvents();
            took = Clock::now() - start;
            if (!watch.filled())
                qFatal("the diary was not painted within ten minutes");
        }
        QWidget *diary = program->windows().find(WindowNames::Diary);
        auto *days = diary->findChild<QTableView *>(QStringLiteral("daysTable"));
        benchmark::DoNotOptimize(days->model()->rowCount());
        diary->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return took;
    }
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A private X server, as a desktop shows the windows: the figures the diary
// is held to were taken on one. Without Xvfb the fresh runs stay offscreen.
class XServer final
{
public:
    XServer()
    {
        // -noreset: the server would start over whenever its last client left.
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                                                QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!m_server.waitForStarted(5000))
            return;
        while (!m_server.canReadLine() && m_server.waitForReadyRead(10000)) { }
        const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
        if (!number.isEmpty())
            m_display = u':' + number;
    }
    ~XServer()
    {
        m_server.terminate();
        m_server.waitForFinished(2000);
    }

    // ":N", or empty when there is no server.
    const QString &display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

const XServer &xServer()
{
    static const XServer server;
    return server;
}

// One first opening in a fresh process: its time in microseconds.
double firstOpeningInAFreshRun(const QString &folder)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!xServer().display().isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), xServer().display());
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("0"));
        environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildFlag), folder});
    if (!child.waitForFinished(10 * 60 * 1000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("the opening in a fresh run failed");
    bool read = false;
    const double microseconds = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&read);
    if (!read)
        qFatal("the opening in a fresh run said no time");
    return microseconds;
}

void DiaryFirstOpening(benchmark::State &state)
{
    const int lineCount = int(state.range(0));
    const DiaryFolder empty(0);
    const DiaryFolder filled(lineCount);
    // The first runs read the libraries and fonts from the disk.
    (void)firstOpeningInAFreshRun(empty.path());
    (void)firstOpeningInAFreshRun(filled.path());
    std::vector<double> filledTimes;
    std::vector<double> emptyTimes;
    bool filledFirst = true;
    for (auto _ : state) {
        const double first = firstOpeningInAFreshRun(filledFirst ? filled.path() : empty.path());
        const double second = firstOpeningInAFreshRun(filledFirst ? empty.path() : filled.path());
        filledTimes.push_back(filledFirst ? first : second);
        emptyTimes.push_back(filledFirst ? second : first);
        state.SetIterationTime((filledFirst ? first : second) / 1e6);
        filledFirst = !filledFirst;
    }
    const double limit = lineCount >= 100000 ? 1.5 : 1.2;
    BenchReport::reportRatio(state, "open_us", median(filledTimes), "empty_open_us", median(emptyTimes), limit);
    state.counters["empty_us_limit"] = 150000;
    state.counters["lines"] = lineCount;
    state.SetLabel(xServer().display().isEmpty() ? "offscreen: no Xvfb" : "Xvfb");
}
BENCHMARK(DiaryFirstOpening)
    ->Arg(0)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(100000)
    ->UseManualTime()
    // A fresh process on a two-core machine opens in 20 ms one time and 30
    // the next; with fifteen of each, the ratio of the medians moved by a
    // tenth between runs, as much as the margin it is held to.
    ->Iterations(31)
    ->Unit(benchmark::kMillisecond);

void DiaryOpeningAgain(benchmark::State &state)
{
    const int lineCount = int(state.range(0));
    const DiaryFolder emptyFolder(0);
    const DiaryFolder filledFolder(lineCount);
    DiarySession empty(emptyFolder.path());
    DiarySession filled(filledFolder.path());
    (void)empty.open();
    (void)filled.open();
    Clock::duration openFilled{};
    Clock::duration openEmpty{};
    bool filledFirst = true;
    for (auto _ : state) {
        if (filledFirst) {
            openFilled += filled.open();
            openEmpty += empty.open();
        } else {
            openEmpty += empty.open();
            openFilled += filled.open();
        }
        filledFirst = !filledFirst;
    }
    const double iterations = double(state.iterations());
    state.counters["open_us"] = BenchReport::seconds(openFilled) / iterations * 1e6;
    state.counters["empty_open_us"] = BenchReport::seconds(openEmpty) / iterations * 1e6;
    state.counters["ratio"] = BenchReport::seconds(openFilled) / BenchReport::seconds(openEmpty);
    state.counters["lines"] = lineCount;
}
BENCHMARK(DiaryOpeningAgain)->Arg(0)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

bool DiaryOpeningChild::isChild(int argc, char **argv)
{
    return argc == 3 && qstrcmp(argv[1], ChildFlag) == 0;
}

int DiaryOpeningChild::run(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietMessages::install();
    QApplication app(argc, argv);
    DiarySession session(QString::fromLocal8Bit(argv[2]));
    const Clock::duration took = session.open();
    std::printf("%.1f\n", BenchReport::seconds(took) * 1e6);
    return 0;
}
