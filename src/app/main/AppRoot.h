#pragma once

#include "core/Translate.h"
#include "shell/Container.h"
#include "shell/DataSourceMenu.h"
#include "shell/WindowScope.h"
#include "ui/OverlayPresenters.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QWidget;
class PreferenceStore;

// The data-source choice of the main window: which data source and kind are
// current. Setting the kind starts its load.
class MainDataSourceMenu : public DataSourceMenu {
public:
    explicit MainDataSourceMenu(ProviderContainer& container) : m_container(container) {}
    std::optional<DataSourceRecord> currentApplication() const override { return m_current; }
    ApplicationType currentApplicationType() const override { return m_type; }
    void setCurrentApplication(std::optional<DataSourceRecord> application) override { m_current = std::move(application); }
    void setCurrentApplicationType(ApplicationType type) override;

private:
    ProviderContainer& m_container;
    std::optional<DataSourceRecord> m_current;
    ApplicationType m_type = ApplicationType::Startup;
};

// The root of a window: its state container, observable models, localisations and
// home view. The main window's root is what code outside the view tree reaches.
class AppRoot {
public:
    AppRoot(QWidget* hostWindow, UiLocale locale, DataSourceCatalog* catalog, PreferenceStore* preferences,
            bool isMainWindow);
    // Waits for the start-up holder (RefHolder set, preferences ready), then builds
    // the models, the localisations and the home view.
    QCoro::Task<> start();
    ~AppRoot();

    ProviderContainer& container() { return *m_container; }
    WindowScope& scope() { return *m_scope; }
    QWidget* homeView() const { return m_homeView; }

private:
    std::unique_ptr<ProviderContainer> m_container;
    std::unique_ptr<WindowScope> m_scope;
    std::unique_ptr<MainDataSourceMenu> m_menu;
    Subscription m_baseView;
    Subscription m_locale;
    // Keeps the feature tour's callouts hidden while the app or the screen is locked.
    Subscription m_showcaseLock;
    QWidget* m_hostWindow;
    UiLocale m_locale0;
    DataSourceCatalog* m_catalog;
    PreferenceStore* m_preferences;
    QPointer<QWidget> m_homeView;
    // Dialogs, toasts and the loading overlay of logic show on the main window.
    std::unique_ptr<OverlayPresenters> m_overlays;
    bool m_isMainWindow;
};
