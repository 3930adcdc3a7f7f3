#include "crypto/PasswordTemplateParameters.h"

#include "crypto/JsonAccess.h"
#include "models/RecordReadError.h"
#include "core/Json.h"

#include <cmath>

namespace {

const Json& at(const Json& map, const char* key)
{
    return JsonAccess::member(map, key);
}

QString readText(const Json& value)
{
    return JsonAccess::text(value).value_or(QStringLiteral(""));
}

Json flagJson(const std::optional<bool>& flag)
{
    return flag ? Json(*flag) : Json();
}

} // namespace

int PasswordTemplateParameters::readInt(const Json& value, int fallback)
{
    if (value.is_number_integer()) {
        return int(value.get<int64_t>());
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Truncated toward zero; a value no integer field can hold gives the fallback.
        if (!std::isfinite(d) || d >= 2147483648.0 || d <= -2147483649.0) {
            return fallback;
        }
        return int(std::trunc(d));
    }
    if (value.is_string()) {
        bool ok = false;
        const int parsed = QString::fromStdString(value.get<std::string>()).trimmed().toInt(&ok);
        return ok ? parsed : fallback;
    }
    return fallback;
}

bool PasswordTemplateParameters::readBool(const Json& value, bool fallback)
{
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.get<double>() != 0;
    }
    if (value.is_string()) {
        const QString text = QString::fromStdString(value.get<std::string>()).toLower();
        if (text == u"true") {
            return true;
        }
        if (text == u"false") {
            return false;
        }
    }
    return fallback;
}

PasswordTemplateParameters PasswordTemplateParameters::fromTemplate(const models::PasswordTemplate& t)
{
    auto count = [](std::optional<qint64> v) { return int(v.value_or(0)); };
    PasswordTemplateParameters p;
    p.passwordLength = int(t.minPasswordLength().value_or(10));
    p.minPasswordLength = int(t.minPasswordLength().value_or(0));
    p.name = t.name().value_or(QStringLiteral(""));
    p.charactersToExclude = t.excludedChars().value_or(QStringLiteral(""));
    p.customChars = t.customChars().value_or(QStringLiteral(""));
    p.customCharCount = count(t.minCustomCharCount());
    p.digitCharCount = count(t.minDigitCharCount());
    p.lowercaseCharCount = count(t.minLowercaseLetterCount());
    p.symbolCharCount = count(t.minSymbolCharCount());
    p.uppercaseCharCount = count(t.minUppercaseLetterCount());
    p.customCharUsage = t.customCharUsage().value_or(false);
    p.digitCharUsage = t.digitCharUsage();
    p.lowercaseCharUsage = t.lowercaseCharUsage();
    p.symbolCharUsage = t.symbolCharUsage();
    p.uppercaseCharUsage = t.uppercaseCharUsage();
    p.passwordGeneratorMode =
        t.passwordGeneratorMode() ? std::optional<int>(int(*t.passwordGeneratorMode())) : std::nullopt;
    if (const auto* config = t.passphraseConfiguration()) {
        p.passphraseConfiguration = *config;
    }
    p.expirationAfterXDays = int(t.expirationAfterXDays().value_or(0));
    return p;
}

Json PasswordTemplateParameters::toPreferenceJson() const
{
    Json j = Json::object();
    j["name"] = name.toStdString();
    j["passwordLength"] = passwordLength;
    j["minPasswordLength"] = minPasswordLength;
    j["charactersToExclude"] = charactersToExclude.toStdString();
    j["customChars"] = customChars.toStdString();
    j["customCharCount"] = customCharCount;
    j["customCharUsage"] = customCharUsage;
    j["digitCharCount"] = digitCharCount;
    j["digitCharUsage"] = flagJson(digitCharUsage);
    j["lowercaseCharCount"] = lowercaseCharCount;
    j["lowercaseCharUsage"] = flagJson(lowercaseCharUsage);
    j["symbolCharCount"] = symbolCharCount;
    j["symbolCharUsage"] = flagJson(symbolCharUsage);
    j["uppercaseCharCount"] = uppercaseCharCount;
    j["uppercaseCharUsage"] = flagJson(uppercaseCharUsage);
    j["underlineCharCount"] = underlineCharCount;
    j["underlineCharUsage"] = underlineCharUsage;
    j["highAnsiCharCount"] = highAnsiCharCount;
    j["highAnsiCharUsage"] = highAnsiCharUsage;
    j["minusCharCount"] = minusCharCount;
    j["minusCharUsage"] = minusCharUsage;
    j["spaceCharCount"] = spaceCharCount;
    j["spaceCharUsage"] = spaceCharUsage;
    j["bracketCharsCount"] = bracketCharsCount;
    j["bracketCharsUsage"] = bracketCharsUsage;
    j["xmlCompliant"] = xmlCompliant;
    j["excludeAmbiguousCharacters"] = excludeAmbiguousCharacters;
    j["excludeLookAlike"] = excludeLookAlike;
    j["noRepeatingCharacters"] = noRepeatingCharacters;
    j["pattern"] = pattern.toStdString();
    j["patternShuffleCharacters"] = patternShuffleCharacters;
    j["expirationAfterXDays"] = expirationAfterXDays;
    j["passwordGeneratorMode"] = passwordGeneratorMode ? Json(*passwordGeneratorMode) : Json();
    j["passphraseConfiguration"] = passphraseConfiguration ? passphraseConfiguration->toJson() : Json();
    return j;
}

