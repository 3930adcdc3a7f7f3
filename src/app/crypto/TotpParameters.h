#pragma once

#include <QString>

#include <optional>

// One set of time-based one-time-password parameters.
struct TotpParameters {
    enum class Algorithm { SHA1, SHA256, SHA512 };

    QString label; // the account label: the URL's first path segment
    QString secret;
    QString issuer;
    Algorithm algorithm = Algorithm::SHA1;
    int digits = 6;
    int period = 30;

    // Reads an "otpauth://totp/Label?secret=…" URL; std::nullopt when the
    // secret is missing or is neither valid Base32 nor valid padded Base64.
    static std::optional<TotpParameters> fromUrl(const QString& url);
    // "otpauth://totp/<label>?secret=…&issuer=…&algorithm=…&digits=…&period=…". The
    // label and the issuer are percent-encoded, so an "&" or a blank in them survives
    // a read by fromUrl.
    static QString urlFromParameters(const TotpParameters& parameters);
    // RFC 4648 Base32 after padding the text with "=" to a multiple of 8 characters.
    static bool isValidBase32(const QString& text);
    // Standard RFC 4648 Base64 with its padding (a length that is a multiple of 4).
    static bool isValidBase64Padded(const QString& text);
    static QString algorithmName(Algorithm algorithm);

    // The code of the given moment (seconds since the Unix epoch, UTC).
    // std::nullopt when the period is not positive or the secret is not Base32.
    std::optional<QString> codeAt(qint64 unixSeconds) const;
};

// The one-time-password settings of an entry as the entry dashboard reads them.
struct OneTimePassword {
    QString key;         // the secret
    QString accountName;
    QString algorithm;   // "SHA1", "SHA256" or "SHA512"
    QString digits;      // "6" or "8"
    int period = 30;
    QString issuer;      // the application name shown with the QR code
};
