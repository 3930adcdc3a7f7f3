#pragma once

#include "core/MissingBusinessContextException.h"

#include <QString>

#include <stdexcept>

// A server data source needs a new sign-in; callers fall back to the cache or show
// the reconnect view. May arrive nested inside another error (std::nested_exception).
class OstrelReauthRequiredException : public std::runtime_error {
public:
    explicit OstrelReauthRequiredException(const QString& applicationId = {})
        : std::runtime_error("Server sign-in required"), m_applicationId(applicationId) {}
    const QString& applicationId() const { return m_applicationId; }

private:
    QString m_applicationId;
};
