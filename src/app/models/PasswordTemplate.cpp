#include "models/PasswordTemplate.h"

namespace {

std::optional<int> optInt(const Json& json, const char* key)
{
    const auto it = json.find(key);
    if (it != json.end() && it->is_number_integer()) {
        return int(it->get<int64_t>());
    }
    return std::nullopt;
}

std::optional<bool> optBool(const Json& json, const char* key)
{
    const auto it = json.find(key);
    if (it != json.end() && it->is_boolean()) {
        return it->get<bool>();
    }
    return std::nullopt;
}

std::optional<QString> optText(const Json& json, const char* key)
{
    const auto it = json.find(key);
    if (it != json.end() && it->is_string()) {
        return QString::fromStdString(it->get<std::string>());
    }
    return std::nullopt;
}

} // namespace

PasswordTemplate PasswordTemplate::fromJson(const Json& json)
{
    PasswordTemplate t;
    if (!json.is_object()) {
        return t;
    }
    t.name = optText(json, "name");
    t.minPasswordLength = optInt(json, "minPasswordLength");
    t.excludedChars = optText(json, "excludedChars");
    t.customChars = optText(json, "customChars");
    t.minCustomCharCount = optInt(json, "minCustomCharCount");
    t.minDigitCharCount = optInt(json, "minDigitCharCount");
    t.minLowercaseLetterCount = optInt(json, "minLowercaseLetterCount");
    t.minSymbolCharCount = optInt(json, "minSymbolCharCount");
    t.minUppercaseLetterCount = optInt(json, "minUppercaseLetterCount");
    t.customCharUsage = optBool(json, "customCharUsage");
    t.digitCharUsage = optBool(json, "digitCharUsage");
    t.lowercaseCharUsage = optBool(json, "lowercaseCharUsage");
    t.symbolCharUsage = optBool(json, "symbolCharUsage");
    t.uppercaseCharUsage = optBool(json, "uppercaseCharUsage");
    t.passwordGeneratorMode = optInt(json, "passwordGeneratorMode");
    const auto config = json.find("passphraseConfiguration");
    if (config != json.end() && config->is_object()) {
        t.passphraseConfiguration =
            std::make_shared<PassphraseGeneratorConfiguration>(PassphraseGeneratorConfiguration::fromJson(*config));
    }
    t.expirationAfterXDays = optInt(json, "expirationAfterXDays");
    return t;
}
