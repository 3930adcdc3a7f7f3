#pragma once

#include "core/AppUtils.h"
#include "core/PreferenceStore.h"
#include "models/LockingOptions.h"
#include "shell/ShellHolders.h"

#include <memory>

// The application lock as the utilities see it: locking re-reads the stored flag into
// the window's lock state.
class AppLockStateFromNotifier final : public AppLockState {
public:
    AppLockStateFromNotifier(AppLockStateNotifier& notifier, PreferenceStore& preferences)
        : m_notifier(notifier)
        , m_preferences(preferences)
    {
    }
    void setLockApp() override
    {
        const models::LockingOptions options = models::LockingOptions::readLockingOptions(m_preferences);
        m_notifier.setLockApp(options.appIsLocked().value_or(false));
    }

private:
    AppLockStateNotifier& m_notifier;
    PreferenceStore& m_preferences;
};

// The one AppUtils of a window: the shared preference store and the window's lock state.
inline const Provider<AppUtils> appUtilsProvider{
    QStringLiteral("appUtilsProvider"), false, [](Ref& ref) {
        PreferenceStore& preferences = PreferenceStore::instance();
        auto lock = std::make_shared<AppLockStateFromNotifier>(ref.read(appLockStateNotifierProvider), preferences);
        auto* utils = new AppUtils(preferences, lock.get());
        // The lock adapter lives as long as the utilities that call it.
        return std::shared_ptr<AppUtils>(utils, [lock](AppUtils* p) { delete p; });
    }};
