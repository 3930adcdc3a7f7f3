#pragma once

#include "core/JsonFwd.h"

#include <QString>

#include <optional>

// A maker account the user signed in to (one row of QuenduvarAccounts). One e-mail
// can have two rows: isStaging 1 for the staging account service, 0 for production.
// Its tokens live in secure storage under tokenStorageKey().
struct QuenduvarAccount {
    QString id;
    QString email;
    std::optional<QString> name;
    std::optional<QString> subject;
    std::optional<QString> picture;
    QString createdAt;
    QString lastAuthenticated;
    qint64 isSelected = 0;
    qint64 isStaging = 0;

    // A new account: a new id and both times now (local ISO-8601) unless given.
    static QuenduvarAccount create(QString email, std::optional<QString> name, std::optional<QString> subject,
                                   std::optional<QString> picture, qint64 isSelected, qint64 isStaging,
                                   std::optional<QString> id = std::nullopt,
                                   std::optional<QString> createdAt = std::nullopt,
                                   std::optional<QString> lastAuthenticated = std::nullopt);

    // A registry row; `email` must be text, the flags integers (NULL: 0), a NULL id
    // or time is replaced by a new id or now. Throws models::RecordReadError.
    static QuenduvarAccount fromJson(const Json& row);
    // All nine columns, in table order.
    Json toJson() const;

    QString tokenStorageKey() const { return QStringLiteral("quenduvar_account.") + id; }

    // The same account signed in again: selected, with the new time and each given
    // value in place of the stored one.
    QuenduvarAccount copyWith(const QString& newLastAuthenticated, const std::optional<QString>& newName = std::nullopt,
                              const std::optional<QString>& newSubject = std::nullopt,
                              const std::optional<QString>& newPicture = std::nullopt,
                              std::optional<qint64> newIsStaging = std::nullopt) const;

    QString toString() const;
    bool operator==(const QuenduvarAccount&) const = default;

    // The current local time as the registry stores it.
    static QString nowText();
};

size_t qHash(const QuenduvarAccount& account, size_t seed = 0) noexcept;
