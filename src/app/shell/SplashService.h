#pragma once

#include <QCoro/QCoroTask>

class MethodChannelHub;

// Closes the program's native splash once the first frame of the application is on
// screen. The channels are those the program handed to the main window.
class SplashService {
public:
    static void setChannels(MethodChannelHub* channels);

    // Asks the program to fade the splash out and destroy it. An error the program
    // answers (no handler, splash gone) is ignored; any other failure reaches the caller.
    // Without channels (no program, as in tests) there is nothing to dismiss.
    static QCoro::Task<> dismiss();
};
