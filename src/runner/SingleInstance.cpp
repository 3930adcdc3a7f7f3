#include "SingleInstance.h"

#include "core/AppPaths.h"
#include "core/Json.h"
#include "core/OutsideJson.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QPointer>

#include <QFileInfo>

#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
// One message per connection: a JSON array of strings and a line feed. The answer
// is "ok" and a line feed once the arguments were taken.
constexpr qsizetype kMaxMessage = 1 << 20;
const QByteArray kAnswer = QByteArrayLiteral("ok\n");

std::optional<QStringList> parseMessage(const QByteArray& line)
{
    const Json value = OutsideJson::tryParse(line).value_or(Json());
    if (!value.is_array()) {
        return std::nullopt;
    }
    QStringList arguments;
    for (const Json& item : value) {
        if (!item.is_string()) {
            return std::nullopt;
        }
        arguments.append(QString::fromStdString(item.get<std::string>()));
    }
    return arguments;
}
bool peerIsThisUser(qintptr descriptor)
{
    struct ucred credentials {};
    socklen_t size = sizeof(credentials);
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
        return false;
    }
    return credentials.uid == ::getuid();
}
} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), m_serverName(std::move(serverName))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

QString SingleInstance::defaultServerName()
{
    const QByteArray folder = AppPaths::applicationSupportDir().toUtf8();
    const QByteArray hash = QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16);
    const QString name = QStringLiteral("quenduvar-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
    // The user's runtime folder is private to the user; the shared temporary folder
    // (Qt's default place for a bare name) is the fallback.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        return runtime + QLatin1Char('/') + name;
    }
    return name;
}

bool SingleInstance::handOver(const QStringList& arguments, int timeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    // Arguments may hold links with tokens: only an instance of this user gets them.
    if (!peerIsThisUser(socket.socketDescriptor())) {
        return false;
    }
    Json message = Json::array();
    for (const QString& argument : arguments) {
        message.push_back(argument.toStdString());
    }
    socket.write(QByteArray::fromStdString(message.dump()) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(timeoutMs)) {
        answer += socket.readAll();
    }
    return answer == kAnswer;
}

bool SingleInstance::listen()
{
    // Listening with access options replaces an existing socket file, so ask first
    // whether an instance answers there; a file nobody answers on was left by an
    // instance that died and is removed.
    QLocalSocket probe;
    probe.connectToServer(m_serverName);
    if (probe.waitForConnected(1000)) {
        return false;
    }
    QLocalServer::removeServer(m_serverName);
    return m_server.listen(m_serverName);
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf('\n');
            if (end < 0) {
                if (buffer->size() > kMaxMessage) {
                    socket->abort();
                }
                return;
            }
            const std::optional<QStringList> arguments = parseMessage(buffer->left(end));
            buffer->clear();
            if (!arguments) {
                socket->abort();
                return;
            }
            socket->write(kAnswer);
            socket->flush();
            socket->disconnectFromServer();
            emit argumentsReceived(*arguments);
        });
    }
}
