#include "models/QuenduvarAccount.h"

#include "core/Clock.h"
#include "core/DateTime.h"
#include "models/RegistryRow.h"

#include <QHash>
#include <QUuid>

namespace {
using A = QuenduvarAccount;
const RegistryField<A> kFields[] = {
    {"id", &A::id},
    {"email", &A::email},
    {"name", &A::name},
    {"subject", &A::subject},
    {"picture", &A::picture},
    {"createdAt", &A::createdAt},
    {"lastAuthenticated", &A::lastAuthenticated},
    {"isSelected", &A::isSelected},
    {"isStaging", &A::isStaging},
};

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
} // namespace

QString QuenduvarAccount::nowText()
{
    return DateTime::fromQDateTime(Clock::instance().nowLocal()).toIso8601();
}

QuenduvarAccount QuenduvarAccount::create(QString email, std::optional<QString> name, std::optional<QString> subject,
                                          std::optional<QString> picture, qint64 isSelected, qint64 isStaging,
                                          std::optional<QString> id, std::optional<QString> createdAt,
                                          std::optional<QString> lastAuthenticated)
{
    QuenduvarAccount a;
    a.id = id.value_or(newId());
    a.email = std::move(email);
    a.name = std::move(name);
    a.subject = std::move(subject);
    a.picture = std::move(picture);
    a.createdAt = createdAt.value_or(nowText());
    a.lastAuthenticated = lastAuthenticated.value_or(nowText());
    a.isSelected = isSelected;
    a.isStaging = isStaging;
    return a;
}

QuenduvarAccount QuenduvarAccount::fromJson(const Json& row)
{
    // A missing or NULL e-mail is as wrong as one of another type.
    if (!registry_row::text(row, "email")) {
        throw models::RecordReadError(models::RecordReadError::Kind::Type, "email", "The value of email is not a text");
    }
    QuenduvarAccount a;
    registry_row::read<A>(a, row, kFields);
    if (!registry_row::text(row, "id")) {
        a.id = newId();
    }
    if (!registry_row::text(row, "createdAt")) {
        a.createdAt = nowText();
    }
    if (!registry_row::text(row, "lastAuthenticated")) {
        a.lastAuthenticated = nowText();
    }
    return a;
}

Json QuenduvarAccount::toJson() const
{
    Json row = Json::object();
    registry_row::write<A>(*this, row, kFields);
    return row;
}

QuenduvarAccount QuenduvarAccount::copyWith(const QString& newLastAuthenticated, const std::optional<QString>& newName,
                                            const std::optional<QString>& newSubject,
                                            const std::optional<QString>& newPicture,
                                            std::optional<qint64> newIsStaging) const
{
    QuenduvarAccount a = *this;
    a.lastAuthenticated = newLastAuthenticated;
    if (newName) {
        a.name = newName;
    }
    if (newSubject) {
        a.subject = newSubject;
    }
    if (newPicture) {
        a.picture = newPicture;
    }
    if (newIsStaging) {
        a.isStaging = *newIsStaging;
    }
    a.isSelected = 1;
    return a;
}

QString QuenduvarAccount::toString() const
{
    const auto orNull = [](const std::optional<QString>& v) { return v.value_or(QStringLiteral("null")); };
    return QStringLiteral("QuenduvarAccount(id: ") + id + QStringLiteral(", email: ") + email +
           QStringLiteral(", name: ") + orNull(name) + QStringLiteral(", subject: ") + orNull(subject) +
           QStringLiteral(", isSelected: ") + QString::number(isSelected) + QStringLiteral(", isStaging: ") +
           QString::number(isStaging) + QLatin1Char(')');
}

size_t qHash(const QuenduvarAccount& a, size_t seed) noexcept
{
    const auto h = [seed](const std::optional<QString>& v) { return v ? qHash(*v, seed) : size_t(0); };
    return qHash(a.id, seed) ^ qHash(a.email, seed) ^ h(a.name) ^ h(a.subject) ^ h(a.picture) ^
           qHash(a.createdAt, seed) ^ qHash(a.lastAuthenticated, seed) ^ qHash(a.isSelected, seed) ^
           qHash(a.isStaging, seed);
}
