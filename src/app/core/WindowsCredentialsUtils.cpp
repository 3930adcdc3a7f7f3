#include "core/WindowsCredentialsUtils.h"

#include "core/LogHelper.h"

#include <QDebug>

namespace {
std::shared_ptr<CredentialStoreBackend>& backend()
{
    static std::shared_ptr<CredentialStoreBackend> b;
    return b;
}
} // namespace

void WindowsCredentialsUtils::setBackend(std::shared_ptr<CredentialStoreBackend> b) { backend() = std::move(b); }

std::optional<QString> WindowsCredentialsUtils::read(const QString& target) const
{
    const auto b = backend();
    if (!b) {
        return std::nullopt;
    }
    const CredentialStoreBackend::ReadResult r = b->read(target);
    if (r.status == 1) {
        return QString::fromUtf8(r.blob);
    }
    QString message = QStringLiteral("Error (") + QString::number(r.status) + QStringLiteral("): ")
                      + QString::number(r.lastError);
    if (r.lastError == kErrorNotFound) {
        message += QStringLiteral(" Not found.");
    }
    LogHelper::writeInLog(message);
    qDebug().noquote() << message;
    return std::nullopt;
}

bool WindowsCredentialsUtils::deleteCredential(const QString& target) const
{
    const auto b = backend();
    return b && b->remove(target) == 1;
}
