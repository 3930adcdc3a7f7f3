#pragma once

#include "core/Json.h"

#include <QCoroTask>
#include <QHash>
#include <QString>

#include <functional>
#include <stdexcept>

// An in-process method channel between the program and the module: a name, a
// handler on the answering side, and calls by method name with a JSON argument.
// A handler answers a value or throws MethodChannelError; a method nobody handles
// answers MethodChannelError with code "notImplemented".
class MethodChannelError : public std::runtime_error {
public:
    MethodChannelError(QString code, QString message, Json details = nullptr)
        : std::runtime_error(code.toStdString()), m_code(std::move(code)), m_message(std::move(message)),
          m_details(std::move(details)) {}
    const QString& code() const { return m_code; }
    const QString& message() const { return m_message; }
    const Json& details() const { return m_details; }

private:
    QString m_code;
    QString m_message;
    Json m_details;
};

// A channel has two ends, as one name carries calls both ways: the program
// answers the module's calls with its host handler, the module answers the
// program's calls with its module handler.
class MethodChannel {
public:
    using Handler = std::function<QCoro::Task<Json>(const QString& method, const Json& arguments)>;

    explicit MethodChannel(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }

    // The program's end: answers calls that the module makes.
    void setHostHandler(Handler handler) { m_hostHandler = std::move(handler); }
    bool hasHostHandler() const { return static_cast<bool>(m_hostHandler); }
    // The module's end: answers calls that the program makes.
    void setModuleHandler(Handler handler) { m_moduleHandler = std::move(handler); }
    bool hasModuleHandler() const { return static_cast<bool>(m_moduleHandler); }

    // The module calls a method of the program.
    QCoro::Task<Json> invokeOnHost(QString method, Json arguments = nullptr);
    // The program calls a method of the module.
    QCoro::Task<Json> invokeOnModule(QString method, Json arguments = nullptr);
    // The program tells the module something without waiting for or reading a reply:
    // dropped when the module has no handler, and a failing handler is the module's
    // business. Never throws.
    void notifyModule(QString method, Json arguments = nullptr);

private:
    QCoro::Task<Json> invoke(Handler handler, QString method, Json arguments);

    QString m_name;
    Handler m_hostHandler;
    Handler m_moduleHandler;
};

// The set of channels the program opens for the module, by name.
class MethodChannelHub {
public:
    static inline const QString kApplication = QStringLiteral("net.quenduvar.sorvane/application");
    static inline const QString kSplash = QStringLiteral("net.quenduvar.atelion/splash");
    static inline const QString kScreenLock = QStringLiteral("net.quenduvar.sorvane/screen_lock");
    static inline const QString kWindowsAuth = QStringLiteral("net.quenduvar.sorvane/windows_auth");

    // The channel of that name, created on first use.
    MethodChannel& channel(const QString& name);
    // A new channel of that name; an older one of the same name is dropped with its handlers.
    MethodChannel& create(const QString& name);
    // The channel of that name, or nullptr when it does not exist (any more).
    MethodChannel* find(const QString& name) const;
    // Drops the channel: later look-ups find none, and its handlers are released.
    void remove(const QString& name);

private:
    QHash<QString, std::shared_ptr<MethodChannel>> m_channels;
};
