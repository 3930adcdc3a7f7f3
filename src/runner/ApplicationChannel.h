#pragma once

#include "core/MethodChannel.h"

#include <functional>

struct AutoTypeRequest;
class PasteWatch;
class ProtectedClipboard;

// The program's answers on "net.quenduvar.sorvane/application": ending the process,
// the protected clipboard, the two-step paste and the quick-access window's place.
class ApplicationChannel {
public:
    // Ends the process with the code; the program's default leaves at once, without
    // the usual clean-up.
    using Terminate = std::function<void(int code)>;
    // Types an auto-type request into the window in front; runs on a worker thread.
    using Typist = std::function<bool(const AutoTypeRequest&)>;

    ApplicationChannel(ProtectedClipboard& clipboard, PasteWatch& pasteWatch, Terminate terminate = {},
                       Typist typist = {});

    QCoro::Task<Json> handle(const QString& method, const Json& arguments);
    // The handler to install on the channel (refers to this object).
    MethodChannel::Handler handler();

    // The text "copySensitive" puts on the clipboard: up to the first zero byte,
    // invalid UTF-8 as U+FFFD.
    static QString sensitiveText(const std::string& utf8);
    // "is_centered": the bool true, a 32-bit integer other than 0, or the string "true".
    static bool isCentered(const Json& arguments);

private:
    Json terminateProcess(const Json& arguments);
    // Types on a worker thread; the reply comes when typing ends.
    QCoro::Task<Json> autoType(Json arguments);
    Json copyUsernamePassword(const Json& arguments);
    Json clearClipboard(const Json& arguments);
    Json copySensitive(const Json& arguments);
    Json moveAndCenterWindowToCursorScreen(const Json& arguments);
    Json forceForegroundQuickAccessWindow(const Json& arguments);

    ProtectedClipboard& m_clipboard;
    PasteWatch& m_pasteWatch;
    Terminate m_terminate;
    Typist m_typist;
};
