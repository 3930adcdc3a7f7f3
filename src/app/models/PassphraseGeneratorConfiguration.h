#pragma once

#include "models/RecordMacros.h"
#include "models/enums/PassphraseAppendNumber.h"
#include "models/enums/PassphraseAppendSpecialChar.h"
#include "models/enums/PassphraseCapitalizeFirstLetter.h"
#include "models/enums/PassphraseDictionaryValue.h"

#include <QString>

namespace models {

// The passphrase settings' enumerations (models/enums) are kept as integers in this
// record, since any code may arrive.

// Passphrase settings of a password template.
#define QV_FIELDS_PassphraseGeneratorConfiguration(X)                                                              \
    X(passphraseAppendNumber, setPassphraseAppendNumber, "passphraseAppendNumber", Int, _, 0)                       \
    X(passphraseCapitalizeFirstLetter, setPassphraseCapitalizeFirstLetter, "passphraseCapitalizeFirstLetter", Int, \
      _, 0)                                                                                                         \
    X(passphraseDictionary, setPassphraseDictionary, "passphraseDictionary", Int, _, 0)                             \
    X(linkedDictionaryId, setLinkedDictionaryId, "linkedDictionaryId", Text, _, 0)                                  \
    X(passphraseAppendNumberFrequency, setPassphraseAppendNumberFrequency, "passphraseAppendNumberFrequency", Int, \
      _, 0)                                                                                                         \
    X(passphraseLength, setPassphraseLength, "passphraseLength", Int, _, 0)                                         \
    X(passphraseMaxLength, setPassphraseMaxLength, "passphraseMaxLength", Int, _, 0)                                \
    X(wordSeperator, setWordSeperator, "wordSeperator", Text, _, 0)                                                 \
    X(passphraseAppendSpecialChar, setPassphraseAppendSpecialChar, "passphraseAppendSpecialChar", Int, _, 0)        \
    X(passphraseAppendSpecialCharFrequency, setPassphraseAppendSpecialCharFrequency,                               \
      "passphraseAppendSpecialCharFrequency", Int, _, 0)                                                            \
    X(passphraseSpecialChar, setPassphraseSpecialChar, "passphraseSpecialChar", Text, _, 0)
class PassphraseGeneratorConfiguration : public Record {
    QV_RECORD(PassphraseGeneratorConfiguration, Record, QV_FIELDS_PassphraseGeneratorConfiguration)

public:
    static inline const QString kDefaultLinkedDictionaryId = QStringLiteral("5ec83fd8-3e08-443d-bd95-b4f5edf123c2");

    // Every member set to its default: numbers 0 except a length of 5, the
    // separator "-", no special text, the default linked dictionary.
    static PassphraseGeneratorConfiguration defaults();
    // Sets every unset member to its default (the reader's defaults for missing members).
    void applyDefaults();
    // Reads a map and fills the members it lacks with their defaults.
    static PassphraseGeneratorConfiguration fromJsonWithDefaults(const ::Json& json);
};

} // namespace models
