#include "HostWindow.h"
#include "ModuleArguments.h"
#include "SingleInstance.h"

#include "core/FileModes.h"
#include "core/MethodChannel.h"
#include "main/AppEntry.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before anything is created: what the program writes is for its user only.
    FileModes::restrictNewFiles();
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

    MethodChannelHub channels;
    HostWindow window(&channels);
    QObject::connect(&instance, &SingleInstance::argumentsReceived, &window, &HostWindow::bringToFront);
    HostContext host{&window, &channels};
    appEntry(arguments, host);
    window.show();
    return app.exec();
}
