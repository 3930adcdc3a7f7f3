#include "models/ostrel/PasswordConfiguration.h"

#include <utility>

namespace models {

namespace {
const char* const kReadDefaults = R"({"bracketsMin": 0, "customCharacters": "", "customCharactersMin": 0, "customExcludeCharacters": "", "description": "", "digitsMin": 0, "excludeAmbiguousCharacters": false, "excludeCharacters": "", "excludeLookAlike": false, "expiresAfter": 0, "expiresAfterCustomValue": 0, "highAnsiMin": 0, "id": "", "includeBrackets": false, "includeDigits": true, "includeHighAnsi": false, "includeLowerCase": true, "includeMinus": false, "includeSpace": false, "includeSpecialChar": true, "includeUnderline": false, "includeUpperCase": true, "isShared": false, "length": 12, "lowerCaseMin": 0, "minusMin": 0, "mode": 1, "modeString": "", "morePronounceable": false, "mruPattern": [], "mruPatternArray": [], "name": "", "noRepeatingCharacters": false, "numerics": 1, "passphraseAppendCharacter": "", "passphraseAppendCharacterFrequency": 0, "passphraseAppendCharacterNumber": 0, "passphraseAppendNumber": 0, "passphraseAppendNumberFrequency": 0, "passphraseAppendSpecialChar": 0, "passphraseAppendSpecialCharFrequency": 0, "passphraseCapitalizeFirstLetter": 0, "passphraseDictionary": 0, "linkedPassphraseDictionary": "00000000-0000-0000-0000-000000000000", "passphraseDictionaryId": "00000000-0000-0000-0000-000000000000", "passphraseLength": 5, "passphraseMaximumLength": 0, "pattern": "", "patternShuffleCharacters": true, "previewPasswordCount": 30, "pronounceableCaseMode": 2, "requiredChars": 0, "spaceMin": 0, "specialCharMin": 0, "syllables": 1, "symbols": 1, "underlineMin": 0, "unknownProperties": [], "upperCaseMin": 0, "wordSeperator": "-", "xmlCompliant": false, "isEmpty": false})";
const char* const kNewDefaults = R"({"bracketsMin": 0, "customCharacters": "", "customCharactersMin": 0, "customExcludeCharacters": "", "description": "", "digitsMin": 0, "excludeAmbiguousCharacters": false, "excludeCharacters": "", "excludeLookAlike": false, "expiresAfter": 0, "expiresAfterCustomValue": 0, "highAnsiMin": 0, "id": "", "includeBrackets": false, "includeDigits": true, "includeHighAnsi": false, "includeLowerCase": true, "includeMinus": false, "includeSpace": false, "includeSpecialChar": true, "includeUnderline": false, "includeUpperCase": true, "isShared": false, "length": 12, "lowerCaseMin": 0, "minusMin": 0, "mode": 1, "modeString": "", "morePronounceable": false, "mruPattern": [], "mruPatternArray": [], "name": "", "noRepeatingCharacters": false, "numerics": 1, "passphraseAppendCharacter": "", "passphraseAppendCharacterFrequency": 0, "passphraseAppendCharacterNumber": 0, "passphraseAppendNumber": 0, "passphraseAppendNumberFrequency": 0, "passphraseAppendSpecialChar": 0, "passphraseAppendSpecialCharFrequency": 0, "passphraseCapitalizeFirstLetter": 0, "passphraseDictionary": 0, "linkedPassphraseDictionary": "00000000-0000-0000-0000-000000000000", "passphraseDictionaryId": "00000000-0000-0000-0000-000000000000", "passphraseLength": 5, "passphraseMaximumLength": 0, "pattern": "", "patternShuffleCharacters": true, "previewPasswordCount": 30, "requiredChars": 0, "spaceMin": 0, "specialCharMin": 0, "syllables": 1, "symbols": 1, "underlineMin": 0, "unknownProperties": [], "upperCaseMin": 0, "wordSeperator": "-", "xmlCompliant": false, "isEmpty": false})";
} // namespace

QV_DEFINE_RECORD(PasswordConfiguration, QV_FIELDS_PasswordConfiguration, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PasswordConfiguration, .readDefaults = kReadDefaults, .newDefaults = kNewDefaults)

PasswordConfiguration PasswordConfiguration::clone(const PasswordConfiguration& source)
{
    PasswordConfiguration copy = source;
    copy.setLinkedPassphraseDictionary(QString::fromLatin1(kNoDictionary));
    copy.setPassphraseDictionaryId(QString::fromLatin1(kNoDictionary));
    return copy;
}

void PasswordConfiguration::normalizeMinValues()
{
    // Each character class: its include flag and its minimum.
    static constexpr std::pair<int, int> kClasses[] = {
        {f_includeDigits, f_digitsMin},       {f_includeSpecialChar, f_specialCharMin},
        {f_includeUpperCase, f_upperCaseMin}, {f_includeLowerCase, f_lowerCaseMin},
        {f_includeUnderline, f_underlineMin}, {f_includeMinus, f_minusMin},
        {f_includeSpace, f_spaceMin},         {f_includeBrackets, f_bracketsMin},
        {f_includeHighAnsi, f_highAnsiMin},
    };
    for (const auto& [flag, minimum] : kClasses) {
        const FieldValue* included = fieldValueAt(flag);
        if (!included || !std::get<bool>(*included))
            setFieldValueAt(minimum, FieldValue(qint64(0)));
    }
}

} // namespace models
