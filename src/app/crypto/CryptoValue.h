#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

// An argument that callers give either as bytes or as text; each operation of
// CryptoUtils says how a text is turned into bytes. A null QString or
// QByteArray, or nullptr, is the null value.
class CryptoValue {
public:
    CryptoValue() = default;
    CryptoValue(std::nullptr_t) { }
    CryptoValue(const QByteArray& bytes)
    {
        if (!bytes.isNull()) {
            m_value = bytes;
        }
    }
    CryptoValue(const QString& text)
    {
        if (!text.isNull()) {
            m_value = text;
        }
    }
    CryptoValue(const char* text)
    {
        if (text) {
            m_value = QString::fromUtf8(text);
        }
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isText() const { return std::holds_alternative<QString>(m_value); }
    bool isBytes() const { return std::holds_alternative<QByteArray>(m_value); }
    QString text() const { return isText() ? std::get<QString>(m_value) : QString(); }
    QByteArray bytes() const { return isBytes() ? std::get<QByteArray>(m_value) : QByteArray(); }

private:
    std::variant<std::monostate, QByteArray, QString> m_value;
};
