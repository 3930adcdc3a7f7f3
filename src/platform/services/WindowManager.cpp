#include "services/WindowManager.h"

QString WindowManager::eventName(WindowEvent event)
{
    switch (event) {
    case WindowEvent::close:
        return QStringLiteral("close");
    case WindowEvent::focus:
        return QStringLiteral("focus");
    case WindowEvent::blur:
        return QStringLiteral("blur");
    case WindowEvent::show:
        return QStringLiteral("show");
    case WindowEvent::hide:
        return QStringLiteral("hide");
    case WindowEvent::minimize:
        return QStringLiteral("minimize");
    case WindowEvent::restore:
        return QStringLiteral("restore");
    case WindowEvent::maximize:
        return QStringLiteral("maximize");
    case WindowEvent::unmaximize:
        return QStringLiteral("unmaximize");
    case WindowEvent::enterFullScreen:
        return QStringLiteral("enter-full-screen");
    case WindowEvent::leaveFullScreen:
        return QStringLiteral("leave-full-screen");
    case WindowEvent::resized:
        return QStringLiteral("resized");
    case WindowEvent::moved:
        return QStringLiteral("moved");
    }
    return {};
}
