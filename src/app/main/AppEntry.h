#pragma once

#include <QStringList>

#include <memory>

class QWidget;
class MethodChannelHub;
class SecureValueStore;
class WindowManager;
class LocalAuthentication;
class HandOverService;
class ScreenService;
class ConnectivityService;
class UrlLauncher;
class MultiWindowService;

// The services every top-level window of the process gets from the program. A
// secondary window (quick access, telemetry monitor) gets only these: it has no
// channel to the program, so it reaches the program's services through the main window.
struct WindowHostServices {
    QWidget* hostWindow = nullptr;
    std::shared_ptr<WindowManager> windowManager;
    std::shared_ptr<SecureValueStore> secureStorage;
    // Always unavailable on this desktop.
    std::shared_ptr<LocalAuthentication> localAuthentication;
};

// What the program hands the module's main window: the window's services, the
// method channels between the two, and the program-wide platform services.
struct HostContext : WindowHostServices {
    MethodChannelHub* channels = nullptr;
    // Links of the program's scheme from the start and from later starts.
    std::shared_ptr<HandOverService> handOver;
    std::shared_ptr<ScreenService> screens;
    // The one source of connectivity; the module's watchers listen here.
    std::shared_ptr<ConnectivityService> connectivity;
    // http, https and mailto only.
    std::shared_ptr<UrlLauncher> urlLauncher;
    // Opens the secondary windows.
    std::shared_ptr<MultiWindowService> multiWindow;
    // The desktop colour-scheme reader (light or dark, over the desktop portal) joins
    // here when the UI foundation lands it.
};

// The module's entry point for the main window, called once by the program with
// the process arguments (without the program name).
void appEntry(const QStringList& arguments, HostContext& host);

// The module's entry point for a secondary window: "multi_window", the window id and
// the window's argument text.
void appSecondaryEntry(const QStringList& arguments, WindowHostServices& host);

struct BootstrapContext;
// The start-up state of this process (for the root view and benchmarks).
BootstrapContext& currentBootstrapContext();
