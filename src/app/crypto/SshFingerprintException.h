#pragma once

#include <QString>

#include <stdexcept>

// A failure of the SSH key service; its text form is
// "SshFingerprintException: " followed by the message.
class SshFingerprintException : public std::runtime_error {
public:
    explicit SshFingerprintException(const QString& message)
        : std::runtime_error(("SshFingerprintException: " + message).toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A public key text that is not in the one-line OpenSSH form.
class SshKeyFormatException : public std::runtime_error {
public:
    explicit SshKeyFormatException(const QString& message)
        : std::runtime_error(("FormatException: " + message).toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
