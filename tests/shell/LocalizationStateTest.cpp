#include "core/PreferenceStore.h"
#include "shell/AppLocalizationsNotifier.h"
#include "shell/RefHolder.h"
#include "shell/StartupProviders.h"
#include "shell/WindowScope.h"
#include "stores/AppDatabase.h"

#include "support/Async.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AppLocalizationsNotifier, RestoresTheStoredLanguageAndStoresChanges)
{
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(QStringLiteral("prefs.json")));
    prefs.setString(QStringLiteral("languageCode"), QStringLiteral("zh"));
    prefs.setString(QStringLiteral("countryCode"), QString(QLatin1String("")));
    AppLocalizationsNotifier notifier(&prefs);
    EXPECT_EQ(notifier.state(), (UiLocale{QStringLiteral("zh"), QString()}));
    EXPECT_TRUE(AppLocalizations::assetPathFor(notifier.state()).endsWith(QStringLiteral("/zh-TW.json")));

    runTask(notifier.changeLanguage({QStringLiteral("en"), QStringLiteral("US")}));
    EXPECT_EQ(prefs.getString(QStringLiteral("languageCode")), QStringLiteral("en"));
    EXPECT_EQ(prefs.getString(QStringLiteral("countryCode")), QStringLiteral("US"));
    EXPECT_EQ(notifier.state().toLanguageTag(), QStringLiteral("en-US"));

    // A language whose texts are missing: the choice is stored, the language stays.
    EXPECT_THROW(runTask(notifier.changeLanguage({QStringLiteral("de"), {}})), std::runtime_error);
    EXPECT_EQ(prefs.getString(QStringLiteral("languageCode")), QStringLiteral("de"));
    EXPECT_EQ(notifier.state().toLanguageTag(), QStringLiteral("en-US"));

    try {
        runTask(notifier.changeToSystemDefault());
    } catch (const std::exception&) {
        // The system language may have no texts here; the stored choice is what matters.
    }
    EXPECT_EQ(prefs.getString(QStringLiteral("languageCode")), QStringLiteral("system-default"));
    EXPECT_EQ(prefs.getString(QStringLiteral("countryCode")), QString(QLatin1String("")));
}

TEST(StartupProviders, TheStartupHolderSetsRefHolderAndGlobalAccessorsAreKept)
{
    RefHolder::setRef(nullptr);
    ProviderContainer container;
    EXPECT_TRUE(runTask(container.read(appStartupProvider).future()));
    EXPECT_EQ(&RefHolder::ref(), &container);
    EXPECT_EQ(&container.read(appDatabaseProvider), &container.read(appDatabaseProvider));
    WindowScope scope(container);
    WindowScope::setMain(&scope);
    container.invalidate(navigatorKeyProvider);
    EXPECT_EQ(container.read(navigatorKeyProvider), &scope);
    WindowScope::setMain(nullptr);
    RefHolder::setRef(nullptr);
}
