#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <cstdint>
#include <optional>

// RFC 4226 / RFC 6238 building blocks.
namespace OtpCode {

// RFC 4648 Base32 (case-insensitive, padding optional); std::nullopt when invalid.
std::optional<QByteArray> decodeBase32(const QString& text);

// The HOTP value of counter under key: HMAC, dynamic truncation, modulo
// 10^digits (6 when digits <= 0), left-padded with "0".
QString hotp(const QByteArray& key, uint64_t counter, int digits,
             QCryptographicHash::Algorithm hash = QCryptographicHash::Sha1);

} // namespace OtpCode
