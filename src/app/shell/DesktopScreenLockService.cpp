#include "shell/DesktopScreenLockService.h"

#include "core/MethodChannel.h"

namespace {
MethodChannelHub* g_channels = nullptr;
} // namespace

DesktopScreenLockService& DesktopScreenLockService::instance()
{
    static DesktopScreenLockService* const service = [] {
        auto* s = new DesktopScreenLockService;
        s->m_useProcessChannels = true;
        return s;
    }();
    return *service;
}

void DesktopScreenLockService::setChannels(MethodChannelHub* channels)
{
    g_channels = channels;
}

DesktopScreenLockService::DesktopScreenLockService(MethodChannelHub* channels, QObject* parent)
    : QObject(parent), m_channels(channels), m_useProcessChannels(false)
{
}

void DesktopScreenLockService::initialize()
{
    if (m_registered) {
        return;
    }
    MethodChannelHub* hub = m_useProcessChannels ? g_channels : m_channels;
    if (hub == nullptr) {
        return;
    }
    m_registered = true;
    QPointer<DesktopScreenLockService> self(this);
    hub->channel(MethodChannelHub::kScreenLock)
        .setModuleHandler([self](const QString& method, const Json& arguments) -> QCoro::Task<Json> {
            if (self) {
                self->handleNative(method, arguments);
            }
            co_return Json();
        });
}

bool DesktopScreenLockService::readBool(const Json& arguments, const char* key)
{
    if (!arguments.is_object()) {
        return false;
    }
    const auto it = arguments.find(key);
    return it != arguments.end() && it->is_boolean() && it->get<bool>();
}

void DesktopScreenLockService::handleNative(const QString& method, const Json& arguments)
{
    if (method == QStringLiteral("onLockStateChanged")) {
        m_locked = readBool(arguments, "locked");
    } else if (method == QStringLiteral("onSleepStateChanged")) {
        m_sleeping = readBool(arguments, "sleeping");
    } else {
        return;
    }
    const bool paused = isPaused();
    if (m_emitted && paused == m_lastEmitted) {
        return;
    }
    m_emitted = true;
    m_lastEmitted = paused;
    emit stream(paused);
}
