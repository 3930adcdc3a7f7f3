#include "main/AppRoot.h"

#include "core/LogHelper.h"
#include "desktop/DesktopBaseView.h"
#include "shell/DesktopLoading.h"
#include "shell/DesktopScreenLockService.h"
#include "shell/OpenSearch.h"
#include "shell/ShellHolders.h"
#include "core/PreferenceStore.h"
#include "shell/AppLocalizationsNotifier.h"
#include "shell/RefHolder.h"
#include "shell/StartupProviders.h"
#include "state/RootObservableModels.h"
#include "ui/controls/ShowcaseRegistry.h"
#include "ui/theme/ThemeController.h"

#include <QLayout>
#include <QNetworkInformation>
#include <QVBoxLayout>
#include <QWidget>

void MainDataSourceMenu::setCurrentApplicationType(ApplicationType type)
{
    m_type = type;
    // Not awaited: the load runs on while the menu goes on.
    m_container.read(baseViewNotifierProvider).loadView(type);
}

AppRoot::AppRoot(QWidget* hostWindow, UiLocale locale, DataSourceCatalog* catalog, PreferenceStore* preferences,
                 bool isMainWindow)
    : m_container(std::make_unique<ProviderContainer>()), m_isMainWindow(isMainWindow), m_hostWindow(hostWindow),
      m_locale0(std::move(locale)), m_catalog(catalog), m_preferences(preferences)
{
    m_scope = std::make_unique<WindowScope>(*m_container);
    m_menu = std::make_unique<MainDataSourceMenu>(*m_container);
    m_scope->setMenu(m_menu.get());
}

QCoro::Task<> AppRoot::start()
{
    if (m_isMainWindow) {
        // The start-up holder sets RefHolder before any model exists.
        co_await m_container->read(appStartupProvider).future();
        WindowScope::setMain(m_scope.get());
        setLocalizationPreferences(m_preferences);
    }
    registerShellModels();
    registerRootObservableModels();
    m_scope->createModels();

    auto l10n = std::make_shared<AppLocalizations>(m_locale0);
    try {
        l10n->load();
    } catch (const std::exception& e) {
        // Only US English ships for now; any other language falls back to it.
        LogHelper::writeInLog(QStringLiteral("Localisation of ") + m_locale0.toLanguageTag() +
                                  QStringLiteral(" not available, using en-US: ") + QString::fromUtf8(e.what()),
                              LogLevel::warning);
        l10n = std::make_shared<AppLocalizations>(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
        l10n->load();
    }
    if (m_isMainWindow) {
        AppLocalizations::setCurrent(l10n);
        // The root watches the UI language for the life of the window.
        m_locale = m_container->listen<AppLocalizationsNotifier>(appLocalizationsNotifierProvider,
                                                                 [](AppLocalizationsNotifier&) {});
        // The application's style follows this window's theme data.
        ThemeController::instance().attach(*m_container);
        if (m_hostWindow != nullptr) {
            m_overlays = std::make_unique<OverlayPresenters>(m_hostWindow);
        }
        // No tour callout shows while the application lock or the desktop
        // screen lock is engaged.
        ProviderContainer* container = m_container.get();
        auto suppress = [container] {
            const bool locked = container->read(appLockStateNotifierProvider).isLocked() ||
                                DesktopScreenLockService::instance().lockState();
            ShowcaseRegistry::instance().setSuppressed(locked);
        };
        m_showcaseLock = m_container->listen<AppLockStateNotifier>(
            appLockStateNotifierProvider, [suppress](AppLockStateNotifier&) { suppress(); }, true);
        QObject::connect(&DesktopScreenLockService::instance(), &DesktopScreenLockService::stream, container,
                         [suppress](bool) { suppress(); });
    }

    auto& env = m_container->read(loadEnvironmentProvider);
    env.catalog = m_catalog;
    env.writeAdvanced = [](const QString& line) { LogHelper::writeAdvanced(line); };
    WindowScope* scope = m_scope.get();
    env.scope = [scope] { return scope; };
    env.checkNoNetwork = []() -> QCoro::Task<bool> {
        // Only whether any network is there is used.
        if (QNetworkInformation::instance() == nullptr &&
            !QNetworkInformation::load(QNetworkInformation::Feature::Reachability)) {
            co_return false;
        }
        co_return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Disconnected;
    };
    PreferenceStore* prefs = m_preferences;
    env.startupLandingPage = [prefs]() -> std::optional<QString> {
        return prefs ? prefs->getString(QStringLiteral("startupLandingPage")) : std::nullopt;
    };

    if (m_hostWindow != nullptr) {
        auto* layout = m_hostWindow->layout();
        if (layout == nullptr) {
            layout = new QVBoxLayout(m_hostWindow);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        auto* view = new DesktopBaseView(m_hostWindow);
        layout->addWidget(view);
        m_homeView = view;
    }
    if (m_isMainWindow && m_hostWindow != nullptr) {
        static bool telemetryStarted = false; // once per run, not per window
        if (!telemetryStarted) {
            telemetryStarted = true;
            OpenSearch::scheduleStartOfRun();
        }
    }
    // The base view decides what to show once the registry can answer.
    if (m_catalog != nullptr) {
        m_baseView = m_container->listen<BaseViewNotifier>(baseViewNotifierProvider, [](BaseViewNotifier&) {});
    }
}

AppRoot::~AppRoot()
{
    m_baseView.close();
    m_locale.close();
    m_showcaseLock.close();
    if (m_isMainWindow) {
        ThemeController::instance().detach();
        if (WindowScope::main() == m_scope.get()) {
            WindowScope::setMain(nullptr);
        }
        AppLocalizations::setCurrent(nullptr);
        RefHolder::setRef(nullptr);
    }
    delete m_homeView.data();
}
