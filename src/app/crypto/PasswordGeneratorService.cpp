#include "crypto/PasswordGeneratorService.h"

#include "crypto/PatternPasswordGenerator.h"
#include "crypto/SecureRandom.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>
#include <mutex>
#include <stdexcept>

namespace {

std::mutex s_sourceMutex;
std::shared_ptr<PassphraseDictionarySource> s_dictionarySource;

struct CharacterGroup {
    QList<QChar> characters;
    int count = 0;
};

PasswordGeneratedResult failure(const QString& key)
{
    PasswordGeneratedResult r;
    r.errorKey = key;
    return r;
}

void appendUnique(QList<QChar>& out, QStringView text)
{
    for (QChar c : text) {
        if (!out.contains(c)) {
            out.append(c);
        }
    }
}

QString exclusionText(const PasswordTemplateParameters& p)
{
    QString text = p.charactersToExclude;
    if (p.xmlCompliant) {
        text += QStringLiteral("&<>'\"");
    }
    if (p.excludeLookAlike) {
        text += QStringLiteral("O0l1I|");
    }
    if (p.excludeAmbiguousCharacters) {
        text += QStringLiteral("O0l1I|,.;:");
    }
    return text;
}

QList<CharacterGroup> buildCharacterGroups(const PasswordTemplateParameters& p)
{
    struct ClassDef {
        bool used;
        int count;
        QString characters;
    };
    const ClassDef classes[] = {
        {PasswordTemplateParameters::isTrue(p.lowercaseCharUsage), p.lowercaseCharCount, PasswordGeneratorService::kLowercase},
        {PasswordTemplateParameters::isTrue(p.uppercaseCharUsage), p.uppercaseCharCount, PasswordGeneratorService::kUppercase},
        {PasswordTemplateParameters::isTrue(p.digitCharUsage), p.digitCharCount, PasswordGeneratorService::kDigits},
        {PasswordTemplateParameters::isTrue(p.symbolCharUsage), p.symbolCharCount, PasswordGeneratorService::kSymbols},
        {p.minusCharUsage, p.minusCharCount, QStringLiteral("-")},
        {p.underlineCharUsage, p.underlineCharCount, QStringLiteral("_")},
        {p.spaceCharUsage, p.spaceCharCount, QStringLiteral(" ")},
        {p.bracketCharsUsage, p.bracketCharsCount, PasswordGeneratorService::kBrackets},
        {p.highAnsiCharUsage, p.highAnsiCharCount, PasswordGeneratorService::highAnsiCharacters()},
        {p.customCharUsage && !p.customChars.isEmpty(), p.customCharCount, p.customChars},
    };
    const QString excluded = exclusionText(p);
    QList<CharacterGroup> groups;
    for (const ClassDef& def : classes) {
        if (!def.used) {
            continue;
        }
        CharacterGroup group;
        QList<QChar> unique;
        appendUnique(unique, def.characters);
        for (QChar c : unique) {
            if (!excluded.contains(c)) {
                group.characters.append(c);
            }
        }
        group.count = std::max(def.count, 0);
        if (group.count == 0 && group.characters.isEmpty()) {
            continue;
        }
        groups.append(group);
    }
    return groups;
}

double log2Of(qsizetype n)
{
    return n > 1 ? std::log2(double(n)) : 0.0;
}

// The configuration with every unset member at its default.
models::PassphraseGeneratorConfiguration configOf(const PasswordTemplateParameters& p)
{
    models::PassphraseGeneratorConfiguration config =
        p.passphraseConfiguration ? *p.passphraseConfiguration : models::PassphraseGeneratorConfiguration();
    config.applyDefaults();
    return config;
}

int code(std::optional<qint64> value)
{
    return int(value.value_or(0));
}

} // namespace

const QString& PasswordGeneratorService::highAnsiCharacters()
{
    return PatternPasswordGenerator::highAnsi();
}

PasswordGeneratorService::PasswordGeneratorService(std::shared_ptr<PasswordStrengthService> strength)
    : m_strength(std::move(strength))
{
}

void PasswordGeneratorService::setDictionarySource(std::shared_ptr<PassphraseDictionarySource> source)
{
    std::lock_guard lock(s_sourceMutex);
    s_dictionarySource = std::move(source);
}

int PasswordGeneratorService::getRandomNumber(int n)
{
    return SecureRandom::below(n);
}

QString PasswordGeneratorService::buildPassword(QList<QChar>& characters)
{
    SecureRandom::shuffle(characters);
    return QString(characters.constData(), characters.size());
}

PasswordGeneratedResult PasswordGeneratorService::generatePassword(const PasswordTemplateParameters& parameters,
                                                                   bool computeStrength,
                                                                   const std::optional<QStringList>& dictionary) const
{
    switch (parameters.passwordGeneratorMode.value_or(0)) {
    case 3:
        return generatePasswordPattern(parameters);
    case 6:
        return generatePasswordPassphrase(parameters, dictionary, computeStrength);
    default:
        return generatePasswordDefault(parameters, computeStrength);
    }
}

