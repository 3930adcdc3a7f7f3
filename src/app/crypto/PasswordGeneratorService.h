#pragma once

#include "crypto/PasswordStrengthService.h"
#include "crypto/PasswordTemplateParameters.h"
#include "models/PasswordQualityEstimator.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The outcome of a generator: a password and its rating, or a translation key
// of the error to show.
struct PasswordGeneratedResult {
    std::optional<QString> password;
    std::optional<PasswordQualityEstimator> strength;
    std::optional<QString> errorKey;
    std::optional<int> entropyBits;
};

// Fetches a passphrase dictionary kept by the cloud data source. The shell
// registers one at start-up (PasswordGeneratorService::setDictionarySource).
class PassphraseDictionarySource {
public:
    virtual ~PassphraseDictionarySource() = default;
    // Lines split at line feeds only (not trimmed, empty lines kept); empty on failure.
    virtual QCoro::Task<QStringList> getDictionaryFile(QString dictionaryId, bool isSystem) = 0;
};

// Turns PasswordTemplateParameters into passwords: character classes, pattern
// or passphrase, each rated.
class PasswordGeneratorService {
public:
    static inline const QString kAllCharactersExcluded = QStringLiteral("AllCharactersOfARequiredSetAreExcluded");
    static inline const QString kLengthTooShort =
        QStringLiteral("PasswordLengthMustBeEqualOrGreaterThanTheAmountOfRequiredCharacters");
    static inline const QString kNoPassphrase = QStringLiteral("NoPassphraseCouldBeGeneratedWithYourCurrentSettings");

    static inline const QString kLowercase = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    static inline const QString kUppercase = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static inline const QString kDigits = QStringLiteral("0123456789");
    static inline const QString kSymbols = QStringLiteral("!#$%*+-._?@");
    static inline const QString kBrackets = QStringLiteral("[]{}()<>");
    static const QString& highAnsiCharacters();

    explicit PasswordGeneratorService(std::shared_ptr<PasswordStrengthService> strength =
                                          std::make_shared<PasswordStrengthService>());

    PasswordGeneratedResult generatePassword(const PasswordTemplateParameters& parameters, bool computeStrength = true,
                                             const std::optional<QStringList>& dictionary = std::nullopt) const;
    PasswordGeneratedResult generatePasswordDefault(const PasswordTemplateParameters& parameters,
                                                    bool computeStrength) const;
    PasswordGeneratedResult generatePasswordPassphrase(const PasswordTemplateParameters& parameters,
                                                       const std::optional<QStringList>& dictionary,
                                                       bool computeStrength) const;
    PasswordGeneratedResult generatePasswordPattern(const PasswordTemplateParameters& parameters) const;

    // The words of a built-in list (code 0 English, 1 French, 2 German) or, for
    // a well-formed dictionary id, of the cloud data source's dictionary file.
    QCoro::Task<QStringList> getDictionary(std::optional<int> dictionaryCode, bool isSystem,
                                           std::optional<QString> linkedDictionaryId) const;

    static QStringList& applyPassphraseSettings(QStringList& words, const PasswordTemplateParameters& parameters);
    static QStringList& passPhraseAppendNumbers(QStringList& words, const models::PassphraseGeneratorConfiguration& config);
    static QStringList& passPhraseAppendSpecialChars(QStringList& words, const models::PassphraseGeneratorConfiguration& config);
    static QStringList& passPhraseCapitalizeFirstLetter(QStringList& words,
                                                        const models::PassphraseGeneratorConfiguration& config);

    static int getRandomNumber(int n);
    template <typename T>
    static const T& getRandomElement(const QList<T>& list)
    {
        return list[getRandomNumber(int(list.size()))];
    }
    static QString buildPassword(QList<QChar>& characters);

    // "ffffffff-…" or an RFC 4122 variant-1 UUID text, any case.
    static bool isWellFormedUuid(const QString& text);

    static void setDictionarySource(std::shared_ptr<PassphraseDictionarySource> source);

private:
    std::shared_ptr<PasswordStrengthService> m_strength;
};
