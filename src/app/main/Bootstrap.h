#pragma once

#include "core/Translate.h"
#include "main/AppEntry.h"
#include "main/AppRoot.h"
#include "main/StartupSequence.h"
#include "main/StartupServices.h"
#include "main/WindowRole.h"
#include "core/Json.h"

#include <QSize>
#include <QStringList>

#include <memory>

// Process-wide values set during start-up and read elsewhere (one set per window).
struct StartupValues {
    bool devActivated = false;
    int treeviewSize = 0;
    bool quickAccessEngine = false;
    UiLocale startLocale{QStringLiteral("en"), QStringLiteral("US")};
    std::optional<QString> languageCode;
    std::optional<QString> countryCode;
    bool windowMaximized = false;
    QSize startSize{1200, 850};
};

// What one window's start-up works on.
struct BootstrapContext {
    QStringList arguments;
    HostContext host;
    StartupServices services;
    WindowRole role = WindowRole::main;
    StartupValues values;
    Json lockingOptions = Json::object();
    std::unique_ptr<AppRoot> root;
    QStringList stepsRun; // the names of the steps, in the order they started
    // The registry's data sources, read once by initDatabase and shared with the
    // later steps.
    std::optional<QList<DataSourceRecord>> businessApplications;
    std::optional<QList<DataSourceRecord>> ostrelApplications;
};

inline constexpr int kMinimumWindowWidth = 1080;
inline constexpr int kMinimumWindowHeight = 850;

class Bootstrap {
public:
    // The steps every window runs first.
    static StartupSequence<BootstrapContext> prelude();
    // The main window's sequence after the prelude.
    static StartupSequence<BootstrapContext> mainSequence();
    // The quick-access window's sequence after the prelude.
    static StartupSequence<BootstrapContext> quickAccessSequence();
    // The telemetry monitor window's sequence after the prelude.
    static StartupSequence<BootstrapContext> telemetrySequence();

    // Chooses the role from the arguments and runs the prelude and its sequence.
    static QCoro::Task<> run(BootstrapContext& context);

    // The start locale from the stored language and country codes.
    static UiLocale detectPlatformLanguage(const std::optional<QString>& languageCode,
                                           const std::optional<QString>& countryCode, const QString& preferred);
    // The stored size, replaced whole by the monitor's when it does not fit.
    static QSize startWindowSize(QSize stored, std::optional<QSize> monitor);
    // Why a secondary window's third argument gives no role, or "" when it is usable.
    static QString malformedRoleArgument(const QStringList& arguments);

    // Keys made at start-up when missing.
    static QCoro::Task<> createOstrelKey(BootstrapContext& context);
    static QCoro::Task<> createImportExportKey(BootstrapContext& context);
};
