#include "stores/ClipboardService.h"

#include "core/Clock.h"
#include "core/PreferenceStore.h"
#include "stores/ClipboardTimer.h"
#include "stores/NativeClipboardHelper.h"

ClipboardService::ClipboardService(PreferenceStore* preferences) : m_preferences(preferences) {}

ClipboardService::~ClipboardService()
{
    *m_alive = false;
    cancelClipboardTimer();
}

PreferenceStore& ClipboardService::preferences() const
{
    return m_preferences != nullptr ? *m_preferences : PreferenceStore::instance();
}

int ClipboardService::storedTimerIndex() const
{
    const qint64 index = preferences().getInt(QString::fromLatin1(kClipboardTimerKey), ClipboardTimerHelper::kAbsentIndex);
    return ClipboardTimerHelper::indexOf(ClipboardTimerHelper::fromIndex(index));
}

bool ClipboardService::isTimerPending() const
{
    return m_timer && m_timer->isActive();
}

QCoro::Task<> ClipboardService::startClipboardTimer()
{
    // Clearing off, or Never chosen: a pending clear keeps running, so a secret
    // copied before the change still leaves the clipboard.
    if (!preferences().getBool(QString::fromLatin1(kRemoveSensitiveKey), false)) {
        co_return;
    }
    const ClipboardTimer choice = ClipboardTimerHelper::fromIndex(storedTimerIndex());
    const std::optional<qint64> delay = ClipboardTimerHelper::getDurationFromClipboardTimer(choice);
    if (!delay) {
        co_return;
    }
    cancelClipboardTimer();
    std::weak_ptr<bool> alive = m_alive;
    m_timer = TimerFactory::instance().start(*delay, [this, alive] {
        if (alive.expired() || !*alive.lock()) {
            return;
        }
        timerFinished();
    });
}

void ClipboardService::cancelClipboardTimer()
{
    if (m_timer) {
        m_timer->cancel();
        m_timer.reset();
    }
}

QCoro::Task<> ClipboardService::timerFinished()
{
    const ClipboardTimer choice = ClipboardTimerHelper::fromIndex(storedTimerIndex());
    cancelClipboardTimer();
    if (choice == ClipboardTimer::Never) {
        co_return;
    }
    // Whatever the user copied since, from another program or as a plain value,
    // is theirs: only our own secret is removed.
    if (!NativeClipboardHelper::holdsOurSecret()) {
        co_return;
    }
    co_await NativeClipboardHelper::clearClipboard();
}
