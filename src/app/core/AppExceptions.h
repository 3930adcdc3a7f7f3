#pragma once

#include "core/MissingBusinessContextException.h"

#include <QString>

#include <exception>
#include <stdexcept>

// A server data source needs a new sign-in; callers fall back to the cache or show
// the reconnect view. May arrive nested inside another error (std::nested_exception).
class OstrelReauthRequiredException : public std::runtime_error {
public:
    explicit OstrelReauthRequiredException(const QString& applicationId = {})
        : std::runtime_error(("OstrelReauthRequiredException(applicationId: " + applicationId + ")").toStdString()),
          m_applicationId(applicationId) {}
    const QString& applicationId() const { return m_applicationId; }

private:
    QString m_applicationId;
};

// The text of a caught error, for log lines ("unknown error" for non-standard throws).
inline QString describeError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
