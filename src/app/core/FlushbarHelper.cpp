#include "core/FlushbarHelper.h"

namespace {
FlushbarHelper::Presenter* g_presenter = nullptr;
} // namespace

void FlushbarHelper::showFlushbar(const QString& message, const QColor& color, const FlushbarOptions& options)
{
    if (g_presenter != nullptr) {
        g_presenter->showFlushbar(message, color, options);
    }
}

QColor FlushbarHelper::successColor()
{
    return g_presenter != nullptr ? g_presenter->successColor() : QColor();
}

QColor FlushbarHelper::errorColor()
{
    return g_presenter != nullptr ? g_presenter->errorColor() : QColor();
}

void FlushbarHelper::setPresenter(Presenter* presenter)
{
    g_presenter = presenter;
}

FlushbarHelper::Presenter* FlushbarHelper::presenter()
{
    return g_presenter;
}
