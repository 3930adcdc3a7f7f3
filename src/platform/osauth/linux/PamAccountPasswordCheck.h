#pragma once

#include "osauth/AccountPasswordCheck.h"

// One PAM authentication of the current user under a service name. Exactly one
// attempt per check: repeated attempts would count against lock-out policies.
class PamAccountPasswordCheck final : public AccountPasswordCheck {
public:
    explicit PamAccountPasswordCheck(QString serviceName);

    QString currentUserName() const override;
    bool verify(const QString& password) override;

private:
    QString m_serviceName;
};
