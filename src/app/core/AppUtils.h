#pragma once

#include <QCoroTask>
#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class MethodChannelHub;
class PreferenceStore;
class QUrl;

namespace models {
class LockingOptions;
class AutofillOptions;
class OfflineOptions;
class SearchOptions;
enum class SearchParameter : qint64;
} // namespace models

// The application-lock state as the utilities need it: the state container's lock
// notifier, which re-reads the stored flag. Registered by the owner of the state.
class AppLockState {
public:
    virtual ~AppLockState() = default;
    virtual void setLockApp() = 0;
};

// One guarded step of the exit sequence: a label for its log line and the operation.
struct ExitStep {
    QString label;
    std::function<QCoro::Task<>()> run;
};

// What the installed package says about itself.
struct PackageInfo {
    QString productName;
    QString packageName;
    QString version;
    QString buildNumber;
    QString buildSignature;

    bool operator==(const PackageInfo&) const = default;
};

struct ApplicationVersionOptions {
    bool onlyMajorVersion = false;
    bool stripBuildNumber = false;
};

// Application-wide helpers. The static part needs no instance; an instance serves the
// options kept in the preference store and the inactivity lock.
class AppUtils {
public:
    // --- Instance part (its option readers and writers are defined beside the records) ---

    AppUtils(PreferenceStore& preferences, AppLockState* lockState);

    // "lockingOptions" from the store's memory copy; all off when missing.
    models::LockingOptions getLockingOptions() const;
    // The same after reloading the store from disk.
    QCoro::Task<models::LockingOptions> getUpdatedLockingOptions();
    QCoro::Task<bool> setLockingOptions(models::LockingOptions options);
    QCoro::Task<bool> setSkipLocked(bool skipLocked);
    // After an unlock: a new deadline of now plus the chosen auto-lock time, when the
    // inactivity lock is on.
    QCoro::Task<> armInactivityDeadline();
    // When the user was inactive: locks when the inactivity lock is on, an unlock
    // method exists, the application is unlocked and the deadline has come.
    // "disableAppLock" true (a developer setting) stops it.
    QCoro::Task<> timerCallback();

    QCoro::Task<models::AutofillOptions> getAutofillOptions() const;
    QCoro::Task<bool> setAutofillOptions(models::AutofillOptions options);
    models::OfflineOptions getOfflineOptions() const;
    QCoro::Task<bool> setOfflineOptions(models::OfflineOptions options);
    // "searchOptions", moved from the older "ostrelSearchOptions" when only that exists.
    models::SearchOptions getSearchOptions();
    QCoro::Task<bool> setSearchOptions(models::SearchOptions options);
    models::SearchParameter getSearchParameter() const;
    QCoro::Task<> setSearchParameters(models::SearchParameter parameter);
    // True only for the stored text "true".
    bool getIgnorePwnCheck() const;
    QCoro::Task<> setIgnorePwnCheck();
    // The host name contains "quenduvar" (any case), or "useTobrennMode" or "useDev" is set.
    QCoro::Task<bool> isDevelopmentComputer() const;

    // The host name used by isDevelopmentComputer (tests replace it; empty restores it).
    static void setHostNameSource(std::function<QString()> source);

    // --- Static part ---

    // False unless asked; Windows Hello does not exist here.
    static QCoro::Task<bool> validateBiometricLock(bool useBiometric);
    static QCoro::Task<bool> isDesktopLocalAuthEnabled();
    static QCoro::Task<QString> getDesktopPreferredLanguage();

    // True when no version was stored or the stored one is lower than the running one;
    // false when equal or higher or when either cannot be compared.
    static QCoro::Task<bool> shouldShowReleaseNoteBanner();
    static QCoro::Task<> resetCurrentAtelionVersion();

    // The fingerprint of the current cloud data source's company key: the last five
    // bytes of its SHA-256 in base64 (8 characters). Nothing unless the key is 32
    // bytes; the key lookup's failure passes to the caller.
    static QCoro::Task<std::optional<QString>> getVarnexHash();
    // The same for given key bytes.
    static std::optional<QString> varnexHashOf(const QByteArray& key);

    // The exit sequence: once per process. Hides the main window, runs the exit
    // clean-up, then the three shutdown steps together (each given 2 s, a failure or
    // a timeout logged), then asks the program to end the process over the
    // application channel, ending it here with code 0 when that fails.
    static QCoro::Task<> exitApp();
    static bool isExiting();

    // What the exit sequence runs, registered at start-up.
    struct ExitHooks {
        std::function<void()> hideWindow;
        std::function<QCoro::Task<>()> exitCleanup;
        // Run together, in this order: crash reporting, object stores, worker pool.
        QList<ExitStep> shutdownSteps;
        // The program's channels: "terminateProcess" goes over the application channel.
        MethodChannelHub* channels = nullptr;
        // Ends the process when the channel fails (default: std::exit(0)).
        std::function<void(int)> terminate;
    };
    static void setExitHooks(ExitHooks hooks);
    static inline constexpr qint64 kShutdownStepLimitMs = 2000;
    // Forgets that an exit ran (tests).
    static void resetExitForTests();

    // Appended to the version in the full version text; fixed when the program is built.
    static inline const QString kBuildNumber = QStringLiteral("12");

    // Used when the package information cannot be read.
    static PackageInfo builtInPackageInfo();

    // Loads the package information once per process. A call while the first load
    // runs returns at once without waiting for it.
    static QCoro::Task<> initPackageInfo();

    // "2025.3.4 build 12"; "2025.3" with onlyMajorVersion; "2025.3.4" with
    // stripBuildNumber (which wins when both are set).
    static QCoro::Task<QString> getApplicationVersion(ApplicationVersionOptions options = {});

    // The same text without waiting: starts the load when nothing is loaded and uses
    // what is there (the built-in version while a load is still running). For callers
    // that cannot suspend, such as the log writer.
    static QString applicationVersionNow(ApplicationVersionOptions options = {});

    // Where the package information comes from. The default reads what the build
    // recorded in the program; nullopt (or an exception) means "not available".
    // Installing a source forgets what was loaded.
    using PackageInfoSource = std::function<QCoro::Task<std::optional<PackageInfo>>()>;
    static void setPackageInfoSource(PackageInfoSource source);

private:
    PreferenceStore* m_preferences = nullptr;
    AppLockState* m_lockState = nullptr;

public:

    // Opens a link in the default handler. Only http, https and mailto links open:
    // any other scheme, a text that is no link, a missing launcher or a launcher that
    // fails logs "Error launching login page." and throws std::runtime_error
    // "Could not launch <link>".
    static QCoro::Task<> openUrl(QString url);
    // Whether a link may be opened: http and https with a host, mailto with an address.
    static bool isOpenableUrl(const QUrl& url);
    // The program's link launcher, registered at start-up: answers whether the link
    // was opened. Without one nothing opens.
    using UrlLauncherFn = std::function<bool(const QUrl&)>;
    static void setUrlLauncher(UrlLauncherFn launcher);
};
