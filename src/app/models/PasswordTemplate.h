#pragma once

#include "models/PassphraseGeneratorConfiguration.h"
#include "models/RecordMacros.h"

namespace models {

// A cloud password template: the members the password generators read. Every
// member may be unset. "passwordGeneratorMode" is a code of PasswordGeneratorMode
// (0 Default, 1 SpecifiedSettings, 2 HumanReadable, 3 Pattern, 4 Pronounceable,
// 5 Strong, 6 Passphrase), kept as an integer since unknown codes select the default.
#define QV_FIELDS_PasswordTemplate(X)                                                                              \
    X(name, setName, "name", Text, _, 0)                                                                            \
    X(minPasswordLength, setMinPasswordLength, "minPasswordLength", Int, _, 0)                                      \
    X(excludedChars, setExcludedChars, "excludedChars", Text, _, 0)                                                 \
    X(customChars, setCustomChars, "customChars", Text, _, 0)                                                       \
    X(minCustomCharCount, setMinCustomCharCount, "minCustomCharCount", Int, _, 0)                                   \
    X(minDigitCharCount, setMinDigitCharCount, "minDigitCharCount", Int, _, 0)                                      \
    X(minLowercaseLetterCount, setMinLowercaseLetterCount, "minLowercaseLetterCount", Int, _, 0)                    \
    X(minSymbolCharCount, setMinSymbolCharCount, "minSymbolCharCount", Int, _, 0)                                   \
    X(minUppercaseLetterCount, setMinUppercaseLetterCount, "minUppercaseLetterCount", Int, _, 0)                    \
    X(customCharUsage, setCustomCharUsage, "customCharUsage", Bool, _, 0)                                           \
    X(digitCharUsage, setDigitCharUsage, "digitCharUsage", Bool, _, 0)                                              \
    X(lowercaseCharUsage, setLowercaseCharUsage, "lowercaseCharUsage", Bool, _, 0)                                  \
    X(symbolCharUsage, setSymbolCharUsage, "symbolCharUsage", Bool, _, 0)                                           \
    X(uppercaseCharUsage, setUppercaseCharUsage, "uppercaseCharUsage", Bool, _, 0)                                  \
    X(passwordGeneratorMode, setPasswordGeneratorMode, "passwordGeneratorMode", Int, _, 0)                          \
    X(passphraseConfiguration, setPassphraseConfiguration, "passphraseConfiguration", Record,                      \
      PassphraseGeneratorConfiguration, 0)                                                                          \
    X(expirationAfterXDays, setExpirationAfterXDays, "expirationAfterXDays", Int, _, 0)
class PasswordTemplate : public Record {
    QV_RECORD(PasswordTemplate, Record, QV_FIELDS_PasswordTemplate)
};

} // namespace models
