#include "ModuleArguments.h"
#include "Program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Closing the window only hides it; the module ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // QApplication has taken its own options out of argv by now.
    Program program(moduleArguments(argc, argv));
    if (const std::optional<int> code = program.start()) {
        return *code;
    }
    return app.exec();
}
