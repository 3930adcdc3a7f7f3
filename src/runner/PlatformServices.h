#pragma once

#include "main/AppEntry.h"

#include <memory>

class ArgumentHandOver;
class QWidget;

// The platform services the program offers the module in place of the plug-ins:
// each window gets window management, secure storage and local authentication;
// the main window also gets the channels and the program-wide services.
class PlatformServices {
public:
    static WindowHostServices forWindow(QWidget* window);
    static HostContext forMainWindow(QWidget* window, MethodChannelHub* channels,
                                     std::shared_ptr<ArgumentHandOver> handOver);
};
