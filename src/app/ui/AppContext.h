#pragma once

#include <QPointer>
#include <QWidget>

// Where overlays that logic asks for without a view of its own go: the main
// window, set by the start-up once it exists.
class AppContext {
public:
    static QWidget* mainWindow();
    static void setMainWindow(QWidget* window);
    // The top-level window of a context, else the main window; null when neither exists.
    static QWidget* windowFor(const QWidget* context);
    // As windowFor, but throws std::runtime_error when there is no window to show on.
    static QWidget* requireWindow(const QWidget* context);
};
