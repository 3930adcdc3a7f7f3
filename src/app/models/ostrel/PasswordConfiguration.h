#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/PassphraseAppendNumber.h"
#include "models/enums/PassphraseAppendSpecialChar.h"
#include "models/enums/PassphraseCapitalizeFirstLetter.h"
#include "models/enums/PassphraseDictionaryValue.h"
#include "models/enums/PasswordGeneratorMode.h"
#include "models/enums/PronounceableCaseMode.h"
#include "models/ostrel/PasswordComplexity.h"

namespace models {

// A password template of a server data source: how passwords are generated and which rules they
// must meet. A missing case mode reads as mixed case, while a template built in code has none.
#define QV_FIELDS_PasswordConfiguration(X) \
    X(bracketsMin,                          setBracketsMin,                          "bracketsMin",                          Int,      _,                               0) \
    X(complexity,                           setComplexity,                           "complexity",                           Record,   PasswordComplexity,              0) \
    X(customCharacters,                     setCustomCharacters,                     "customCharacters",                     Text,     _,                               0) \
    X(customCharactersMin,                  setCustomCharactersMin,                  "customCharactersMin",                  Int,      _,                               0) \
    X(customExcludeCharacters,              setCustomExcludeCharacters,              "customExcludeCharacters",              Text,     _,                               0) \
    X(description,                          setDescription,                          "description",                          Text,     _,                               0) \
    X(digitsMin,                            setDigitsMin,                            "digitsMin",                            Int,      _,                               0) \
    X(excludeAmbiguousCharacters,           setExcludeAmbiguousCharacters,           "excludeAmbiguousCharacters",           Bool,     _,                               0) \
    X(excludeCharacters,                    setExcludeCharacters,                    "excludeCharacters",                    Text,     _,                               0) \
    X(excludeLookAlike,                     setExcludeLookAlike,                     "excludeLookAlike",                     Bool,     _,                               0) \
    X(expiresAfter,                         setExpiresAfter,                         "expiresAfter",                         Int,      _,                               0) \
    X(expiresAfterCustomValue,              setExpiresAfterCustomValue,              "expiresAfterCustomValue",              Int,      _,                               0) \
    X(highAnsiMin,                          setHighAnsiMin,                          "highAnsiMin",                          Int,      _,                               0) \
    X(id,                                   setId,                                   "id",                                   Text,     _,                               0) \
    X(includeBrackets,                      setIncludeBrackets,                      "includeBrackets",                      Bool,     _,                               0) \
    X(includeDigits,                        setIncludeDigits,                        "includeDigits",                        Bool,     _,                               0) \
    X(includeHighAnsi,                      setIncludeHighAnsi,                      "includeHighAnsi",                      Bool,     _,                               0) \
    X(includeLowerCase,                     setIncludeLowerCase,                     "includeLowerCase",                     Bool,     _,                               0) \
    X(includeMinus,                         setIncludeMinus,                         "includeMinus",                         Bool,     _,                               0) \
    X(includeSpace,                         setIncludeSpace,                         "includeSpace",                         Bool,     _,                               0) \
    X(includeSpecialChar,                   setIncludeSpecialChar,                   "includeSpecialChar",                   Bool,     _,                               0) \
    X(includeUnderline,                     setIncludeUnderline,                     "includeUnderline",                     Bool,     _,                               0) \
    X(includeUpperCase,                     setIncludeUpperCase,                     "includeUpperCase",                     Bool,     _,                               0) \
    X(isShared,                             setIsShared,                             "isShared",                             Bool,     _,                               0) \
    X(length,                               setLength,                               "length",                               Int,      _,                               0) \
    X(lowerCaseMin,                         setLowerCaseMin,                         "lowerCaseMin",                         Int,      _,                               0) \
    X(minusMin,                             setMinusMin,                             "minusMin",                             Int,      _,                               0) \
    X(mode,                                 setMode,                                 "mode",                                 Enum,     PasswordGeneratorMode,           0) \
    X(modeString,                           setModeString,                           "modeString",                           Text,     _,                               0) \
    X(morePronounceable,                    setMorePronounceable,                    "morePronounceable",                    Bool,     _,                               0) \
    X(mruPattern,                           setMruPattern,                           "mruPattern",                           TextList, _,                               StrictList) \
    X(mruPatternArray,                      setMruPatternArray,                      "mruPatternArray",                      TextList, _,                               StrictList) \
    X(name,                                 setName,                                 "name",                                 Text,     _,                               0) \
    X(noRepeatingCharacters,                setNoRepeatingCharacters,                "noRepeatingCharacters",                Bool,     _,                               0) \
    X(numerics,                             setNumerics,                             "numerics",                             Int,      _,                               0) \
    X(passphraseAppendCharacter,            setPassphraseAppendCharacter,            "passphraseAppendCharacter",            Text,     _,                               0) \
    X(passphraseAppendCharacterFrequency,   setPassphraseAppendCharacterFrequency,   "passphraseAppendCharacterFrequency",   Int,      _,                               0) \
    X(passphraseAppendCharacterNumber,      setPassphraseAppendCharacterNumber,      "passphraseAppendCharacterNumber",      Enum,     PassphraseAppendNumber,          0) \
    X(passphraseAppendNumber,               setPassphraseAppendNumber,               "passphraseAppendNumber",               Enum,     PassphraseAppendNumber,          0) \
    X(passphraseAppendNumberFrequency,      setPassphraseAppendNumberFrequency,      "passphraseAppendNumberFrequency",      Int,      _,                               0) \
    X(passphraseAppendSpecialChar,          setPassphraseAppendSpecialChar,          "passphraseAppendSpecialChar",          Enum,     PassphraseAppendSpecialChar,     0) \
    X(passphraseAppendSpecialCharFrequency, setPassphraseAppendSpecialCharFrequency, "passphraseAppendSpecialCharFrequency", Int,      _,                               0) \
    X(passphraseCapitalizeFirstLetter,      setPassphraseCapitalizeFirstLetter,      "passphraseCapitalizeFirstLetter",      Enum,     PassphraseCapitalizeFirstLetter, 0) \
    X(passphraseDictionary,                 setPassphraseDictionary,                 "passphraseDictionary",                 Enum,     PassphraseDictionaryValue,       0) \
    X(linkedPassphraseDictionary,           setLinkedPassphraseDictionary,           "linkedPassphraseDictionary",           Text,     _,                               0) \
    X(passphraseDictionaryId,               setPassphraseDictionaryId,               "passphraseDictionaryId",               Text,     _,                               0) \
    X(passphraseDictionaryPreloadedContent, setPassphraseDictionaryPreloadedContent, "passphraseDictionaryPreloadedContent", TextList, _,                               StrictList) \
    X(passphraseLength,                     setPassphraseLength,                     "passphraseLength",                     Int,      _,                               0) \
    X(passphraseMaximumLength,              setPassphraseMaximumLength,              "passphraseMaximumLength",              Int,      _,                               0) \
    X(pattern,                              setPattern,                              "pattern",                              Text,     _,                               0) \
    X(patternShuffleCharacters,             setPatternShuffleCharacters,             "patternShuffleCharacters",             Bool,     _,                               0) \
    X(previewPasswordCount,                 setPreviewPasswordCount,                 "previewPasswordCount",                 Int,      _,                               0) \
    X(pronounceableCaseMode,                setPronounceableCaseMode,                "pronounceableCaseMode",                Enum,     PronounceableCaseMode,           0) \
    X(requiredChars,                        setRequiredChars,                        "requiredChars",                        Int,      _,                               0) \
    X(spaceMin,                             setSpaceMin,                             "spaceMin",                             Int,      _,                               0) \
    X(specialCharMin,                       setSpecialCharMin,                       "specialCharMin",                       Int,      _,                               0) \
    X(syllables,                            setSyllables,                            "syllables",                            Int,      _,                               0) \
    X(symbols,                              setSymbols,                              "symbols",                              Int,      _,                               0) \
    X(underlineMin,                         setUnderlineMin,                         "underlineMin",                         Int,      _,                               0) \
    X(unknownProperties,                    setUnknownProperties,                    "unknownProperties",                    RawList,  _,                               0) \
    X(upperCaseMin,                         setUpperCaseMin,                         "upperCaseMin",                         Int,      _,                               0) \
    X(wordSeperator,                        setWordSeperator,                        "wordSeperator",                        Text,     _,                               0) \
    X(xmlCompliant,                         setXmlCompliant,                         "xmlCompliant",                         Bool,     _,                               0) \
    X(isEmpty,                              setIsEmpty,                              "isEmpty",                              Bool,     _,                               0)
class PasswordConfiguration : public Record {
    QV_RECORD(PasswordConfiguration, Record, QV_FIELDS_PasswordConfiguration)

public:
    // The all-zero GUID of a template without a dictionary.
    static constexpr const char* kNoDictionary = "00000000-0000-0000-0000-000000000000";

    using Record::clone;
    // A copy of `source` that is linked to no dictionary: both dictionary ids are the
    // all-zero GUID. The copy owns its lists and complexity rules.
    static PasswordConfiguration clone(const PasswordConfiguration& source);
    // Clears the minimum of every character class that is not included.
    void normalizeMinValues();
};

} // namespace models
