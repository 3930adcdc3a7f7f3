#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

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
};
