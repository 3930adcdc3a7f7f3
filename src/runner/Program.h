#pragma once

#include "HostWindow.h"
#include "SingleInstance.h"

#include "core/MethodChannel.h"
#include "main/AppEntry.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class ApplicationChannel;
class ArgumentHandOver;
class PasteWatch;
class ProtectedClipboard;
class NativeSplash;
class NegotiateProbe;
class SessionLockWatcher;

// The program's start, in order: hand over to a running instance or become it,
// show the splash, open the main window with its channels and platform services,
// start the module.
class Program {
public:
    explicit Program(QStringList arguments);
    // Drops protected clipboard content that is still ours, before Qt would hand the
    // clipboard to a clipboard manager at exit.
    ~Program();

    // The exit code when the program ends here (1 after a hand-over or when the main
    // window cannot be created); none when it runs on in the event loop.
    std::optional<int> start();

    HostWindow& window() { return *m_window; }
    MethodChannelHub& channels() { return m_channels; }
    ArgumentHandOver& handOver() { return *m_handOver; }
    // Until the module dismissed it.
    NativeSplash* splash() const;

private:
    QStringList m_arguments;
    SingleInstance m_instance;
    MethodChannelHub m_channels;
    std::unique_ptr<SessionLockWatcher> m_sessionEvents;
    std::shared_ptr<ArgumentHandOver> m_handOver;
    std::unique_ptr<HostWindow> m_window;
    QPointer<NativeSplash> m_splash;
    HostContext m_host;
    std::unique_ptr<ProtectedClipboard> m_clipboard;
    std::unique_ptr<PasteWatch> m_pasteWatch;
    std::unique_ptr<ApplicationChannel> m_application;
    std::unique_ptr<NegotiateProbe> m_negotiate;
};
