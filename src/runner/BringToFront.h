#pragma once

#include <QWidget>

struct xcb_connection_t;

// Brings a top-level window to the front with the keyboard focus, the way X11
// window managers accept it from a program: an EWMH activation request as a pager
// would send it, and a raise; without a window manager a raise and the input focus.
// Nothing happens for a window that does not exist (any more) or already is the
// active one. Off X11 it falls back to Qt's raise and activation.
void BringToFront(WId window);
void BringToFront(QWidget* window);

// The X11 window that has the focus: _NET_ACTIVE_WINDOW under a window manager, the
// input focus without one; 0 when there is none or the desktop is not X11.
WId activeX11Window();

// Whether the X11 window exists; false off X11.
bool x11WindowExists(WId window);

// The same on a connection of the caller's own (for threads other than the UI thread).
WId activeX11Window(xcb_connection_t* connection);
bool x11WindowExists(xcb_connection_t* connection, WId window);
