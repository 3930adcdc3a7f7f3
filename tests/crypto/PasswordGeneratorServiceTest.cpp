#include <gtest/gtest.h>

#include "crypto/PasswordGeneratorService.h"
#include "support/Async.h"

#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

using P = PasswordTemplateParameters;
using S = PasswordGeneratorService;

int countIn(const QString& text, const QString& set)
{
    int n = 0;
    for (QChar c : text) {
        n += set.contains(c) ? 1 : 0;
    }
    return n;
}

P onlyDigits()
{
    P p;
    p.lowercaseCharUsage = false;
    p.uppercaseCharUsage = false;
    p.symbolCharUsage = false;
    return p;
}

class PasswordGenerator : public ::testing::Test {
protected:
    S service;
};

TEST_F(PasswordGenerator, DefaultClassesOverManyPasswords)
{
    const P p;
    // One lower, upper, digit and symbol draw, then 16 from the 73-character pool.
    const double expectedEntropy = std::log2(26.0) * 2 + std::log2(10.0) + std::log2(11.0) + 16 * std::log2(73.0);
    const QString pool = S::kLowercase + S::kUppercase + S::kDigits + S::kSymbols;
    for (int i = 0; i < 500; ++i) {
        const auto r = service.generatePassword(p, false);
        ASSERT_TRUE(r.password) << r.errorKey.value_or("").toStdString();
        const QString& pw = *r.password;
        EXPECT_EQ(pw.size(), 20);
        EXPECT_GE(countIn(pw, S::kLowercase), 1);
        EXPECT_GE(countIn(pw, S::kUppercase), 1);
        EXPECT_GE(countIn(pw, S::kDigits), 1);
        EXPECT_GE(countIn(pw, S::kSymbols), 1);
        EXPECT_EQ(countIn(pw, pool), 20);
        EXPECT_EQ(r.entropyBits, int(std::round(expectedEntropy)));
        EXPECT_EQ(r.strength, PasswordQualityEstimator::veryStrong);
        EXPECT_FALSE(r.errorKey);
    }
    // Rated by the estimator when asked.
    const auto rated = service.generatePassword(p, true);
    EXPECT_EQ(rated.strength, PasswordQualityEstimator::veryStrong);
}

TEST_F(PasswordGenerator, RequiredCountsAndEveryClass)
{
    P p;
    p.passwordLength = 40;
    p.lowercaseCharCount = 3;
    p.uppercaseCharCount = 0; // feeds the pool, forces nothing
    p.digitCharCount = 4;
    p.symbolCharCount = 2;
    p.minusCharUsage = true;
    p.underlineCharUsage = true;
    p.spaceCharUsage = true;
    p.bracketCharsUsage = true;
    p.bracketCharsCount = 2;
    p.highAnsiCharUsage = true;
    p.customCharUsage = true;
    p.customChars = "§§¤";
    p.customCharCount = 2;
    const QString pool = S::kLowercase + S::kUppercase + S::kDigits + S::kSymbols + "-_ " + S::kBrackets
        + S::highAnsiCharacters() + "§¤";
    for (int i = 0; i < 300; ++i) {
        const auto r = service.generatePassword(p, false);
        ASSERT_TRUE(r.password);
        const QString& pw = *r.password;
        EXPECT_EQ(pw.size(), 40);
        EXPECT_GE(countIn(pw, S::kLowercase), 3);
        EXPECT_GE(countIn(pw, S::kDigits), 4);
        EXPECT_GE(countIn(pw, S::kSymbols), 2);
        EXPECT_GE(countIn(pw, "-"), 1);
        EXPECT_GE(countIn(pw, "_"), 1);
        EXPECT_GE(countIn(pw, " "), 1);
        EXPECT_GE(countIn(pw, S::kBrackets), 2);
        EXPECT_GE(countIn(pw, S::highAnsiCharacters()), 1);
        EXPECT_GE(countIn(pw, "§¤"), 2);
        EXPECT_EQ(countIn(pw, pool), 40);
    }
}

TEST_F(PasswordGenerator, ExclusionFlags)
{
    P ambiguous;
    ambiguous.passwordLength = 60;
    ambiguous.excludeAmbiguousCharacters = true;
    P xml;
    xml.bracketCharsUsage = true;
    xml.passwordLength = 60;
    xml.xmlCompliant = true;
    P excluded;
    excluded.passwordLength = 60;
    excluded.charactersToExclude = "abcXYZ";
    excluded.excludeLookAlike = true;
    for (int i = 0; i < 200; ++i) {
        const QString a = *service.generatePassword(ambiguous, false).password;
        EXPECT_EQ(countIn(a, "O0l1I|,.;:"), 0) << a.toStdString();
        const QString x = *service.generatePassword(xml, false).password;
        EXPECT_EQ(countIn(x, "&<>'\""), 0);
        const QString e = *service.generatePassword(excluded, false).password;
        EXPECT_EQ(countIn(e, "abcXYZO0l1I|"), 0);
    }
}

