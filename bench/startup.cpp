// Start-up must reach its first frame quickly: from the module's entry point to the
// first paint of the desktop base view, with an empty home (no data sources, no
// preferences). The first run is cold (every store and file is created); the later
// runs start again in a new empty home with the process already warm.
#include "desktop/DesktopBaseView.h"
#include "main/AppEntry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// Points the home and the XDG folders at a fresh empty folder.
struct EmptyHome {
    QTemporaryDir dir;
    EmptyHome()
    {
        const char* vars[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "QUENDUVAR_PROGRAMDATA_DIR"};
        const char* subs[] = {"", "/.local/share", "/.config", "/.cache", "/etc"};
        for (int i = 0; i < 5; ++i) {
            const QString p = dir.path() + QString::fromLatin1(subs[i]);
            QDir().mkpath(p);
            qputenv(vars[i], p.toLocal8Bit());
        }
    }
};

// Notes the first paint of the base view.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && qobject_cast<DesktopBaseView*>(watched) != nullptr) {
            painted = true;
        }
        return false;
    }
};

void BM_StartToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        EmptyHome home;
        // Each run gets its own host window and closes it at the end, as the program
        // closes its window; warm runs must not pile up windows of earlier runs.
        auto window = std::make_unique<QWidget>();
        FirstPaint watcher;
        qApp->installEventFilter(&watcher);
        HostContext host{{window.get()}};
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        appEntry({}, host);
        window->show();
        while (!watcher.painted && timer.elapsed() < 10'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }

        state.PauseTiming();
        if (!watcher.painted) {
            state.SkipWithError("no first frame within 10 s");
        }
        qApp->removeEventFilter(&watcher);
        window->hide();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->Name("StartToFirstFrame/cold");
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->Name("StartToFirstFrame/warm");

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    EmptyHome home;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
