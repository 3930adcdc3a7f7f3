#pragma once

#include "models/Connection.h"

#include <QString>

#include <optional>

namespace models {

// The rules the entry forms and the copy action follow for an entry's one-time
// password ("OTP" of the entry): the source selector and the code parameters.
class OtpSettings {
public:
    // The selector's choices and the source modes they stand for.
    static inline const QString kNone = QStringLiteral("none");
    static inline const QString kCustom = QStringLiteral("custom");
    static inline const QString kLinked = QStringLiteral("linked");
    static inline const QString kExternalVault = QStringLiteral("externalVault");
    static inline const QString kInherited = QStringLiteral("inherited");
    static inline const QString kSearch = QStringLiteral("search");

    // What the form holds for the choice that needs it.
    struct Selection {
        QString choice;
        std::optional<QString> connectionId;             // "linked", "externalVault"
        std::optional<QString> credentialDynamicValue;   // "linked", "externalVault"
        std::optional<QString> credentialRepositoryId;   // "externalVault"
        std::optional<QString> privateVaultSearchString; // "search"
    };

    // Sets the entry's source mode from the choice (an unknown choice counts as "none"),
    // creating its one-time-password record when it has none: the choice's own fields
    // are set, the link or the search text it does not use is cleared to "".
    static void applySourceChoice(Connection& connection, const Selection& selection);
    // The choice a form shows for the record: "none" for an absent record or mode, and
    // for modes the selector does not offer.
    static QString sourceChoiceOf(const ConnectionOTP* otp);

    // The parameters a code is generated with: SHA1, 6 digits and 30 seconds unless
    // the record says otherwise.
    struct CodeParameters {
        QString algorithm; // "SHA1", "SHA256" or "SHA512"
        QString digits;    // "6" or "8"
        qint64 period = 30;
        std::optional<QString> account;
        std::optional<QString> issuer;
        bool operator==(const CodeParameters&) const = default;
    };
    static CodeParameters codeParametersOf(const ConnectionOTP* otp);
};

} // namespace models
