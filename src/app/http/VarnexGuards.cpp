#include "http/VarnexGuards.h"

#include "core/LogHelper.h"
#include "http/BusinessRequests.h"
#include "http/HttpPorts.h"
#include "http/LogRedaction.h"

namespace {
QHash<QString, int> g_attempts;
bool g_staleRunning = false;
QSet<QString> g_pending;

void reloadCloud(std::optional<int> reason)
{
    HttpPorts::requireHost().reloadCloudView(reason);
}
} // namespace

QString forbidResultReasonText(int code)
{
    switch (code) {
    case 0: return QStringLiteral("ForbidResultReason.UserNotFound");
    case 2: return QStringLiteral("ForbidResultReason.TwoFactorRequired");
    case 28: return QStringLiteral("ForbidResultReason.PromptLoginRequired");
    case 36: return QStringLiteral("ForbidResultReason.InvalidVarnexHash");
    default: return QStringLiteral("ForbidResultReason.%1").arg(code);
    }
}

QCoro::Task<> VarnexStaleKeyGuard::onInvalidVarnexHash(QString id)
{
    if (g_staleRunning) {
        co_return;
    }
    const int n = g_attempts.value(id, 0);
    if (n >= 2) {
        LogHelper::writeInLog(QStringLiteral("[VarnexStaleKey] gave up refreshing ") + id + QStringLiteral(" after ")
                              + QString::number(n) + QStringLiteral(" attempts"));
        co_return;
    }
    g_staleRunning = true;
    g_attempts.insert(id, n + 1);
    try {
        HttpHost& host = HttpPorts::requireHost();
        const QString key = QStringLiteral("company-key-") + id;
        const QString empty;
        co_await host.setSecureValue(key, empty);
        BusinessRequests::invalidateHttpClient(id);
        reloadCloud(std::nullopt);
    } catch (const std::exception& e) {
        try {
            LogHelper::writeInLog(QStringLiteral("[VarnexStaleKey] refresh failed: ") + errorTextForLog(e));
        } catch (...) {
        }
    }
    g_staleRunning = false;
}

void VarnexStaleKeyGuard::markValid(const QString& id) { g_attempts.remove(id); }
int VarnexStaleKeyGuard::attempts(const QString& id) { return g_attempts.value(id, 0); }
bool VarnexStaleKeyGuard::isRunning() { return g_staleRunning; }
void VarnexStaleKeyGuard::resetForTests()
{
    g_attempts.clear();
    g_staleRunning = false;
}

QCoro::Task<> VarnexPromptLoginGuard::onSignInRequired(QString id, int reason)
{
    if (g_pending.contains(id)) {
        co_return;
    }
    g_pending.insert(id);
    try {
        HttpRegistry* registry = HttpPorts::registry();
        std::optional<SelectedApplicationContext> selected;
        if (registry) {
            selected = co_await registry->selectedApplicationContext();
        }
        if (selected && selected->type == 2 && selected->id == id) {
            LogHelper::writeInLog(QStringLiteral("[VarnexPromptLogin] ") + id + QStringLiteral(" requires a new sign-in (")
                                  + forbidResultReasonText(reason) + QStringLiteral(")"));
            reloadCloud(reason);
            co_return;
        }
        g_pending.remove(id);
    } catch (const std::exception& e) {
        g_pending.remove(id);
        LogHelper::writeInLog(QStringLiteral("[VarnexPromptLogin] could not show the sign-in view: ")
                              + errorTextForLog(e));
    }
}

void VarnexPromptLoginGuard::markPending(const QString& id) { g_pending.insert(id); }
void VarnexPromptLoginGuard::markSignedIn(const QString& id) { g_pending.remove(id); }
bool VarnexPromptLoginGuard::isPending(const QString& id) { return g_pending.contains(id); }
void VarnexPromptLoginGuard::resetForTests() { g_pending.clear(); }
