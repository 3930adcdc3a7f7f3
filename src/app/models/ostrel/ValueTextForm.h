#pragma once

#include "core/Json.h"

#include <QHashFunctions>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace models::textform {

// Pieces of the "Name(field: value, ...)" text form of the small argument values. Records
// held by reference show as their type and id only: their own text could carry secrets.

inline QString of(const std::optional<QString>& value)
{
    return value ? *value : QStringLiteral("null");
}
inline QString of(const QString& value)
{
    return value;
}
inline QString of(std::optional<bool> value)
{
    return value ? (*value ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}
inline QString of(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
inline QString of(std::optional<qint64> value)
{
    return value ? QString::number(*value) : QStringLiteral("null");
}
template <class F>
QString of(const std::shared_ptr<std::function<F>>& callback)
{
    return callback ? QStringLiteral("Closure") : QStringLiteral("null");
}
// A record held by identity: "Type(id: …)".
template <class T>
QString ofHeld(const char* type, const std::shared_ptr<T>& held)
{
    if (!held)
        return QStringLiteral("null");
    return QStringLiteral("%1(id: %2)").arg(QLatin1String(type), of(held->id()));
}

class Builder {
public:
    explicit Builder(const char* name) : name_(QLatin1String(name)) {}
    Builder& add(const char* field, const QString& value)
    {
        parts_.append(QLatin1String(field) + QStringLiteral(": ") + value);
        return *this;
    }
    QString done() const { return name_ + u'(' + parts_.join(QStringLiteral(", ")) + u')'; }

private:
    QString name_;
    QStringList parts_;
};

// Hashes that agree with the == of these values.
struct Hasher {
    size_t seed;
    template <class T>
    Hasher& add(const std::shared_ptr<T>& held)
    {
        seed = qHashMulti(seed, quintptr(held.get()));
        return *this;
    }
    Hasher& add(const std::optional<QString>& value)
    {
        seed = value ? qHashMulti(seed, 1, *value) : qHashMulti(seed, 0);
        return *this;
    }
    Hasher& add(const QString& value)
    {
        seed = qHashMulti(seed, value);
        return *this;
    }
    Hasher& add(std::optional<bool> value)
    {
        seed = qHashMulti(seed, value ? int(*value) + 1 : 0);
        return *this;
    }
    Hasher& add(std::optional<qint64> value)
    {
        seed = value ? qHashMulti(seed, 1, *value) : qHashMulti(seed, 0);
        return *this;
    }
    Hasher& add(const Json& value)
    {
        seed = qHashMulti(seed, std::hash<Json>{}(value));
        return *this;
    }
    Hasher& add(size_t value)
    {
        seed = qHashMulti(seed, value);
        return *this;
    }
};

} // namespace models::textform
