#include "main/AppRoot.h"

#include "core/LogHelper.h"
#include "desktop/DesktopBaseView.h"
#include "shell/DesktopLoading.h"
#include "shell/RefHolder.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

void MainDataSourceMenu::setCurrentApplicationType(ApplicationType type)
{
    m_type = type;
    // Not awaited: the load runs on while the menu goes on.
    m_container.read(baseViewNotifierProvider).loadView(type);
}

AppRoot::AppRoot(QWidget* hostWindow, UiLocale locale, DataSourceCatalog* catalog, bool isMainWindow)
    : m_container(std::make_unique<ProviderContainer>()), m_isMainWindow(isMainWindow)
{
    m_scope = std::make_unique<WindowScope>(*m_container);
    m_menu = std::make_unique<MainDataSourceMenu>(*m_container);
    m_scope->setMenu(m_menu.get());
    if (isMainWindow) {
        // The reference is set before any model exists.
        RefHolder::setRef(m_container.get());
        WindowScope::setMain(m_scope.get());
    }
    registerShellModels();
    m_scope->createModels();

    auto l10n = std::make_shared<AppLocalizations>(locale);
    try {
        l10n->load();
    } catch (const std::exception& e) {
        // Only US English ships for now; any other language falls back to it.
        LogHelper::writeInLog(QStringLiteral("Localisation of ") + locale.toLanguageTag() +
                                  QStringLiteral(" not available, using en-US: ") + QString::fromUtf8(e.what()),
                              LogLevel::warning);
        l10n = std::make_shared<AppLocalizations>(UiLocale{QStringLiteral("en"), QStringLiteral("US")});
        l10n->load();
    }
    if (isMainWindow) {
        AppLocalizations::setCurrent(l10n);
    }

    auto& env = m_container->read(loadEnvironmentProvider);
    env.catalog = catalog;
    env.writeAdvanced = [](const QString& line) { LogHelper::writeAdvanced(line); };
    WindowScope* scope = m_scope.get();
    env.scope = [scope] { return scope; };

    if (hostWindow != nullptr) {
        auto* layout = hostWindow->layout();
        if (layout == nullptr) {
            layout = new QVBoxLayout(hostWindow);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        auto* view = new DesktopBaseView(hostWindow);
        layout->addWidget(view);
        m_homeView = view;
    }
    // The base view decides what to show once the registry can answer.
    if (catalog != nullptr) {
        m_baseView = m_container->listen<BaseViewNotifier>(baseViewNotifierProvider, [](BaseViewNotifier&) {});
    }
}

AppRoot::~AppRoot()
{
    m_baseView.close();
    if (m_isMainWindow) {
        if (WindowScope::main() == m_scope.get()) {
            WindowScope::setMain(nullptr);
        }
        AppLocalizations::setCurrent(nullptr);
        RefHolder::setRef(nullptr);
    }
    delete m_homeView.data();
}
