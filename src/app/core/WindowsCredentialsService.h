#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>

class AccountPasswordCheck;

// Checks a password against the OS account that runs the program: one attempt,
// for the current user only. Each check builds its own service.
class WindowsCredentialsService {
public:
    using CheckFactory = std::function<std::unique_ptr<AccountPasswordCheck>()>;

    // Over the platform's check with the installation's PAM service.
    WindowsCredentialsService();
    explicit WindowsCredentialsService(std::unique_ptr<AccountPasswordCheck> check);
    ~WindowsCredentialsService();

    // Synchronous and possibly slow: run it off the UI thread. The password copy
    // made here is wiped afterwards and never logged.
    bool verifyPassword(const QString& password);

    // Tests put a double in place of the platform's check; null restores it.
    static void setCheckFactory(CheckFactory factory);

private:
    std::unique_ptr<AccountPasswordCheck> m_check;
};

// The lock screen's OS-account method.
class WindowsAuthHelper {
public:
    // Runs the check on the worker pool, so the window keeps responding; an error
    // counts as false and is logged without the password.
    static QCoro::Task<bool> authenticateWindowsCredentials(QString password);
};
