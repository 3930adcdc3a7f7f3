#include "ApplicationChannel.h"

#include "AutoType.h"
#include "AutoTypeFollowUp.h"
#include "BringToFront.h"
#include "HostWindow.h"
#include "PasteWatch.h"
#include "ProtectedClipboard.h"
#include "QuickAccessPlacement.h"

#include <QCoroFuture>
#include <QGuiApplication>
#include <QtConcurrent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

using Method = Json (ApplicationChannel::*)(const Json&);

MethodChannelError badArguments(const char* message)
{
    return MethodChannelError(QStringLiteral("Bad arguments"), QString::fromLatin1(message));
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace

ApplicationChannel::ApplicationChannel(ProtectedClipboard& clipboard, PasteWatch& pasteWatch, Terminate terminate,
                                       Typist typist)
    : m_clipboard(clipboard), m_pasteWatch(pasteWatch), m_terminate(std::move(terminate)), m_typist(std::move(typist))
{
    if (!m_typist) {
        m_typist = [](const AutoTypeRequest& request) { return autoTypeOnX11(request); };
    }
    if (!m_terminate) {
        m_terminate = [](int code) {
            std::fflush(nullptr);
            std::_Exit(code);
        };
    }
}

MethodChannel::Handler ApplicationChannel::handler()
{
    return [this](const QString& method, const Json& arguments) { return handle(method, arguments); };
}

QCoro::Task<Json> ApplicationChannel::handle(const QString& method, const Json& arguments)
{
    // Names are compared exactly.
    static const std::pair<QString, Method> kMethods[] = {
        {QStringLiteral("terminateProcess"), &ApplicationChannel::terminateProcess},
        {QStringLiteral("copyUsernamePassword"), &ApplicationChannel::copyUsernamePassword},
        {QStringLiteral("clearClipboard"), &ApplicationChannel::clearClipboard},
        {QStringLiteral("copySensitive"), &ApplicationChannel::copySensitive},
        {QStringLiteral("moveAndCenterWindowToCursorScreenForWindows"),
         &ApplicationChannel::moveAndCenterWindowToCursorScreen},
        {QStringLiteral("forceForegroundQuickAccessWindow"), &ApplicationChannel::forceForegroundQuickAccessWindow},
    };
    if (method == QLatin1String("autoType")) {
        co_return co_await autoType(arguments);
    }
    for (const auto& [name, member] : kMethods) {
        if (name == method) {
            co_return (this->*member)(arguments);
        }
    }
    throw MethodChannelError(QStringLiteral("notImplemented"), method);
}

QString ApplicationChannel::sensitiveText(const std::string& utf8)
{
    const size_t end = utf8.find('\0');
    const size_t length = end == std::string::npos ? utf8.size() : end;
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(length));
}

bool ApplicationChannel::isCentered(const Json& arguments)
{
    if (!arguments.is_object()) {
        return false;
    }
    const auto it = arguments.find("is_centered");
    if (it == arguments.end()) {
        return false;
    }
    if (it->is_boolean()) {
        return it->get<bool>();
    }
    if (it->is_number_integer()) {
        // Wider integers travel as 64-bit values, which do not count.
        if (it->is_number_unsigned()) {
            const auto value = it->get<std::uint64_t>();
            return value != 0 && value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
        }
        const auto value = it->get<std::int64_t>();
        return value != 0 && value >= std::numeric_limits<std::int32_t>::min() &&
               value <= std::numeric_limits<std::int32_t>::max();
    }
    return it->is_string() && it->get_ref<const std::string&>() == "true";
}

Json ApplicationChannel::terminateProcess(const Json&)
{
    // The reply goes out first; then the protected content we still own is dropped so
    // that no clipboard manager keeps it, and the process ends.
    QTimer::singleShot(0, &m_clipboard, [clipboard = &m_clipboard, terminate = m_terminate] {
        clipboard->dropIfOwned();
        terminate(0);
    });
    return nullptr;
}

QCoro::Task<Json> ApplicationChannel::autoType(Json arguments)
{
    if (!arguments.is_object()) {
        throw badArguments("Expected map arguments.");
    }
    if (!onX11()) {
        // Programs cannot type into other windows on a Wayland desktop.
        co_return false;
    }
    const AutoTypeRequest request = AutoTypeRequest::fromArguments(arguments);
    Typist typist = m_typist;
    QFuture<bool> typing = QtConcurrent::run([typist, request] { return typist(request); });
    const bool typed = co_await typing;
    // Something may take the focus from the target right after typing (a closing
    // window, a notice): the target is brought back for a short while.
    HostWindow* main = HostWindow::mainWindow();
    if (typed && request.targetWindow != 0 && main != nullptr && x11WindowExists(request.targetWindow)) {
        AutoTypeFollowUp::Window window;
        window.exists = [](WId w) { return x11WindowExists(w); };
        window.active = [] { return activeX11Window(); };
        window.bringToFront = [](WId w) { BringToFront(w); };
        AutoTypeFollowUp::start(static_cast<WId>(request.targetWindow), main->winId(), std::move(window), main);
    }
    co_return typed;
}

Json ApplicationChannel::copyUsernamePassword(const Json& arguments)
{
    if (!arguments.is_object()) {
        throw badArguments("Expected map arguments.");
    }
    // Failures travel as data: false when no watch can run on this desktop.
    return m_pasteWatch.start(argumentText(arguments, "username"), argumentText(arguments, "password"));
}

Json ApplicationChannel::clearClipboard(const Json&)
{
    m_clipboard.clear();
    return nullptr;
}

Json ApplicationChannel::copySensitive(const Json& arguments)
{
    if (!arguments.is_string()) {
        throw badArguments("Expected string argument.");
    }
    m_clipboard.setSensitiveText(sensitiveText(arguments.get_ref<const std::string&>()));
    return nullptr;
}

Json ApplicationChannel::moveAndCenterWindowToCursorScreen(const Json& arguments)
{
    QuickAccessPlacement::moveToCursorMonitor(QuickAccessPlacement::findWindow(), isCentered(arguments));
    return nullptr;
}

Json ApplicationChannel::forceForegroundQuickAccessWindow(const Json&)
{
    if (!onX11()) {
        // Raising another window is not available to programs on a Wayland desktop.
        return false;
    }
    if (QWidget* window = QuickAccessPlacement::findWindow()) {
        BringToFront(window);
    }
    return nullptr;
}
