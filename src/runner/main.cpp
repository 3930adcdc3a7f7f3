#include "core/MethodChannel.h"
#include "main/AppEntry.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quenduvar Password Manager"));
    window.setGeometry(10, 10, 1280, 720);
    MethodChannelHub channels;
    HostContext host{&window, &channels};
    QStringList args = app.arguments();
    args.removeFirst();
    appEntry(args, host);
    window.show();
    return app.exec();
}
