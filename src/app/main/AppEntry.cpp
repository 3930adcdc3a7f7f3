#include "main/AppEntry.h"

#include "core/AppUtils.h"
#include "core/FileModes.h"
#include "core/WorkingFolder.h"
#include "core/LogHelper.h"
#include "main/Bootstrap.h"
#include "main/StartupWiring.h"
#include "services/UrlLauncher.h"
#include "stores/ObjectBoxService.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace {
// One start-up per window; each lives as long as the process. They are never
// destroyed: their holders must not outlive the application object at exit.
std::vector<std::unique_ptr<BootstrapContext>>& contexts()
{
    static auto* all = new std::vector<std::unique_ptr<BootstrapContext>>();
    return *all;
}
} // namespace

BootstrapContext& currentBootstrapContext()
{
    if (contexts().empty()) {
        contexts().push_back(std::make_unique<BootstrapContext>());
    }
    return *contexts().back();
}

namespace {
void start(const QStringList& arguments, const HostContext& host)
{
    // Files of earlier versions may still be open to other users: close them first.
    FileModes::restrictNewFiles();
    FileModes::tightenProgramFolders();
    // Decrypted files and exports left by an earlier run (a crash, a kill) go now,
    // once per process: later windows of this process may already be using the folder.
    static const bool cleaned = [] {
        WorkingFolder::cleanUp();
        return true;
    }();
    Q_UNUSED(cleaned);
    // Only the main window has the program's link launcher and channels.
    if (host.urlLauncher) {
        AppUtils::setUrlLauncher([launcher = host.urlLauncher](const QUrl& url) { return launcher->launch(url); });
    }
    if (host.channels) {
        AppUtils::ExitHooks hooks;
        QPointer<QWidget> window = host.hostWindow;
        hooks.hideWindow = [window] {
            if (window) {
                window->hide();
            }
        };
        // Crash reporting and the worker pool have nothing to close here yet.
        hooks.shutdownSteps = {
            {QStringLiteral("CrashReporting.close"),
             []() -> QCoro::Task<> {
                 LogHelper::writeInLog(QStringLiteral("exitApp: no crash reporting to close"), LogLevel::info);
                 co_return;
             }},
            {QStringLiteral("ObjectBoxService.closeAll"), [] { return ObjectBoxService::closeAll(); }},
            {QStringLiteral("WorkerPool.dispose"),
             []() -> QCoro::Task<> {
                 LogHelper::writeInLog(QStringLiteral("exitApp: no worker pool to dispose"), LogLevel::info);
                 co_return;
             }},
        };
        hooks.channels = host.channels;
        AppUtils::setExitHooks(std::move(hooks));
    }
    contexts().push_back(std::make_unique<BootstrapContext>());
    auto& context = *contexts().back();
    context.arguments = arguments;
    context.host = host;
    context.services = defaultStartupServices();
    // Runs on the event loop; a failing step ends the start-up and is logged.
    [](BootstrapContext& ctx) -> QCoro::Task<> {
        try {
            co_await Bootstrap::run(ctx);
        } catch (const std::exception& e) {
            LogHelper::writeInLog(QStringLiteral("Start-up failed: ") + QString::fromUtf8(e.what()));
        }
    }(context);
}
} // namespace

void appEntry(const QStringList& arguments, HostContext& host)
{
    start(arguments, host);
}

void appSecondaryEntry(const QStringList& arguments, WindowHostServices& host)
{
    // Only the window's own services: no channels and no program-wide services.
    HostContext secondary;
    static_cast<WindowHostServices&>(secondary) = host;
    start(arguments, secondary);
}
