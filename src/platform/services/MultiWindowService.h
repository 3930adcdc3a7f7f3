#pragma once

#include <QStringList>

// Further top-level windows of the process (quick access, telemetry monitor), each
// started by the module's entry point with its own arguments.
class MultiWindowService {
public:
    virtual ~MultiWindowService() = default;

    // Opens a window whose module start receives "multi_window", its id and the
    // argument text; returns the id (the main window is 0).
    virtual int createWindow(const QString& argument) = 0;
    // The ids of the open secondary windows.
    virtual QList<int> windowIds() const = 0;
    virtual void closeWindow(int id) = 0;
};
