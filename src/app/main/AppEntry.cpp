#include "main/AppEntry.h"

#include "core/LogHelper.h"
#include "main/Bootstrap.h"

namespace {
// One start-up per process: the module is entered once.
BootstrapContext& bootstrapContext()
{
    static BootstrapContext context;
    return context;
}
} // namespace

BootstrapContext& currentBootstrapContext()
{
    return bootstrapContext();
}

void appEntry(const QStringList& arguments, HostContext& host)
{
    auto& context = bootstrapContext();
    context.arguments = arguments;
    context.host = host;
    // Runs on the event loop; a failing step ends the start-up and is logged.
    [](BootstrapContext& ctx) -> QCoro::Task<> {
        try {
            co_await Bootstrap::run(ctx);
        } catch (const std::exception& e) {
            LogHelper::writeInLog(QStringLiteral("Start-up failed: ") + QString::fromUtf8(e.what()));
        }
    }(context);
}
