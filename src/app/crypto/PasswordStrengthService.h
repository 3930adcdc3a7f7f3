#pragma once

#include "models/PasswordQualityEstimator.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

// An estimate of how hard a password is to guess (zxcvbn model).
struct PasswordStrengthEstimate {
    double guesses = 0;
    double guessesLog2 = 0;
    // 0 (too guessable) … 4 (very unguessable).
    int score = 0;
    // Offline attack on a fast hash, 10^10 guesses per second.
    double crackTimeOfflineFastHashSeconds = 0;
};

// Rates passwords: the estimate, its quality level, colour and crack-time text,
// and the quality of an entropy counted by a generator.
class PasswordStrengthService {
public:
    using Translator = std::function<QString(const QString& key)>;

    std::optional<PasswordStrengthEstimate> getPasswordStrengthResult(const QString& password) const;
    static PasswordQualityEstimator getPasswordStrengthFromResult(const std::optional<PasswordStrengthEstimate>& estimate);
    PasswordQualityEstimator getPasswordStrength(const QString& password) const;
    static PasswordQualityEstimator getPasswordStrengthFromEntropyBits(double bits);
    static QColor getPasswordStrengthColor(PasswordQualityEstimator quality, bool darkTheme);

    // The translation key and count for a crack time in seconds (count unset
    // for "less than a second" and "centuries").
    struct CrackTimeText {
        QString key;
        std::optional<qint64> count;
    };
    static CrackTimeText crackTimeText(double seconds);
    // The translated text, {0} replaced by the count. Without a translator the key is used.
    static QString getCrackTimeDisplay(const PasswordStrengthEstimate& estimate, const Translator& translate = {});

    // zxcvbn score from a guess count.
    static int scoreFromGuesses(double guesses);
};
