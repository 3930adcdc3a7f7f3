#pragma once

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

// The local encryption context of a cloud data source is missing.
class MissingBusinessContextException : public std::runtime_error {
public:
    explicit MissingBusinessContextException(const QString& applicationId = {})
        : std::runtime_error(("Missing business context for " + applicationId).toStdString()),
          m_applicationId(applicationId) {}
    const QString& applicationId() const { return m_applicationId; }

private:
    QString m_applicationId;
};
