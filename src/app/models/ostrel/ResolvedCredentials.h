#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace models {

class PartialConnectionModel;

// The credentials resolved for a server entry and handed to the session openers. The tree
// node they come from is held by shared pointer and compares by identity. The text form
// never shows the password.
struct ResolvedCredentials {
    QString domain;
    QString password;
    std::optional<QString> type;
    std::optional<qint64> credentialType;
    QString userName;
    QString pamCredentialID;
    std::optional<QString> connectionID;
    std::optional<QString> credentialDynamicValue;
    std::shared_ptr<PartialConnectionModel> linkedPartial;
    bool isSealed = false;

    bool operator==(const ResolvedCredentials&) const = default;
    QString toString() const;
    size_t hash(size_t seed = 0) const;
};

} // namespace models
