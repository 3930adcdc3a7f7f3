#include "crypto/ForbiddenPasswordService.h"

#include "crypto/JsonAccess.h"

namespace {

using JsonAccess::member;

bool isForbiddenPasswordEntry(const Json& connection)
{
    const Json& type = member(connection, "ConnectionType");
    const Json& subType = member(connection, "ConnectionSubType");
    return type.is_string() && type.get<std::string>() == "Internal" && subType.is_string()
        && subType.get<std::string>() == "ForbiddenPasswordList";
}

// candidate: the password, already lower-cased when the section ignores case.
bool matches(const QString& candidate, const QString& storedValue, const ForbiddenPasswordSection& section)
{
    QString value = storedValue.trimmed();
    if (value.isEmpty()) {
        return false;
    }
    if (!section.isCaseSensitive) {
        value = value.toLower();
    }
    return section.verificationMode == ForbiddenPasswordVerificationMode::Equals ? candidate == value
                                                                                 : candidate.contains(value);
}

} // namespace

std::optional<ForbiddenPasswordSection> ForbiddenPasswordService::toSection(const Json& entry)
{
    const Json& connection = member(entry, "connection");
    if (!isForbiddenPasswordEntry(connection)) {
        return std::nullopt;
    }
    const Json& record = member(member(connection, "Internal"), "ForbiddenPasswordSection");
    if (!record.is_object()) {
        return std::nullopt;
    }
    ForbiddenPasswordSection section;
    section.name = JsonAccess::text(member(record, "Name")).value_or(QStringLiteral(""));
    const Json& values = member(record, "Values");
    if (values.is_array()) {
        for (const Json& v : values) {
            if (v.is_string() && !v.get<std::string>().empty()) {
                section.values.append(QString::fromStdString(v.get<std::string>()));
            }
        }
    }
    if (section.values.isEmpty()) {
        return std::nullopt;
    }
    const Json& mode = member(record, "VerificationMode");
    section.verificationMode = mode.is_number_integer() && mode.get<int64_t>() == 1
        ? ForbiddenPasswordVerificationMode::Equals
        : ForbiddenPasswordVerificationMode::Contains;
    const Json& caseSensitive = member(record, "IsCaseSensitive");
    section.isCaseSensitive = caseSensitive.is_boolean() && caseSensitive.get<bool>();
    return section;
}

QCoro::Task<> ForbiddenPasswordService::ensureLoaded(std::shared_ptr<ForbiddenPasswordEntriesSource> entries,
                                                     bool enabled, std::optional<Json> businessApplication,
                                                     bool forceRefresh)
{
    if (!enabled) {
        m_sections.clear();
        m_loaded = false;
        co_return;
    }
    if (m_loaded && !m_sections.isEmpty() && !forceRefresh) {
        co_return;
    }
    co_await refresh(std::move(entries), std::move(businessApplication));
}

QCoro::Task<> ForbiddenPasswordService::refresh(std::shared_ptr<ForbiddenPasswordEntriesSource> entries,
                                                std::optional<Json> businessApplication)
{
    const QList<Json> all = co_await entries->getAll(kSystemVaultId, std::move(businessApplication));
    QList<ForbiddenPasswordSection> sections;
    for (const Json& entry : all) {
        if (auto section = toSection(entry)) {
            sections.append(std::move(*section));
        }
    }
    m_sections = std::move(sections);
    m_loaded = !m_sections.isEmpty();
}

QList<ForbiddenPasswordMatch> ForbiddenPasswordService::getForbiddenMatches(const std::optional<QString>& password) const
{
    QList<ForbiddenPasswordMatch> out;
    if (!password || password->isEmpty()) {
        return out;
    }
    const QString lowered = password->toLower();
    for (const ForbiddenPasswordSection& section : m_sections) {
        const QString& candidate = section.isCaseSensitive ? *password : lowered;
        for (const QString& value : section.values) {
            if (matches(candidate, value, section)) {
                out.append({value, section.verificationMode});
            }
        }
    }
    return out;
}

bool ForbiddenPasswordService::isForbidden(const std::optional<QString>& password) const
{
    return !getForbiddenMatches(password).isEmpty();
}
