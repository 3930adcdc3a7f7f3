#include "ui/AtelionNavigator.h"

#include <QDebug>
#include <QHash>

namespace {
QHash<const QWidget*, NavigatorPort*>& hosts()
{
    static QHash<const QWidget*, NavigatorPort*> map;
    return map;
}
NavigatorPort* g_main = nullptr;
OverlayDialogPort* g_overlays = nullptr;

bool popFrom(NavigatorPort* nearest, const std::optional<QVariant>& result, bool rootNavigator)
{
    // The nearest navigator decides whether there is a page to close, in both cases.
    if (nearest == nullptr || !nearest->canPop()) {
        return false;
    }
    NavigatorPort* target = rootNavigator ? nearest->root() : nearest;
    target->pop(result);
    return true;
}
} // namespace

NavigatorPort::~NavigatorPort()
{
    attach(nullptr);
    if (g_main == this) {
        g_main = nullptr;
    }
}

void NavigatorPort::attach(QWidget* host)
{
    if (m_host) {
        hosts().remove(m_host.data());
    }
    m_host = host;
    if (host != nullptr) {
        hosts().insert(host, this);
        QObject::connect(host, &QObject::destroyed, [host] { hosts().remove(host); });
    }
}

NavigatorPort* NavigatorPort::of(const QWidget* context)
{
    for (const QWidget* w = context; w != nullptr; w = w->parentWidget()) {
        if (NavigatorPort* navigator = hosts().value(w, nullptr)) {
            return navigator;
        }
    }
    return nullptr;
}

void AtelionNavigator::setMainNavigator(NavigatorPort* navigator)
{
    g_main = navigator;
}

NavigatorPort* AtelionNavigator::mainNavigator()
{
    return g_main;
}

void AtelionNavigator::setOverlayDialogs(OverlayDialogPort* dialogs)
{
    g_overlays = dialogs;
}

void AtelionNavigator::pop(const QWidget* context, const std::optional<QVariant>& result, bool rootNavigator,
                           bool showErrorMessage)
{
    if (g_overlays != nullptr && g_overlays->hasOpenDialog()) {
        g_overlays->dismiss(result);
        return;
    }
    if (popFrom(NavigatorPort::of(context), result, rootNavigator)) {
        return;
    }
    if (g_main != nullptr && popFrom(g_main, result, rootNavigator)) {
        return;
    }
    if (showErrorMessage) {
        qDebug().noquote() << "AtelionNavigator::pop: nothing to close";
    }
}
