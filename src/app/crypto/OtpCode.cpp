#include "crypto/OtpCode.h"

#include <QMessageAuthenticationCode>

namespace OtpCode {

std::optional<QByteArray> decodeBase32(const QString& text)
{
    QString body = text.toUpper();
    while (body.endsWith(u'=')) {
        body.chop(1);
    }
    if (body.isEmpty()) {
        return std::nullopt; // no key at all
    }
    QByteArray out;
    out.reserve(body.size() * 5 / 8);
    uint32_t buffer = 0;
    int bits = 0;
    for (QChar c : body) {
        const char16_t u = c.unicode();
        uint32_t value;
        if (u >= 'A' && u <= 'Z') {
            value = u - 'A';
        } else if (u >= '2' && u <= '7') {
            value = u - '2' + 26;
        } else {
            return std::nullopt;
        }
        buffer = (buffer << 5) | value;
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.append(char((buffer >> bits) & 0xFF));
        }
    }
    // A valid text leaves fewer than five unused bits (lengths 1, 3 and 6 mod 8 cannot occur).
    const qsizetype rest = body.size() % 8;
    if (rest == 1 || rest == 3 || rest == 6) {
        return std::nullopt;
    }
    return out;
}

QString hotp(const QByteArray& key, uint64_t counter, int digits, QCryptographicHash::Algorithm hash)
{
    QByteArray message(8, '\0');
    for (int i = 7; i >= 0; --i) {
        message[i] = char(counter & 0xFF);
        counter >>= 8;
    }
    const QByteArray mac = QMessageAuthenticationCode::hash(message, key, hash);
    const int offset = mac.at(mac.size() - 1) & 0x0F;
    const uint32_t binary = (uint32_t(uint8_t(mac[offset]) & 0x7F) << 24) | (uint32_t(uint8_t(mac[offset + 1])) << 16)
        | (uint32_t(uint8_t(mac[offset + 2])) << 8) | uint32_t(uint8_t(mac[offset + 3]));
    if (digits <= 0) {
        digits = 6;
    }
    // 10^digits overflows 64 bits past 19 digits; the 31-bit value never needs more than 10.
    uint64_t modulus = 1;
    for (int i = 0; i < digits && modulus <= binary; ++i) {
        modulus *= 10;
    }
    const uint64_t code = binary % modulus;
    return QString::number(code).rightJustified(digits, u'0');
}

} // namespace OtpCode
