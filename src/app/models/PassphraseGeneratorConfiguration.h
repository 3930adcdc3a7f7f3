#pragma once

#include "core/Json.h"

#include <QString>

enum class PassphraseDictionaryValue { English = 0, French = 1, German = 2 };
enum class PassphraseCapitalizeFirstLetter { None = 0, FirstWord = 1, All = 2 };
enum class PassphraseAppendNumber { None = 0, Randomly = 1, LastWord = 2 };
enum class PassphraseAppendSpecialChar { None = 0, Randomly = 1, LastWord = 2 };

// Passphrase settings of a password template; enumerations are kept as their
// integer codes, as stored.
struct PassphraseGeneratorConfiguration {
    static inline const QString kDefaultLinkedDictionaryId = QStringLiteral("5ec83fd8-3e08-443d-bd95-b4f5edf123c2");

    int passphraseAppendNumber = 0;
    int passphraseCapitalizeFirstLetter = 0;
    int passphraseDictionary = 0;
    QString linkedDictionaryId = kDefaultLinkedDictionaryId;
    int passphraseAppendNumberFrequency = 0;
    int passphraseLength = 5;
    int passphraseMaxLength = 0;
    QString wordSeperator = QStringLiteral("-");
    int passphraseAppendSpecialChar = 0;
    int passphraseAppendSpecialCharFrequency = 0;
    QString passphraseSpecialChar = QStringLiteral("");

    // Missing or mistyped members take their defaults; never fails.
    static PassphraseGeneratorConfiguration fromJson(const Json& json);
    // The 11 members, in declaration order.
    Json toJson() const;

    bool operator==(const PassphraseGeneratorConfiguration&) const = default;
};
