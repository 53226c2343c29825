// How long 「食事記録」 keeps the user waiting: from the press of the menu's
// button to the first paint of the window with its days, the chosen day's
// entries and the chart, in-process on the offscreen platform, over meal
// logs of 0, 5,000, 20,000 and 100,000 lines (about five and a half picks a
// day, back from today: 20,000 lines are ten years of a diary). Each
// opening takes turns with an opening over an empty log, and the two are
// reported with their ratio (within 1.2 at 20,000 lines, 1.5 at 100,000;
// the empty log itself under 150 ms).

#include "bench/support/BenchReport.h"
#include "tests/support/FixedEnvironment.h"
#include "screens/startup/Program.h"
#include "core/TextCodec.h"
#include "screens/WindowNames.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QChartView>
#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using BenchReport::Clock;
using BenchReport::reportRatio;

const QDate Today(2026, 12, 3);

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

// The program with its menu on screen, over a log of lineCount lines.
struct DiarySession {
    QTemporaryDir folder;
    std::unique_ptr<FixedEnvironment> environment;
    std::unique_ptr<Program> program;
    QPushButton *diaryButton = nullptr;

    explicit DiarySession(int lineCount)
    {
        writeFile(folder.filePath(QStringLiteral("syokutou.csv")), "a,b,1,2,3\r\n");
        writeFile(folder.filePath(QStringLiteral("syokujikiroku.csv")), mealLog(lineCount));
        environment = std::make_unique<FixedEnvironment>(folder.path(), Today);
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
    // the window is closed again outside the time.
    Clock::duration open()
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

void OpenDiaryWindow(benchmark::State &state)
{
    const int lineCount = int(state.range(0));
    DiarySession empty(0);
    DiarySession filled(lineCount);
    // The first opening builds what Qt keeps for the rest of the run.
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
    const double limit = lineCount >= 100000 ? 1.5 : 1.2;
    reportRatio(state, "open_us", openFilled, "empty_open_us", openEmpty, limit);
    state.counters["empty_us_limit"] = 150000;
    state.counters["lines"] = lineCount;
}
BENCHMARK(OpenDiaryWindow)->Arg(0)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
