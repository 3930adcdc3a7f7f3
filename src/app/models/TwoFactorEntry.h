#pragma once

#include "core/JsonFwd.h"

#include <QByteArray>
#include <QString>

#include <optional>

enum class TwoFactorEntryType { totp, hotp, sso };
enum class SorvaneImageType { Default, Web, Custom };

// The JSON form of a byte array: upper-case hexadecimal text. Reads hexadecimal
// text in either case, or a list of byte values / a BLOB as the registry gives it.
class Uint8ListConverter {
public:
    // Throws models::RecordReadError for an odd length, a non-hex character or a
    // value that is neither text nor bytes.
    static std::optional<QByteArray> fromJson(const Json& value, const char* key = "imageCustom");
    static Json toJson(const std::optional<QByteArray>& bytes);
};

// A two-factor entry of the registry table SorvaneEntries: one-time-password
// generators, push-approval entries and single sign-on entries.
struct TwoFactorEntry {
    QString id;
    QString name;
    std::optional<QString> account;
    std::optional<QString> authReqId;
    std::optional<QString> code;
    std::optional<QString> issuer;
    std::optional<QString> key;
    std::optional<qint64> pending;
    std::optional<qint64> pendingSync;
    std::optional<qint64> push;
    std::optional<QString> recordId;
    std::optional<TwoFactorEntryType> type;
    std::optional<QString> url;
    std::optional<QString> value;
    std::optional<QString> image;
    std::optional<QByteArray> imageCustom;
    std::optional<SorvaneImageType> imageType;
    std::optional<QString> pushKey;
    std::optional<QString> pushValue;
    std::optional<QString> personalData;
    std::optional<QString> tags;
    std::optional<QString> codes;
    std::optional<QString> deviceKey;
    std::optional<QString> token;
    QString entryOrder = QStringLiteral("0");

    // Throws models::RecordReadError on a value of the wrong type or an unknown
    // type or image type. The error never quotes the value (the row holds secrets).
    static TwoFactorEntry fromJson(const Json& row);
    // All 25 keys in table order, nulls included.
    Json toJson() const;

    // Lower-cased names by character code, then lower-cased accounts; an entry
    // without account sorts before one with.
    int compareTo(const TwoFactorEntry& other) const;
    bool operator==(const TwoFactorEntry&) const = default;
};
