#pragma once

#include <QString>

#include <stdexcept>

// An error whose text form is a fixed prefix followed by its message.
class MessageException : public std::runtime_error {
public:
    const QString& message() const { return m_message; }

protected:
    MessageException(const QString& prefix, const QString& message)
        : std::runtime_error((prefix + message).toStdString())
        , m_message(message)
    {
    }

private:
    QString m_message;
};
