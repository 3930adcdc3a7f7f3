#include "models/PassphraseGeneratorConfiguration.h"

namespace models {

QV_DEFINE_RECORD(PassphraseGeneratorConfiguration, QV_FIELDS_PassphraseGeneratorConfiguration)

void PassphraseGeneratorConfiguration::applyDefaults()
{
    auto fill = [](auto value, auto fallback) { return value ? value : decltype(value)(fallback); };
    setPassphraseAppendNumber(fill(passphraseAppendNumber(), 0));
    setPassphraseCapitalizeFirstLetter(fill(passphraseCapitalizeFirstLetter(), 0));
    setPassphraseDictionary(fill(passphraseDictionary(), 0));
    setLinkedDictionaryId(fill(linkedDictionaryId(), kDefaultLinkedDictionaryId));
    setPassphraseAppendNumberFrequency(fill(passphraseAppendNumberFrequency(), 0));
    setPassphraseLength(fill(passphraseLength(), 5));
    setPassphraseMaxLength(fill(passphraseMaxLength(), 0));
    setWordSeperator(fill(wordSeperator(), QStringLiteral("-")));
    setPassphraseAppendSpecialChar(fill(passphraseAppendSpecialChar(), 0));
    setPassphraseAppendSpecialCharFrequency(fill(passphraseAppendSpecialCharFrequency(), 0));
    setPassphraseSpecialChar(fill(passphraseSpecialChar(), QStringLiteral("")));
}

PassphraseGeneratorConfiguration PassphraseGeneratorConfiguration::defaults()
{
    PassphraseGeneratorConfiguration c;
    c.applyDefaults();
    return c;
}

PassphraseGeneratorConfiguration PassphraseGeneratorConfiguration::fromJsonWithDefaults(const ::Json& json)
{
    PassphraseGeneratorConfiguration c = fromJson(json);
    c.applyDefaults();
    return c;
}

} // namespace models
