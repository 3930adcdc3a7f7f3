#pragma once

#include <QPointer>
#include <QWidget>

// Remembers the page on top of a nested navigator (a stack of pages), so the
// settings pages know where "back" leads.
class CustomNavigatorObserver {
public:
    QWidget* currentRoute() const { return m_currentRoute.data(); }

    // A page was pushed over the previous one: it is on top now.
    void didPush(QWidget* route, QWidget* /*previousRoute*/) { m_currentRoute = route; }
    // A page was popped: the previous one, now on top, is the current page.
    void didPop(QWidget* /*route*/, QWidget* previousRoute) { m_currentRoute = previousRoute; }

private:
    QPointer<QWidget> m_currentRoute;
};
