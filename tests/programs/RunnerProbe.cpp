// Usage: runner_probe bring-to-front
//        runner_probe first-instance [arguments...]   (commands on stdin: minimize, hide, close, quit)
//        runner_probe splash LOCALE SCREENSHOT.png
//        runner_probe application   (JSON lines on stdin: {"call": METHOD, "args": ...,
//                                    "channel": "windows_auth" (else the application channel)},
//                                    {"quick": "show" | "create" | "state"}, {"ticks": true}
//                                    (how often a 20 ms UI timer fired), {"quit": true})
// Each result is one JSON object per line on stdout.
#include "BringToFront.h"
#include "HostWindow.h"
#include "NativeSplash.h"
#include "Program.h"
#include "QuickAccessPlacement.h"

#include "core/Json.h"
#include "ProgramOutput.h"
#include "services/linux/ArgumentHandOver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>

namespace {

void settle(int ms)
{
    waitFor([] { return false; }, ms);
}

xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
    std::free(r);
    return a;
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// The values of a 32-bit list property.
std::vector<uint32_t> listProperty(xcb_window_t window, const char* name, xcb_atom_t type)
{
    xcb_connection_t* c = connection();
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom(name), type, 0, 1024), nullptr);
    std::vector<uint32_t> values;
    if (r != nullptr && r->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(r));
        values.assign(data, data + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return values;
}

bool hasWindowManager()
{
    return !listProperty(root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
}

std::vector<uint32_t> stacking()
{
    return listProperty(root(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW);
}

bool isActive(QWidget& w)
{
    return activeX11Window() == w.winId();
}

// The window manager's close request, as the frame's close button sends it.
void sendDeleteWindow(QWidget& w)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(w.winId());
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection(), 0, message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection());
}

std::unique_ptr<QWidget> makeWindow(const QString& title)
{
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle(title);
    w->resize(300, 200);
    w->show();
    waitFor([&] { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); });
    return w;
}

int bringToFront()
{
    const bool wm = hasWindowManager();
    Json result{{"windowManager", wm}};
    auto a = makeWindow(QStringLiteral("A"));
    auto b = makeWindow(QStringLiteral("B"));
    BringToFront(a.get());
    result["a"] = waitFor([&] { return isActive(*a); });
    BringToFront(b.get());
    result["b"] = waitFor([&] { return isActive(*b); });

    // The active window again: nothing moves.
    const auto before = stacking();
    BringToFront(b.get());
    settle(300);
    result["activeAgainUnchanged"] = isActive(*b) && stacking() == before;

    // A window closed meanwhile: nothing changes, nothing fails.
    auto c = makeWindow(QStringLiteral("C"));
    BringToFront(b.get());
    waitFor([&] { return isActive(*b); });
    const WId closed = c->winId();
    c.reset();
    settle(200);
    const auto beforeClosed = stacking();
    BringToFront(closed);
    settle(300);
    result["closedUnchanged"] = isActive(*b) && stacking() == beforeClosed;

    if (wm) {
        a->showMinimized();
        waitFor([&] { return !listProperty(a->winId(), "_NET_WM_STATE", XCB_ATOM_ATOM).empty() && !isActive(*a); });
        a->showNormal();
        BringToFront(a.get());
        result["minimized"] = waitFor([&] { return isActive(*a); });
    }
    a->hide();
    waitFor([&] { return !isActive(*a); });
    a->show();
    BringToFront(a.get());
    result["hidden"] = waitFor([&] { return isActive(*a); });
    report(result);
    return 0;
}

int firstInstance(const QStringList& arguments)
{
    Program program(arguments);
    if (const std::optional<int> code = program.start()) {
        report({{"event", "ended"}, {"code", *code}});
        return *code;
    }
    HostWindow& window = program.window();
    program.channels().channel(MethodChannelHub::kApplication)
        .setModuleHandler([](const QString& method, const Json& args) -> QCoro::Task<Json> {
            report({{"event", method.toStdString()}, {"args", args}});
            co_return Json();
        });
    QObject::connect(&program.handOver(), &HandOverService::linksReceived, [&window](const QStringList& links) {
        Json list = Json::array();
        for (const QString& link : links) {
            list.push_back(link.toStdString());
        }
        report({{"event", "links"}, {"links", list}});
        const bool active = waitFor([&] { return isActive(window); });
        report({{"event", "active"}, {"active", active}, {"visible", window.isVisible()},
                {"minimized", window.isMinimized()}});
    });
    waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
    BringToFront(&window);
    waitFor([&] { return isActive(window); });
    report({{"event", "ready"}, {"window", static_cast<quint64>(window.winId())}});

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&window, &input] {
        QTextStream in(stdin);
        const QString command = in.readLine().trimmed();
        if (command == QLatin1String("minimize")) {
            window.showMinimized();
            report({{"event", "minimized"}, {"done", waitFor([&] { return !isActive(window); })}});
        } else if (command == QLatin1String("hide")) {
            window.hide();
            report({{"event", "hidden"}, {"done", waitFor([&] { return !isActive(window); })}});
        } else if (command == QLatin1String("close")) {
            sendDeleteWindow(window);
            report({{"event", "closeSent"}, {"hidden", waitFor([&] { return !window.isVisible(); })}});
        } else {
            input.setEnabled(false);
            QCoreApplication::exit(0);
        }
    });
    return QApplication::exec();
}

