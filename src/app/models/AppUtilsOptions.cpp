// The instance part of AppUtils: the options kept in the preference store. It lives
// beside the option records it reads and writes; the class is declared with the rest
// of the utilities.
#include "core/AppUtils.h"

#include "core/Clock.h"
#include "core/LogHelper.h"
#include "core/PreferenceStore.h"
#include "core/StringHelper.h"
#include "models/LockingOptions.h"
#include "models/RecordType.h"
#include "models/SearchOptions.h"

#include <QHostInfo>

#include <mutex>

namespace {
const QString kSearchOptions = QStringLiteral("searchOptions");
const QString kOlderSearchOptions = QStringLiteral("ostrelSearchOptions");
const QString kSearchParameter = QStringLiteral("searchParameter");
const QString kIgnorePwnCheck = QStringLiteral("ignorePwnCheck");

std::mutex g_hostNameMutex;
std::function<QString()> g_hostName;

QString hostName()
{
    std::lock_guard lock(g_hostNameMutex);
    return g_hostName ? g_hostName() : QHostInfo::localHostName();
}

models::SearchOptions defaultSearchOptions()
{
    models::SearchOptions options = models::SearchOptions::fromJson(Json::object());
    for (auto setter : {&models::SearchOptions::setIncludeAll, &models::SearchOptions::setIncludeUsername,
                        &models::SearchOptions::setIncludeUrl, &models::SearchOptions::setIncludeDescription,
                        &models::SearchOptions::setIncludeTags, &models::SearchOptions::setIncludeHost,
                        &models::SearchOptions::setIncludeFolder, &models::SearchOptions::setIncludeType,
                        &models::SearchOptions::setIncludeStatusMessage,
                        &models::SearchOptions::setHideEntriesWithoutWebUrl}) {
        (options.*setter)(false);
    }
    options.setDefaultVaultIds(QList<std::optional<QString>>());
    return options;
}
} // namespace

AppUtils::AppUtils(PreferenceStore& preferences, AppLockState* lockState)
    : m_preferences(&preferences)
    , m_lockState(lockState)
{
}

void AppUtils::setHostNameSource(std::function<QString()> source)
{
    std::lock_guard lock(g_hostNameMutex);
    g_hostName = std::move(source);
}

models::LockingOptions AppUtils::getLockingOptions() const
{
    return models::LockingOptions::readLockingOptions(*m_preferences);
}

QCoro::Task<models::LockingOptions> AppUtils::getUpdatedLockingOptions()
{
    m_preferences->reload();
    models::LockingOptions options = getLockingOptions();
    co_return options;
}

QCoro::Task<bool> AppUtils::setLockingOptions(models::LockingOptions options)
{
    co_return m_preferences->setString(models::LockingOptions::kPreferenceKey, StringHelper::jsonEncodeSafe(options));
}

QCoro::Task<bool> AppUtils::setSkipLocked(bool skipLocked)
{
    models::LockingOptions options = getLockingOptions();
    options.setSkipLocked(skipLocked);
    co_return co_await setLockingOptions(options);
}

QCoro::Task<> AppUtils::armInactivityDeadline()
{
    models::LockingOptions options = co_await getUpdatedLockingOptions();
    if (!options.lockWhenInactive().value_or(false)) {
        co_return;
    }
    const models::AutoLockTime choice = models::autoLockTimeFor(options.selectedInactiveTime().value_or(0));
    const qint64 seconds = models::AutoLockTimeHelper::getDurationFromAutoLockTime(choice);
    options.setLockWhenInactiveTimestamp(Clock::instance().nowMs() + seconds * 1000);
    co_await setLockingOptions(options);
}

QCoro::Task<> AppUtils::timerCallback()
{
    // A developer setting; only true stops the lock.
    if (m_preferences->getBool(QStringLiteral("disableAppLock")) == std::optional<bool>(true)) {
        co_return;
    }
    models::LockingOptions options = co_await getUpdatedLockingOptions();
    const bool hasUnlockMethod = options.usePIN().value_or(false) || options.useBiometric().value_or(false) ||
                                 options.useWindowsCredentials().value_or(false);
    const bool due = Clock::instance().nowMs() >= options.lockWhenInactiveTimestamp().value_or(0);
    if (!options.lockWhenInactive().value_or(false) || !hasUnlockMethod || options.appIsLocked().value_or(false) ||
        !due) {
        co_return;
    }
    options.setAppIsLocked(true);
    co_await setLockingOptions(options);
    if (m_lockState != nullptr) {
        m_lockState->setLockApp();
    }
}

QCoro::Task<models::AutofillOptions> AppUtils::getAutofillOptions() const
{
    models::AutofillOptions options =
        models::AutofillOptions::fromStoredText(m_preferences->getString(models::AutofillOptions::kPreferenceKey));
    if (!options.vaultSyncing()) {
        options.setVaultSyncing(QList<std::optional<QString>>());
    }
    co_return options;
}

QCoro::Task<bool> AppUtils::setAutofillOptions(models::AutofillOptions options)
{
    co_return m_preferences->setString(models::AutofillOptions::kPreferenceKey, StringHelper::jsonEncodeSafe(options));
}

models::OfflineOptions AppUtils::getOfflineOptions() const
{
    return models::OfflineOptions::fromStoredText(m_preferences->getString(models::OfflineOptions::kPreferenceKey));
}

QCoro::Task<bool> AppUtils::setOfflineOptions(models::OfflineOptions options)
{
    co_return m_preferences->setString(models::OfflineOptions::kPreferenceKey, StringHelper::jsonEncodeSafe(options));
}

models::SearchOptions AppUtils::getSearchOptions()
{
    std::optional<QString> text = m_preferences->getString(kSearchOptions);
    if (!text) {
        if (const std::optional<QString> older = m_preferences->getString(kOlderSearchOptions)) {
            m_preferences->setString(kSearchOptions, *older);
            m_preferences->remove(kOlderSearchOptions);
            text = older;
        }
    }
    if (!text) {
        return defaultSearchOptions();
    }
    try {
        return models::SearchOptions::fromText(text->toStdString());
    } catch (const std::exception&) {
        // Only the application writes this key; an unreadable text gives the defaults.
        LogHelper::writeInLog(QStringLiteral("Stored search options cannot be read, using the defaults"));
        return defaultSearchOptions();
    }
}

QCoro::Task<bool> AppUtils::setSearchOptions(models::SearchOptions options)
{
    co_return m_preferences->setString(kSearchOptions, StringHelper::jsonEncodeSafe(options));
}

models::SearchParameter AppUtils::getSearchParameter() const
{
    return models::searchParameterFromName(m_preferences->getString(kSearchParameter));
}

QCoro::Task<> AppUtils::setSearchParameters(models::SearchParameter parameter)
{
    m_preferences->setString(kSearchParameter, parameter == models::SearchParameter::OR ? QStringLiteral("OR")
                                                                                          : QStringLiteral("AND"));
    co_return;
}

bool AppUtils::getIgnorePwnCheck() const
{
    return m_preferences->getString(kIgnorePwnCheck) == std::optional<QString>(QStringLiteral("true"));
}

QCoro::Task<> AppUtils::setIgnorePwnCheck()
{
    m_preferences->setString(kIgnorePwnCheck, QStringLiteral("true"));
    co_return;
}

QCoro::Task<bool> AppUtils::isDevelopmentComputer() const
{
    const bool named = hostName().toLower().contains(QStringLiteral("quenduvar"));
    co_return named || m_preferences->getBool(QStringLiteral("useTobrennMode"), false) ||
        m_preferences->getBool(QStringLiteral("useDev"), false);
}
