#pragma once

#include <QObject>

// Notices about the user's session that the main window passes to the module:
// the session was locked or unlocked, the machine goes to sleep or woke up.
class SessionEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void lockStateChanged(bool locked);
    void sleepStateChanged(bool sleeping);
};
