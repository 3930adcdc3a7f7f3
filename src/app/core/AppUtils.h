#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class UrlLauncher;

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

// Application-wide helpers that need no instance and no preference store.
class AppUtils {
public:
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

    // Opens a link in the default handler. Only http, https and mailto links open:
    // any other scheme, a text that is no link, a missing launcher or a launcher that
    // fails logs "Error launching login page." and throws std::runtime_error
    // "Could not launch <link>".
    static QCoro::Task<> openUrl(QString url);
    // The program's link launcher, registered at start-up (nullptr opens nothing).
    static void setUrlLauncher(std::shared_ptr<UrlLauncher> launcher);
};