int splash(const QString& locale, const QString& screenshot)
{
    auto other = makeWindow(QStringLiteral("Other"));
    BringToFront(other.get());
    waitFor([&] { return isActive(*other); });
    const WId activeBefore = activeX11Window();

    auto* shown = new NativeSplash(locale);
    shown->showSplash();
    waitFor([&] { return shown->windowHandle() && shown->windowHandle()->isExposed(); });
    settle(600);

    xcb_connection_t* c = connection();
    const auto window = static_cast<xcb_window_t>(shown->winId());
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    xcb_translate_coordinates_reply_t* origin =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, root(), 0, 0), nullptr);
    xcb_get_geometry_reply_t* screen = xcb_get_geometry_reply(c, xcb_get_geometry(c, root()), nullptr);
    Json types = Json::array();
    for (uint32_t t : listProperty(window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM)) {
        types.push_back(t == atom("_NET_WM_WINDOW_TYPE_SPLASH") ? "splash" : "other");
    }
    Json states = Json::array();
    for (uint32_t s : listProperty(window, "_NET_WM_STATE", XCB_ATOM_ATOM)) {
        states.push_back(s == atom("_NET_WM_STATE_SKIP_TASKBAR") ? "skipTaskbar" : "other");
    }
    report({{"width", geometry->width},
            {"height", geometry->height},
            {"x", origin->dst_x},
            {"y", origin->dst_y},
            {"screenWidth", screen->width},
            {"screenHeight", screen->height},
            {"activeUnchanged", activeX11Window() == activeBefore && activeBefore != 0},
            {"splashActive", activeX11Window() == shown->winId()},
            {"types", types},
            {"states", states},
            {"loading", shown->loadingText().toStdString()},
            {"progress", shown->progress()},
            {"saved", shown->grab().save(screenshot)}});
    std::free(geometry);
    std::free(origin);
    std::free(screen);
    return 0;
}

QCoro::Task<> callApplication(MethodChannel& channel, QString method, Json args)
{
    try {
        const Json result = co_await channel.invokeOnHost(method, args);
        report({{"event", "reply"}, {"method", method.toStdString()}, {"result", result}});
    } catch (const MethodChannelError& e) {
        report({{"event", "error"}, {"method", method.toStdString()}, {"code", e.code().toStdString()},
                {"message", e.message().toStdString()}});
    }
}

// The whole program, driven over its application channel as the module drives it.
int application()
{
    Program program({});
    if (const std::optional<int> code = program.start()) {
        report({{"event", "ended"}, {"code", *code}});
        return *code;
    }
    std::unique_ptr<QWidget> quick;
    const auto quickState = [&quick] {
        Json state{{"event", "quick"}, {"exists", quick != nullptr}};
        if (quick) {
            state["active"] = isActive(*quick);
            state["x"] = quick->frameGeometry().x();
            state["y"] = quick->frameGeometry().y();
            state["width"] = quick->frameGeometry().width();
            state["height"] = quick->frameGeometry().height();
            state["onTop"] = quick->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        }
        report(state);
    };
    waitFor([&] { return program.window().windowHandle() && program.window().windowHandle()->isExposed(); });
    // Shows whether the UI thread keeps running while a call works.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(20);
    report({{"event", "ready"}, {"window", static_cast<quint64>(program.window().winId())}});
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        QTextStream in(stdin);
        const QString line = in.readLine();
        const QByteArray bytes = line.toUtf8();
        const Json command = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        if (line.isNull() || command.value("quit", false)) {
            input.setEnabled(false);
            QCoreApplication::exit(0);
        } else if (command.contains("call")) {
            const bool windowsAuth = command.value("channel", "") == "windows_auth";
            callApplication(program.channels().channel(windowsAuth ? MethodChannelHub::kWindowsAuth
                                                                   : MethodChannelHub::kApplication),
                            QString::fromStdString(command["call"].get<std::string>()),
                            command.value("args", Json()));
        } else if (command.value("ticks", false)) {
            report({{"event", "ticks"}, {"count", ticks}});
        } else if (command.value("quick", "") == "show") {
            quick = makeWindow(QuickAccessPlacement::kTitle);
            quickState();
        } else if (command.value("quick", "") == "create") {
            // Never shown yet: its frame is unknown until the window manager adds it.
            quick = std::make_unique<QWidget>();
            quick->setWindowTitle(QuickAccessPlacement::kTitle);
            quick->resize(300, 200);
            quickState();
        } else if (command.value("quick", "") == "state") {
            if (command.value("waitActive", true)) {
                waitFor([&] { return quick && isActive(*quick); }, 3000);
            }
            settle(200);
            quickState();
        }
    });
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString scenario = args.value(0);
    if (scenario == QLatin1String("bring-to-front")) {
        return bringToFront();
    }
    if (scenario == QLatin1String("first-instance")) {
        return firstInstance(args.mid(1));
    }
    if (scenario == QLatin1String("application")) {
        return application();
    }
    if (scenario == QLatin1String("splash") && args.size() == 3) {
        return splash(args[1], args[2]);
    }
    std::cerr << "unknown scenario" << std::endl;
    return 2;
}