TEST_F(PasswordGenerator, FailuresAreResultsWithAnErrorKey)
{
    struct Case {
        const char* name;
        P parameters;
        QString errorKey;
    };
    P tooShort;
    tooShort.passwordLength = 3;
    P digitsExcluded = onlyDigits();
    digitsExcluded.charactersToExclude = "0123456789";
    P elevenUnique = onlyDigits();
    elevenUnique.noRepeatingCharacters = true;
    elevenUnique.passwordLength = 11;
    P nothingUsed = onlyDigits();
    nothingUsed.digitCharUsage.reset();
    P requiredRepeats = onlyDigits();
    requiredRepeats.noRepeatingCharacters = true;
    requiredRepeats.passwordLength = 12;
    requiredRepeats.digitCharCount = 12;
    const Case cases[] = {
        {"length below the required count", tooShort, S::kLengthTooShort},
        {"all digits excluded", digitsExcluded, S::kAllCharactersExcluded},
        {"eleven unique digits", elevenUnique, S::kLengthTooShort},
        {"no class in use", nothingUsed, S::kAllCharactersExcluded},
        {"more unique draws than characters", requiredRepeats, S::kLengthTooShort},
    };
    for (const auto& c : cases) {
        const auto r = service.generatePassword(c.parameters);
        EXPECT_EQ(r.errorKey, c.errorKey) << c.name;
        EXPECT_FALSE(r.password) << c.name;
        EXPECT_FALSE(r.strength) << c.name;
    }
    P tenUnique = onlyDigits();
    tenUnique.noRepeatingCharacters = true;
    tenUnique.passwordLength = 10;
    QString sorted = *service.generatePassword(tenUnique, false).password;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "0123456789");
}

TEST_F(PasswordGenerator, ModeSelectsTheGenerator)
{
    P p;
    p.pattern = "'fixed'";
    p.passphraseConfiguration = models::PassphraseGeneratorConfiguration();
    const QStringList words = {"alpha", "beta"};
    for (int mode : {0, 1, 2, 4, 5, 7, -1}) {
        p.passwordGeneratorMode = mode;
        EXPECT_TRUE(service.generatePassword(p, false, words).entropyBits.has_value()) << mode;
    }
    p.passwordGeneratorMode.reset();
    EXPECT_TRUE(service.generatePassword(p, false, words).entropyBits.has_value());
    p.passwordGeneratorMode = 3;
    const auto pattern = service.generatePassword(p, false, words);
    EXPECT_EQ(pattern.password, "fixed");
    EXPECT_TRUE(pattern.strength.has_value()); // always estimated
    p.pattern = "[]";
    EXPECT_EQ(service.generatePassword(p, false).errorKey, S::kAllCharactersExcluded);
    p.passwordGeneratorMode = 6;
    EXPECT_EQ(service.generatePassword(p, false, words).password->count(u'-'), 4);
    EXPECT_EQ(service.generatePassword(p, false, std::nullopt).errorKey, S::kNoPassphrase);
}

TEST_F(PasswordGenerator, Passphrases)
{
    QStringList dictionary;
    for (int i = 0; i < 1024; ++i) {
        dictionary.append(QStringLiteral("w%1").arg(i));
    }
    P p;
    p.passwordGeneratorMode = 6;
    for (int i = 0; i < 50; ++i) {
        const auto r = service.generatePassword(p, false, dictionary);
        ASSERT_TRUE(r.password);
        const QStringList parts = r.password->split(u'-');
        EXPECT_EQ(parts.size(), 5);
        for (const QString& w : parts) {
            EXPECT_TRUE(dictionary.contains(w)) << w.toStdString();
        }
        EXPECT_EQ(r.strength, PasswordQualityEstimator::veryStrong); // 5 × 10 bits
        EXPECT_FALSE(r.entropyBits);
    }

    p.passphraseConfiguration = models::PassphraseGeneratorConfiguration();
    auto* config = &*p.passphraseConfiguration;
    config->setPassphraseMaxLength(10);
    EXPECT_EQ(service.generatePassword(p, false, QStringList {"extraordinary", "magnificent"}).errorKey, S::kNoPassphrase);

    config->setPassphraseMaxLength(0);
    config->setPassphraseLength(3);
    config->setWordSeperator(QStringLiteral(" "));
    config->setPassphraseCapitalizeFirstLetter(2);
    config->setPassphraseAppendSpecialChar(2);
    config->setPassphraseSpecialChar(QStringLiteral("#!"));
    config->setPassphraseAppendNumber(2);
    const QRegularExpression lastWord(QStringLiteral("^Word Word Word[0-9]#!$"));
    for (int i = 0; i < 20; ++i) {
        const auto r = service.generatePassword(p, false, QStringList {"word\r"});
        ASSERT_TRUE(r.password);
        EXPECT_TRUE(lastWord.match(*r.password).hasMatch()) << r.password->toStdString();
        EXPECT_EQ(r.strength, PasswordQualityEstimator::veryWeak); // one word: no entropy
    }
    config->setPassphraseLength(0);
    EXPECT_EQ(service.generatePassword(p, false, QStringList {"a"}).errorKey, S::kNoPassphrase);
}

