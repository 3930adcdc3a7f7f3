#pragma once

#include <QString>

#include <memory>

// Checks a password against the operating-system account that runs the program,
// and only that account. The answer is a plain yes or no: why a check failed
// (wrong password, locked account, no such service) is not told to the caller.
class AccountPasswordCheck {
public:
    virtual ~AccountPasswordCheck() = default;

    // The name of the account checked; empty when it cannot be found.
    virtual QString currentUserName() const = 0;
    // Synchronous and possibly slow (authentication back ends delay failures):
    // callers run it off the UI thread. The password is not kept.
    virtual bool verify(const QString& password) = 0;

    // The check of this platform, over the given PAM service.
    static std::unique_ptr<AccountPasswordCheck> create(const QString& serviceName);
};
