#include "ui/AppContext.h"

#include <stdexcept>

namespace {
QPointer<QWidget>& mainWindowRef()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

QWidget* AppContext::mainWindow()
{
    return mainWindowRef().data();
}

void AppContext::setMainWindow(QWidget* window)
{
    mainWindowRef() = window;
}

QWidget* AppContext::windowFor(const QWidget* context)
{
    if (context != nullptr) {
        return context->window();
    }
    return mainWindow();
}

QWidget* AppContext::requireWindow(const QWidget* context)
{
    QWidget* window = windowFor(context);
    if (window == nullptr) {
        throw std::runtime_error("The main window is not shown yet");
    }
    return window;
}
