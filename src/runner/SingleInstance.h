#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>

// One running program per user and data folder. A later start hands its arguments
// to the running one over a local socket that only this user can reach.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(QString serverName = defaultServerName(), QObject* parent = nullptr);

    // Derived from the user and the application-support folder.
    static QString defaultServerName();

    // Gives the arguments to a running instance; true when one took them.
    bool handOver(const QStringList& arguments, int timeoutMs = 5000) const;

    // Starts taking the arguments of later starts; false when the name is held by a
    // running instance or cannot be used.
    bool listen();

    const QString& serverName() const { return m_serverName; }

signals:
    void argumentsReceived(const QStringList& arguments);

private:
    void onNewConnection();

    QString m_serverName;
    QLocalServer m_server;
};
