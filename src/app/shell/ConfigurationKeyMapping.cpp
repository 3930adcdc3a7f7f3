#include "shell/ConfigurationKeyMapping.h"

#include <QHash>

namespace {

const QHash<QString, QString>& toPrefs()
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("language"), QStringLiteral("languageCode")},
        {QStringLiteral("reduceToTrayOnClose"), QStringLiteral("minimizeOnClose")},
        {QStringLiteral("clearClipboardSensitiveData"), QStringLiteral("removeSensitiveFromKeyboard")},
        {QStringLiteral("useFavicon"), QStringLiteral("useRichIcons")},
        {QStringLiteral("useEntriesSyncOnDatasourceAccess"), QStringLiteral("useEntriesSyncSpaceAccess")},
        {QStringLiteral("useCloudEmbeddedBrowser"), QStringLiteral("varnexEmbeddedBrowser")},
        {QStringLiteral("useVarnexEmbeddedBrowser"), QStringLiteral("varnexEmbeddedBrowser")},
        {QStringLiteral("shareUsageData"), QStringLiteral("shareAnonymousData")},
    };
    return map;
}

const QHash<QString, QString>& toExport()
{
    static const QHash<QString, QString> map = {
        {QStringLiteral("languageCode"), QStringLiteral("language")},
        {QStringLiteral("minimizeOnClose"), QStringLiteral("reduceToTrayOnClose")},
        {QStringLiteral("removeSensitiveFromKeyboard"), QStringLiteral("clearClipboardSensitiveData")},
        {QStringLiteral("useRichIcons"), QStringLiteral("useFavicon")},
        {QStringLiteral("useEntriesSyncSpaceAccess"), QStringLiteral("useEntriesSyncOnDatasourceAccess")},
        {QStringLiteral("varnexEmbeddedBrowser"), QStringLiteral("useCloudEmbeddedBrowser")},
        {QStringLiteral("shareAnonymousData"), QStringLiteral("shareUsageData")},
    };
    return map;
}

const QHash<QString, ConfigurationKeyMetadata>& metadata()
{
    static const QHash<QString, ConfigurationKeyMetadata> map = {
        {QStringLiteral("language"), {QStringLiteral("lblLanguage"), QStringLiteral("SelectTheDefaultLanguageForAtelion")}},
        {QStringLiteral("reduceToTrayOnClose"), {QStringLiteral("lblTrayiconTaskbar"), QStringLiteral("lblMinimizeOnClose")}},
        {QStringLiteral("clearClipboardSensitiveData"),
         {QStringLiteral("lblClipboard"), QStringLiteral("RemoveSensitiveDataFromClipboardAfterACertainAmountOfTime")}},
        {QStringLiteral("clipboardTimer"),
         {QStringLiteral("lblClipboardTimeout"), QStringLiteral("DurationBeforeClearingTheClipboardWhenEnabled")}},
        {QStringLiteral("useFavicon"), {QStringLiteral("lblEnableWebsiteBrandLogos"), QString()}},
        {QStringLiteral("useEntriesSyncOnDatasourceAccess"),
         {QStringLiteral("lblSyncEntriesOnDataSourceAccess"),
          QStringLiteral("ActivateEntriesSynchronizationWhenAccessingADataSource")}},
        {QStringLiteral("useCloudEmbeddedBrowser"),
         {QStringLiteral("lblOpenVarnexInEmbeddedBrowser"),
          QStringLiteral("OpenVarnexConnectionInEmbeddedBrowserDisableIfUsingCredentialProviders")}},
        {QStringLiteral("useWindowsAuthentication"),
         {QStringLiteral("lblUseDomainSingleSignOn"),
          QStringLiteral("SignInAutomaticallyUsingYourWindowsDomainAccountWhenTheServerSupportsIt")}},
        {QStringLiteral("shareUsageData"), {QStringLiteral("lblUsageData"), QStringLiteral("lblShareAnonymousUsageDataWithQuenduvar")}},
        {QStringLiteral("lockingOption"),
         {QStringLiteral("lblLockingOptions"), QStringLiteral("ChooseHowAtelionLocksWhenBackgroundedOrResumed")}},
        {QStringLiteral("useBackgroundLock"), {QStringLiteral("lblBackgroundLock"), QStringLiteral("LockAppWhenMinimizedOrSentToTray")}},
        {QStringLiteral("backgroundLockDelay"),
         {QStringLiteral("lblBackgroundLockDelay"), QStringLiteral("TimeToWaitBeforeLockingWhenBackgrounded")}},
        {QStringLiteral("useLockWhenInactive"), {QStringLiteral("lblAutoLock"), QStringLiteral("lblAutoLockAppWhenInactive")}},
        {QStringLiteral("lockInactivityDelay"),
         {QStringLiteral("lblInactivityTime"), QStringLiteral("TimeToWaitBeforeLockingTheAppDueToInactivity")}},
    };
    return map;
}

} // namespace

QString ConfigurationKeyMapping::getPrefsKey(const QString& key) { return toPrefs().value(key, key); }
QString ConfigurationKeyMapping::getExportKey(const QString& key) { return toExport().value(key, key); }

std::optional<ConfigurationKeyMetadata> ConfigurationKeys::getMetadata(const QString& key)
{
    if (key.isEmpty()) {
        return std::nullopt;
    }
    for (const QString& k : {key, ConfigurationKeyMapping::getExportKey(key), ConfigurationKeyMapping::getPrefsKey(key)}) {
        const auto it = metadata().constFind(k);
        if (it != metadata().constEnd()) {
            return *it;
        }
    }
    return std::nullopt;
}