PasswordGeneratedResult PasswordGeneratorService::generatePasswordDefault(const PasswordTemplateParameters& p,
                                                                          bool computeStrength) const
{
    using P = PasswordTemplateParameters;
    qint64 required = 0;
    required += P::isTrue(p.lowercaseCharUsage) ? p.lowercaseCharCount : 0;
    required += P::isTrue(p.uppercaseCharUsage) ? p.uppercaseCharCount : 0;
    required += P::isTrue(p.digitCharUsage) ? p.digitCharCount : 0;
    required += P::isTrue(p.symbolCharUsage) ? p.symbolCharCount : 0;
    required += p.minusCharUsage ? p.minusCharCount : 0;
    required += p.underlineCharUsage ? p.underlineCharCount : 0;
    required += p.spaceCharUsage ? p.spaceCharCount : 0;
    required += p.bracketCharsUsage ? p.bracketCharsCount : 0;
    required += p.highAnsiCharUsage ? p.highAnsiCharCount : 0;
    required += p.customCharUsage && !p.customChars.isEmpty() ? p.customCharCount : 0;
    if (p.passwordLength < required) {
        return failure(kLengthTooShort);
    }

    const QList<CharacterGroup> groups = buildCharacterGroups(p);
    if (groups.isEmpty()) {
        return failure(kAllCharactersExcluded);
    }
    QList<QChar> pool;
    for (const CharacterGroup& g : groups) {
        appendUnique(pool, QStringView(g.characters.constData(), g.characters.size()));
    }
    if (pool.isEmpty() || (p.noRepeatingCharacters && pool.size() < p.passwordLength)) {
        return failure(pool.isEmpty() ? kAllCharactersExcluded : kLengthTooShort);
    }

    double entropy = 0;
    QList<QChar> drawn;
    for (const CharacterGroup& g : groups) {
        for (int i = 0; i < g.count; ++i) {
            QList<QChar> candidates = g.characters;
            if (p.noRepeatingCharacters) {
                candidates.removeIf([&drawn](QChar c) { return drawn.contains(c); });
            }
            if (candidates.isEmpty()) {
                return failure(g.characters.isEmpty() ? kAllCharactersExcluded : kLengthTooShort);
            }
            drawn.append(getRandomElement(candidates));
            entropy += log2Of(candidates.size());
        }
    }
    while (drawn.size() < p.passwordLength) {
        if (p.noRepeatingCharacters) {
            pool.removeIf([&drawn](QChar c) { return drawn.contains(c); });
            if (pool.isEmpty()) {
                return failure(kLengthTooShort);
            }
        }
        drawn.append(getRandomElement(pool));
        entropy += log2Of(pool.size());
    }

    PasswordGeneratedResult r;
    r.password = buildPassword(drawn);
    r.strength = computeStrength ? m_strength->getPasswordStrength(*r.password)
                                 : PasswordStrengthService::getPasswordStrengthFromEntropyBits(entropy);
    r.entropyBits = int(std::round(entropy));
    return r;
}

PasswordGeneratedResult PasswordGeneratorService::generatePasswordPassphrase(const PasswordTemplateParameters& p,
                                                                             const std::optional<QStringList>& dictionary,
                                                                             bool computeStrength) const
{
    if (!dictionary || dictionary->isEmpty()) {
        return failure(kNoPassphrase);
    }
    const models::PassphraseGeneratorConfiguration config = configOf(p);
    const int maxLength = code(config.passphraseMaxLength());
    const QString separator = config.wordSeperator().value_or(QStringLiteral("-"));
    const int wordCount = code(config.passphraseLength());
    if (wordCount < 1) {
        // No words means no passphrase; an empty text is never a password.
        return failure(kNoPassphrase);
    }
    const double entropy = wordCount * log2Of(dictionary->size());

    std::optional<QString> accepted;
    const int attempts = maxLength <= 0 ? 1 : 10;
    for (int attempt = 0; attempt < attempts && !accepted; ++attempt) {
        QStringList words;
        for (int i = 0; i < wordCount; ++i) {
            words.append(getRandomElement(*dictionary));
        }
        applyPassphraseSettings(words, p);
        const QString joined = words.join(separator);
        if (maxLength <= 0 || joined.size() <= maxLength) {
            accepted = joined;
        }
    }
    if (!accepted) {
        return failure(kNoPassphrase);
    }
    accepted->remove(u'\r');

    PasswordGeneratedResult r;
    r.password = *accepted;
    r.strength = computeStrength ? m_strength->getPasswordStrength(*r.password)
                                 : PasswordStrengthService::getPasswordStrengthFromEntropyBits(entropy);
    return r;
}

