#pragma once

#include <QStringList>

class QWidget;
class MethodChannelHub;

// What the program hands the module: the host window the module draws into and
// the method channels between the two.
struct HostContext {
    QWidget* hostWindow = nullptr;
    MethodChannelHub* channels = nullptr;
};

// The module's entry point, called once by the program with the process
// arguments (without the program name).
void appEntry(const QStringList& arguments, HostContext& host);

struct BootstrapContext;
// The start-up state of this process (for the root view and benchmarks).
BootstrapContext& currentBootstrapContext();
