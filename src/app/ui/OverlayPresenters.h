#pragma once

#include <memory>

class QWidget;
class DialogPresenter;
class LoaderPresenter;
class SmartDialogPresenter;
class ToastPresenter;

// The screens' side of the dialog, form-dialog, toast and loading-overlay
// ports: made and installed once at start-up, removed when destroyed.
class OverlayPresenters {
public:
    // Installs the presenters and makes the window the one logic shows on.
    explicit OverlayPresenters(QWidget* mainWindow);
    ~OverlayPresenters();
    OverlayPresenters(const OverlayPresenters&) = delete;
    OverlayPresenters& operator=(const OverlayPresenters&) = delete;

private:
    std::unique_ptr<DialogPresenter> m_dialogs;
    std::unique_ptr<SmartDialogPresenter> m_smartDialogs;
    std::unique_ptr<ToastPresenter> m_toasts;
    std::unique_ptr<LoaderPresenter> m_loader;
};
