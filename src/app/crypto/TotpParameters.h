#pragma once

#include <QString>

#include <optional>

// One set of time-based one-time-password parameters.
struct TotpParameters {
    enum class Algorithm { SHA1, SHA256, SHA512 };

    QString accountLabel;
    QString secret;
    QString issuer;
    Algorithm algorithm = Algorithm::SHA1;
    int digits = 6;
    int period = 30;

    // Reads an "otpauth://totp/Label?secret=…" URL; std::nullopt when the
    // secret is missing or decodes neither as Base32 nor as padded Base64.
    static std::optional<TotpParameters> fromUrl(const QString& url);

    // The code of the given moment (seconds since the Unix epoch, UTC).
    // std::nullopt when the period is not positive or the secret is not Base32.
    std::optional<QString> codeAt(qint64 unixSeconds) const;
};
