#include "ModuleArguments.h"
#include "PortalColorScheme.h"
#include "Program.h"

#include "core/FileModes.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Before anything is created: what the program writes is for its user only.
    FileModes::restrictNewFiles();
    QApplication app(argc, argv);
    // Closing the window only hides it; the module ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // The module's theme follows the desktop's light/dark setting through this reader.
    PortalColorScheme colorScheme;
    PlatformColorScheme::install(&colorScheme);
    struct Uninstall {
        ~Uninstall() { PlatformColorScheme::install(nullptr); }
    } uninstall;

    // QApplication has taken its own options out of argv by now.
    Program program(moduleArguments(argc, argv));
    if (const std::optional<int> code = program.start()) {
        return *code;
    }
    return app.exec();
}
