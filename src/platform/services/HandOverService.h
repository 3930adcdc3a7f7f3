#pragma once

#include <QObject>
#include <QStringList>

// Links of the program's own scheme ("atelion:") that reach the running program:
// those it was started with, and those a later start handed over.
class HandOverService : public QObject {
    Q_OBJECT
public:
    static inline const QString kScheme = QStringLiteral("atelion");

    using QObject::QObject;
    ~HandOverService() override = default;

    // The program's own links from its start, in order.
    virtual QStringList initialLinks() const = 0;

    // The arguments that are links of the program's scheme (compared without case), in order.
    static QStringList linksIn(const QStringList& arguments);

signals:
    // The links of one hand-over, in order; not emitted when it had none.
    void linksReceived(const QStringList& links);
};
