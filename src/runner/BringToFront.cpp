#include "BringToFront.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* c)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen != nullptr ? screen->root : XCB_WINDOW_NONE;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : XCB_ATOM_NONE;
    std::free(reply);
    return atom;
}

// A property of type WINDOW; none when it is missing or the window is gone.
std::optional<xcb_window_t> windowProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    std::optional<xcb_window_t> value;
    if (reply != nullptr && reply->type == XCB_ATOM_WINDOW && reply->format == 32 &&
        xcb_get_property_value_length(reply) >= 4) {
        value = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    }
    std::free(reply);
    return value;
}

// An EWMH window manager names a check window that names itself.
bool hasWindowManager(xcb_connection_t* c, xcb_window_t root)
{
    const xcb_atom_t check = internAtom(c, "_NET_SUPPORTING_WM_CHECK");
    const std::optional<xcb_window_t> child = windowProperty(c, root, check);
    return child && *child != XCB_WINDOW_NONE && windowProperty(c, *child, check) == child;
}

bool windowExists(xcb_connection_t* c, xcb_window_t window)
{
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), &error);
    const bool exists = reply != nullptr;
    std::free(reply);
    std::free(error);
    return exists;
}

WId activeWindow(xcb_connection_t* c, xcb_window_t root, bool windowManager)
{
    if (windowManager) {
        return windowProperty(c, root, internAtom(c, "_NET_ACTIVE_WINDOW")).value_or(XCB_WINDOW_NONE);
    }
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const WId focus = reply != nullptr ? reply->focus : XCB_WINDOW_NONE;
    std::free(reply);
    return focus;
}

// Requests whose failure is expected (the window went away meanwhile) are checked
// here, so that their errors do not reach Qt's error log.
void discardError(xcb_connection_t* c, xcb_void_cookie_t cookie)
{
    std::free(xcb_request_check(c, cookie));
}

} // namespace

WId activeX11Window()
{
    xcb_connection_t* c = x11Connection();
    return c != nullptr ? activeX11Window(c) : 0;
}

WId activeX11Window(xcb_connection_t* connection)
{
    const xcb_window_t root = rootWindow(connection);
    return activeWindow(connection, root, hasWindowManager(connection, root));
}

bool x11WindowExists(WId window)
{
    xcb_connection_t* c = x11Connection();
    return c != nullptr && x11WindowExists(c, window);
}

bool x11WindowExists(xcb_connection_t* connection, WId window)
{
    return window != 0 && windowExists(connection, static_cast<xcb_window_t>(window));
}

void BringToFront(WId window)
{
    xcb_connection_t* c = x11Connection();
    if (c == nullptr || window == 0) {
        return;
    }
    const auto target = static_cast<xcb_window_t>(window);
    const xcb_window_t root = rootWindow(c);
    const bool windowManager = hasWindowManager(c, root);
    if (!windowExists(c, target) || activeWindow(c, root, windowManager) == window) {
        return;
    }
    const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
    if (windowManager) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = target;
        message.type = internAtom(c, "_NET_ACTIVE_WINDOW");
        // Source 2: a request on the user's behalf, which focus-stealing prevention lets through.
        message.data.data32[0] = 2;
        message.data.data32[1] = XCB_CURRENT_TIME;
        message.data.data32[2] = XCB_WINDOW_NONE;
        discardError(c, xcb_send_event_checked(c, 0, root,
                                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                               reinterpret_cast<const char*>(&message)));
        discardError(c, xcb_configure_window_checked(c, target, XCB_CONFIG_WINDOW_STACK_MODE, above));
    } else {
        discardError(c, xcb_configure_window_checked(c, target, XCB_CONFIG_WINDOW_STACK_MODE, above));
        discardError(c, xcb_set_input_focus_checked(c, XCB_INPUT_FOCUS_PARENT, target, XCB_CURRENT_TIME));
    }
    xcb_flush(c);
}

void BringToFront(QWidget* window)
{
    if (window == nullptr) {
        return;
    }
    if (x11Connection() == nullptr) {
        window->raise();
        window->activateWindow();
        return;
    }
    BringToFront(window->winId());
}
