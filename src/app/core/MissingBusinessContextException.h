#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

// No cloud data source, or no stored company key for it: callers treat the data
// source as disconnected.
class MissingBusinessContextException : public std::runtime_error {
public:
    explicit MissingBusinessContextException(std::optional<QString> applicationId)
        : std::runtime_error("MissingBusinessContextException(applicationId: "
                             + applicationId.value_or(QStringLiteral("null")).toStdString() + ")"),
          m_applicationId(std::move(applicationId))
    {
    }
    const std::optional<QString>& applicationId() const { return m_applicationId; }

private:
    std::optional<QString> m_applicationId;
};