PasswordGeneratedResult PasswordGeneratorService::generatePasswordPattern(const PasswordTemplateParameters& p) const
{
    PatternPasswordGenerator::Options options;
    options.patternShuffleCharacters = p.patternShuffleCharacters;
    options.noRepeatingCharacters = p.noRepeatingCharacters;
    options.charactersToExclude = p.charactersToExclude;
    options.excludeAmbiguousCharacters = p.excludeAmbiguousCharacters;
    options.excludeLookAlike = p.excludeLookAlike;
    const QString output = PatternPasswordGenerator(options).generate(p.pattern);
    if (output.isEmpty()) {
        return failure(kAllCharactersExcluded);
    }
    PasswordGeneratedResult r;
    r.password = output;
    r.strength = m_strength->getPasswordStrength(output);
    return r;
}

QStringList& PasswordGeneratorService::applyPassphraseSettings(QStringList& words, const PasswordTemplateParameters& p)
{
    const models::PassphraseGeneratorConfiguration config = configOf(p);
    passPhraseAppendNumbers(words, config);
    passPhraseAppendSpecialChars(words, config);
    passPhraseCapitalizeFirstLetter(words, config);
    return words;
}

QStringList& PasswordGeneratorService::passPhraseAppendNumbers(QStringList& words,
                                                              const models::PassphraseGeneratorConfiguration& config)
{
    if (words.isEmpty()) {
        return words;
    }
    auto digit = [] { return QString::number(getRandomNumber(10)); };
    switch (models::PassphraseAppendNumber(code(config.passphraseAppendNumber()))) {
    case models::PassphraseAppendNumber::LastWord:
        words.last() += digit();
        break;
    case models::PassphraseAppendNumber::Randomly:
        for (int i = 0; i < code(config.passphraseAppendNumberFrequency()); ++i) {
            words[getRandomNumber(int(words.size()))] += digit();
        }
        break;
    default:
        break;
    }
    return words;
}

QStringList& PasswordGeneratorService::passPhraseAppendSpecialChars(QStringList& words,
                                                                   const models::PassphraseGeneratorConfiguration& config)
{
    const QString special = config.passphraseSpecialChar().value_or(QString());
    if (words.isEmpty() || special.isEmpty()) {
        return words;
    }
    switch (models::PassphraseAppendSpecialChar(code(config.passphraseAppendSpecialChar()))) {
    case models::PassphraseAppendSpecialChar::LastWord:
        words.last() += special;
        break;
    case models::PassphraseAppendSpecialChar::Randomly:
        for (int i = 0; i < code(config.passphraseAppendSpecialCharFrequency()); ++i) {
            words[getRandomNumber(int(words.size()))] += special;
        }
        break;
    default:
        break;
    }
    return words;
}

QStringList& PasswordGeneratorService::passPhraseCapitalizeFirstLetter(QStringList& words,
                                                                      const models::PassphraseGeneratorConfiguration& config)
{
    // "^\w" without Unicode mode: only A–Z, a–z, 0–9 and "_" start a match.
    auto capitalize = [](QString& word) {
        if (!word.isEmpty() && word[0].unicode() < 0x80 && (word[0].isLetterOrNumber() || word[0] == u'_')) {
            word[0] = word[0].toUpper();
        }
    };
    if (words.isEmpty()) {
        return words;
    }
    switch (models::PassphraseCapitalizeFirstLetter(code(config.passphraseCapitalizeFirstLetter()))) {
    case models::PassphraseCapitalizeFirstLetter::FirstWord:
        capitalize(words.first());
        break;
    case models::PassphraseCapitalizeFirstLetter::All:
        for (QString& w : words) {
            capitalize(w);
        }
        break;
    default:
        break;
    }
    return words;
}

bool PasswordGeneratorService::isWellFormedUuid(const QString& text)
{
    if (text == u"ffffffff-ffff-ffff-ffff-ffffffffffff") {
        return true;
    }
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-8][0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"),
        QRegularExpression::CaseInsensitiveOption);
    return text.size() == 36 && uuid.match(text).hasMatch();
}

QCoro::Task<QStringList> PasswordGeneratorService::getDictionary(std::optional<int> dictionaryCode, bool isSystem,
                                                                std::optional<QString> linkedDictionaryId) const
{
    const QString id = linkedDictionaryId.value_or(QString());
    if (isWellFormedUuid(id) && id != u"00000000-0000-0000-0000-000000000000") {
        std::shared_ptr<PassphraseDictionarySource> source;
        {
            std::lock_guard lock(s_sourceMutex);
            source = s_dictionarySource;
        }
        if (!source) {
            throw std::logic_error("RefHolder not initialized");
        }
        QStringList lines = co_await source->getDictionaryFile(id, isSystem);
        co_return lines;
    }
    QString file;
    switch (dictionaryCode.value_or(0)) {
    case 1:
        file = QStringLiteral(":/lib/shared/assets/password_wordlist_fr.txt");
        break;
    case 2:
        file = QStringLiteral(":/lib/shared/assets/password_wordlist_de.txt");
        break;
    default:
        file = QStringLiteral(":/lib/shared/assets/password_wordlist_en.txt");
        break;
    }
    QFile f(file);
    QStringList words;
    if (f.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(f.readAll());
        for (const QString& line : text.split(u'\n')) {
            const QString word = line.trimmed();
            if (!word.isEmpty()) {
                words.append(word);
            }
        }
    }
    co_return words;
}
