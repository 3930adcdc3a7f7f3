#pragma once

#include "core/Json.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

enum class ForbiddenPasswordVerificationMode { Contains = 0, Equals = 1 };

struct ForbiddenPasswordSection {
    QString name;
    QStringList values;
    ForbiddenPasswordVerificationMode verificationMode = ForbiddenPasswordVerificationMode::Contains;
    bool isCaseSensitive = false;
};

struct ForbiddenPasswordMatch {
    QString value;
    ForbiddenPasswordVerificationMode verificationMode = ForbiddenPasswordVerificationMode::Contains;
    bool operator==(const ForbiddenPasswordMatch&) const = default;
};

// What the service needs of the entries service of a data source.
class ForbiddenPasswordEntriesSource {
public:
    virtual ~ForbiddenPasswordEntriesSource() = default;
    // The decrypted entries of a vault of the given data source (none: the
    // current one), each as {"connection": {…}} with "ConnectionType" given by
    // its member name (for example "Internal").
    virtual QCoro::Task<QList<Json>> getAll(QString vaultId, std::optional<Json> businessApplication) = 0;
};

// The organisation's forbidden-password lists of a cloud data source.
class ForbiddenPasswordService {
public:
    static inline const QString kSystemVaultId = QStringLiteral("00000000-0000-0000-0000-000000910ba1");

    QCoro::Task<> ensureLoaded(std::shared_ptr<ForbiddenPasswordEntriesSource> entries, bool enabled,
                               std::optional<Json> businessApplication = std::nullopt, bool forceRefresh = false);
    QCoro::Task<> refresh(std::shared_ptr<ForbiddenPasswordEntriesSource> entries,
                          std::optional<Json> businessApplication);

    QList<ForbiddenPasswordMatch> getForbiddenMatches(const std::optional<QString>& password) const;
    bool isForbidden(const std::optional<QString>& password) const;

    const QList<ForbiddenPasswordSection>& sections() const { return m_sections; }
    bool loaded() const { return m_loaded; }

    // A section from an entry, or none when the entry is no forbidden list or has no value.
    static std::optional<ForbiddenPasswordSection> toSection(const Json& entry);

private:
    QList<ForbiddenPasswordSection> m_sections;
    bool m_loaded = false;
};
