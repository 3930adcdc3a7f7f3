#include "core/WindowsCredentialsService.h"

#include "core/InstallationSettings.h"
#include "core/LogHelper.h"
#include "osauth/AccountPasswordCheck.h"

#include <QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace {
WindowsCredentialsService::CheckFactory& checkFactory()
{
    static WindowsCredentialsService::CheckFactory factory;
    return factory;
}

void wipe(QString& text)
{
    text.detach();
    std::fill(text.begin(), text.end(), QChar(u'\0'));
    text.clear();
}
} // namespace

WindowsCredentialsService::WindowsCredentialsService()
    : m_check(checkFactory() ? checkFactory()()
                             : AccountPasswordCheck::create(InstallationSettings::osAccountPamService()))
{
}

WindowsCredentialsService::WindowsCredentialsService(std::unique_ptr<AccountPasswordCheck> check)
    : m_check(std::move(check))
{
}

WindowsCredentialsService::~WindowsCredentialsService() = default;

void WindowsCredentialsService::setCheckFactory(CheckFactory factory)
{
    checkFactory() = std::move(factory);
}

bool WindowsCredentialsService::verifyPassword(const QString& password)
{
    if (!m_check || m_check->currentUserName().isEmpty()) {
        return false;
    }
    return m_check->verify(password);
}

QCoro::Task<bool> WindowsAuthHelper::authenticateWindowsCredentials(QString password)
{
    // The worker gets its own copy, wiped there; ours is wiped when the check is done.
    QFuture<bool> future = QtConcurrent::run([copy = password]() mutable {
        bool ok = false;
        try {
            WindowsCredentialsService service;
            ok = service.verifyPassword(copy);
        } catch (const std::exception& e) {
            LogHelper::writeInLog(QStringLiteral("Error validating windows credentials: ") + QString::fromUtf8(e.what()));
        }
        wipe(copy);
        return ok;
    });
    const bool ok = co_await future;
    wipe(password);
    co_return ok;
}
