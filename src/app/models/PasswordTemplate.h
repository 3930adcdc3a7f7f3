#pragma once

#include "core/Json.h"
#include "models/PassphraseGeneratorConfiguration.h"

#include <QString>

#include <memory>
#include <optional>

// A cloud password template: the fields the password generators read. Every
// field may be unset.
struct PasswordTemplate {
    std::optional<QString> name;
    std::optional<int> minPasswordLength;
    std::optional<QString> excludedChars;
    std::optional<QString> customChars;
    std::optional<int> minCustomCharCount;
    std::optional<int> minDigitCharCount;
    std::optional<int> minLowercaseLetterCount;
    std::optional<int> minSymbolCharCount;
    std::optional<int> minUppercaseLetterCount;
    std::optional<bool> customCharUsage;
    std::optional<bool> digitCharUsage;
    std::optional<bool> lowercaseCharUsage;
    std::optional<bool> symbolCharUsage;
    std::optional<bool> uppercaseCharUsage;
    std::optional<int> passwordGeneratorMode;
    std::shared_ptr<PassphraseGeneratorConfiguration> passphraseConfiguration;
    std::optional<int> expirationAfterXDays;

    // Reads the members of the same names; a missing or mistyped member stays unset.
    static PasswordTemplate fromJson(const Json& json);
};
