#pragma once

#include "shell/Container.h"
#include "shell/RootModels.h"

#include <memory>

class DataSourceMenu;

// What code outside the view tree reaches through a window's root: its state
// container, its observable models and its data-source menu. The main window's
// scope exists once its root view is built; before that there is none.
class WindowScope {
public:
    explicit WindowScope(ProviderContainer& container) : m_container(container) {}

    ProviderContainer& container() const { return m_container; }
    RootModels* models() const { return m_models.get(); }
    // Creates the observable models, once, in table order.
    void createModels()
    {
        if (!m_models) {
            m_models = std::make_unique<RootModels>();
        }
    }
    template <typename T>
    T* model() const
    {
        return m_models ? m_models->model<T>() : nullptr;
    }

    DataSourceMenu* menu() const { return m_menu; }
    void setMenu(DataSourceMenu* menu) { m_menu = menu; }

    // The main window's scope, or null before its root view exists.
    static WindowScope* main();
    static void setMain(WindowScope* scope);

private:
    ProviderContainer& m_container;
    std::unique_ptr<RootModels> m_models;
    DataSourceMenu* m_menu = nullptr;
};

// Registers the factories of the observable models this layer owns.
void registerShellModels();
