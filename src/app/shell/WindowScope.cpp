#include "shell/WindowScope.h"

#include "shell/ApplicationNotifier.h"
#include "shell/OfflineNotifier.h"

namespace {
WindowScope* g_main = nullptr;
}

WindowScope* WindowScope::main()
{
    return g_main;
}

void WindowScope::setMain(WindowScope* scope)
{
    g_main = scope;
}

void registerShellModels()
{
    RootModels::registerFactory(QStringLiteral("OfflineNotifier"), [] { return std::make_unique<OfflineNotifier>(); });
    RootModels::registerFactory(QStringLiteral("ApplicationNotifier"), [] {
        return std::make_unique<ApplicationNotifier>([]() -> DataSourceMenu* {
            auto* scope = WindowScope::main();
            return scope ? scope->menu() : nullptr;
        });
    });
}
