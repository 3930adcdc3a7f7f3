#pragma once

#include "models/Record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// The password of an entry as the credential lookups give it: always the protected
// ("Safe") form, decrypted only when the user reveals, copies or types it.
struct PasswordResult {
    std::optional<QString> password;
    bool operator==(const PasswordResult&) const = default;
};

// A credit-card data entry: the card password (in the inherited member) and its PIN.
struct CreditCardResult : PasswordResult {
    std::optional<QString> pin;
    bool operator==(const CreditCardResult&) const = default;
};

// An e-mail account data entry: one password per protocol.
struct EmailAccountPasswordResult {
    std::optional<QString> pop3Password;
    std::optional<QString> imapPassword;
    std::optional<QString> smtpPassword;
    bool operator==(const EmailAccountPasswordResult&) const = default;
};

// The items of a password-list credential; each carries its own protected password.
struct PasswordListResult {
    models::RecordList items;
    bool operator==(const PasswordListResult&) const = default;
};

// What getPasswordByEntry answers: nothing, one protected text, a password list, or
// one of the two several-password results. Callers tell them apart by alternative.
using EntryPassword =
    std::variant<std::monostate, QString, PasswordListResult, CreditCardResult, EmailAccountPasswordResult>;

// The path twins: the JSON paths of the several passwords of those two data-entry kinds,
// in the order of the members of their plain results (PIN first for a card).
struct PasswordJsonResult {
    QStringList paths;
    bool operator==(const PasswordJsonResult&) const = default;
};
struct CreditCardJsonResult : PasswordJsonResult {
    bool operator==(const CreditCardJsonResult&) const = default;
};
struct EmailAccountPasswordJsonResult : PasswordJsonResult {
    bool operator==(const EmailAccountPasswordJsonResult&) const = default;
};

// What getPasswordJsonPathByEntry answers: nothing, one JSON path text, or a marker.
using EntryPasswordPath = std::variant<std::monostate, QString, CreditCardJsonResult, EmailAccountPasswordJsonResult>;
