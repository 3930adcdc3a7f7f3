#pragma once

#include "core/JsonFwd.h"
#include "models/PassphraseGeneratorConfiguration.h"
#include "models/PasswordTemplate.h"

#include <QString>

#include <optional>

// The settings every password generator works from. A plain mutable record:
// nothing is validated when a field is set. The four usage flags copied from
// a template, and the generator mode, may be unset; unset counts as false
// (flags) or as the default generator (mode).
struct PasswordTemplateParameters {
    QString name = QStringLiteral("");
    int passwordLength = 20;
    QString charactersToExclude = QStringLiteral("");
    QString customChars = QStringLiteral("");
    int minPasswordLength = 20;
    int customCharCount = 1;
    bool customCharUsage = false;
    int digitCharCount = 1;
    std::optional<bool> digitCharUsage = true;
    int lowercaseCharCount = 1;
    std::optional<bool> lowercaseCharUsage = true;
    int symbolCharCount = 1;
    std::optional<bool> symbolCharUsage = true;
    int uppercaseCharCount = 1;
    std::optional<bool> uppercaseCharUsage = true;
    int underlineCharCount = 1;
    bool underlineCharUsage = false;
    int highAnsiCharCount = 1;
    bool highAnsiCharUsage = false;
    int minusCharCount = 1;
    bool minusCharUsage = false;
    int spaceCharCount = 1;
    bool spaceCharUsage = false;
    int bracketCharsCount = 1;
    bool bracketCharsUsage = false;
    bool xmlCompliant = false;
    bool excludeAmbiguousCharacters = false;
    bool excludeLookAlike = false;
    bool noRepeatingCharacters = false;
    QString pattern = QStringLiteral("");
    bool patternShuffleCharacters = false;
    int expirationAfterXDays = 0;
    std::optional<int> passwordGeneratorMode = 0;
    std::optional<models::PassphraseGeneratorConfiguration> passphraseConfiguration;

    // The preference key under which the generator panels keep their settings.
    static inline const QString kPreferenceKey = QStringLiteral("passwordGeneratorSettings");

    static PasswordTemplateParameters fromTemplate(const models::PasswordTemplate& passwordTemplate);
    // The 34 members, in order; unset values as null.
    Json toPreferenceJson() const;
    // Tolerant: every member has a reader and a default; never fails.
    static PasswordTemplateParameters fromPreferenceJson(const Json& map);

    // True when custom characters are in use and any character of first occurs in second.
    bool hasCommonCharacters(const QString& first, const QString& second) const;

    static bool isTrue(const std::optional<bool>& flag) { return flag.value_or(false); }

    // The tolerant readers of fromPreferenceJson.
    static int readInt(const Json& value, int fallback);
    static bool readBool(const Json& value, bool fallback);
};