TEST_F(PasswordGenerator, PassphraseDecorations)
{
    models::PassphraseGeneratorConfiguration c;
    c.setPassphraseCapitalizeFirstLetter(2);
    QStringList words = {"élan", "voiture", "_x", "9z"};
    S::passPhraseCapitalizeFirstLetter(words, c);
    EXPECT_EQ(words, QStringList({"élan", "Voiture", "_x", "9z"}));
    c.setPassphraseCapitalizeFirstLetter(1);
    words = {"voiture", "voiture"};
    EXPECT_EQ(S::passPhraseCapitalizeFirstLetter(words, c), QStringList({"Voiture", "voiture"}));

    c.setPassphraseAppendNumber(1);
    c.setPassphraseAppendNumberFrequency(5);
    words = {"a", "b", "c"};
    S::passPhraseAppendNumbers(words, c);
    EXPECT_EQ(words.join("").size(), 3 + 5);

    c.setPassphraseAppendSpecialChar(1);
    c.setPassphraseAppendSpecialCharFrequency(3);
    c.setPassphraseSpecialChar(QStringLiteral("%%"));
    words = {"a", "b"};
    S::passPhraseAppendSpecialChars(words, c);
    EXPECT_EQ(words.join("").count(u'%'), 6);
    c.setPassphraseSpecialChar(QStringLiteral(""));
    words = {"a", "b"};
    EXPECT_EQ(S::passPhraseAppendSpecialChars(words, c), QStringList({"a", "b"}));
}

TEST_F(PasswordGenerator, BuiltInDictionariesAndIds)
{
    const QStringList en = runTask(service.getDictionary(0, false, std::nullopt));
    const QStringList fr = runTask(service.getDictionary(1, false, QString()));
    const QStringList de = runTask(service.getDictionary(2, false, "00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(en.size(), 7776);
    EXPECT_GT(fr.size(), 5000);
    EXPECT_GT(de.size(), 5000);
    EXPECT_EQ(runTask(service.getDictionary(std::nullopt, false, std::nullopt)), en);
    for (const QStringList* list : {&en, &fr, &de}) {
        EXPECT_EQ(QSet<QString>(list->begin(), list->end()).size(), list->size());
        for (const QString& w : *list) {
            ASSERT_FALSE(w.isEmpty());
            ASSERT_EQ(w, w.trimmed());
        }
    }

    EXPECT_TRUE(S::isWellFormedUuid("5ec83fd8-3e08-443d-bd95-b4f5edf123c2"));
    EXPECT_TRUE(S::isWellFormedUuid("5EC83FD8-3E08-443D-BD95-B4F5EDF123C2"));
    EXPECT_TRUE(S::isWellFormedUuid("ffffffff-ffff-ffff-ffff-ffffffffffff"));
    EXPECT_FALSE(S::isWellFormedUuid("5ec83fd8-3e08-943d-bd95-b4f5edf123c2")); // version digit 9
    EXPECT_FALSE(S::isWellFormedUuid("5ec83fd8-3e08-443d-cd95-b4f5edf123c2")); // variant c
    EXPECT_FALSE(S::isWellFormedUuid("5ec83fd83e08443dbd95b4f5edf123c2"));

    // A cloud dictionary id needs the registered source.
    S::setDictionarySource(nullptr);
    EXPECT_THROW(runTask(service.getDictionary(0, true, "5ec83fd8-3e08-443d-bd95-b4f5edf123c2")), std::logic_error);
    struct Source : PassphraseDictionarySource {
        QString lastId;
        bool lastSystem = false;
        QCoro::Task<QStringList> getDictionaryFile(QString id, bool isSystem) override
        {
            lastId = id;
            lastSystem = isSystem;
            co_return QStringList {"one\r", "", "two"};
        }
    };
    auto source = std::make_shared<Source>();
    S::setDictionarySource(source);
    EXPECT_EQ(runTask(service.getDictionary(0, true, "5ec83fd8-3e08-443d-bd95-b4f5edf123c2")),
              QStringList({"one\r", "", "two"}));
    EXPECT_TRUE(source->lastSystem);
    S::setDictionarySource(nullptr);
}

} // namespace