PasswordTemplateParameters PasswordTemplateParameters::fromPreferenceJson(const Json& map)
{
    PasswordTemplateParameters p;
    p.name = readText(at(map, "name"));
    p.charactersToExclude = readText(at(map, "charactersToExclude"));
    p.customChars = readText(at(map, "customChars"));
    p.pattern = readText(at(map, "pattern"));
    p.passwordLength = readInt(at(map, "passwordLength"), 20);
    p.minPasswordLength = readInt(at(map, "minPasswordLength"), 20);
    p.customCharCount = readInt(at(map, "customCharCount"), 1);
    p.digitCharCount = readInt(at(map, "digitCharCount"), 1);
    p.lowercaseCharCount = readInt(at(map, "lowercaseCharCount"), 1);
    p.symbolCharCount = readInt(at(map, "symbolCharCount"), 1);
    p.uppercaseCharCount = readInt(at(map, "uppercaseCharCount"), 1);
    p.underlineCharCount = readInt(at(map, "underlineCharCount"), 1);
    p.highAnsiCharCount = readInt(at(map, "highAnsiCharCount"), 1);
    p.minusCharCount = readInt(at(map, "minusCharCount"), 1);
    p.spaceCharCount = readInt(at(map, "spaceCharCount"), 1);
    p.bracketCharsCount = readInt(at(map, "bracketCharsCount"), 1);
    p.customCharUsage = readBool(at(map, "customCharUsage"), false);
    p.digitCharUsage = readBool(at(map, "digitCharUsage"), true);
    p.lowercaseCharUsage = readBool(at(map, "lowercaseCharUsage"), true);
    p.symbolCharUsage = readBool(at(map, "symbolCharUsage"), true);
    p.uppercaseCharUsage = readBool(at(map, "uppercaseCharUsage"), true);
    p.underlineCharUsage = readBool(at(map, "underlineCharUsage"), false);
    p.highAnsiCharUsage = readBool(at(map, "highAnsiCharUsage"), false);
    p.minusCharUsage = readBool(at(map, "minusCharUsage"), false);
    p.spaceCharUsage = readBool(at(map, "spaceCharUsage"), false);
    p.bracketCharsUsage = readBool(at(map, "bracketCharsUsage"), false);
    p.xmlCompliant = readBool(at(map, "xmlCompliant"), false);
    p.excludeAmbiguousCharacters = readBool(at(map, "excludeAmbiguousCharacters"), false);
    p.excludeLookAlike = readBool(at(map, "excludeLookAlike"), false);
    p.noRepeatingCharacters = readBool(at(map, "noRepeatingCharacters"), false);
    p.patternShuffleCharacters = readBool(at(map, "patternShuffleCharacters"), false);
    p.passwordGeneratorMode = readInt(at(map, "passwordGeneratorMode"), 0);
    p.expirationAfterXDays = readInt(at(map, "expirationAfterXDays"), 0);
    const Json& config = at(map, "passphraseConfiguration");
    if (config.is_object()) {
        try {
            p.passphraseConfiguration = models::PassphraseGeneratorConfiguration::fromJsonWithDefaults(config);
        } catch (const models::RecordReadError&) {
            // A member of the wrong type: the saved configuration is not usable.
            p.passphraseConfiguration.reset();
        }
    }
    return p;
}

bool PasswordTemplateParameters::hasCommonCharacters(const QString& first, const QString& second) const
{
    if (!customCharUsage) {
        return false;
    }
    for (QChar c : first) {
        if (second.contains(c)) {
            return true;
        }
    }
    return false;
}
