#include "ui/OverlayPresenters.h"

#include "core/DialogHelper.h"
#include "core/FlushbarHelper.h"
#include "core/LoaderHelper.h"
#include "core/SmartDialogHelper.h"
#include "ui/AppContext.h"
#include "ui/DialogPresenter.h"
#include "ui/LoadingOverlay.h"
#include "ui/SmartDialogPresenter.h"
#include "ui/ToastPresenter.h"

OverlayPresenters::OverlayPresenters(QWidget* mainWindow)
    : m_dialogs(std::make_unique<DialogPresenter>()),
      m_smartDialogs(std::make_unique<SmartDialogPresenter>()),
      m_toasts(std::make_unique<ToastPresenter>()),
      m_loader(std::make_unique<LoaderPresenter>())
{
    AppContext::setMainWindow(mainWindow);
    DialogHelper::setPresenter(m_dialogs.get());
    SmartDialogHelper::setPresenter(m_smartDialogs.get());
    FlushbarHelper::setPresenter(m_toasts.get());
    LoaderHelper::setPresenter(m_loader.get());
}

OverlayPresenters::~OverlayPresenters()
{
    if (DialogHelper::presenter() == m_dialogs.get()) {
        DialogHelper::setPresenter(nullptr);
    }
    if (SmartDialogHelper::presenter() == m_smartDialogs.get()) {
        SmartDialogHelper::setPresenter(nullptr);
    }
    if (FlushbarHelper::presenter() == m_toasts.get()) {
        FlushbarHelper::setPresenter(nullptr);
    }
    if (LoaderHelper::presenter() == m_loader.get()) {
        LoaderHelper::setPresenter(nullptr);
    }
}
