#include "models/PassphraseGeneratorConfiguration.h"

namespace {

int readInt(const Json& json, const char* key, int fallback)
{
    const auto it = json.find(key);
    return it != json.end() && it->is_number_integer() ? int(it->get<int64_t>()) : fallback;
}

QString readText(const Json& json, const char* key, const QString& fallback)
{
    const auto it = json.find(key);
    return it != json.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : fallback;
}

} // namespace

PassphraseGeneratorConfiguration PassphraseGeneratorConfiguration::fromJson(const Json& json)
{
    PassphraseGeneratorConfiguration c;
    if (!json.is_object()) {
        return c;
    }
    c.passphraseAppendNumber = readInt(json, "passphraseAppendNumber", 0);
    c.passphraseCapitalizeFirstLetter = readInt(json, "passphraseCapitalizeFirstLetter", 0);
    c.passphraseDictionary = readInt(json, "passphraseDictionary", 0);
    c.linkedDictionaryId = readText(json, "linkedDictionaryId", kDefaultLinkedDictionaryId);
    c.passphraseAppendNumberFrequency = readInt(json, "passphraseAppendNumberFrequency", 0);
    c.passphraseLength = readInt(json, "passphraseLength", 5);
    c.passphraseMaxLength = readInt(json, "passphraseMaxLength", 0);
    c.wordSeperator = readText(json, "wordSeperator", QStringLiteral("-"));
    c.passphraseAppendSpecialChar = readInt(json, "passphraseAppendSpecialChar", 0);
    c.passphraseAppendSpecialCharFrequency = readInt(json, "passphraseAppendSpecialCharFrequency", 0);
    c.passphraseSpecialChar = readText(json, "passphraseSpecialChar", QStringLiteral(""));
    return c;
}

Json PassphraseGeneratorConfiguration::toJson() const
{
    Json j = Json::object();
    j["passphraseAppendNumber"] = passphraseAppendNumber;
    j["passphraseCapitalizeFirstLetter"] = passphraseCapitalizeFirstLetter;
    j["passphraseDictionary"] = passphraseDictionary;
    j["linkedDictionaryId"] = linkedDictionaryId.toStdString();
    j["passphraseAppendNumberFrequency"] = passphraseAppendNumberFrequency;
    j["passphraseLength"] = passphraseLength;
    j["passphraseMaxLength"] = passphraseMaxLength;
    j["wordSeperator"] = wordSeperator.toStdString();
    j["passphraseAppendSpecialChar"] = passphraseAppendSpecialChar;
    j["passphraseAppendSpecialCharFrequency"] = passphraseAppendSpecialCharFrequency;
    j["passphraseSpecialChar"] = passphraseSpecialChar.toStdString();
    return j;
}
