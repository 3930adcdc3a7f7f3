#include "HostWindow.h"
#include "ModuleArguments.h"
#include "PortalColorScheme.h"
#include "SingleInstance.h"

#include "core/MethodChannel.h"
#include "main/AppEntry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Closing the window only hides it; the module ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // QApplication has taken its own options out of argv by now.
    const QStringList arguments = moduleArguments(argc, argv);

    SingleInstance instance;
    if (instance.handOver(arguments)) {
        return 1;
    }
    if (!instance.listen() && instance.handOver(arguments)) {
        // Another start won the race for the name meanwhile.
        return 1;
    }

    // The module's theme follows the desktop's light/dark setting through this reader.
    PortalColorScheme colorScheme;
    PlatformColorScheme::install(&colorScheme);

    MethodChannelHub channels;
    HostWindow window(&channels);
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &window, &HostWindow::bringToFront);
    HostContext host{&window, &channels};
    appEntry(arguments, host);
    window.show();
    const int code = app.exec();
    PlatformColorScheme::install(nullptr);
    return code;
}
