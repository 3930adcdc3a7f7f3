#pragma once

#include <QString>

#include <stdexcept>

// A failure reported by the key library bindings. The message is one of the
// bindings' fixed texts (never key material); the text form is
// "Exception: " followed by the message.
class SarvixException : public std::runtime_error {
public:
    explicit SarvixException(const QString& message)
        : std::runtime_error(("Exception: " + message).toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

protected:
    SarvixException(const QString& prefix, const QString& message)
        : std::runtime_error((prefix + message).toStdString())
        , m_message(message)
    {
    }

private:
    QString m_message;
};

// A handle or writeable used after it was released: "Bad state: " + message.
class SarvixStateError : public SarvixException {
public:
    explicit SarvixStateError(const QString& message)
        : SarvixException(QStringLiteral("Bad state: "), message)
    {
    }
};

// An argument outside what an operation accepts: "Invalid argument(s): " + message.
class SarvixArgumentError : public SarvixException {
public:
    explicit SarvixArgumentError(const QString& message)
        : SarvixException(QStringLiteral("Invalid argument(s): "), message)
    {
    }
};
